#pragma once
// Lists shown at once: the records that meet a fixed condition, listed as soon
// as the screen opens; a double-click loads the record into one fixed editor.
#include "ui/Ricerca.h"

namespace ui {

struct DescrizioneElenco {
  QString caption;
  std::function<QString()> archivio;
  const core::Tracciato* tracciato = nullptr;
  // Whether the record is listed. A condition that cannot be decided (a value
  // that is not a number) returns false: the record is passed over.
  std::function<bool(const core::RecordGrezzo&)> condizione;
  CostruisciRiga riga;
  QString titoloStampa;
  bool ordinata = true;
  // Copies the record into the fixed target and sets its lblPosizione.
  std::function<void(const core::RecordGrezzo&, qint64 numero)> carica;
};

class ElencoSubito : public SchermoElenco {
  Q_OBJECT
 public:
  ElencoSubito(QWidget* owner, DescrizioneElenco d);

  QPushButton* btnChiudi;

  void lstRecordsDblClick();

  QString titoloStampa() const override { return d_.titoloStampa; }

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  DescrizioneElenco d_;
};

}  // namespace ui
