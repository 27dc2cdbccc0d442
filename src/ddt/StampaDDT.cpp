#include "ddt/StampaDDT.h"

#include "ddt/DocumentoDDT.h"
#include "ddt/Logo.h"

TfrmStampaDDT* frmStampaDDT = nullptr;
TfrmAnteprimaDDT* frmAnteprimaDDT = nullptr;
TfrmCrea_PDF_DDT* frmCrea_PDF_DDT = nullptr;

namespace {
ui::DescrizioneDocumento Base(ui::Uscita uscita) {
  ui::DescrizioneDocumento d;
  d.uscita = uscita;
  d.logoPredefinito = LogoPredefinito;
  d.fileLogo = QStringLiteral("Logo.bmp");
  d.riempi = RiempiDDT;
  // Print and preview share one arrangement; the PDF screen is a little taller.
  d.dimensione = QSize(364, 287);
  d.sfondo = QRect(18, 18, 326, 215);
  d.annulla = QRect(18, 243, 145, 28);
  d.stampa = QRect(200, 243, 145, 28);
  return d;
}

ui::DescrizioneDocumento Stampa() {
  ui::DescrizioneDocumento d = Base(ui::Uscita::Stampa);
  d.caption = QStringLiteral(" Stampa scheda");
  d.azione = QStringLiteral("Stampa");
  d.illustrazione = QRect(23, 30, 315, 195);
  d.titolo = QStringLiteral("Stampa documento");
  d.frasi = {QStringLiteral("Questa operazione provvederà a stampare su carta il documento con i dati immessi nei campi "
                            "di testo."),
             QStringLiteral("Premere il pulsante Stampa per dare avvio alla stampa su carta oppure premere Annulla per "
                            "annullare l'operazione.")};
  d.figura = QStringLiteral("stampa");
  return d;
}

ui::DescrizioneDocumento Anteprima() {
  ui::DescrizioneDocumento d = Base(ui::Uscita::Anteprima);
  d.caption = QStringLiteral(" Anteprima di stampa");
  d.azione = QStringLiteral("Mostra anteprima");
  d.illustrazione = QRect(23, 30, 315, 191);
  d.titolo = QStringLiteral("Anteprima di stampa");
  d.frasi = {QStringLiteral("Questa operazione consente di visualizzare in anteprima i dati che appariranno in stampa."),
             QStringLiteral("Fare clic su Mostra anteprima per visualizzare il documento sullo schermo prima di "
                            "eseguire la stampa su carta.")};
  d.figura = QStringLiteral("anteprima");
  return d;
}

ui::DescrizioneDocumento Pdf() {
  ui::DescrizioneDocumento d = Base(ui::Uscita::Pdf);
  d.caption = QStringLiteral(" Esporta in PDF");
  d.azione = QStringLiteral("Crea PDF");
  d.dimensione = QSize(363, 299);
  d.sfondo = QRect(18, 18, 326, 223);
  d.illustrazione = QRect(23, 26, 317, 209);
  d.annulla = QRect(18, 254, 137, 28);
  d.stampa = QRect(208, 254, 137, 28);
  d.titolo = QStringLiteral("Esporta in PDF");
  d.frasi = {QStringLiteral("Questa operazione provvederà a esportare in formato PDF il documento con i dati immessi "
                            "nei campi di testo."),
             QStringLiteral("Premere il pulsante Crea PDF per esportare il documento in un file PDF oppure fare clic "
                            "su Annulla se si desidera annullare l'operazione.")};
  d.figura = QStringLiteral("pdf");
  d.filePdf = QStringLiteral("DDT.pdf");
  d.info = InfoPdfDDT();
  return d;
}
}  // namespace

TfrmStampaDDT::TfrmStampaDDT(QWidget* owner) : ui::SchermoDocumento(owner, Stampa()) {}
TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget* owner) : ui::SchermoDocumento(owner, Anteprima()) {}
TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(QWidget* owner) : ui::SchermoDocumento(owner, Pdf()) {}
