#pragma once
// The card template shared by the article, client and supplier cards: a
// title, 24 rows of caption and content, a footer with the date and time of
// printing and a fixed picture, on one A4 page. A card supplies only its
// title and rows.
#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

#include "core/Pdf.h"
#include "ui/Report.h"

class QWidget;

namespace ui {

// One row: caption (titCampoNN) and content (txtCampoNN).
using RigheScheda = std::vector<std::pair<QString, QString>>;

// The card template (`repScheda`) filled with the title, the rows (up to 24)
// and the footer of the given moment, not yet prepared.
Report ReportScheda(const QString& titolo, const RigheScheda& righe,
                    const QDateTime& quando = QDateTime::currentDateTime());
// The document information of the card PDF (`pdfScheda`).
core::InfoPdf InfoPdfScheda();

// Prints through the print dialog. A report failure shows an error notice.
void StampaScheda(QWidget* owner, const QString& titolo, const RigheScheda& righe);
// Shows the preview window (print, zoom, page navigation).
void AnteprimaScheda(QWidget* owner, const QString& titolo, const RigheScheda& righe);
// Writes the program folder + nomeFile ("Articolo.pdf", "Cliente.pdf",
// "Fornitore.pdf") and asks whether to open it; opens it unless No. A file
// that cannot be written gives the PDF warning and no question.
void PdfScheda(QWidget* owner, const QString& titolo, const RigheScheda& righe, const QString& nomeFile);

// The messages of the PDF export.
inline const QString kPdfTerminato = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
inline const QString kPdfNonCreato = QStringLiteral(
    "Attenzione: il sistema non permette di creare il file PDF.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace ui
