#pragma once
// The list print every list screen shares: the list report `frxReport` (title
// band, the lines in one text that continues over the pages, footer with the
// printing date on every page), A4 landscape, printed through the print dialog.
#include <QDate>
#include <QString>
#include <QStringList>

#include "ui/Report.h"

class QWidget;

namespace ui {

// The list report filled with titolo and righe (heights 12.822 report units a
// line, the band 10 more), not yet prepared.
Report ReportElenco(const QString& titolo, const QStringList& righe, const QDate& data = QDate::currentDate());

// Prints titolo and righe (in the order given, extra lines included). A
// failure of the report shows an error notice; cancelling prints nothing.
void StampaElenco(QWidget* owner, const QString& titolo, const QStringList& righe);

}  // namespace ui
