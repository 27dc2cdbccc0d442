#pragma once
// The invoice summaries: the year's invoices of the whole year, a month or a
// quarter, in file order, with four totals; printable. One scan serves all three.
#include <QComboBox>
#include <QFrame>
#include <QPointer>

#include "ui/Ricerca.h"

class TfrmFatture;

namespace invoices {

class RiepilogoFatture : public ui::SchermoElenco {
  Q_OBJECT
 public:
  enum class Periodo { Anno, Mese, Trimestre };
  // editore: the opener, whose year file the summary reads; anno: the year of
  // the whole-year summary, from that editor.
  RiepilogoFatture(Periodo periodo, TfrmFatture* editore, const QString& anno = QString());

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
  QPointer<TfrmFatture> editore_;
};

}  // namespace invoices

class TfrmRiepAnnuale : public invoices::RiepilogoFatture {
  Q_OBJECT
 public:
  // The start-up instance has no editor nor year and lists nothing.
  explicit TfrmRiepAnnuale(TfrmFatture* editore = nullptr, const QString& anno = QString())
      : RiepilogoFatture(Periodo::Anno, editore, anno) {}
};

class TfrmRiepMensile : public invoices::RiepilogoFatture {
  Q_OBJECT
 public:
  explicit TfrmRiepMensile(TfrmFatture* editore = nullptr) : RiepilogoFatture(Periodo::Mese, editore) {}
};

class TfrmRiepTrimestrale : public invoices::RiepilogoFatture {
  Q_OBJECT
 public:
  explicit TfrmRiepTrimestrale(TfrmFatture* editore = nullptr) : RiepilogoFatture(Periodo::Trimestre, editore) {}
};

extern TfrmRiepAnnuale* frmRiepAnnuale;
extern TfrmRiepMensile* frmRiepMensile;
extern TfrmRiepTrimestrale* frmRiepTrimestrale;

namespace invoices {

QString TitoloGuidaRiepFatture();
QString TestoGuidaRiepFatture();

}  // namespace invoices
