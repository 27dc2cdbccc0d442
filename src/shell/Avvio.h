#pragma once
// The launcher: eight work areas, the general help, the about and credits
// boxes, the program's own guide, and the end of the program.
#include <QLabel>

#include "shell/Comuni.h"
#include "ui/Form.h"

class TfrmAvvio : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmAvvio(QWidget* owner = nullptr);

  // Work areas: a picture and its caption picture share one handler.
  shell::Cliccabile* imgClienti;
  shell::Cliccabile* btnClienti;
  shell::Cliccabile* imgFornitori;
  shell::Cliccabile* btnFornitori;
  shell::Cliccabile* imgMagazzino;
  shell::Cliccabile* btnMagazzino;
  shell::Cliccabile* imgInventario;
  shell::Cliccabile* btnInventario;
  shell::Cliccabile* imgCarichi;
  shell::Cliccabile* btnCarichi;
  shell::Cliccabile* imgScarichi;
  shell::Cliccabile* btnScarichi;
  shell::Cliccabile* imgDDT;
  shell::Cliccabile* btnDDT;
  shell::Cliccabile* imgProforma;
  shell::Cliccabile* btnProforma;

  shell::Cliccabile* imgGuida;
  shell::Cliccabile* imgInfo;
  shell::Cliccabile* imgCrediti;  // bottom left: the credits box
  shell::Cliccabile* icoSito;     // the strip that opens the program's guide
  shell::Cliccabile* imgEsci;
  QLabel* icoTitolo;
  QLabel* icoSottotitolo;
  QLabel* icoApp;

  void imgClientiClick();
  void imgFornitoriClick();
  void imgMagazzinoClick();
  void imgInventarioClick();
  void imgCarichiClick();
  void imgScarichiClick();
  void imgDDTClick();
  void imgProformaClick();
  void imgGuidaClick();
  void imgInfoClick();
  void imgCreditiClick();
  void icoSitoClick();
  void imgEsciClick();
  void FormClose() override;

 private:
  void MostraArea(const char* classe);
};

extern TfrmAvvio* frmAvvio;

namespace shell {

// The general help opened from the launcher.
QString TitoloGuidaAvvio();
QString TestoGuidaAvvio();

}  // namespace shell
