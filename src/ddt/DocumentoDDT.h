#pragma once
// The printed transport document: its one-page template, its fill from an
// editor and the document information of its PDF.
#include <QImage>

#include "core/Pdf.h"
#include "ui/Documento.h"

namespace documents {
class FormDocumento;
}

namespace ddt {

// The template as designed (255 objects, report units).
const ui::ModelloDocumento& ModelloDDT();
// The template filled from the editor as it stands (with none, only the logo)
// and given the logo, not yet prepared.
ui::Report RiempiDDT(const documents::FormDocumento* editore, const QImage& logo);
// The document information of "DDT.pdf".
core::InfoPdf InfoPdfDDT();

}  // namespace ddt
