// A goods-in year of 100,000 movements: search with no criterion and with
// one, the unpaid list and the year's summary without and with a code
// filter, each against reading the same file raw in the same round, here and
// as the first thing a fresh process does (see Misura.h).
//
//   bench_movimenti [movimenti=100000] [giri=10] [operazione]
// (operazione: ricerca, criterio, sospese, riepilogo or codice runs that one only)
#include <QString>
#include <memory>
#include <vector>

#include "core/SchedaMovimento.h"
#include "movements/Carichi.h"
#include "movements/RiepilogoCarico.h"
#include "movements/Sospese.h"
#include "movements/TrovaCarichi.h"

#include "Misura.h"

namespace {

using misura::Dipingi;

using M = core::TSchedaMovimento;

int Codice(int i) { return (i * 7919) % 5000; }

void CreaAnno(const QString& path, int n) {
  const char* tipi[] = {"Pneumatici", "Cerchi", "Ricambi", "Accessori", "Lubrificanti"};
  misura::ScriviSchede(path, n, M::tracciato(), [&](int i, core::Scheda& s) {
    s.scrivi(M::Fornitore, QStringLiteral("Fornitore %1 S.r.l.").arg(i % 53));
    s.scrivi(M::Recapiti, QStringLiteral("051 %1").arg(i % 997));
    s.scrivi(M::NumDoc, QStringLiteral("DDT %1").arg(i));
    s.scrivi(M::DataDoc, QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
    s.scrivi(M::Data, QStringLiteral("%1/%2/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
    s.scrivi(M::Codice, QStringLiteral("ART%1").arg(Codice(i), 6, 10, QLatin1Char('0')));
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

// What each operation must list, counted from the data as CreaAnno writes them.
struct Attese {
  int tutte = 0, criterio = 0, sospese = 0, codice = 0;
  explicit Attese(int n) : tutte(n) {
    for (int i = 0; i < n; ++i) {
      criterio += QString::number(i).startsWith(QLatin1String("12"));  // "numero 12..."
      sospese += i % 4 == 0;
      codice += Codice(i) >= 100 && Codice(i) <= 199;  // "ART0001.."
    }
  }
};

// The editor the screens are opened from, with its year.
struct Contesto {
  QString path;
  Attese attese;
  std::unique_ptr<TfrmCarichi> editore;
  std::unique_ptr<ui::SchermoElenco> schermo;
  Contesto(const QString& p, int n) : path(p), attese(n) {
    editore = std::make_unique<TfrmCarichi>();
    editore->lblFile->setText(path);
  }
  ~Contesto() { schermo.reset(); }
  QString righe(int attese) const { return misura::Righe(schermo->lstRecords->conta(), attese); }
};

using Operazione = misura::Operazione<Contesto>;

std::vector<Operazione> Operazioni(int) {
  auto grezza = [](Contesto& c, qint64) { misura::LeggiGrezzo(c.path); };
  auto cerca = [](Contesto& c) {
    auto* t = static_cast<TfrmTrovaCarichi*>(c.schermo.get());
    t->btnCercaClick();
    Dipingi(t);
  };
  auto mostra = [](Contesto& c) {
    c.schermo->show();
    Dipingi(c.schermo.get());
  };
  // The criteria are on screen before the user presses Cerca.
  auto ricerca = [](const QString& descrizione) {
    return [descrizione](Contesto& c) {
      auto t = std::make_unique<TfrmTrovaCarichi>(c.editore.get());
      t->show();
      Dipingi(t.get());
      t->txtDescrizione->setText(descrizione);
      c.schermo = std::move(t);
    };
  };
  auto riepilogo = [](const QString& filtro) {
    return [filtro](Contesto& c) {
      // What the summary menu hands over for the whole year.
      c.schermo = std::make_unique<TfrmRiepilogoCarico>(
          nullptr,
          movements::RichiestaRiepilogo{c.path, filtro, QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024")});
    };
  };
  auto chiudi = [](Contesto& c) { c.schermo.reset(); };
  return {
      {.nome = "ricerca senza criteri", .chiave = "ricerca", .obiettivo = 2, .base = grezza,
       .prepara = ricerca(QString()), .azione = cerca,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.attese.tutte); }, .chiudi = chiudi},
      {.nome = "ricerca con un criterio", .chiave = "criterio", .obiettivo = 2, .base = grezza,
       .prepara = ricerca(QStringLiteral("NUMERO 12")), .azione = cerca,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.attese.criterio); }, .chiudi = chiudi},
      {.nome = "conti da saldare", .chiave = "sospese", .obiettivo = 2, .base = grezza,
       .prepara = [](Contesto& c) { c.schermo = std::make_unique<TfrmSospese>(c.editore.get()); }, .azione = mostra,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.attese.sospese); }, .chiudi = chiudi},
      {.nome = "riepilogo dell'anno", .chiave = "riepilogo", .obiettivo = 2, .base = grezza,
       .prepara = riepilogo(QString()), .azione = mostra,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.attese.tutte); }, .chiudi = chiudi},
      {.nome = "riepilogo di un codice", .chiave = "codice", .obiettivo = 2, .base = grezza,
       .prepara = riepilogo(QStringLiteral("art0001")), .azione = mostra,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.attese.codice); }, .chiudi = chiudi},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return misura::EseguiAnno<Contesto>(argc, argv, ".odc", "movimenti", CreaAnno, Operazioni);
}
