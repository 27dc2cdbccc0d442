#pragma once
// The progress window of a long job (a print or a PDF of more than a few
// pages, a large file being copied): it names the step being done and offers
// "Annulla", which stops the job once that step is done. Short jobs show
// nothing.
#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace ui {

class Avanzamento {
 public:
  // When the window opens.
  struct Apertura {
    qint64 oltrePassi;  // a job of more steps opens it at once
    // A shorter job opens it once it has run this long, or earlier when its
    // pace so far says it will (QProgressDialog's minimumDuration); -1: never.
    int dopoMs;
  };
  // Prints and PDFs: more than three pages open it at once, fewer never.
  static constexpr Apertura kStampa{3, -1};

  // testo names the step with %1 (from 1) and the total with %2; the window
  // opens over owner, or over the active window.
  Avanzamento(qint64 passi, const QString& testo, Apertura apertura = kStampa, QWidget* owner = nullptr);
  ~Avanzamento();
  Avanzamento(const Avanzamento&) = delete;
  Avanzamento& operator=(const Avanzamento&) = delete;

  // Called before step i (from 0) is done: lets the user act, and shows step
  // i when the window was last redrawn long enough ago, or i is the last.
  // True once the user has stopped the job: step i is not to be done.
  bool fermata(qint64 i);

 private:
  // The least time between two redraws of the window.
  static constexpr qint64 kMsRidisegno = 100;

  std::unique_ptr<QProgressDialog> finestra_;
  qint64 passi_;
  QString testo_;
  QElapsedTimer ridisegno_;  // since the step shown was set
  qint64 mostrato_ = 0;      // the step the window shows
};

}  // namespace ui
