// An invoice year of 100,000 proforma invoices of up to thirty rows: the
// search with no criterion and with one, the yearly summary (scan, list and
// totals) and the export grid against reading the same file raw in the same
// round, the whole export (grid and file) against the raw read plus writing
// its bytes as the program writes a file; here and as the first thing a fresh
// process does (see Misura.h).
//
//   bench_fatture [fatture=100000] [giri=10] [operazione]
// (operazione: ricerca, criterio, riepilogo, griglia or esportazione runs that one only)
#include <QString>
#include <memory>
#include <vector>

#include "core/SchedaFattura.h"
#include "invoices/ExpFatture.h"
#include "invoices/Fatture.h"
#include "invoices/RiepFatture.h"
#include "invoices/TrovaFatture.h"
#include "ui/Esportazione.h"

#include "Misura.h"

namespace {

using misura::Dipingi;

using F = core::TSchedaFattura;

QString DueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Amounts with a decimal comma, as the editor stores them.
QString Importo(int centesimi) {
  return QStringLiteral("%1,%2").arg(centesimi / 100).arg(centesimi % 100, 2, 10, QLatin1Char('0'));
}

QString Cliente(int i) {
  return i % 11 ? QStringLiteral("Cliente %1 S.n.c.").arg(i % 977) : QStringLiteral("Società Trasporti %1").arg(i % 977);
}

// Every invoice has 30 rows, as a long invoice has: the rows are most of the
// record, and a year of long invoices is the file the user waits on.
void CreaAnno(const QString& path, int n) {
  const char* citta[] = {"Bologna", "Modena", "Reggio Emilia", "Ferrara", "Forlì", "Cesena", "Imola"};
  const char* pagamenti[] = {"Rimessa diretta", "Bonifico bancario 30 gg d.f.", "Ri.Ba. 60 gg f.m.", "Contanti"};
  const char* articoli[] = {"Pneumatico 205/55 R16 91V estivo", "Cerchio in lega 7Jx16 ET45", "Equilibratura ruota",
                            "Valvola tubeless", "Pneumatico 195/65 R15 91H invernale", "Montaggio e smontaggio"};
  misura::ScriviSchede(path, n, F::tracciato(), [&](int i, core::Scheda& s) {
    s.scrivi(F::NumFatt, i % 3 ? QString::number(i + 1) : QStringLiteral("%1/2024").arg(i + 1));
    s.scrivi(F::Data, QStringLiteral("%1/%2/2024").arg(DueCifre(i % 28 + 1), DueCifre(i % 12 + 1)));
    misura::ScriviEmittente<F>(s);
    s.scrivi(F::Cliente, Cliente(i));
    s.scrivi(F::ViaCliente, QStringLiteral("Via Roma %1").arg(i % 150 + 1));
    s.scrivi(F::CapCliente, QStringLiteral("40%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
    s.scrivi(F::CittaCliente, QString::fromUtf8(citta[i % 7]));
    s.scrivi(F::ProvCliente, QStringLiteral("BO"));
    s.scrivi(F::IvaCliente, QStringLiteral("0%1").arg(i % 977 * 9973 % 10000000000LL, 10, 10, QLatin1Char('0')));
    s.scrivi(F::CodFiscCliente, i % 5 ? QString() : QStringLiteral("RSSMRA70A01A944%1").arg(QChar('A' + i % 26)));
    s.scrivi(F::Riferimenti, QStringLiteral("Vs. ordine n. %1 del %2/%3").arg(i % 5000).arg(DueCifre(i % 28 + 1), DueCifre(i % 12 + 1)));
    s.scrivi(F::Pagamento, QString::fromLatin1(pagamenti[i % 4]));
    const int righe = 30;
    int imponibile = 0, esente = 0;
    for (int k = 0; k < righe; ++k) {
      const int q = (i + k) % 4 + 1;
      const int prezzo = 1500 + (i * 37 + k * 911) % 20000;
      const bool es = k % 8 == 7;
      s.scrivi(F::Quant + k, QString::number(q));
      s.scrivi(F::Codice + k, QStringLiteral("ART%1").arg((i * 7 + k) % 5000, 6, 10, QLatin1Char('0')));
      s.scrivi(F::Descrizione + k, QString::fromLatin1(articoli[(i + k) % 6]));
      s.scrivi(F::Prezzo + k, Importo(prezzo));
      s.scrivi(F::PercSconto + k, k % 3 ? QString() : QStringLiteral("5"));
      s.scrivi(F::Importo + k, Importo(q * prezzo));
      s.scrivi(F::Esente + k, es ? QStringLiteral("Sì") : QStringLiteral("No"));
      (es ? esente : imponibile) += q * prezzo;
    }
    const int imposta = imponibile * 22 / 100;
    s.scrivi(F::TotImponibile, Importo(imponibile));
    s.scrivi(F::PercIva, QStringLiteral("22"));
    s.scrivi(F::TotImposta, Importo(imposta));
    s.scrivi(F::TotIva, Importo(imponibile + imposta));
    s.scrivi(F::TotEsente, Importo(esente));
    s.scrivi(F::TotFattura, Importo(imponibile + imposta + esente));
    s.scrivi(F::Note, i % 3 ? QString() : QStringLiteral("Consegna presso il magazzino di via Emilia"));
    s.scriviFlag(F::Saldata, i % 4 != 0);
  });
}

// The editor's start-up instance with its year open, as the year menu leaves it.
struct Contesto : misura::SchermoInProva {
  QString path;
  int n, criterio = 0;
  std::unique_ptr<TfrmFatture> editore;
  Contesto(const QString& p, int quante) : path(p), n(quante), editore(std::make_unique<TfrmFatture>()) {
    for (int i = 0; i < n; ++i) criterio += Cliente(i).contains(QLatin1String("cliente 97"), Qt::CaseInsensitive);
    editore->lblFile->setText(path);
    editore->lblAnno->setText(QStringLiteral("2024"));
    // The user presses the summary's button on the editor: it is on screen already.
    editore->show();
    Dipingi(editore.get());
  }
  ~Contesto() { schermo.reset(); }
};

using Operazione = misura::Operazione<Contesto>;

std::vector<Operazione> Operazioni(int n) {
  auto grezza = [](Contesto& c, qint64) { misura::LeggiGrezzo(c.path); };
  return misura::OperazioniDocumenti<Contesto, TfrmTrovaFatture, TfrmExpFatture, TfrmFatture>(
      n, QStringLiteral("Fatture.xls"), [](Contesto& c) -> TfrmFatture* { return c.editore.get(); },
      {{.nome = "riepilogo dell'anno", .chiave = "riepilogo", .obiettivo = 2, .base = grezza,
        .prepara =
            [](Contesto& c) {
              c.schermo = std::make_unique<TfrmRiepAnnuale>(c.editore.get(), c.editore->lblAnno->text());
            },
        // Showing runs the scan, the list and the totals.
        .azione = misura::MostraSchermo<Contesto>,
        .verifica =
            [](Contesto& c, qint64) {
              const QString e = c.righe(c.n);
              const QString totale = static_cast<TfrmRiepAnnuale*>(c.schermo.get())->lblTotale->text();
              return e.isEmpty() && totale == QLatin1String("0,00") ? QStringLiteral("totale 0,00") : e;
            },
        .chiudi = misura::ChiudiSchermo<Contesto>}});
}

}  // namespace

int main(int argc, char** argv) {
  return misura::EseguiAnno<Contesto>(argc, argv, ".fat", "fatture", CreaAnno, Operazioni);
}
