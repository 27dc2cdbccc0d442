#pragma once
// The invoice summaries: the year's invoices of the whole year, a month or a
// quarter, in file order, with four totals; printable. One scan serves all three.
#include <QComboBox>
#include <QFrame>

#include "ui/Ricerca.h"

namespace invoices {

class RiepilogoFatture : public ui::SchermoElenco {
  Q_OBJECT
 public:
  enum class Periodo { Anno, Mese, Trimestre };
  // anno: the year of the whole-year summary, from the editor that opens it.
  RiepilogoFatture(Periodo periodo, QWidget* owner, const QString& anno = QString());

  QFrame* panContainer;
  QLabel* lblTipologia;
  QLabel* titTipologia;
  ui::Comando* imgGuida;
  QLabel *infTotImponibile, *lblTotImponibile;
  QLabel *infTotImposta, *lblTotImposta;
  QLabel *infTotEsente, *lblTotEsente;
  QLabel *infTotale, *lblTotale;
  QLabel* panInfo;
  QPushButton* btnEsci;
  // The selection panel of the month and quarter screens (null on the year's).
  QFrame* panSelezione = nullptr;
  QLabel* lblApri = nullptr;
  QComboBox* cboSelezione = nullptr;
  QLabel* lblAnno = nullptr;
  QPushButton* btnVisualizza = nullptr;
  ui::Comando* icoGuida = nullptr;
  ui::Comando* icoEsci = nullptr;

  // Lists and totals the period; false when the year file could not be read.
  bool scansiona();
  void btnVisualizzaClick();
  void imgGuidaClick();
  QString titoloStampa() const override;
  QStringList righeStampa() const override;

 protected:
  void FormShow() override;
  void FormClose() override;
  void avvisoListaVuota() override;

 private:
  Periodo periodo_;
  QString anno_;
};

}  // namespace invoices

class TfrmRiepAnnuale : public invoices::RiepilogoFatture {
  Q_OBJECT
 public:
  // The start-up instance has no year and lists nothing.
  explicit TfrmRiepAnnuale(QWidget* owner = nullptr, const QString& anno = QString())
      : RiepilogoFatture(Periodo::Anno, owner, anno) {}
};

class TfrmRiepMensile : public invoices::RiepilogoFatture {
  Q_OBJECT
 public:
  explicit TfrmRiepMensile(QWidget* owner = nullptr) : RiepilogoFatture(Periodo::Mese, owner) {}
};

class TfrmRiepTrimestrale : public invoices::RiepilogoFatture {
  Q_OBJECT
 public:
  explicit TfrmRiepTrimestrale(QWidget* owner = nullptr) : RiepilogoFatture(Periodo::Trimestre, owner) {}
};

extern TfrmRiepAnnuale* frmRiepAnnuale;
extern TfrmRiepMensile* frmRiepMensile;
extern TfrmRiepTrimestrale* frmRiepTrimestrale;

namespace invoices {

QString TitoloGuidaRiepFatture();
QString TestoGuidaRiepFatture();

}  // namespace invoices
