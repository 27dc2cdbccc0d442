#pragma once
// The transport data of the invoice on screen: six values that the editor
// keeps in hidden labels and that this dialog shows and hands back to it.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/Controlli.h"
#include "ui/Form.h"

class TfrmDatiFattura : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmDatiFattura(QWidget* owner = nullptr);

  QLabel* lblIstruzioni;
  // Destination, carrier, appearance, carriage, reason, packages.
  ui::Edit *txtVeicolo, *txtMarca, *txtColore, *txtImmatricolazione, *txtAlimentazione, *txtTarga;
  QLabel* lblMemory;
  QPushButton* btnAnnulla;
  QPushButton* btnApplica;

  // The six edits in the order of the editor's labels.
  std::array<ui::Edit*, 6> campi() const {
    return {txtVeicolo, txtMarca, txtColore, txtImmatricolazione, txtAlimentazione, txtTarga};
  }
  using Valori = std::array<QString, 6>;

  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

 signals:
  // Applica with the key "fatture": the six edits trimmed, in the order of campi().
  void applicati(const TfrmDatiFattura::Valori& valori);

 protected:
  void FormShow() override;
};

extern TfrmDatiFattura* frmDatiFattura;
