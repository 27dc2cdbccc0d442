#pragma once
// What the printed DDT and the printed proforma invoice have in common: the
// fill from the controls both editors hold under the same names, the three
// output screens and the document information of their PDFs. Each document's
// template is a data file of its own.
#include <QImage>
#include <QString>
#include <functional>

#include "core/Pdf.h"
#include "ui/Documento.h"
#include "ui/Report.h"

namespace documents {

class FormDocumento;

// The template of a sales document, built into its own folder as
// ":/modelli/" + nome; registra registers that folder's resource first
// (Q_INIT_RESOURCE, which asks to be called outside any namespace).
ui::ModelloDocumento ModelloVendita(const QString& nome, void (*registra)());

// A template built for a run: portrait, with the logo in imgLogo.
ui::Report ReportDocumento(const ui::ModelloDocumento& m, const QImage& logo);

// The template m filled from editor e as it stands (with no editor, only the
// logo), each value trimmed: the number after titolo, date, issuer, client,
// references, payment, note, the thirty rows, the totals and the transport
// labels after their captions. Only the client's tax lines depend on being
// empty; every other caption prints also before an empty value.
ui::Report RiempiDocumento(const ui::ModelloDocumento& m, const QImage& logo, const FormDocumento* editore,
                           const char* titolo);

// One output screen of a sales document: its size, buttons, instruction
// picture, the logo to print and the fill from the editor that opened it (with
// the editor gone or none, the fill gets nullptr). The print screen's caption
// is the caller's; the PDF screen's file and information too.
using Riempimento = ui::Report (*)(const FormDocumento* editore, const QImage& logo);
ui::DescrizioneDocumento DescrizioneUscita(ui::Uscita uscita, FormDocumento* editore, Riempimento riempi);
// The document information of a sales document's PDF: title and subject as given.
core::InfoPdf InfoPdfDocumento(const QString& titolo);

}  // namespace documents
