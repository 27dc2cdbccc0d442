#pragma once
// What the benchmarks share: the clock, the plain work an operation is
// measured against (the raw read, the program's own way of writing a file, one
// record read or written), the wait for a painted screen, min/median/max, the
// dialogs' stand-in, and the rounds over a table of operations.
//
// Each round times the baseline and then the operation, one after the other,
// so a busy machine weighs on both alike (an operation that waits on the disk
// may ask for the order to alternate between rounds, and for its two sides to
// start from the same state), then checks what the operation did:
// a measure of work that was not done is worth nothing, so a failed check is
// reported at once and the benchmark ends with a non-zero status. In the first
// rounds the baseline and the operation also run as the first thing a fresh
// process of this program does. Every line prints min/median/max of the
// times, of the ratios, and of the fresh processes' ratios.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "core/Archivio.h"
#include "core/Cartella.h"
#include "core/Memoria.h"
#include "ui/Dialogs.h"
#include "ui/Esportazione.h"
#include "ui/Ricerca.h"

namespace misura {

// ------------------------------------------------------------ clock and plain work

// Milliseconds of wall time or, with ZOZ_CPU=1, of this process's processor
// time: on a busy machine the wall clock also counts the other processes.
inline bool TempoProcessore() {
  static const bool cpu = qEnvironmentVariableIntValue("ZOZ_CPU") == 1;
  return cpu;
}
inline double Adesso() {
  if (TempoProcessore()) {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Milliseconds that f takes. Under callgrind started with
// --collect-atstart=no, only what is timed is counted.
inline double Tempo(const std::function<void()>& f) {
  const double t0 = Adesso();
  CALLGRIND_TOGGLE_COLLECT;
  f();
  CALLGRIND_TOGGLE_COLLECT;
  return Adesso() - t0;
}

[[noreturn]] inline void Guasto(const char* cosa, const QString& path) {
  std::fprintf(stderr, "base non riuscita (%s): %s\n", cosa, qPrintable(path));
  std::exit(2);
}

// The whole file read in 4 MB blocks.
inline void LeggiGrezzo(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) Guasto("apertura", path);
  QByteArray buf(4 << 20, Qt::Uninitialized);
  volatile qint64 somma = 0;
  qint64 letti = 0;
  for (qint64 r; (r = f.read(buf.data(), buf.size())) > 0;) {
    somma = somma + static_cast<unsigned char>(buf[0]) + r;
    letti += r;
  }
  if (letti != f.size()) Guasto("lettura", path);
}

// n bytes written the way the program writes a file it makes (a temporary
// file, fsync, the rename and the folder's fsync), a megabyte at a time.
inline void ScriviComeIlProgramma(const QString& path, qint64 n) {
  static const QByteArray blocco(1 << 20, 'x');
  core::FileAtomico f(path);
  for (qint64 resto = n; resto > 0; resto -= blocco.size())
    f.scrivi(QByteArrayView(blocco).first(std::min<qint64>(resto, blocco.size())));
  f.conferma();
}

// Record i (0-based) of a record file, read or overwritten in place: the
// plain file work of an editor's browse and save.
inline QByteArray LeggiRecord(const QString& path, qint64 i, int dimensione) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || !f.seek(i * dimensione)) Guasto("apertura", path);
  QByteArray b = f.read(dimensione);
  if (b.size() != dimensione) Guasto("lettura", path);
  return b;
}
// A save's plain work: the record written in place and synced, as a save
// is done only once the system has kept it.
inline void ScriviRecord(const QString& path, qint64 i, const QByteArray& record) {
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !f.seek(i * record.size())) Guasto("apertura", path);
  if (f.write(record) != record.size()) Guasto("scrittura", path);
  if (::fdatasync(f.handle()) != 0) Guasto("sincronizzazione", path);
}

// What the user waits for ends when the screen is painted: the events
// pending (the window system's expose paints a window just shown, a changed
// list repaints itself), then a paint of its own only when nothing of the
// window was painted, so nothing is painted twice.
inline void Dipingi(QWidget* w) {
  struct Pittura : QObject {
    QWidget* finestra = nullptr;
    bool vista = false;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint && o->isWidgetType()) {
        auto* x = static_cast<QWidget*>(o);
        vista = vista || x == finestra || finestra->isAncestorOf(x);
      }
      return false;
    }
  } pittura;
  pittura.finestra = w;
  qApp->installEventFilter(&pittura);
  QApplication::processEvents();
  qApp->removeEventFilter(&pittura);
  if (!pittura.vista) w->repaint();
}

