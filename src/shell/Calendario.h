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

  QLabel* lblCampo001;  // "Importare una data:"
  QCalendarWidget* calAppuntamenti;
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
};

extern TfrmCalendario* frmCalendario;
