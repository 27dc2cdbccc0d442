#include "shell/Info.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/Illustrazioni.h"
#include "ui/Artwork.h"
#include "ui/Guard.h"
#include "ui/Shell.h"

TfrmInfo* frmInfo = nullptr;

QString MailInformazioni() {
  return QStringLiteral(
      "\"mailto:?subject=Software Zozuzoz&body=Salve, desidererei avere le seguenti informazioni sul software in "
      "oggetto:\"");
}

TfrmInfo::TfrmInfo(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmInfo"));
  setCaption(QStringLiteral(" Informazioni su Zozuzoz"));
  setSenzaChiusura(true);

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(shell::LogoProdotto(420));
  imgLogo->setAlignment(Qt::AlignCenter);

  imgWarning = new QLabel(this);
  imgWarning->setObjectName(QStringLiteral("imgWarning"));
  imgWarning->setPixmap(shell::Avviso(
      QStringLiteral("Zozuzoz tiene l'archivio degli articoli e il magazzino, i clienti e i fornitori, i carichi e gli "
                     "scarichi di merce, i documenti di trasporto e le fatture proforma di una piccola attività.\n\n"
                     "Tutti i dati stanno nella cartella del programma: copiatela spesso su un disco esterno o una "
                     "chiavetta USB, è la vostra copia di sicurezza.\n\n"
                     "Le fatture proforma non sostituiscono la fattura elettronica: per gli adempimenti fiscali "
                     "rivolgetevi al vostro consulente."),
      420, 220));
  imgWarning->setAlignment(Qt::AlignCenter);

  imgEmail = new shell::Cliccabile(this, QStringLiteral("imgEmail"));
  imgEmail->setPixmap(ui::Artwork::immagine(QStringLiteral("email"), QSize(32, 32)));
  lnkWeb = shell::CreaLink(this, QStringLiteral("lnkWeb"), QStringLiteral("Scrivi un messaggio sul software"));
  btnChiudi = shell::CreaPulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
  btnChiudi->setMinimumWidth(90);

  auto* posta = new QHBoxLayout;
  posta->addStretch(1);
  posta->addWidget(imgEmail);
  posta->addWidget(lnkWeb);
  posta->addStretch(1);
  auto* piede = new QHBoxLayout;
  piede->addStretch(1);
  piede->addWidget(btnChiudi);

  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(18, 18, 18, 14);
  tutto->setSpacing(14);
  tutto->addWidget(imgLogo);
  tutto->addWidget(imgWarning);
  tutto->addLayout(posta);
  tutto->addStretch(1);
  tutto->addLayout(piede);
  setDimensioneFissa(473, 579);

  connect(btnChiudi, &QPushButton::clicked, this, [this] { ui::guard([this] { btnChiudiClick(); }); });
  for (shell::Cliccabile* c : {lnkWeb, imgEmail}) {
    connect(c, &shell::Cliccabile::premuto, this, [this] { ui::guard([this] { lnkWebMouseDown(); }); });
    connect(c, &shell::Cliccabile::rilasciato, this, [this] { ui::guard([this] { lnkWebMouseUp(); }); });
    connect(c, &shell::Cliccabile::cliccato, this, [this] { ui::guard([this] { lnkWebClick(); }); });
  }
}

void TfrmInfo::btnChiudiClick() { close(); }

void TfrmInfo::lnkWebMouseDown() { shell::ColoraLink(lnkWeb, shell::kColoreLinkPremuto); }

void TfrmInfo::lnkWebMouseUp() { shell::ColoraLink(lnkWeb, shell::kColoreLink); }

void TfrmInfo::lnkWebClick() {
  shell::ColoraLink(lnkWeb, shell::kColoreLink);
  TMisc::Open(MailInformazioni());
}
