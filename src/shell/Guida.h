#pragma once
// The help window: every screen with a help command shows its own title and
// text here, and the link opens the PDF manual.
#include <QLabel>
#include <QPlainTextEdit>

#include "shell/FinestraLink.h"

class TfrmGuida : public shell::FinestraLink {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* owner = nullptr);

  QLabel* imgLogo;
  QLabel* lblTitolo;         // set by the caller
  QPlainTextEdit* txtGuida;  // set by the caller: paragraphs joined by "\r\n\r\n"
  shell::Cliccabile* imgPDF;  // with lnkWeb "Visualizza guida in formato PDF"

 protected:
  QString Destinazione() const override;
};

extern TfrmGuida* frmGuida;

namespace shell {

// The help window for one use, owned by the calling screen.
void ApriGuida(QWidget* owner, const QString& titolo, const QString& testo);

}  // namespace shell
