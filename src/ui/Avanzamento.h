#pragma once
// The progress window of a print or a PDF of more than a few pages: it names
// the page being done and offers "Annulla", which stops the job once that
// page is done. Shorter jobs show nothing.
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace ui {

class AvanzamentoStampa {
 public:
  // Jobs of up to this many pages show no window.
  static constexpr int kPagineSenzaFinestra = 3;

  // testo names the page with %1 and the total with %2; the window opens over
  // owner, or over the active window.
  AvanzamentoStampa(qint64 pagine, const QString& testo, QWidget* owner = nullptr);
  ~AvanzamentoStampa();
  AvanzamentoStampa(const AvanzamentoStampa&) = delete;
  AvanzamentoStampa& operator=(const AvanzamentoStampa&) = delete;

  // Called before page i (from 0) is done: shows it and lets the user act.
  // True once the user has stopped the job: page i is not to be done.
  bool fermata(qint64 i);

 private:
  std::unique_ptr<QProgressDialog> finestra_;
  qint64 pagine_;
  QString testo_;
};

}  // namespace ui
