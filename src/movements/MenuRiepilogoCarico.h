#pragma once
// The movement summary menus: year, article-code filter and a date interval
// of the year; "Visualizza riepilogo" checks them and opens the summary.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "movements/Movimenti.h"
#include "ui/Controlli.h"
#include "ui/Form.h"

namespace movements {

class MenuRiepilogoMovimenti : public ui::Form {
  Q_OBJECT
 public:
  MenuRiepilogoMovimenti(const LatoMovimento& lato, QWidget* owner);

  const LatoMovimento& lato() const { return lato_; }

  ui::Edit* txtAnno;
  QLabel* titAnno;
  ui::Edit* txtTipologia;
  QLabel* titTipologia;
  QComboBox* txtGiornoInizio;
  QComboBox* txtMeseInizio;
  QComboBox* txtGiornoFine;
  QComboBox* txtMeseFine;
  QGroupBox* grpDataInizio;
  QGroupBox* grpDataFine;
  QLabel* lblAnnoInizio;
  QLabel* lblAnnoFine;
  QLabel* lblDataInizio;  // hidden
  QLabel* lblDataFine;    // hidden
  QLabel* lblFile;        // hidden
  QLabel* lblAttendere;
  QPushButton* btnVisualizza;
  QPushButton* btnEsci;
  QLabel* lblCampo01;
  QLabel* lblCampo02;
  QLabel* lblCampo03;
  QFrame* effGiornoInizio;
  QFrame* effMeseInizio;
  QFrame* effGiornoFine;
  QFrame* effMeseFine;

  void btnVisualizzaMouseDown();
  void btnVisualizzaClick();
  void btnEsciClick();
  void txtAnnoExit();

 protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QComboBox* creaCombo(const QString& nome, const QStringList& voci, QFrame*& eff);
  // Stops the view command: the notice, the focus, the wait text hidden.
  void rifiuta(bool avviso, const QString& testo, QWidget* fuoco);

  const LatoMovimento& lato_;
};

}  // namespace movements

class TfrmMenuRiepilogoCarico : public movements::MenuRiepilogoMovimenti {
  Q_OBJECT
 public:
  explicit TfrmMenuRiepilogoCarico(QWidget* owner = nullptr) : MenuRiepilogoMovimenti(movements::LatoCarico(), owner) {}
};

class TfrmMenuRiepilogoScarico : public movements::MenuRiepilogoMovimenti {
  Q_OBJECT
 public:
  explicit TfrmMenuRiepilogoScarico(QWidget* owner = nullptr)
      : MenuRiepilogoMovimenti(movements::LatoScarico(), owner) {}
};

extern TfrmMenuRiepilogoCarico* frmMenuRiepilogoCarico;
extern TfrmMenuRiepilogoScarico* frmMenuRiepilogoScarico;

namespace movements {

MenuRiepilogoMovimenti* MenuRiepilogoDi(const LatoMovimento& lato);
// "01" to "12" for an Italian month name in any case of A to Z; "" otherwise.
QString NumeroMese(const QString& mese);

}  // namespace movements
