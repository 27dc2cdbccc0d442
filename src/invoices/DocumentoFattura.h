#pragma once
// The printed proforma invoice: its one-page template, its fill from the
// start-up editor and the document information of its PDF.
#include <QImage>

#include "core/Pdf.h"
#include "ui/Documento.h"

// The template as designed (250 objects, millimetres).
const ui::ModelloDocumento& ModelloFattura();
// The template filled from the start-up editor as it stands and given the
// logo, not yet prepared.
ui::Report RiempiFattura(const QImage& logo);
// The document information of "Fattura.pdf".
core::InfoPdf InfoPdfFattura();
