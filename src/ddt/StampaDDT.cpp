#include "ddt/StampaDDT.h"

#include "ddt/DocumentoDDT.h"
#include "documents/StampaDocumento.h"

TfrmStampaDDT* frmStampaDDT = nullptr;
TfrmAnteprimaDDT* frmAnteprimaDDT = nullptr;
TfrmCrea_PDF_DDT* frmCrea_PDF_DDT = nullptr;

namespace {
ui::DescrizioneDocumento Stampa() {
  ui::DescrizioneDocumento d = documenti::DescrizioneUscita(ui::Uscita::Stampa, RiempiDDT);
  d.caption = QStringLiteral(" Stampa scheda");
  return d;
}

ui::DescrizioneDocumento Pdf() {
  ui::DescrizioneDocumento d = documenti::DescrizioneUscita(ui::Uscita::Pdf, RiempiDDT);
  d.filePdf = QStringLiteral("DDT.pdf");
  d.info = InfoPdfDDT();
  return d;
}
}  // namespace

TfrmStampaDDT::TfrmStampaDDT(QWidget* owner) : ui::SchermoDocumento(owner, Stampa()) {}
TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget* owner)
    : ui::SchermoDocumento(owner, documenti::DescrizioneUscita(ui::Uscita::Anteprima, RiempiDDT)) {}
TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(QWidget* owner) : ui::SchermoDocumento(owner, Pdf()) {}
