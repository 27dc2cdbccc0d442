#pragma once
// The help window: every screen with a help command shows its own title and
// text here, and the link opens the PDF manual.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/Comuni.h"
#include "ui/Form.h"

class TfrmGuida : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* owner = nullptr);

  QLabel* imgLogo;
  QLabel* lblTitolo;         // set by the caller
  QPlainTextEdit* txtGuida;  // set by the caller: paragraphs joined by "\r\n\r\n"
  shell::Cliccabile* imgPDF;
  shell::Cliccabile* lnkWeb;  // "Visualizza guida in formato PDF"
  QPushButton* btnChiudi;

  void btnChiudiClick();
  void lnkWebClick();
  void lnkWebMouseDown();
  void lnkWebMouseUp();
};

extern TfrmGuida* frmGuida;
