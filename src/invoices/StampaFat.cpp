#include "invoices/StampaFat.h"

#include "documents/StampaDocumento.h"
#include "invoices/DocumentoFattura.h"

TfrmStampaFat* frmStampaFat = nullptr;
TfrmAnteprimaFat* frmAnteprimaFat = nullptr;
TfrmCrea_PDF_Fat* frmCrea_PDF_Fat = nullptr;

namespace {
ui::DescrizioneDocumento Fattura(ui::Uscita uscita) {
  ui::DescrizioneDocumento d = documenti::DescrizioneUscita(uscita, RiempiFattura);
  // A failed run leaves the screen open for another try.
  d.chiudeDopoErrore = false;
  switch (uscita) {
    case ui::Uscita::Stampa:
      d.caption = QStringLiteral(" Stampa fattura proforma");
      break;
    case ui::Uscita::Anteprima:
      break;
    case ui::Uscita::Pdf:
      d.filePdf = QStringLiteral("Fattura.pdf");
      d.info = InfoPdfFattura();
      break;
  }
  return d;
}
}  // namespace

TfrmStampaFat::TfrmStampaFat(QWidget* owner) : ui::SchermoDocumento(owner, Fattura(ui::Uscita::Stampa)) {}
TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* owner) : ui::SchermoDocumento(owner, Fattura(ui::Uscita::Anteprima)) {}
TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* owner) : ui::SchermoDocumento(owner, Fattura(ui::Uscita::Pdf)) {}
