#pragma once
// The inventory: every article, or those of one category, with the total value.
#include "ui/Ricerca.h"

class TfrmRiepilogo : public ui::SchermoElenco {
  Q_OBJECT
 public:
  // tipologia: the category typed on the start screen that opens it, as typed;
  // blank lists every article.
  explicit TfrmRiepilogo(QWidget* owner = nullptr, const QString& tipologia = QString());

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

 private:
  QString tipologia_;
};

extern TfrmRiepilogo* frmRiepilogo;

namespace articles {

// The inventory line.
void RigaInventario(const core::RecordGrezzo& r, QByteArray& riga);

// The help of the inventory (the same on the start screen and the inventory).
QString TitoloGuidaRiepilogo();
QString TestoGuidaRiepilogo();
void ApriGuidaInventario(QWidget* owner);

}  // namespace articles
