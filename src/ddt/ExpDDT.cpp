#include "ddt/ExpDDT.h"

#include "core/SchedaDDT.h"
#include "ddt/ElencoDDT.h"
#include "shell/Guida.h"
#include "ui/Editore.h"

TfrmExpDDT* frmExpDDT = nullptr;

QString TitoloGuidaExpDDT() {
  return QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel.");
}

QString TestoGuidaExpDDT() {
  return QStringList{
      QStringLiteral("Il pulsante Esporta archivio consente di esportare tutti i Documenti di Trasporto emessi in un "
                     "anno solare in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
                     "software in grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o "
                     "Microsoft Office)."),
      QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                     "Excel. Questa operazione crea in tempo reale un file in formato XLS contenente le schede in "
                     "archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di "
                     "domanda che appare."),
      QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                     "qualsiasi.")}
      .join(QStringLiteral("\r\n\r\n"));
}

namespace {
ui::DescrizioneEsportazione Descrizione() {
  using D = core::TSchedaDDT;
  ui::DescrizioneEsportazione d;
  d.caption = QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel");
  d.archivio = FileDDT;
  d.tracciato = &D::tracciato();
  d.foglio = QStringLiteral("Riepilogo DDT");
  d.file = QStringLiteral("DDT.xls");
  // Heading and width on screen, title and width in the file; the last six
  // columns may be retyped before exporting.
  auto col = [n = 0](const QString& intestazione, int schermo, int campo, const QString& titolo, int larghezza,
                     bool destra = false) mutable {
    ui::ColonnaEsportazione k{intestazione, titolo, larghezza, campo};
    k.destra = destra;
    k.modificabile = ++n >= 20;
    k.schermo = schermo;
    return k;
  };
  auto uguale = [&col](const QString& titolo, int larghezza, int campo, bool destra = false) {
    return col(titolo, larghezza, campo, titolo, larghezza, destra);
  };
  const QString citta = QStringLiteral("Città");
  d.colonne = {
      uguale(QStringLiteral("DDT n."), 160, D::NumDDT),
      uguale(QStringLiteral("Data emissione"), 120, D::Data),
      uguale(QStringLiteral("Ditta emittente"), 250, D::Ditta),
      uguale(citta, 250, D::CittaDitta),
      uguale(QStringLiteral("Partita IVA"), 150, D::IvaDitta),
      uguale(QStringLiteral("Codice fiscale"), 150, D::CodFiscDitta),
      col(QStringLiteral("Cognome e nome o ragione sociale Cliente"), 250, D::Cliente,
          QStringLiteral("Cognome e nome Cliente"), 250),
      uguale(QStringLiteral("Via e numero civico"), 250, D::ViaCliente),
      col(QStringLiteral("CAP"), 100, D::CapCliente, QStringLiteral("CAP"), 70),
      uguale(citta, 250, D::CittaCliente),
      uguale(QStringLiteral("Prov."), 50, D::ProvCliente),
      uguale(QStringLiteral("Partita IVA Cliente"), 150, D::IvaCliente),
      uguale(QStringLiteral("Codice fiscale Cliente"), 150, D::CodFiscCliente),
      uguale(QStringLiteral("Riferimenti"), 250, D::Riferimenti),
      uguale(QStringLiteral("Pagamento"), 250, D::Pagamento),
      uguale(QStringLiteral("Banca d'appoggio"), 250, D::Banca),
      uguale(QStringLiteral("IBAN"), 250, D::Iban),
      uguale(QStringLiteral("Totale imponibile"), 150, D::TotImponibile, true),
      uguale(QStringLiteral("% IVA"), 100, D::PercIva, true),
      uguale(QStringLiteral("Totale imposta"), 150, D::TotImposta, true),
      uguale(QStringLiteral("Totale IVA inclusa"), 150, D::TotIva, true),
      uguale(QStringLiteral("Totale esente"), 150, D::TotEsente, true),
      uguale(QStringLiteral("TOTALE DDT"), 150, D::TotDDT, true),
      uguale(QStringLiteral("Note"), 350, D::Note),
      uguale(QStringLiteral("Consegnato"), 100, D::Consegnato),
  };
  d.titoloGuida = TitoloGuidaExpDDT();
  d.testoGuida = TestoGuidaExpDDT();
  d.apriGuida = [](QWidget* owner, const QString& titolo, const QString& testo) {
    ui::mostraGuida(new TfrmGuida(owner), titolo, testo);
  };
  return d;
}
}  // namespace

TfrmExpDDT::TfrmExpDDT(QWidget* owner) : ui::SchermoEsportazione(owner, Descrizione()) {}
