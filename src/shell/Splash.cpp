#include "shell/Splash.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/Illustrazioni.h"
#include "ui/Artwork.h"
#include "ui/Guard.h"
#include "ui/Shell.h"

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmSplash"));
  setCaption(QStringLiteral(" Zozuzoz - sviluppatori di Zozuzoz"));
  setSenzaChiusura(true);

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
  QFont fc = crediti->font();
  fc.setPointSize(11);
  crediti->setFont(fc);

  imgWeb = new shell::Cliccabile(this, QStringLiteral("imgWeb"));
  imgWeb->setPixmap(ui::Artwork::immagine(QStringLiteral("web"), QSize(32, 32)));
  lnkWeb = shell::CreaLink(this, QStringLiteral("lnkWeb"), QStringLiteral("Leggi le istruzioni del programma"));
  btnChiudi = shell::CreaPulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
  btnChiudi->setMinimumWidth(90);

  auto* web = new QHBoxLayout;
  web->addStretch(1);
  web->addWidget(imgWeb);
  web->addWidget(lnkWeb);
  web->addStretch(1);
  auto* piede = new QHBoxLayout;
  piede->addStretch(1);
  piede->addWidget(btnChiudi);

  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(18, 18, 18, 14);
  tutto->setSpacing(14);
  tutto->addWidget(imgLogo);
  tutto->addStretch(1);
  tutto->addWidget(crediti);
  tutto->addStretch(1);
  tutto->addLayout(web);
  tutto->addLayout(piede);
  setDimensioneFissa(661, 467);

  connect(btnChiudi, &QPushButton::clicked, this, [this] { ui::guard([this] { btnChiudiClick(); }); });
  for (shell::Cliccabile* c : {lnkWeb, imgWeb}) {
    connect(c, &shell::Cliccabile::premuto, this, [this] { ui::guard([this] { lnkWebMouseDown(); }); });
    connect(c, &shell::Cliccabile::rilasciato, this, [this] { ui::guard([this] { lnkWebMouseUp(); }); });
    connect(c, &shell::Cliccabile::cliccato, this, [this] { ui::guard([this] { lnkWebClick(); }); });
  }
}

void TfrmSplash::btnChiudiClick() { close(); }

void TfrmSplash::lnkWebMouseDown() { shell::ColoraLink(lnkWeb, shell::kColoreLinkPremuto); }

void TfrmSplash::lnkWebMouseUp() { shell::ColoraLink(lnkWeb, shell::kColoreLink); }

void TfrmSplash::lnkWebClick() {
  shell::ColoraLink(lnkWeb, shell::kColoreLink);
  TMisc::Open(QStringLiteral("\"") + shell::PercorsoLeggimi() + QStringLiteral("\""));
}
