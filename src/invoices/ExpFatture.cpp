#include "invoices/ExpFatture.h"

#include "core/SchedaFattura.h"
#include "ddt/ExpDDT.h"
#include "invoices/TrovaFatture.h"
#include "shell/Guida.h"
#include "ui/Editore.h"

TfrmExpFatture* frmExpFatture = nullptr;

QString TitoloGuidaExpFatture() {
  return QStringLiteral("Esportazione archivio fatture proforma in Microsoft Excel.");
}

QString TestoGuidaExpFatture() {
  return QStringList{
      QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le fatture proforma emesse in un anno "
                     "solare in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software "
                     "in grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft "
                     "Office)."),
      QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                     "Excel. Questa operazione crea in tempo reale un file in formato .XLS contenente le schede in "
                     "archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di "
                     "domanda che appare."),
      QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                     "qualsiasi.")}
      .join(QStringLiteral("\r\n\r\n"));
}

namespace {
ui::DescrizioneEsportazione Descrizione() {
  using F = core::TSchedaFattura;
  ui::DescrizioneEsportazione d;
  d.caption = QStringLiteral(" Esporta archivio fatture proforma in Microsoft Excel");
  d.archivio = FileFatture;
  d.tracciato = &F::tracciato();
  d.foglio = QStringLiteral("Riepilogo annuale fatture");
  d.file = QStringLiteral("Fatture.xls");
  d.colonne = ColonneDocumentoEsportato<F>(F::NumFatt, F::TotFattura, F::Saldata, QStringLiteral("Fattura n."),
                                           QStringLiteral("TOTALE FATTURA"), QStringLiteral("Saldata"));
  d.titoloGuida = TitoloGuidaExpFatture();
  d.testoGuida = TestoGuidaExpFatture();
  d.apriGuida = ApriGuida;
  return d;
}
}  // namespace

TfrmExpFatture::TfrmExpFatture(QWidget* owner) : ui::SchermoEsportazione(owner, Descrizione()) {}
