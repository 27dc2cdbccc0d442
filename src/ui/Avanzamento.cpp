#include "ui/Avanzamento.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>
#include <limits>

namespace ui {

AvanzamentoStampa::AvanzamentoStampa(qint64 pagine, const QString& testo, QWidget* owner)
    : pagine_(pagine), testo_(testo) {
  if (pagine <= kPagineSenzaFinestra) return;
  if (!owner) owner = QApplication::activeWindow();
  finestra_ = std::make_unique<QProgressDialog>(owner);
  QProgressDialog& f = *finestra_;
  f.setObjectName(QStringLiteral("dlgAvanzamento"));
  f.setWindowTitle(QStringLiteral(" Zozuzoz"));
  // A small window that is neither minimised nor maximised; its close box stops the job.
  f.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  f.setCancelButtonText(QStringLiteral("Annulla"));
  // Shown and hidden by page count here, never by Qt's own estimate of the time.
  f.setAutoClose(false);
  f.setAutoReset(false);
  f.setMinimumDuration(std::numeric_limits<int>::max());
  f.setWindowModality(Qt::ApplicationModal);
  // Esc, the close box and "Annulla" all stop the job; none merely hides the window.
  QObject::connect(&f, &QDialog::rejected, &f, &QProgressDialog::cancel);
  // The bar counts in whole steps of an int: a job of more pages moves it in larger ones.
  f.setRange(0, int(std::min<qint64>(pagine, std::numeric_limits<int>::max())));
  f.setMinimumWidth(360);
  f.setLabelText(testo_.arg(1).arg(pagine_));
  f.setValue(0);
  f.show();
}

AvanzamentoStampa::~AvanzamentoStampa() = default;

bool AvanzamentoStampa::fermata(qint64 i) {
  if (!finestra_) return false;
  QProgressDialog& f = *finestra_;
  if (!f.wasCanceled()) {
    f.setLabelText(testo_.arg(i + 1).arg(pagine_));
    const qint64 scala = std::max<qint64>(1, pagine_ / f.maximum());
    f.setValue(int(std::min<qint64>(i / scala, f.maximum())));
    // The only turn the user gets while the job runs: the click on "Annulla" arrives here.
    QCoreApplication::processEvents();
  }
  return f.wasCanceled();
}

}  // namespace ui
