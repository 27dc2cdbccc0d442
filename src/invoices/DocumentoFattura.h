#pragma once
// The printed proforma invoice: its one-page template, its fill from an
// editor and the document information of its PDF.
#include <QImage>

#include "core/Pdf.h"
#include "ui/Documento.h"

namespace documents {
class FormDocumento;
}

namespace invoices {

// The template as designed (250 objects, millimetres).
const ui::ModelloDocumento& ModelloFattura();
// The template filled from the editor as it stands (with none, only the logo)
// and given the logo, not yet prepared.
ui::Report RiempiFattura(const documents::FormDocumento* editore, const QImage& logo);
// The document information of "Fattura.pdf".
core::InfoPdf InfoPdfFattura();

}  // namespace invoices
