/*
 * Defines the three output screens of the DDT: print, preview and PDF. They differ in the
 * description given to the base class, while RiempiDDT fills the page for all three, so a change
 * to the fill reaches every output.
 */
#include "ddt/StampaDDT.h"

#include "ddt/DocumentoDDT.h"
#include "documents/Documento.h"
#include "documents/StampaDocumento.h"

TfrmStampaDDT* frmStampaDDT = nullptr;
TfrmAnteprimaDDT* frmAnteprimaDDT = nullptr;
TfrmCrea_PDF_DDT* frmCrea_PDF_DDT = nullptr;

namespace ddt {
namespace {
ui::DescrizioneDocumento Descrizione(ui::Uscita uscita, documents::FormDocumento* editore) {
  return documents::DescrizioneUscita(uscita, editore, RiempiDDT);
}

// The caption is set on top of the shared description; the preview uses that description
// unchanged.
ui::DescrizioneDocumento Stampa(documents::FormDocumento* editore) {
  ui::DescrizioneDocumento d = Descrizione(ui::Uscita::Stampa, editore);
  d.caption = QStringLiteral(" Stampa scheda");
  return d;
}

// The file name and document information are added just here, as they concern the PDF alone.
ui::DescrizioneDocumento Pdf(documents::FormDocumento* editore) {
  ui::DescrizioneDocumento d = Descrizione(ui::Uscita::Pdf, editore);
  d.filePdf = QStringLiteral("DDT.pdf");
  d.info = InfoPdfDDT();
  return d;
}
}  // namespace
}  // namespace ddt

TfrmStampaDDT::TfrmStampaDDT(documents::FormDocumento* editore) : ui::SchermoDocumento(editore, ddt::Stampa(editore)) {}
TfrmAnteprimaDDT::TfrmAnteprimaDDT(documents::FormDocumento* editore)
    : ui::SchermoDocumento(editore, ddt::Descrizione(ui::Uscita::Anteprima, editore)) {}
TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(documents::FormDocumento* editore)
    : ui::SchermoDocumento(editore, ddt::Pdf(editore)) {}
