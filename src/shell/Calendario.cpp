/*
 * Shows a month calendar and passes the chosen day, written as text, to the writer registered
 * under the key in lblMemory. The public constructor builds the calendar at once; IstanzaAvvio
 * leaves it out, and showEvent builds it at the first showing. The key must be in lblMemory before
 * Importa is pressed, and the owner kept in apritore_ goes to the writer lookup with it.
 */
#include "shell/Calendario.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "core/Testo.h"
#include "shell/Comuni.h"
#include "ui/Controlli.h"

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* owner) : TfrmCalendario(owner, SenzaCalendario{}) {
  CreaCalendario();
  FormCreate();
}

TfrmCalendario* TfrmCalendario::IstanzaAvvio() { return new TfrmCalendario(nullptr, SenzaCalendario{}); }

// Builds all but the calendar, whose pointer stays null; that null is how showEvent knows it still
// has to be made.
TfrmCalendario::TfrmCalendario(QWidget* owner, SenzaCalendario) : ui::Form(owner), apritore_(owner) {
  setCaption(" Importazione data");
  setSenzaChiusura(true);

  lblCampo001 = new QLabel("Importare una data:", this);
  lblCampo001->setObjectName("lblCampo001");
  btnImportaData = shell::CreaPulsante(this, "btnImportaData", "Importa");
  btnAnnulla = shell::CreaPulsante(this, "btnAnnulla", "Annulla");
  lblMemory = ui::creaEtichettaNascosta(this, "lblMemory");
  lblMemory->setObjectName("lblMemory");
  lblMemory->hide();

  auto* pulsanti = new QHBoxLayout;
  pulsanti->addStretch(1);
  pulsanti->addWidget(btnImportaData);
  pulsanti->addWidget(btnAnnulla);
  auto* tutto = new QVBoxLayout(this);
  tutto->addWidget(lblCampo001);
  tutto->addLayout(pulsanti);
  setDimensioneFissa(340, 300);

  ui::collega(btnImportaData, this, &TfrmCalendario::btnImportaDataClick);
  ui::collega(btnAnnulla, this, &TfrmCalendario::btnAnnullaClick);
}

// Needs the QVBoxLayout made by the private constructor: the cast is unchecked, and index 1 is
// right because just the label stands before it.
void TfrmCalendario::CreaCalendario() {
  calAppuntamenti = new QCalendarWidget(this);
  calAppuntamenti->setObjectName("calAppuntamenti");
  calAppuntamenti->setGridVisible(true);
  // Month and day names only; the date written out never goes through a locale.
  calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // Between the caption and the buttons.
  static_cast<QVBoxLayout*>(layout())->insertWidget(1, calAppuntamenti, 1);
}

void TfrmCalendario::showEvent(QShowEvent* e) {
  if (!calAppuntamenti) {
    CreaCalendario();
    FormCreate();
  }
  ui::Form::showEvent(e);
}

// Must follow CreaCalendario, as both building paths do, because it uses the calendar without a
// null check.
void TfrmCalendario::FormCreate() {
  // Always opens on today, whatever the date field holds.
  calAppuntamenti->setSelectedDate(QDate::currentDate());
}

void TfrmCalendario::FormShow() {
  // Centred on the calling screen.
  QWidget* chiamante = parentWidget();
  // A hidden or absent caller gives no useful position, hence the fallback to the screen. For a
  // 340 by 300 window rect().center() is (169, 149), so a caller centred on (500, 400) puts the
  // top left corner at (331, 251).
  if (chiamante && chiamante->isVisible())
    move(chiamante->frameGeometry().center() - rect().center());
  else
    shell::CentraSulloSchermo(this);
}

// A static inside the function is built at the first call, so screens can register whatever the
// start-up order, and all pickers share one set of writers.
ui::Scrittori<const QString&>& TfrmCalendario::destinazioni() {
  static ui::Scrittori<const QString&> d;
  return d;
}

void TfrmCalendario::btnImportaDataClick() {
  // An unknown key (or a screen not built in): the picker stays open.
  if (destinazioni().scrivi(lblMemory->text(), apritore_, core::ScriviData(calAppuntamenti->selectedDate()))) close();
}

void TfrmCalendario::btnAnnullaClick() { close(); }
