// The article archive with 100,000 cards: search, lists, inventory and export,
// each timed against reading the same file raw in the same run.
//
//   bench_archivio [schede] [giri] [operazione]
// (100000 cards and 10 rounds by default; operazione, one of ricerca,
// criterio, sottoscorta, inventario, griglia, esportazione, runs that one only)
//
// Every operation is timed as the user waits for it: from the action to the
// screen filled and painted. Each round times the baseline and then the
// operation, one after the other, so a busy machine weighs on both alike.
// The first run in a fresh process is timed as well: for every round a new
// process runs the operation once, and another new process reads the file
// raw. Prints min/median/max of the times and of the ratios.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

#include "articles/ExpMagazzino.h"
#include "articles/MenuRiepilogo.h"
#include "articles/Riepilogo.h"
#include "articles/Sottoscorta.h"
#include "articles/TrovaMagazzino.h"
#include "core/Cartella.h"
#include "core/SchedaArticolo.h"
#include "ui/Dialogs.h"
#include "ui/Ricerca.h"

#include "Misura.h"

namespace {

using misura::Adesso;
using misura::Dipingi;
using misura::LeggiGrezzo;
using misura::Serie;

using A = core::TSchedaArticolo;

// Yes to every question but the one that would open the file, nothing shown.
class Risposte : public ui::Dialogs {
 public:
  void notifica(ui::Icona, const QString& t) override { std::fprintf(stderr, "avviso: %s\n", qPrintable(t)); }
  void messaggio(const QString& t) override { std::fprintf(stderr, "messaggio: %s\n", qPrintable(t)); }
  bool domanda(const QString& t, ui::Icona) override { return !t.contains(QLatin1String("aprire")); }
  bool inputQuery(const QString&, const QString&, QString&) override { return false; }
  QString apriFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool stampa(QWidget*, QPrinter&) override { return false; }
};

// Resident memory now, in KB.
long ResidenteKB() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> campi = f.readAll().split(' ');
  return campi.size() > 1 ? campi[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void CreaArchivio(const QString& path, int n) {
  const char* marche[] = {"Acme", "Brembo", "Pirelli", "Michelin", "Bosch", "Valeo", "Continental", "Goodyear"};
  const char* tipi[] = {"Pneumatici", "Cerchi", "Ricambi", "Accessori", "Lubrificanti"};
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  QByteArray blocco;
  for (int i = 0; i < n; ++i) {
    core::Scheda s(A::tracciato());
    s.scrivi(A::Codice, QStringLiteral("ART%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')));
    s.scrivi(A::Tipologia, QString::fromLatin1(tipi[i % 5]));
    s.scrivi(A::Marca, QString::fromLatin1(marche[i % 8]));
    s.scrivi(A::Modello, QStringLiteral("Modello %1").arg(i % 977));
    s.scrivi(A::Descrizione, QStringLiteral("Articolo di prova numero %1 con descrizione <media> & più").arg(i));
    s.scrivi(A::Fornitore, QStringLiteral("Fornitore %1 S.r.l.").arg(i % 53));
    s.scrivi(A::Data, QStringLiteral("12/03/2024"));
    s.scrivi(A::Costo, QStringLiteral("%1,50").arg(i % 300));
    s.scrivi(A::Giacenza, QString::number(i % 40));
    s.scrivi(A::Sottoscorta, QString::number(i % 7));
    s.scrivi(A::Valore, QStringLiteral("%1,00").arg((i % 300) * (i % 40)));
    s.scrivi(A::Prezzo, QStringLiteral("%1,90").arg(i % 500));
    s.scrivi(A::PercIva, QStringLiteral("22"));
    s.scrivi(A::Collocazione, QStringLiteral("Scaffale %1").arg(i % 120));
    s.scrivi(A::Note, i % 3 ? QStringLiteral("nota breve") : QString());
    blocco += s.bytes();
    if (blocco.size() > (8 << 20)) {
      f.write(blocco);
      blocco.clear();
    }
  }
  f.write(blocco);
}

// The export's baseline: the file read raw and the export's bytes written
// the same way the export writes them (temporary file, fsync, rename).
void LeggiEScrivi(const QString& path, qint64 byteScritti) {
  LeggiGrezzo(path);
  const QByteArray blocco(1 << 20, 'x');
  core::FileAtomico f(core::FileProgramma(QStringLiteral("Prova.xls")));
  for (qint64 resto = byteScritti; resto > 0; resto -= blocco.size())
    f.scrivi(QByteArrayView(blocco).first(std::min<qint64>(resto, blocco.size())));
  f.conferma();
}

// One operation: prepara opens what the user has before the action; azione
// is the action timed up to the screen painted; chiudi closes it.
struct Operazione {
  const char* nome;
  const char* chiave;  // the name a fresh process is given
  double obiettivo;    // the goal, as a ratio to the baseline
  bool scrive = false; // the baseline also writes the export's bytes
  std::function<void()> prepara, azione, chiudi;
};

struct Contesto {
  std::unique_ptr<TfrmTrovaMagazzino> trova;
  std::unique_ptr<TfrmSottoscorta> sotto;
  std::unique_ptr<TfrmRiepilogo> inventario;
  std::unique_ptr<TfrmExpMagazzino> esporta;
  std::unique_ptr<TfrmMenuRiepilogo> menu;
};

std::vector<Operazione> Operazioni(Contesto& c) {
  auto nuovaRicerca = [&c] {
    c.trova = std::make_unique<TfrmTrovaMagazzino>();
    c.trova->show();
    Dipingi(c.trova.get());
  };
  return {
      {"ricerca senza criteri", "ricerca", 2, false, nuovaRicerca,
       [&c] {
         c.trova->btnCercaClick();
         Dipingi(c.trova.get());
       },
       [&c] { c.trova.reset(); }},
      {"ricerca con un criterio", "criterio", 2, false,
       [&c, nuovaRicerca] {
         nuovaRicerca();
         c.trova->txtDescrizione->setText(QStringLiteral("NUMERO 12"));
       },
       [&c] {
         c.trova->btnCercaClick();
         Dipingi(c.trova.get());
       },
       [&c] { c.trova.reset(); }},
      {"sottoscorta", "sottoscorta", 2, false, [&c] { c.sotto = std::make_unique<TfrmSottoscorta>(); },
       [&c] {
         c.sotto->show();
         Dipingi(c.sotto.get());
       },
       [&c] { c.sotto.reset(); }},
      {"inventario", "inventario", 2, false, [&c] { c.inventario = std::make_unique<TfrmRiepilogo>(); },
       [&c] {
         c.inventario->show();
         Dipingi(c.inventario.get());
       },
       [&c] { c.inventario.reset(); }},
      {"griglia di esportazione", "griglia", 2, false, [&c] { c.esporta = std::make_unique<TfrmExpMagazzino>(); },
       [&c] {
         c.esporta->show();
         Dipingi(c.esporta.get());
       },
       [&c] { c.esporta.reset(); }},
      {"esportazione (griglia + file)", "esportazione", 2, true,
       [&c] { c.esporta = std::make_unique<TfrmExpMagazzino>(); },
       [&c] {
         c.esporta->show();
         Dipingi(c.esporta.get());
         c.esporta->cmdEsportaClick();
       },
       [&c] { c.esporta.reset(); }},
  };
}

// A fresh process: one run of the operation (or of the baseline) in a new
// program, the screen created as the program creates it; prints the time
// and the growth of the resident memory with the result on screen.
int Figlio(const QString& chiave, const QString& cartella, qint64 byteScritti) {
  core::ImpostaCartellaProgramma(cartella);
  Risposte risposte;
  ui::setDialogs(&risposte);
  const QString path = core::FileMagazzino();
  Contesto c;
  c.menu = std::make_unique<TfrmMenuRiepilogo>();
  frmMenuRiepilogo = c.menu.get();
  double ms = 0;
  long crescita = 0;
  if (chiave == QLatin1String("grezza") || chiave == QLatin1String("grezza+scrittura")) {
    const double t0 = Adesso();
    if (chiave == QLatin1String("grezza"))
      LeggiGrezzo(path);
    else
      LeggiEScrivi(path, byteScritti);
    ms = Adesso() - t0;
  } else {
    for (Operazione& o : Operazioni(c)) {
      if (chiave != QLatin1String(o.chiave)) continue;
      o.prepara();
      const long prima = ResidenteKB();
      const double t0 = Adesso();
      o.azione();
      ms = Adesso() - t0;
      crescita = ResidenteKB() - prima;
      if (c.trova) std::fprintf(stdout, "righe %d\n", c.trova->lstRecords->conta());
      o.chiudi();
    }
  }
  std::fprintf(stdout, "ms %.3f\ncrescita %ld\n", ms, crescita);
  frmMenuRiepilogo = nullptr;
  ui::setDialogs(nullptr);
  return 0;
}

struct Esito {
  double ms = -1;
  long crescitaKB = 0;
  int righe = 0;
};

Esito InNuovoProcesso(const QString& chiave, const QString& cartella, qint64 byteScritti) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella);
  p.setProcessEnvironment(env);
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--figlio"), chiave, cartella, QString::number(byteScritti)});
  p.waitForFinished(-1);
  Esito e;
  for (const QByteArray& riga : p.readAllStandardOutput().split('\n')) {
    if (riga.startsWith("ms ")) e.ms = riga.mid(3).toDouble();
    if (riga.startsWith("crescita ")) e.crescitaKB = riga.mid(9).toLong();
    if (riga.startsWith("righe ")) e.righe = riga.mid(6).toInt();
  }
  if (e.ms < 0) std::fprintf(stderr, "processo %s non riuscito\n", qPrintable(chiave));
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc == 5 && QByteArray(argv[1]) == "--figlio")
    return Figlio(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toLongLong());

  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  const int giri = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  const QByteArray sola = argc > 3 ? QByteArray(argv[3]) : QByteArray();

  QTemporaryDir tmp;
  const QString cartella = QDir(tmp.path()).absolutePath() + "/";
  core::ImpostaCartellaProgramma(cartella);
  Risposte risposte;
  ui::setDialogs(&risposte);
  const QString path = core::FileMagazzino();
  CreaArchivio(path, n);
  std::printf("Magazzino.pro: %d schede, %lld byte; %d giri\n", n, static_cast<long long>(QFileInfo(path).size()),
              giri);

  Contesto c;
  c.menu = std::make_unique<TfrmMenuRiepilogo>();
  frmMenuRiepilogo = c.menu.get();
  std::vector<Operazione> operazioni = Operazioni(c);

  // The export's size, for the baseline that writes it.
  c.esporta = std::make_unique<TfrmExpMagazzino>();
  c.esporta->show();
  c.esporta->cmdEsportaClick();
  c.esporta.reset();
  const qint64 byteXls = QFileInfo(core::FileProgramma(QStringLiteral("Magazzino.xls"))).size();
  std::printf("Magazzino.xls: %lld byte\n\n", static_cast<long long>(byteXls));

  // The list's memory: the bytes it holds, and what a fresh process grows by.
  {
    c.trova = std::make_unique<TfrmTrovaMagazzino>();
    c.trova->show();
    c.trova->btnCercaClick();
    const int righe = c.trova->lstRecords->conta();
    const double tenuti = double(c.trova->lstRecords->modello()->righe().memoria()) / std::max(1, righe);
    c.trova.reset();
    const Esito e = InNuovoProcesso(QStringLiteral("ricerca"), cartella, 0);
    std::printf("elenco di %d righe: %.0f byte a riga tenuti dalla lista; memoria residente del processo nuovo "
                "+%.0f byte a riga (obiettivo <= 200)\n\n",
                righe, tenuti, double(e.crescitaKB) * 1024 / std::max(1, e.righe));
  }

  std::printf("%-32s %-24s %-24s %-21s %-21s %s\n", "", "ms min/med/max", "base ms min/med/max", "x base",
              "primo giro x base", "obiettivo");
  for (Operazione& o : operazioni) {
    if (!sola.isEmpty() && sola != o.chiave) continue;
    Serie ms, base, rapporto, primo;
    auto baseline = [&] { o.scrive ? LeggiEScrivi(path, byteXls) : LeggiGrezzo(path); };
    for (int g = 0; g < giri; ++g) {
      double t0 = Adesso();
      baseline();
      base.add(Adesso() - t0);
      o.prepara();
      t0 = Adesso();
      o.azione();
      ms.add(Adesso() - t0);
      o.chiudi();
      rapporto.add(ms.v.back() / base.v.back());

      const Esito b = InNuovoProcesso(o.scrive ? QStringLiteral("grezza+scrittura") : QStringLiteral("grezza"),
                                      cartella, byteXls);
      const Esito f = InNuovoProcesso(QString::fromLatin1(o.chiave), cartella, byteXls);
      if (b.ms > 0 && f.ms > 0) primo.add(f.ms / b.ms);
    }
    std::printf("%-32s %-24s %-24s %-21s %-21s <= %.0fx (primo giro <= 3x)\n", o.nome,
                ms.mmm("%.1f/%.1f/%.1f").constData(), base.mmm("%.1f/%.1f/%.1f").constData(),
                rapporto.mmm("%.2f/%.2f/%.2f").constData(), primo.mmm("%.2f/%.2f/%.2f").constData(), o.obiettivo);
    std::fflush(stdout);
  }
  frmMenuRiepilogo = nullptr;
  ui::setDialogs(nullptr);
  return 0;
}
