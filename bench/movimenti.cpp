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
#include <QString>
#include <memory>
#include <vector>

#include "core/SchedaMovimento.h"
#include "movements/Carichi.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/RiepilogoCarico.h"
#include "movements/Sospese.h"
#include "movements/TrovaCarichi.h"

#include "Misura.h"

namespace {

using misura::Dipingi;

using M = core::TSchedaMovimento;

void CreaAnno(const QString& path, int n) {
  const char* tipi[] = {"Pneumatici", "Cerchi", "Ricambi", "Accessori", "Lubrificanti"};
  misura::ScriviSchede(path, n, M::tracciato(), [&](int i, core::Scheda& s) {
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
  });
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

using Operazione = misura::Operazione<Contesto>;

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
      // The criteria are on screen before the user presses Cerca.
      {"ricerca senza criteri", "ricerca",
       [](Contesto& c) {
         c.schermo = std::make_unique<TfrmTrovaCarichi>();
         c.schermo->show();
         Dipingi(c.schermo.get());
       },
       cerca},
      {"ricerca con un criterio", "criterio",
       [](Contesto& c) {
         auto t = std::make_unique<TfrmTrovaCarichi>();
         t->show();
         Dipingi(t.get());
         t->txtDescrizione->setText(QStringLiteral("NUMERO 12"));
         c.schermo = std::move(t);
       },
       cerca},
      {"conti da saldare", "sospese", [](Contesto& c) { c.schermo = std::make_unique<TfrmSospese>(); }, mostra},
      {"riepilogo dell'anno", "riepilogo", riepilogo(QString()), mostra},
      {"riepilogo di un codice", "codice", riepilogo(QStringLiteral("art0001")), mostra},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return misura::EseguiAnno<Contesto>(argc, argv, ".odc", "movimenti", CreaAnno, Operazioni);
}
