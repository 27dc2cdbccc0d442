/*
 * Declares the form that takes a category and opens the inventory on it, with separate handlers
 * for the press and the click of the same button.
 */
#pragma once
// The inventory start screen: a hub shown by the launcher (start-up instance).
#include <QLabel>
#include <QPushButton>

#include "ui/Controlli.h"
#include "ui/Form.h"

class TfrmMenuRiepilogo : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmMenuRiepilogo(QWidget* owner = nullptr);
  ~TfrmMenuRiepilogo() override;

  ui::Edit* txtTipologia;
  QPushButton* btnVisualizza;
  ui::Comando* imgGuida;
  ui::Comando* imgEsci;
  QLabel* lblAttendere;

  void btnVisualizzaMouseDown();
  void btnVisualizzaClick();
  void imgEsciClick();
  void imgGuidaClick();

 protected:
  void FormShow() override;
  void FormClose() override;
};

// Null until an instance is built, and again once the registered one is destroyed.
extern TfrmMenuRiepilogo* frmMenuRiepilogo;
