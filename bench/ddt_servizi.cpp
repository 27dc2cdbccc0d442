// A DDT year of thirty-row DDTs: the search with no criterion and with one,
// the undelivered list, loading its last line and the export grid against
// reading the year file raw in the same round, the whole export (grid and
// file) against the raw read plus writing its bytes as the program writes a
// file; here and as the first thing a fresh process does (see Misura.h).
//
//   bench_ddt_servizi [ddt=100000] [giri=10] [operazione]
// (operazione: ricerca, criterio, sospesi, carica, griglia or esportazione
// runs that one only)
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "core/Cartella.h"
#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "ddt/ExpDDT.h"
#include "ddt/SospesiDDT.h"
#include "ddt/TrovaDDT.h"
#include "ui/Esportazione.h"

#include "Misura.h"

namespace {

using misura::Dipingi;

using D = core::TSchedaDDT;

QString Cliente(int i) { return QStringLiteral("Cliente %1").arg(i % 977); }
bool Consegnato(int i) { return i % 4 != 0; }

void CreaAnno(const QString& path, int n) {
  misura::ScriviSchede(path, n, D::tracciato(), [](int i, core::Scheda& s) {
    s.scrivi(D::NumDDT, QString::number(i + 1));
    s.scrivi(D::Data, QStringLiteral("%1/03/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
    s.scrivi(D::Ditta, QStringLiteral("Rossi Srl"));
    s.scrivi(D::Cliente, Cliente(i));
    s.scrivi(D::IvaCliente, QStringLiteral("0123456%1").arg(i % 9973, 4, 10, QLatin1Char('0')));
    s.scrivi(D::Riferimenti, QStringLiteral("Ordine %1 & <urgente>").arg(i));
    for (int k = 0; k < 30; ++k) {
      s.scrivi(D::Quant + k, QString::number(k + 1));
      s.scrivi(D::Codice + k, QStringLiteral("ART%1").arg(i % 500 + k));
      s.scrivi(D::Descrizione + k, QStringLiteral("Articolo di prova %1").arg(k));
      s.scrivi(D::Prezzo + k, QStringLiteral("%1,50").arg(k + 3));
    }
    s.scrivi(D::PercIva, QStringLiteral("22"));
    s.scrivi(D::TotDDT, QStringLiteral("%1,00").arg(i % 1000));
    s.scrivi(D::Note, i % 3 ? QStringLiteral("consegna al mattino") : QString());
    s.scriviFlag(D::Consegnato, Consegnato(i));
  });
}

// The editor's start-up instance with its year open, and the screen under test.
struct Contesto : misura::SchermoInProva {
  QString path;
  int n, criterio = 0, sospesi = 0, ultimoSospeso = 0;
  std::unique_ptr<TfrmDDT> ddt;
  Contesto(const QString& p, int quante) : path(p), n(quante), ddt(std::make_unique<TfrmDDT>()) {
    for (int i = 0; i < n; ++i) {
      criterio += Cliente(i).contains(QLatin1String("cliente 97"), Qt::CaseInsensitive);
      if (!Consegnato(i)) {
        ++sospesi;
        ultimoSospeso = i + 1;
      }
    }
    ddt->lblFile->setText(path);
  }
  ~Contesto() { schermo.reset(); }
};

using Operazione = misura::Operazione<Contesto>;

std::vector<Operazione> Operazioni(int n) {
  auto grezza = [](Contesto& c, qint64) { misura::LeggiGrezzo(c.path); };
  auto chiudi = misura::ChiudiSchermo<Contesto>;
  return misura::OperazioniDocumenti<Contesto, TfrmTrovaDDT, TfrmExpDDT, TfrmDDT>(
      n, QStringLiteral("DDT.xls"), [](Contesto& c) -> TfrmDDT* { return c.ddt.get(); },
      {{.nome = "non consegnati", .chiave = "sospesi", .obiettivo = 2, .base = grezza,
        .prepara = [](Contesto& c) { c.schermo = std::make_unique<TfrmSospesiDDT>(c.ddt.get()); },
        .azione = misura::MostraSchermo<Contesto>, .verifica = [](Contesto& c, qint64) { return c.righe(c.sospesi); },
        .chiudi = chiudi},
       {.nome = "carica l'ultima riga", .chiave = "carica", .obiettivo = 2, .base = grezza,
        .prepara =
            [](Contesto& c) {
              c.ddt->lblPosizione->clear();
              auto s = std::make_unique<TfrmSospesiDDT>(c.ddt.get());
              s->show();
              Dipingi(s.get());
              s->lstRecords->seleziona(s->lstRecords->conta() - 1);
              c.schermo = std::move(s);
            },
        .azione = [](Contesto& c) { static_cast<TfrmSospesiDDT*>(c.schermo.get())->lstRecordsDblClick(); },
        .verifica =
            [](Contesto& c, qint64) {
              const QString pos = c.ddt->lblPosizione->text();
              return pos == QString::number(c.ultimoSospeso) ? QString() : QStringLiteral("caricata la scheda ") + pos;
            },
        .chiudi = chiudi}});
}

}  // namespace

int main(int argc, char** argv) {
  return misura::EseguiAnno<Contesto>(argc, argv, ".ddt", "DDT di 30 righe", CreaAnno, Operazioni);
}
