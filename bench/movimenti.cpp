// A goods-in year of 100,000 movements: search with no criterion and with
// one, the unpaid list and the year's summary without and with a code
// filter, each timed against reading the same file raw in the same run.
//
//   bench_movimenti [movimenti] [giri]
// (100000 movements and 10 rounds by default)
//
// Each round times the baseline and then the operation, one after the other;
// a new process also runs each operation once, and another new process reads
// the file raw, so the first run in a fresh process is timed too. Prints
// min/median/max of the times and of the ratios.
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
#include <vector>

#include "core/Cartella.h"
#include "core/SchedaMovimento.h"
#include "movements/Carichi.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/RiepilogoCarico.h"
#include "movements/Sospese.h"
#include "movements/TrovaCarichi.h"
#include "ui/Dialogs.h"

#include "Misura.h"

namespace {

using misura::Adesso;
using misura::Dipingi;
using misura::LeggiGrezzo;
using misura::Serie;

using M = core::TSchedaMovimento;

class Silenzio : public ui::Dialogs {
 public:
  void notifica(ui::Icona, const QString& t) override { std::fprintf(stderr, "avviso: %s\n", qPrintable(t)); }
  void messaggio(const QString& t) override { std::fprintf(stderr, "messaggio: %s\n", qPrintable(t)); }
  bool domanda(const QString&, ui::Icona) override { return false; }
  bool inputQuery(const QString&, const QString&, QString&) override { return false; }
  QString apriFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool stampa(QWidget*, QPrinter&) override { return false; }
};

void CreaAnno(const QString& path, int n) {
  const char* tipi[] = {"Pneumatici", "Cerchi", "Ricambi", "Accessori", "Lubrificanti"};
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  QByteArray blocco;
  for (int i = 0; i < n; ++i) {
    core::Scheda s(M::tracciato());
    s.scrivi(M::Fornitore, QStringLiteral("Fornitore %1 S.r.l.").arg(i % 53));
    s.scrivi(M::Recapiti, QStringLiteral("051 %1").arg(i % 997));
    s.scrivi(M::NumDoc, QStringLiteral("DDT %1").arg(i));
    s.scrivi(M::DataDoc, QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
    s.scrivi(M::Data, QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
    s.scrivi(M::Codice, QStringLiteral("ART%1").arg((i * 7919) % 5000, 6, 10, QLatin1Char('0')));
    s.scrivi(M::Tipologia, QString::fromLatin1(tipi[i % 5]));
    s.scrivi(M::Marca, QStringLiteral("Marca %1 Modello %2").arg(i % 8).arg(i % 977));
    s.scrivi(M::Descrizione, QStringLiteral("Articolo di prova numero %1").arg(i));
    s.scrivi(M::CostoUni, QStringLiteral("%1,50").arg(i % 300));
    s.scrivi(M::Quant, QString::number(i % 40 + 1));
    s.scrivi(M::CostoTot, QStringLiteral("%1,00").arg((i % 300) * (i % 40 + 1)));
    s.scrivi(M::Note, i % 3 ? QStringLiteral("nota breve") : QString());
    s.scriviFlag(M::DaSaldare, i % 4 == 0);
    blocco += s.bytes();
    if (blocco.size() > (8 << 20)) {
      f.write(blocco);
      blocco.clear();
    }
  }
  f.write(blocco);
}

// The start-up instances the screens read: the editor with its year and the summary menu.
struct Contesto {
  std::unique_ptr<TfrmCarichi> editore;
  std::unique_ptr<TfrmMenuRiepilogoCarico> menu;
  std::unique_ptr<ui::Form> schermo;
  explicit Contesto(const QString& path) {
    editore = std::make_unique<TfrmCarichi>();
    ui::registraIstanza(QStringLiteral("TfrmCarichi"), editore.get());
    editore->lblFile->setText(path);
    menu = std::make_unique<TfrmMenuRiepilogoCarico>();
    ui::registraIstanza(QStringLiteral("TfrmMenuRiepilogoCarico"), menu.get());
    menu->lblFile->setText(path);
    menu->lblDataInizio->setText(QStringLiteral("01/01/2024"));
    menu->lblDataFine->setText(QStringLiteral("31/12/2024"));
  }
  ~Contesto() {
    schermo.reset();
    ui::registraIstanza(QStringLiteral("TfrmCarichi"), nullptr);
    ui::registraIstanza(QStringLiteral("TfrmMenuRiepilogoCarico"), nullptr);
  }
};

struct Operazione {
  const char* nome;
  const char* chiave;
  std::function<void(Contesto&)> prepara, azione;
};

std::vector<Operazione> Operazioni() {
  auto cerca = [](Contesto& c) {
    auto* t = static_cast<TfrmTrovaCarichi*>(c.schermo.get());
    t->btnCercaClick();
    Dipingi(t);
  };
  auto mostra = [](Contesto& c) {
    c.schermo->show();
    Dipingi(c.schermo.get());
  };
  auto riepilogo = [](const QString& filtro) {
    return [filtro](Contesto& c) {
      c.menu->txtTipologia->setText(filtro);
      c.schermo = std::make_unique<TfrmRiepilogoCarico>();
    };
  };
  return {
      {"ricerca senza criteri", "ricerca",
       [](Contesto& c) {
         c.schermo = std::make_unique<TfrmTrovaCarichi>();
         c.schermo->show();
       },
       cerca},
      {"ricerca con un criterio", "criterio",
       [](Contesto& c) {
         auto t = std::make_unique<TfrmTrovaCarichi>();
         t->show();
         t->txtDescrizione->setText(QStringLiteral("NUMERO 12"));
         c.schermo = std::move(t);
       },
       cerca},
      {"conti da saldare", "sospese", [](Contesto& c) { c.schermo = std::make_unique<TfrmSospese>(); }, mostra},
      {"riepilogo dell'anno", "riepilogo", riepilogo(QString()), mostra},
      {"riepilogo di un codice", "codice", riepilogo(QStringLiteral("art0001")), mostra},
  };
}

int Figlio(const QString& chiave, const QString& path) {
  Silenzio s;
  ui::setDialogs(&s);
  double ms = 0;
  if (chiave == QLatin1String("grezza")) {
    const double t0 = Adesso();
    LeggiGrezzo(path);
    ms = Adesso() - t0;
  } else {
    Contesto c(path);
    for (Operazione& o : Operazioni()) {
      if (chiave != QLatin1String(o.chiave)) continue;
      o.prepara(c);
      const double t0 = Adesso();
      o.azione(c);
      ms = Adesso() - t0;
    }
  }
  std::fprintf(stdout, "ms %.3f\n", ms);
  ui::setDialogs(nullptr);
  return 0;
}

double InNuovoProcesso(const QString& chiave, const QString& path) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--figlio"), chiave, path});
  p.waitForFinished(-1);
  for (const QByteArray& riga : p.readAllStandardOutput().split('\n'))
    if (riga.startsWith("ms ")) return riga.mid(3).toDouble();
  std::fprintf(stderr, "processo %s non riuscito\n", qPrintable(chiave));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc == 4 && QByteArray(argv[1]) == "--figlio")
    return Figlio(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  const int giri = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  QTemporaryDir tmp;
  const QString cartella = QDir(tmp.path()).absolutePath() + "/";
  core::ImpostaCartellaProgramma(cartella);
  Silenzio silenzio;
  ui::setDialogs(&silenzio);
  const QString path = core::FileAnnuale(QStringLiteral("2024"), QStringLiteral(".odc"));
  CreaAnno(path, n);
  std::printf("2024.odc: %d movimenti, %lld byte; %d giri\n\n", n, static_cast<long long>(QFileInfo(path).size()),
              giri);
  std::printf("%-26s %-24s %-24s %-18s %-18s %s\n", "", "ms min/med/max", "base ms min/med/max", "x base",
              "primo giro x base", "obiettivo");
  {
    Contesto c(path);
    for (Operazione& o : Operazioni()) {
      Serie ms, base, rapporto, primo;
      for (int g = 0; g < giri; ++g) {
        double t0 = Adesso();
        LeggiGrezzo(path);
        base.v.push_back(Adesso() - t0);
        o.prepara(c);
        t0 = Adesso();
        o.azione(c);
        ms.v.push_back(Adesso() - t0);
        c.schermo.reset();
        rapporto.v.push_back(ms.v.back() / base.v.back());
        const double b = InNuovoProcesso(QStringLiteral("grezza"), path);
        const double f = InNuovoProcesso(QString::fromLatin1(o.chiave), path);
        if (b > 0 && f > 0) primo.v.push_back(f / b);
      }
      std::printf("%-26s %-24s %-24s %-18s %-18s <= 2x\n", o.nome, ms.mmm("%.1f/%.1f/%.1f").constData(),
                  base.mmm("%.1f/%.1f/%.1f").constData(), rapporto.mmm("%.2f/%.2f/%.2f").constData(),
                  primo.mmm("%.2f/%.2f/%.2f").constData());
      std::fflush(stdout);
    }
  }
  ui::setDialogs(nullptr);
  return 0;
}