// The program idle, as the user finds it before acting: what building the
// context posted (the hidden editors' polish and layout) is done, untimed.
inline void Quieto() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The issuer of a year of sales documents of layout R, and its bank: the
// same shop in every document benchmark.
template <class R>
void ScriviEmittente(core::Scheda& s) {
  s.scrivi(R::Ditta, QStringLiteral("Gomme Emiliane S.r.l."));
  s.scrivi(R::ViaDitta, QStringLiteral("Via dell'Industria 12"));
  s.scrivi(R::CapDitta, QStringLiteral("40128"));
  s.scrivi(R::CittaDitta, QStringLiteral("Bologna"));
  s.scrivi(R::ProvDitta, QStringLiteral("BO"));
  s.scrivi(R::IvaDitta, QStringLiteral("01234567890"));
  s.scrivi(R::Banca, QStringLiteral("Banca di Bologna"));
  s.scrivi(R::Iban, QStringLiteral("IT60X0542811101000000123456"));
}

// Writes a record file of n records, record i filled by riempi, a few
// megabytes at a time.
inline void ScriviSchede(const QString& path, int n, const core::Tracciato& t,
                         const std::function<void(int i, core::Scheda& s)>& riempi) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) Guasto("creazione", path);
  QByteArray blocco;
  for (int i = 0; i < n; ++i) {
    core::Scheda s(t);
    riempi(i, s);
    blocco += s.bytes();
    if (blocco.size() > (8 << 20) || i == n - 1) {
      if (f.write(blocco) != blocco.size()) Guasto("creazione", path);
      blocco.clear();
    }
  }
}

