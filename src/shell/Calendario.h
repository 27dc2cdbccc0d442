#pragma once
// Date picker: writes the picked date (dd/mm/yyyy) into the date field that
// the key in lblMemory names, on that screen's start-up instance.
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Form.h"

class TfrmCalendario : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* owner = nullptr);
  // The start-up instance: never shown, so its calendar is built only if it
  // ever is (calAppuntamenti stays null until then).
  static TfrmCalendario* IstanzaAvvio();

  QLabel* lblCampo001;  // "Importare una data:"
  QCalendarWidget* calAppuntamenti = nullptr;
  QPushButton* btnImportaData;  // "Importa"
  QPushButton* btnAnnulla;
  QLabel* lblMemory;  // hidden: the caller's key ("carichi_data", "dataddt", ...)

  void FormCreate();
  void btnImportaDataClick();
  void btnAnnullaClick();

  // The edit that receives the date for a key, or nullptr when the key is
  // unknown or its screen is not built in.
  static QLineEdit* Destinazione(const QString& chiave);

 protected:
  void FormShow() override;
  void showEvent(QShowEvent* e) override;

 private:
  struct SenzaCalendario {};
  TfrmCalendario(QWidget* owner, SenzaCalendario);
  void CreaCalendario();
};

extern TfrmCalendario* frmCalendario;
