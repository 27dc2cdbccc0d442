#pragma once
// Adds a quantity to the card's stock or subtracts one from it and hands the
// new stock back to the card, which stores it with its next save.
#include <QLabel>
#include <QPushButton>

#include "articles/DialogoScheda.h"
#include "ui/Controlli.h"

class TfrmGiacenza : public articles::DialogoScheda {
  Q_OBJECT
 public:
  explicit TfrmGiacenza(QWidget* owner = nullptr);

  QLabel* lblGiacenza;
  ui::Edit* txtGiacenza;
  QLabel* lblAggiunta;
  ui::Edit* txtAggiunta;
  QPushButton* btnTotale;
  ui::Edit* txtTotale;
  QPushButton* btnAggiorna;
  QPushButton* btnChiudi;
  QLabel* imgMerce;
  QLabel* imgTitolo;

  void btnTotaleClick();
  void btnAggiornaClick();
  void btnChiudiClick();
  void txtGiacenzaExit();
  void txtAggiuntaExit();

 signals:
  // Aggiorna with a total computed: the new stock, trimmed.
  void aggiornata(const QString& giacenza);

 protected:
  void FormShow() override;

 private:
  // The new stock into txtTotale; false when a number did not convert (the
  // three fields are then reset to "0").
  bool calcolaTotale();
  void tastoNumero(ui::Edit* e, QKeyEvent* k, bool* gestito);
};

extern TfrmGiacenza* frmGiacenza;
