#pragma once
// The transport data of the DDT on screen: seven values that the editor keeps
// in hidden labels and that this dialog shows and hands back to it.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/Controlli.h"
#include "ui/Form.h"

class TfrmDatiTrasporto : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmDatiTrasporto(QWidget* owner = nullptr);

  QLabel* lblIstruzioni;
  QLabel* imgSezione;
  ui::Edit *txtVettore, *txtDestinazione, *txtCausale, *txtAspetto, *txtOraPartenza, *txtOraConsegna;
  QComboBox* txtPorto;
  ui::Comando *impOraPartenza, *impOraConsegna;
  QLabel* lblMemory;
  QPushButton* btnAnnulla;
  QPushButton* btnApplica;

  // The seven fields, in the order of the DDT editor's transport labels.
  std::array<QWidget*, 7> campi() const {
    return {txtVettore, txtDestinazione, txtCausale, txtAspetto, txtOraPartenza, txtOraConsegna, txtPorto};
  }
  using Valori = std::array<QString, 7>;

  void impOraPartenzaClick();
  void impOraConsegnaClick();
  void btnApplicaClick();
  void btnAnnullaClick();

 signals:
  // Applica with the key "ddt": the seven fields trimmed, in the order of campi().
  void applicati(const TfrmDatiTrasporto::Valori& valori);

 protected:
  void FormShow() override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

extern TfrmDatiTrasporto* frmDatiTrasporto;

namespace ddt {

// "Ore hh:nn del dd/mm/yyyy" for the moment given.
QString MarcaOraria(const QDateTime& adesso);

}  // namespace ddt
