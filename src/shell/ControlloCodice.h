#pragma once
// The common layout and lifecycle of the four code-check dialogs: a prompt,
// one edit, "Controlla" and "Chiudi". Each dialog supplies its texts and its
// check; a verdict on a code of the right length closes the dialog.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/Controlli.h"
#include "ui/Form.h"

class QKeyEvent;

class TfrmControlloCodice : public ui::Form {
  Q_OBJECT
 public:
  QLabel* lblTitolo;
  QPushButton* btnControlla;  // "Controlla"
  QPushButton* btnChiudi;     // "Chiudi"
  QLabel* imgLogo;
  QFrame* shpCodFisc;
  QFrame* shpContainer;

  void btnControllaClick();
  void btnChiudiClick();

 protected:
  struct Impostazioni {
    QString caption;
    QString nomeEdit;
    int lunghezza;
    QString prompt;
    bool soloCifre;
    bool maiuscolo;  // trimmed and upper-cased as typed
  };
  TfrmControlloCodice(QWidget* owner, const Impostazioni& imp);

  // Shows the verdict; false when the text has the wrong length and the
  // dialog stays open.
  virtual bool Verifica() = 0;
  // Enter moves the focus to "Controlla" without pressing it.
  void EditKeyDown(QKeyEvent* e, bool* gestito);
  void FormShow() override;

  ui::Edit* edit_;
};
