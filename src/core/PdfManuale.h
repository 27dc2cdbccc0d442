#pragma once
// The manual Guida.pdf, laid out from the program's help texts: a title page,
// then one section per help title with its text wrapped to the page.
#include <QString>
#include <utility>
#include <vector>

#include "core/Pdf.h"

namespace core {

using VoceManuale = std::pair<QString, QString>;  // title, text (paragraphs joined by "\r\n\r\n")

DocumentoPdf CreaManuale(const std::vector<VoceManuale>& voci);

// The words of testo in lines no wider than larghezza points.
QStringList AndataACapo(const QString& testo, FontPdf font, double punti, double larghezza);

}  // namespace core
