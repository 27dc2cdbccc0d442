#pragma once
// Date picker: hands the picked date (dd/mm/yyyy) to the writer that the
// screen which opened it registered for the key in lblMemory.
#include <QCalendarWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "ui/Destinazioni.h"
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

  // The screens that take the date, by the key they give the picker (exact,
  // case-sensitive: "carichi_data", "dataddt", ...).
  static ui::Scrittori<const QString&>& destinazioni();

 protected:
  void FormShow() override;
  void showEvent(QShowEvent* e) override;

 private:
  struct SenzaCalendario {};
  TfrmCalendario(QWidget* owner, SenzaCalendario);
  void CreaCalendario();
  QPointer<QWidget> apritore_;
};

extern TfrmCalendario* frmCalendario;
