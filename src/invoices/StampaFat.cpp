/*
 * Gives the print, preview and PDF screens one shared description of the proforma invoice,
 * adjusted by output kind, so the three constructors differ only in the ui::Uscita value they
 * pass.
 */
#include "invoices/StampaFat.h"

#include "documents/Documento.h"
#include "documents/StampaDocumento.h"
#include "invoices/DocumentoFattura.h"

TfrmStampaFat* frmStampaFat = nullptr;
TfrmAnteprimaFat* frmAnteprimaFat = nullptr;
TfrmCrea_PDF_Fat* frmCrea_PDF_Fat = nullptr;

namespace invoices {
namespace {
// Starts from the description that DescrizioneUscita builds around RiempiFattura, then overrides
// only what this output needs.
ui::DescrizioneDocumento Fattura(ui::Uscita uscita, documents::FormDocumento* editore) {
  ui::DescrizioneDocumento d = documents::DescrizioneUscita(uscita, editore, RiempiFattura);
  // A failed run leaves the screen open for another try.
  d.chiudeDopoErrore = false;
  switch (uscita) {
    case ui::Uscita::Stampa:
      d.caption = QStringLiteral(" Stampa fattura proforma");
      break;
    // The preview keeps the caption it got from DescrizioneUscita.
    case ui::Uscita::Anteprima:
      break;
    case ui::Uscita::Pdf:
      // File name and document information are set for the PDF alone.
      d.filePdf = QStringLiteral("Fattura.pdf");
      d.info = InfoPdfFattura();
      break;
  }
  return d;
}
}  // namespace
}  // namespace invoices

TfrmStampaFat::TfrmStampaFat(documents::FormDocumento* editore)
    : ui::SchermoDocumento(editore, invoices::Fattura(ui::Uscita::Stampa, editore)) {}
TfrmAnteprimaFat::TfrmAnteprimaFat(documents::FormDocumento* editore)
    : ui::SchermoDocumento(editore, invoices::Fattura(ui::Uscita::Anteprima, editore)) {}
TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(documents::FormDocumento* editore)
    : ui::SchermoDocumento(editore, invoices::Fattura(ui::Uscita::Pdf, editore)) {}
