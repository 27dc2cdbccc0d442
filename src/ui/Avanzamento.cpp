#include "ui/Avanzamento.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>
#include <limits>

namespace ui {

Avanzamento::Avanzamento(qint64 passi, const QString& testo, Apertura apertura, QWidget* owner)
    : passi_(passi), testo_(testo) {
  const bool subito = passi > apertura.oltrePassi;
  if (!subito && apertura.dopoMs < 0) return;
  if (!owner) owner = QApplication::activeWindow();
  finestra_ = std::make_unique<QProgressDialog>(owner);
  QProgressDialog& f = *finestra_;
  f.setObjectName(QStringLiteral("dlgAvanzamento"));
  f.setWindowTitle(QStringLiteral(" Zozuzoz"));
  // A small window that is neither minimised nor maximised; its close box stops the job.
  f.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  f.setCancelButtonText(QStringLiteral("Annulla"));
  // Left open at the last step: the job closes it when it ends.
  f.setAutoClose(false);
  f.setAutoReset(false);
  f.setMinimumDuration(subito ? std::numeric_limits<int>::max() : apertura.dopoMs);
  f.setWindowModality(Qt::ApplicationModal);
  // Esc, the close box and "Annulla" all stop the job; none merely hides the window.
  QObject::connect(&f, &QDialog::rejected, &f, &QProgressDialog::cancel);
  // The bar counts in whole steps of an int: a job of more steps moves it in larger ones.
  f.setRange(0, int(std::min<qint64>(std::max<qint64>(passi, 1), std::numeric_limits<int>::max())));
  f.setMinimumWidth(360);
  f.setLabelText(testo_.arg(1).arg(passi_));
  // Starts Qt's clock for a window that waits.
  f.setValue(0);
  if (subito) f.show();
  ridisegno_.start();
}

Avanzamento::~Avanzamento() = default;

bool Avanzamento::fermata(qint64 i) {
  if (!finestra_) return false;
  QProgressDialog& f = *finestra_;
  if (!f.wasCanceled()) {
    // Each set repaints at once and costs far more than a step of a copy, so
    // the window is redrawn a few times a second. The last step is always
    // shown: the window never ends on a count the job has long passed.
    const bool ultimo = i == passi_ - 1;
    if (i != mostrato_ && (ridisegno_.hasExpired(kMsRidisegno) || ultimo)) {
      ridisegno_.start();
      mostrato_ = i;
      f.setLabelText(testo_.arg(i + 1).arg(passi_));
      const qint64 scala = std::max<qint64>(1, passi_ / f.maximum());
      // May also open a window that waits, earlier than its due moment when
      // the pace says the job will outlast it.
      f.setValue(int(std::min<qint64>(i / scala, f.maximum())));
    }
    // The only turn the user gets while the job runs, on every step: the click
    // on "Annulla" arrives here, and so does the due moment of a window that
    // waits (Qt's timer opens it). Until the window is up the screens keep
    // painting but take no input, which waits for the window to be there.
    QCoreApplication::processEvents(f.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  return f.wasCanceled();
}

}  // namespace ui
