#pragma once
// The printed transport document: its one-page template, its fill from the
// start-up editor and the document information of its PDF.
#include <QImage>

#include "core/Pdf.h"
#include "ui/Documento.h"

// The template as designed (255 objects, report units).
const ui::ModelloDocumento& ModelloDDT();
// The template filled from the start-up editor as it stands and given the
// logo, not yet prepared.
ui::Report RiempiDDT(const QImage& logo);
// The document information of "DDT.pdf".
core::InfoPdf InfoPdfDDT();
