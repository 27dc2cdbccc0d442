#include "ddt/MenuDDT.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Cartella.h"
#include "core/Testo.h"
#include "ddt/DDT.h"
#include "ddt/Logo.h"
#include "shell/Guida.h"
#include "ui/Artwork.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"
#include "ui/Guard.h"

TfrmMenuDDT* frmMenuDDT = nullptr;

TfrmMenuDDT::TfrmMenuDDT(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmMenuDDT"));
  setCaption(QStringLiteral(" Zozuzoz - Emissione DDT"));
  setWindowState(Qt::WindowMaximized);
  if (!frmMenuDDT) frmMenuDDT = this;

  imgTitolo = new QLabel(QStringLiteral("EMISSIONE DDT"), this);
  imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
  imgTitolo->setStyleSheet(QStringLiteral("color: #1E4BB4; font-size: 28pt; font-weight: bold;"));
  lblInfo = new QLabel(QStringLiteral("In questo ambiente è possibile archiviare i documenti di trasporto emessi per "
                                      "consegnare la merce ai propri clienti."),
                       this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setWordWrap(true);
  intAnnoPreventivi = new QLabel(QStringLiteral("Emissione DDT:"), this);
  intAnnoPreventivi->setObjectName(QStringLiteral("intAnnoPreventivi"));
  intAnnoPreventivi->setStyleSheet(
      QStringLiteral("background: black; color: white; font-family: Verdana; font-size: 12pt; font-weight: bold;"));
  titAnnoPreventivi = new QLabel(QStringLiteral("Anno:"), this);
  titAnnoPreventivi->setObjectName(QStringLiteral("titAnnoPreventivi"));
  titAnnoPreventivi->setStyleSheet(QStringLiteral("font-family: Verdana; font-size: 20pt; font-weight: bold;"));
  ui::Campo anno = ui::creaCampo(this, QStringLiteral("txtAnnoPreventivi"), QStringLiteral("effAnnoPreventivi"));
  txtAnnoPreventivi = anno.edit;
  txtAnnoPreventivi->setEffetto(anno.eff);
  txtAnnoPreventivi->setLunghezzaMassima(4);
  txtAnnoPreventivi->setFiltro(ui::Filtro::Cifre);
  QFont f(QStringLiteral("Verdana"), 14);
  f.setBold(true);
  txtAnnoPreventivi->setFont(f);
  anno.holder->setFixedWidth(110);
  btnApriPreventivi = shell::CreaPulsante(this, QStringLiteral("btnApriPreventivi"), QStringLiteral("Apri"));
  txtAnnoPreventivi->setInvioVerso(btnApriPreventivi);
  imgEmail = new shell::Cliccabile(this, QStringLiteral("imgEmail"));
  imgEmail->setPixmap(ui::Artwork::immagine(QStringLiteral("logo"), QSize(18, 16)));
  lnkWeb = shell::CreaLink(this, QStringLiteral("lnkWeb"), QStringLiteral("Imposta logo Ditta"));
  imgGuida = new ui::Comando(this, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  imgEsci = new ui::Comando(this, QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStringLiteral("esci"));
  lblMemory = ui::creaEtichettaNascosta(this, QStringLiteral("lblMemory"));
  lblMemory->setText(QStringLiteral("avvio"));

  auto* v = new QVBoxLayout(this);
  auto* alto = new QHBoxLayout;
  alto->addWidget(imgTitolo, 1);
  alto->addWidget(imgGuida);
  alto->addWidget(imgEsci);
  v->addLayout(alto);
  v->addWidget(lblInfo);
  v->addStretch(1);
  v->addWidget(intAnnoPreventivi, 0, Qt::AlignHCenter);
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(titAnnoPreventivi);
  riga->addWidget(anno.holder);
  riga->addWidget(btnApriPreventivi);
  riga->addStretch(1);
  v->addLayout(riga);
  auto* logo = new QHBoxLayout;
  logo->addStretch(1);
  logo->addWidget(imgEmail);
  logo->addWidget(lnkWeb);
  logo->addStretch(1);
  v->addLayout(logo);
  v->addStretch(2);
  setTabOrder(txtAnnoPreventivi, btnApriPreventivi);

  connect(btnApriPreventivi, &QPushButton::clicked, this, [this] { ui::guard([this] { btnApriPreventiviClick(); }); });
  connect(imgEsci, &QAbstractButton::clicked, this, [this] { imgEsciClick(); });
  connect(imgGuida, &QAbstractButton::clicked, this, [this] { ui::guard([this] { imgGuidaClick(); }); });
  for (shell::Cliccabile* c : {lnkWeb, imgEmail}) {
    connect(c, &shell::Cliccabile::premuto, this, [this] { shell::ColoraLink(lnkWeb, shell::kColoreLinkPremuto); });
    connect(c, &shell::Cliccabile::rilasciato, this, [this] { shell::ColoraLink(lnkWeb, shell::kColoreLink); });
    connect(c, &shell::Cliccabile::cliccato, this, [this] { ui::guard([this] { lnkWebClick(); }); });
  }
}

TfrmMenuDDT::~TfrmMenuDDT() {
  if (frmMenuDDT == this) frmMenuDDT = nullptr;
}

void TfrmMenuDDT::FormShow() {
  txtAnnoPreventivi->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
  lblMemory->setText(QStringLiteral("avvio"));
  txtAnnoPreventivi->setFocus();
}

void TfrmMenuDDT::btnApriPreventiviClick() {
  // The year builds a file name: four digits, however they were entered.
  if (!core::AnnoValido(txtAnnoPreventivi->text())) {
    ui::avviso(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    txtAnnoPreventivi->setFocus();
    return;
  }
  const QString anno = core::Trim(txtAnnoPreventivi->text());
  if (frmDDT) {
    frmDDT->lblFile->setText(core::FileAnnuale(anno, QStringLiteral(".ddt")));
    frmDDT->setCaption(QStringLiteral(" Zozuzoz - Emissione DDT anno ") + anno);
  }
  lblMemory->setText(QStringLiteral("ddt"));
  close();
}

void TfrmMenuDDT::FormClose() {
  const QString dove = core::Trim(lblMemory->text()) == QLatin1String("ddt") ? QStringLiteral("TfrmDDT")
                                                                              : QStringLiteral("TfrmAvvio");
  if (ui::Form* f = ui::istanza(dove)) f->show();
  hide();
}

void TfrmMenuDDT::imgEsciClick() { close(); }

void TfrmMenuDDT::imgGuidaClick() { ui::mostraGuida(new TfrmGuida(this), TitoloGuidaDDT(), TestoGuidaDDT()); }

void TfrmMenuDDT::lnkWebClick() { ui::mostraPerUso(new TfrmLogo(this)); }
