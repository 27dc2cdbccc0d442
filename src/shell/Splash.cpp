/*
 * Builds a fixed-size box with the logo, a short text about the program, a link row and a closing
 * row. The base class supplies the rows and the icon, and Destinazione() gives the link its
 * target, the path of the guide.
 */
#include "shell/Splash.h"

#include <QVBoxLayout>

#include "shell/Illustrazioni.h"
#include "ui/Caratteri.h"

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* owner)
    : shell::FinestraLink(owner, QStringLiteral("frmSplash"), QStringLiteral(" Zozuzoz - sviluppatori di Zozuzoz"),
                          QStringLiteral("Leggi le istruzioni del programma"), QStringLiteral("imgWeb"),
                          QStringLiteral("web")) {
  // Points to the base class's icon; no second widget is made.
  imgWeb = icona_;

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(shell::LogoProdotto(600));
  imgLogo->setAlignment(Qt::AlignCenter);

  auto* crediti = new QLabel(this);
  crediti->setText(QStringLiteral(
      "Zozuzoz è scritto in C++ con le librerie Qt.\n"
      "Lo sviluppano e lo mantengono gli sviluppatori di Zozuzoz.\n"
      "Le istruzioni per installarlo e avviarlo sono nel file LEGGIMI.txt, nella cartella del programma."));
  crediti->setAlignment(Qt::AlignCenter);
  crediti->setWordWrap(true);
  crediti->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 14));

  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(18, 18, 18, 14);
  tutto->setSpacing(14);
  tutto->addWidget(imgLogo);
  tutto->addStretch(1);
  tutto->addWidget(crediti);
  tutto->addStretch(1);
  tutto->addLayout(RigaLinkCentrata());
  tutto->addLayout(RigaChiudi());
  // With 18 pixels of margin on each side, 625 remain for the logo, which is 600 wide.
  setDimensioneFissa(661, 467);
}

QString TfrmSplash::Destinazione() const {
  // The quotes keep a path with spaces in one piece.
  return QStringLiteral("\"") + shell::PercorsoLeggimi() + QStringLiteral("\"");
}