// The file's bytes; empty when it cannot be read.
inline QByteArray Contenuto(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The machine's load averages (1, 5, 15 minutes), as uptime prints them.
inline QByteArray Carico() {
  QByteArray l = Contenuto(QStringLiteral("/proc/loadavg"));
  const QList<QByteArray> c = l.split(' ');
  return c.size() >= 3 ? c[0] + ' ' + c[1] + ' ' + c[2] : QByteArray("?");
}

// Resident memory now, in KB.
inline long ResidenteKB() {
  const QList<QByteArray> campi = Contenuto(QStringLiteral("/proc/self/statm")).split(' ');
  return campi.size() > 1 ? campi[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// What the program sets up before anything else (its memory), and the
// private runtime folder Qt wants, which a headless run often has not. Called
// before the application object, in the benchmark and in its fresh processes.
inline void Ambiente() {
  core::TieniMemoria();
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  static QTemporaryDir cartella;  // created private (0700)
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cartella.path()));
}

// ------------------------------------------------------------ series

struct Serie {
  std::vector<double> v;
  void add(double x) { v.push_back(x); }
  double q(double p) const {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[size_t(p * double(s.size() - 1) + 0.5)];
  }
  double mediana() const { return q(0.5); }
  // min/median/max in formato, "-" when empty.
  QByteArray mmm(const char* formato) const {
    if (v.empty()) return "-";
    char buf[96];
    std::snprintf(buf, sizeof buf, formato, q(0), q(0.5), q(1));
    return buf;
  }
};

// ------------------------------------------------------------ failures

inline int& Errori() {
  static int n = 0;
  return n;
}

// Counts and reports an operation that did not do its work; returns ok.
inline bool Verifica(bool ok, const char* operazione, const QString& cosa) {
  if (!ok) {
    ++Errori();
    std::fprintf(stderr, "NON RIUSCITA, %s: %s\n", operazione, qPrintable(cosa));
  }
  return ok;
}

// The benchmark's exit status: 1 when any operation failed its check.
inline int Esito() {
  std::printf("\ncarico (1, 5, 15 minuti) alla fine: %s\n", Carico().constData());
  if (Errori() == 0) return 0;
  std::printf("%d operazioni non hanno fatto il loro lavoro: le misure non valgono\n", Errori());
  return 1;
}

// ------------------------------------------------------------ dialogs

// Records every notice, message and question; answers Yes to every question
// but the offer to open what was written. The print dialog prints into the
// PDF file stampante, or is cancelled when it is empty; the open-file dialog
// picks the file scelto, or is cancelled when it is empty.
class Risposte : public ui::Dialogs {
 public:
  QStringList testi;
  QString stampante, scelto;
  void notifica(ui::Icona, const QString& t) override { testi << t; }
  void messaggio(const QString& t) override { testi << t; }
  bool domanda(const QString& t, ui::Icona) override {
    testi << t;
    return !t.contains(QLatin1String("aprire"));
  }
  bool inputQuery(const QString&, const QString&, QString&) override { return false; }
  QString apriFile(QWidget*, const QString&, const QString&, const QString&) override { return scelto; }
  bool stampa(QWidget*, QPrinter& p) override {
    if (stampante.isEmpty()) return false;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(stampante);
    return true;
  }
  // What was shown, for a failure's report.
  QString detti() const { return testi.isEmpty() ? QStringLiteral("nessun messaggio") : testi.join(QStringLiteral(" | ")); }
};

inline Risposte& Finestre() {
  static Risposte r;
  return r;
}

// ------------------------------------------------------------ checks

// "" when n lines were expected and conta were found.
inline QString Righe(qint64 conta, qint64 attese) {
  return conta == attese ? QString() : QStringLiteral("%1 righe invece di %2").arg(conta).arg(attese);
}

// The screen under test of a document year, opened over its editor: a list
// or an export grid. The context that holds it resets it before the editor
// goes, as the editor owns it.
struct SchermoInProva {
  std::unique_ptr<ui::Form> schermo;
  QString righe(int attese) const {
    return Righe(static_cast<ui::SchermoElenco*>(schermo.get())->lstRecords->conta(), attese);
  }
  ui::SchermoEsportazione* esportazione() const { return static_cast<ui::SchermoEsportazione*>(schermo.get()); }
};

// Search screen T of an editor shown with the client criterion typed in, as
// the user has it before pressing Cerca; then Cerca pressed and the list painted.
template <class T, class E>
std::unique_ptr<ui::Form> RicercaPronta(E* editore, const QString& cliente) {
  auto t = std::make_unique<T>(editore);
  t->show();
  Dipingi(t.get());
  t->txtCliente->setText(cliente);
  return t;
}
template <class T>
void Cerca(ui::Form* schermo) {
  static_cast<T*>(schermo)->btnCercaClick();
  Dipingi(schermo);
}

// "" when path holds a whole PDF file of about the expected size (0: any).
inline QString PdfIntero(const QString& path, qint64 atteso = 0) {
  const QByteArray b = Contenuto(path);
  if (b.isEmpty()) return QStringLiteral("nessun file ") + path;
  if (!b.startsWith("%PDF-") || !b.trimmed().endsWith("%%EOF")) return QStringLiteral("PDF non intero: ") + path;
  if (atteso > 0 && (b.size() < atteso * 9 / 10 || b.size() > atteso * 11 / 10))
    return QStringLiteral("%1 byte invece di circa %2: %3").arg(b.size()).arg(atteso).arg(path);
  return {};
}

// "" when path holds a whole spreadsheet export of exactly the expected size.
inline QString XlsIntero(const QString& path, qint64 atteso) {
  const QByteArray b = Contenuto(path);
  if (b.isEmpty()) return QStringLiteral("nessun file ") + path;
  if (!b.startsWith("<html") || !b.endsWith("</table></body></html>")) return QStringLiteral("file non intero: ") + path;
  if (atteso > 0 && b.size() != atteso) return QStringLiteral("%1 byte invece di %2: %3").arg(b.size()).arg(atteso).arg(path);
  return {};
}

// ------------------------------------------------------------ the rounds

// One timed operation over a context C, which holds the start-up instances
// the screens read and the screen under test. Only base and azione are timed.
template <class C>
struct Operazione {
  const char* nome;
  const char* chiave;    // names the operation to a fresh process
  double obiettivo = 0;  // the goal as a ratio to the baseline; 0: none
  // The plain work, given what dimensione measured (0 without it).
  std::function<void(C&, qint64 byte)> base;
  std::function<void(C&)> prepara, azione;
  // What went wrong, "" when the action did its work; given what dimensione measured.
  std::function<QString(C&, qint64 byte)> verifica;
  std::function<void(C&)> chiudi;
  // Run once before the rounds, not timed: the bytes the baseline works on
  // (what the operation writes, for one).
  std::function<qint64(C&)> dimensione;
  int divisore = 1;  // this operation's rounds: the benchmark's rounds / divisore
  // Run untimed before each side of a round, and in a fresh process before
  // what it times, so that both sides start from the same state.
  std::function<void(C&)> pari;
  // The operation goes first every other round, so neither side always runs
  // on what the other left behind (a disk still busy with the first's writes).
  bool alterna = false;
};

// The whole export of an archive (grid and file) against the raw read of the
// archive plus writing the file's bytes as the program writes a file:
// griglia makes the screen, esporta shows it and presses Esporta, chiudi
// closes it; xls is the file it writes.
template <class C>
Operazione<C> EsportazioneIntera(double obiettivo, const QString& xls, std::function<void(C&)> griglia,
                                 std::function<void(C&)> esporta, std::function<void(C&)> chiudi) {
  return {.nome = "esportazione (griglia + file)", .chiave = "esportazione", .obiettivo = obiettivo,
          .base =
              [](C& c, qint64 byte) {
                LeggiGrezzo(c.path);
                ScriviComeIlProgramma(core::FileProgramma(QStringLiteral("Base.xls")), byte);
              },
          .prepara = griglia, .azione = esporta,
          .verifica =
              [xls](C&, qint64 byte) {
                if (!Finestre().testi.contains(ui::kDomandaApri)) return Finestre().detti();
                return XlsIntero(core::FileProgramma(xls), byte);
              },
          .chiudi = chiudi,
          .dimensione =
              [griglia, esporta, chiudi, xls](C& c) {
                griglia(c);
                esporta(c);
                chiudi(c);
                return QFileInfo(core::FileProgramma(xls)).size();
              }};
}

// Shows the screen under test and waits for its paint; closes it.
template <class C>
void MostraSchermo(C& c) {
  c.schermo->show();
  Dipingi(c.schermo.get());
}
template <class C>
void ChiudiSchermo(C& c) {
  c.schermo.reset();
}

// What every document year is measured on, over the editor editore(c): the
// search with no criterion and with the client criterion (search screen
// Trova), the export grid and the whole export (export screen Esporta, file
// xls); altre, the year's own operations, go between the searches and the
// grid. The exports' goals: 2x up to a year of 2,000, 1.5x from 20,000.
template <class C, class Trova, class Esporta, class E>
std::vector<Operazione<C>> OperazioniDocumenti(int n, const QString& xls, E* (*editore)(C&),
                                              std::vector<Operazione<C>> altre) {
  auto grezza = [](C& c, qint64) { LeggiGrezzo(c.path); };
  auto ricerca = [editore](const QString& cliente) {
    return [editore, cliente](C& c) { c.schermo = RicercaPronta<Trova>(editore(c), cliente); };
  };
  auto cerca = [](C& c) { Cerca<Trova>(c.schermo.get()); };
  auto griglia = [editore, xls](C& c) {
    QFile::remove(core::FileProgramma(xls));
    c.schermo = std::make_unique<Esporta>(editore(c));
  };
  auto esporta = [](C& c) {
    MostraSchermo(c);
    c.esportazione()->cmdEsportaClick();
  };
  const double esportazione = n >= 20000 ? 1.5 : 2;
  std::vector<Operazione<C>> o = {
      {.nome = "ricerca senza criteri", .chiave = "ricerca", .obiettivo = 2, .base = grezza,
       .prepara = ricerca(QString()), .azione = cerca, .verifica = [](C& c, qint64) { return c.righe(c.n); },
       .chiudi = ChiudiSchermo<C>},
      {.nome = "ricerca con un criterio", .chiave = "criterio", .obiettivo = 2, .base = grezza,
       .prepara = ricerca(QStringLiteral("cliente 97")), .azione = cerca,
       .verifica = [](C& c, qint64) { return c.righe(c.criterio); }, .chiudi = ChiudiSchermo<C>}};
  for (Operazione<C>& a : altre) o.push_back(std::move(a));
  o.push_back({.nome = "griglia di esportazione", .chiave = "griglia", .obiettivo = esportazione, .base = grezza,
               .prepara = griglia, .azione = MostraSchermo<C>,
               .verifica = [](C& c, qint64) { return Righe(c.esportazione()->griglia()->righe(), c.n); },
               .chiudi = ChiudiSchermo<C>});
  o.push_back(EsportazioneIntera<C>(esportazione, xls, griglia, esporta, ChiudiSchermo<C>));
  return o;
}

struct Piano {
  int giri = 10;
  int nuovi = 10;     // rounds that also time the first run in fresh processes
  QByteArray sola;    // only the operation with this key, when given
  QStringList figlio;  // what a fresh process builds its context from
};

// A fresh process of this program: builds its context from the arguments,
// then times the baseline or the operation as the first thing it does.
inline bool EFiglio(int argc, char** argv) { return argc >= 5 && QByteArray(argv[1]) == "--figlio"; }

template <class C>
int Figlio(int argc, char** argv, const std::function<std::unique_ptr<C>(const QStringList&)>& crea,
           const std::vector<Operazione<C>>& operazioni) {
  const QByteArray chiave = argv[2];
  const bool base = QByteArray(argv[3]) == "base";
  const qint64 byte = QByteArray(argv[4]).toLongLong();
  QStringList args;
  for (int i = 5; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  ui::setDialogs(&Finestre());
  int rc = 3;
  {
    std::unique_ptr<C> c = crea(args);
    Quieto();
    for (const Operazione<C>& o : operazioni) {
      if (chiave != o.chiave) continue;
      if (o.prepara) o.prepara(*c);
      if (o.pari) o.pari(*c);
      Finestre().testi.clear();
      const long prima = ResidenteKB();
      const double ms = base ? Tempo([&] { o.base(*c, byte); }) : Tempo([&] { o.azione(*c); });
      const long crescita = ResidenteKB() - prima;
      const QString errore = !base && o.verifica ? o.verifica(*c, byte) : QString();
      if (o.chiudi) o.chiudi(*c);
      std::printf("ms %.4f\ncrescita %ld\n", ms, crescita);
      if (!errore.isEmpty()) std::printf("errore %s\n", qPrintable(errore));
      rc = errore.isEmpty() ? 0 : 1;
    }
  }
  ui::setDialogs(nullptr);
  std::fflush(stdout);
  return rc;
}

struct EsitoFiglio {
  double ms = -1;
  long crescitaKB = 0;
};

// The time of the operation chiave (or of its baseline) as the first thing a
// fresh process does; -1 after a failure, which is counted.
inline EsitoFiglio InNuovoProcesso(const char* nome, const char* chiave, bool base, qint64 byte,
                                   const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(),
          QStringList{QStringLiteral("--figlio"), QString::fromLatin1(chiave),
                      base ? QStringLiteral("base") : QStringLiteral("azione"), QString::number(byte)} +
              args);
  p.waitForFinished(-1);
  EsitoFiglio e;
  QString errore;
  for (const QByteArray& riga : p.readAllStandardOutput().split('\n')) {
    if (riga.startsWith("ms ")) e.ms = riga.mid(3).toDouble();
    if (riga.startsWith("crescita ")) e.crescitaKB = riga.mid(9).toLong();
    if (riga.startsWith("errore ")) errore = QString::fromLocal8Bit(riga.mid(7));
  }
  const bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && e.ms >= 0;
  if (!Verifica(ok, nome,
                QStringLiteral("in un processo nuovo (%1): %2")
                    .arg(base ? QStringLiteral("base") : QStringLiteral("operazione"),
                         errore.isEmpty() ? QStringLiteral("uscita %1").arg(p.exitCode()) : errore)))
    e.ms = -1;
  return e;
}

// The benchmark's title, its clock and the machine's load.
inline void Intestazione(const char* titolo) {
  std::printf("%s\n", titolo);
  std::printf("orologio: %s; carico (1, 5, 15 minuti): %s\n\n",
              TempoProcessore() ? "tempo di processore (ZOZ_CPU=1)" : "tempo reale", Carico().constData());
}

inline void Colonne() {
  std::printf("%-34s %-22s %-22s %-17s %-17s %s\n", "", "ms min/med/max", "base ms min/med/max", "x base",
              "primo giro x base", "obiettivo (mediana)");
}

inline void Riga(const char* nome, const Serie& ms, const Serie& base, const Serie& rapporto, const Serie& primo,
                 double obiettivo) {
  const bool fini = ms.v.empty() || ms.q(1) < 10;
  const char* f = fini ? "%.3f/%.3f/%.3f" : "%.1f/%.1f/%.1f";
  char meta[64] = "-";
  if (obiettivo > 0 && !rapporto.v.empty())
    std::snprintf(meta, sizeof meta, "<= %gx %s", obiettivo, rapporto.mediana() <= obiettivo ? "si" : "NO");
  std::printf("%-34s %-22s %-22s %-17s %-17s %s\n", nome, ms.mmm(f).constData(), base.mmm(f).constData(),
              rapporto.mmm("%.2f/%.2f/%.2f").constData(), primo.mmm("%.2f/%.2f/%.2f").constData(), meta);
  std::fflush(stdout);
}

// Every operation of the table (or only p.sola) over the context c: see the
// top of this file.
template <class C>
void Esegui(C& c, const std::vector<Operazione<C>>& operazioni, const Piano& p) {
  ui::setDialogs(&Finestre());
  Quieto();
  Colonne();
  for (const Operazione<C>& o : operazioni) {
    if (!p.sola.isEmpty() && p.sola != o.chiave) continue;
    const qint64 byte = o.dimensione ? o.dimensione(c) : 0;
    Serie ms, base, rapporto, primo;
    const int giri = std::max(1, p.giri / o.divisore);
    for (int g = 0; g < giri; ++g) {
      if (o.prepara) o.prepara(c);
      Finestre().testi.clear();
      const bool basePrima = !o.alterna || g % 2 == 0;
      for (const bool diBase : {basePrima, !basePrima}) {
        if (o.pari) o.pari(c);
        if (diBase) base.add(Tempo([&] { o.base(c, byte); }));
        else ms.add(Tempo([&] { o.azione(c); }));
      }
      if (o.verifica) {
        const QString errore = o.verifica(c, byte);
        Verifica(errore.isEmpty(), o.nome, QStringLiteral("giro %1: %2").arg(g + 1).arg(errore));
      }
      if (o.chiudi) o.chiudi(c);
      rapporto.add(ms.v.back() / std::max(base.v.back(), 1e-6));
      if (g < p.nuovi) {
        EsitoFiglio b, f;
        for (const bool diBase : {basePrima, !basePrima})
          (diBase ? b : f) = InNuovoProcesso(o.nome, o.chiave, diBase, byte, p.figlio);
        if (b.ms > 0 && f.ms >= 0) primo.add(f.ms / b.ms);
      }
    }
    Riga(o.nome, ms, base, rapporto, primo, o.obiettivo);
  }
  ui::setDialogs(nullptr);
}

// ------------------------------------------------------------ a year file

// The benchmark of a year file: "prog [records=100000] [rounds=10] [operation]"
// writes the year 2024 with crea(path, records) into a temporary program
// folder; the context is built from the year file's path and the records'
// count, and so is the table (goals may depend on the count).
template <class C>
int EseguiAnno(int argc, char** argv, const char* estensione, const char* cosa,
               const std::function<void(const QString& path, int n)>& crea,
               const std::function<std::vector<Operazione<C>>(int n)>& operazioni) {
  Ambiente();
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  auto contesto = [](const QStringList& a) {
    core::ImpostaCartellaProgramma(QFileInfo(a.value(0)).absolutePath() + "/");
    return std::make_unique<C>(a.value(0), a.value(1).toInt());
  };
  if (EFiglio(argc, argv)) return Figlio<C>(argc, argv, contesto, operazioni(argc > 6 ? std::atoi(argv[6]) : 0));

  Piano p;
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  p.giri = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  if (argc > 3) p.sola = argv[3];
  QTemporaryDir tmp;
  core::ImpostaCartellaProgramma(QDir(tmp.path()).absolutePath() + "/");
  const QString path = core::FileAnnuale(QStringLiteral("2024"), QString::fromLatin1(estensione));
  crea(path, n);
  p.figlio = {path, QString::number(n)};
  char titolo[160];
  std::snprintf(titolo, sizeof titolo, "2024%s: %d %s, %lld byte; %d giri", estensione, n, cosa,
                static_cast<long long>(QFileInfo(path).size()), p.giri);
  Intestazione(titolo);
  {
    std::unique_ptr<C> c = contesto(p.figlio);
    Esegui(*c, operazioni(n), p);
  }
  return Esito();
}

}  // namespace misura
