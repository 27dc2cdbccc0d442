#pragma once
// The inventory: every article, or those of one category, with the total value.
#include "ui/Ricerca.h"

class TfrmRiepilogo : public ui::SchermoElenco {
  Q_OBJECT
 public:
  explicit TfrmRiepilogo(QWidget* owner = nullptr);

  QLabel* lblTipologia;
  QLabel* titTipologia;
  QLabel* infValore;
  QLabel* lblTotale;
  QLabel* panInfo;
  QPushButton* btnEsci;
  ui::Comando* imgGuida;

  void btnEsciClick();
  void imgGuidaClick();
  QString titoloStampa() const override;
  QStringList righeStampa() const override;

 protected:
  void FormShow() override;
  void FormClose() override;
  void avvisoListaVuota() override;
};

extern TfrmRiepilogo* frmRiepilogo;

// The inventory line.
void RigaInventario(const ui::RecordGrezzo& r, QByteArray& riga);
