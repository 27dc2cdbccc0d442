// The article archive with 100,000 cards: search, lists, inventory and export,
// each timed in the same run as reading the file raw, and printed as a ratio.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>
#include <time.h>

#include "articles/ExpMagazzino.h"
#include "articles/MenuRiepilogo.h"
#include "articles/Riepilogo.h"
#include "articles/Sottoscorta.h"
#include "articles/TrovaMagazzino.h"
#include "core/Cartella.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"
#include "core/Win1252.h"
#include "ui/ElencoArchivio.h"
#include "ui/Ricerca.h"
#include "ui/Dialogs.h"

namespace {

using A = core::TSchedaArticolo;
using Orologio = std::chrono::steady_clock;

// Yes to every question, nothing else shown.
class Risposte : public ui::Dialogs {
 public:
  void notifica(ui::Icona, const QString&) override {}
  void messaggio(const QString& t) override { std::fprintf(stderr, "messaggio: %s\n", qPrintable(t)); }
  bool domanda(const QString& t, ui::Icona) override { return !t.contains(QLatin1String("aprire")); }
  bool inputQuery(const QString&, const QString&, QString&) override { return false; }
  QString apriFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool stampa(QWidget*, QPrinter&) override { return false; }
};

// On a busy machine the wall clock measures the other processes too: with
// ZOZ_CPU set, the thread's own processor time (user and system) is used.
double Adesso() {
  static const bool cpu = qEnvironmentVariableIsSet("ZOZ_CPU");
  if (cpu) {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
  }
  return std::chrono::duration<double, std::milli>(Orologio::now().time_since_epoch()).count();
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Misura(int volte, const std::function<void()>& prepara, const std::function<void()>& giro,
              const std::function<void()>& dopo = [] {}) {
  std::vector<double> ms;
  for (int i = 0; i < volte; ++i) {
    prepara();
    const double t0 = Adesso();
    giro();
    ms.push_back(Adesso() - t0);
    dopo();
  }
  return Mediana(ms);
}

void CreaArchivio(const QString& path, int n) {
  const char* marche[] = {"Acme", "Brembo", "Pirelli", "Michelin", "Bosch", "Valeo", "Continental", "Goodyear"};
  const char* tipi[] = {"Pneumatici", "Cerchi", "Ricambi", "Accessori", "Lubrificanti"};
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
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

QByteArray LeggiGrezzo(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  QByteArray buf(4 << 20, Qt::Uninitialized);
  qint64 somma = 0;
  for (qint64 r; (r = f.read(buf.data(), buf.size())) > 0;) somma += static_cast<unsigned char>(buf[0]) + r;
  return QByteArray::number(somma);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  const int volte = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

  QTemporaryDir tmp;
  const QString cartella = QDir(tmp.path()).absolutePath() + "/";
  core::ImpostaCartellaProgramma(cartella);
  Risposte risposte;
  ui::setDialogs(&risposte);
  const QString path = core::FileMagazzino();
  CreaArchivio(path, n);
  std::printf("Magazzino.pro: %d schede, %lld byte\n", n, static_cast<long long>(QFileInfo(path).size()));

  auto niente = [] {};
  auto leggi = [&] { LeggiGrezzo(path); };

  TfrmMenuRiepilogo menu;
  frmMenuRiepilogo = &menu;

  // Each round times the baseline and then the screen, one after the other,
  // so that a busy machine weighs on both alike; the median ratio is printed.
  struct Voce {
    const char* nome;
    double base, ms, rapporto;
  };
  std::vector<Voce> voci;
  auto coppia = [&](const char* nome, const std::function<void()>& base, const std::function<void()>& prepara,
                    const std::function<void()>& giro, const std::function<void()>& dopo) {
    std::vector<double> b, m, r;
    for (int i = 0; i < volte; ++i) {
      b.push_back(Misura(1, niente, base));
      m.push_back(Misura(1, prepara, giro, dopo));
      r.push_back(m.back() / b.back());
    }
    voci.push_back({nome, Mediana(b), Mediana(m), Mediana(r)});
  };

  std::unique_ptr<TfrmTrovaMagazzino> trova;
  auto nuovaRicerca = [&] {
    trova = std::make_unique<TfrmTrovaMagazzino>();
    trova->show();
    QApplication::processEvents();
  };
  coppia("ricerca senza criteri", leggi, nuovaRicerca, [&] { trova->btnCercaClick(); }, [&] {
    if (trova->lstRecords->conta() != n) std::fprintf(stderr, "ricerca: %d righe\n", trova->lstRecords->conta());
    trova.reset();
  });
  // The same with the window laid out and painted, then scrolled to the end.
  coppia("ricerca mostrata e scorsa", leggi, nuovaRicerca, [&] {
    trova->btnCercaClick();
    QApplication::processEvents();
    trova->lstRecords->scrollToBottom();
    trova->lstRecords->repaint();
    QApplication::processEvents();
  }, [&] { trova.reset(); });
  coppia("ricerca con un criterio", leggi, [&] { nuovaRicerca(); trova->txtDescrizione->setText("NUMERO 12"); },
         [&] { trova->btnCercaClick(); }, [&] { trova.reset(); });

  std::unique_ptr<TfrmSottoscorta> sotto;
  coppia("sottoscorta", leggi, [&] { sotto = std::make_unique<TfrmSottoscorta>(); }, [&] { sotto->show(); },
         [&] { sotto.reset(); });

  std::unique_ptr<TfrmRiepilogo> inventario;
  coppia("inventario", leggi, [&] { inventario = std::make_unique<TfrmRiepilogo>(); }, [&] { inventario->show(); },
         [&] { inventario.reset(); });

  std::unique_ptr<TfrmExpMagazzino> esporta;
  coppia("griglia di esportazione", leggi, [&] { esporta = std::make_unique<TfrmExpMagazzino>(); },
         [&] { esporta->show(); }, [&] { esporta.reset(); });

  // The export's baseline: the archive read raw and a file of the export's size written.
  esporta = std::make_unique<TfrmExpMagazzino>();
  esporta->show();
  esporta->cmdEsportaClick();
  const qint64 dimXls = QFileInfo(core::FileProgramma("Magazzino.xls")).size();
  const QByteArray stessi(dimXls, 'x');
  auto leggiEScrivi = [&] {
    LeggiGrezzo(path);
    core::ScriviFileAtomico(core::FileProgramma("Prova.xls"), stessi);
  };
  esporta.reset();
  coppia("esportazione (griglia + scrittura)", leggiEScrivi, [&] { esporta = std::make_unique<TfrmExpMagazzino>(); },
         [&] {
           esporta->show();
           esporta->cmdEsportaClick();
         },
         [&] { esporta.reset(); });
  const double grezzo = Misura(volte, niente, leggi);

  if (qEnvironmentVariableIsSet("ZOZ_DETTAGLIO")) {
    QStringList righe;
    const double scorri = Misura(volte, niente, [&] {
      ui::ScorriArchivio(path, A::tracciato(), [](const ui::RecordGrezzo&, qint64) {});
    });
    const double costruisci = Misura(volte, [&] { righe.clear(); }, [&] {
      QByteArray b;
      ui::ScorriArchivio(path, A::tracciato(), [&](const ui::RecordGrezzo& r, qint64) {
        b.truncate(0);
        RigaArticolo(r, b);
        righe.append(core::FromWin1252(b));
      });
    });
    QStringList copia;
    const double ordina = Misura(volte, [&] { copia = righe; copia.detach(); }, [&] {
      ui::OrdinaRighe(copia);
    });
    const double confronta = Misura(volte, [&] { copia = righe; copia.detach(); }, [&] {
      std::stable_sort(copia.begin(), copia.end(), [](const QString& a, const QString& b) { return core::PrimaDi(a, b); });
    });
    std::printf("dettaglio: scorri %.1f, scorri+righe %.1f, ordina %.1f (per confronto diretto %.1f) ms\n", scorri,
                costruisci, ordina, confronta);
  }
  std::printf("lettura grezza: %.1f ms; Magazzino.xls: %lld byte\n", grezzo, static_cast<long long>(dimXls));
  std::printf("%-36s %9s %11s %7s\n", "", "ms", "base ms", "x base");
  for (const Voce& v : voci) std::printf("%-36s %9.1f %11.1f %6.2fx\n", v.nome, v.ms, v.base, v.rapporto);
  frmMenuRiepilogo = nullptr;
  ui::setDialogs(nullptr);
  return 0;
}
