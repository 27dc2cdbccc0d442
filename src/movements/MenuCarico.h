#pragma once
// The goods-in and goods-out year menus: a year for the card editor and a
// year for the summary menu; the close handler shows the chosen screen.
#include <QLabel>
#include <QPushButton>

#include "movements/Movimenti.h"
#include "ui/Controlli.h"
#include "ui/Form.h"

namespace movements {

class MenuMovimenti : public ui::Form {
  Q_OBJECT
 public:
  MenuMovimenti(const LatoMovimento& lato, QWidget* owner);

  QLabel* intAnnoLavoro;
  QLabel* titAnnoLavoro;
  ui::Edit* txtAnnoLavoro;
  QPushButton* btnApriLavoro;
  QLabel* intAnnoRiepLavoro;
  QLabel* titAnnoRiepLavoro;
  ui::Edit* txtAnnoRiepLavoro;
  QPushButton* btnApriRiepLavoro;
  QLabel* lblInformazioni;
  ui::Comando* imgGuida;
  ui::Comando* imgEsci;
  QLabel* lblMemory;

  void btnApriLavoroClick();
  void btnApriRiepLavoroClick();
  void imgEsciClick();
  void imgGuidaClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  const LatoMovimento& lato_;
};

}  // namespace movements

class TfrmMenuCarico : public movements::MenuMovimenti {
  Q_OBJECT
 public:
  explicit TfrmMenuCarico(QWidget* owner = nullptr) : MenuMovimenti(movements::LatoCarico(), owner) {}
};

class TfrmMenuScarico : public movements::MenuMovimenti {
  Q_OBJECT
 public:
  explicit TfrmMenuScarico(QWidget* owner = nullptr) : MenuMovimenti(movements::LatoScarico(), owner) {}
};

extern TfrmMenuCarico* frmMenuCarico;
extern TfrmMenuScarico* frmMenuScarico;
