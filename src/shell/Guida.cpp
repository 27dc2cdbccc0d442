#include "shell/Guida.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Cartella.h"
#include "shell/Illustrazioni.h"
#include "ui/Artwork.h"
#include "ui/Guard.h"
#include "ui/Shell.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmGuida"));
  setCaption(QStringLiteral(" Guida all'utilizzo del software"));
  setSenzaChiusura(true);

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(shell::LogoProdotto(260));

  lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  QFont ft(QStringLiteral("Arial"));
  ft.setPointSize(16);
  ft.setBold(true);
  lblTitolo->setFont(ft);
  lblTitolo->setStyleSheet(QStringLiteral("color: crimson;"));
  lblTitolo->setWordWrap(true);

  txtGuida = new QPlainTextEdit(this);
  txtGuida->setObjectName(QStringLiteral("txtGuida"));
  txtGuida->setReadOnly(true);
  txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QFont fg(QStringLiteral("Verdana"));
  fg.setPointSize(12);
  fg.setBold(true);
  txtGuida->setFont(fg);

  imgPDF = new shell::Cliccabile(this, QStringLiteral("imgPDF"));
  imgPDF->setPixmap(ui::Artwork::immagine(QStringLiteral("pdf"), QSize(32, 32)));
  lnkWeb = shell::CreaLink(this, QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"));
  btnChiudi = shell::CreaPulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
  btnChiudi->setMinimumWidth(90);

  auto* testa = new QHBoxLayout;
  testa->addWidget(imgLogo);
  testa->addSpacing(12);
  testa->addWidget(lblTitolo, 1);

  auto* piede = new QHBoxLayout;
  piede->addWidget(imgPDF);
  piede->addWidget(lnkWeb);
  piede->addStretch(1);
  piede->addWidget(btnChiudi);

  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(14, 14, 14, 12);
  tutto->addLayout(testa);
  tutto->addWidget(txtGuida, 1);
  tutto->addLayout(piede);
  setDimensioneFissa(670, 572);

  connect(btnChiudi, &QPushButton::clicked, this, [this] { ui::guard([this] { btnChiudiClick(); }); });
  for (shell::Cliccabile* c : {lnkWeb, imgPDF}) {
    connect(c, &shell::Cliccabile::premuto, this, [this] { ui::guard([this] { lnkWebMouseDown(); }); });
    connect(c, &shell::Cliccabile::rilasciato, this, [this] { ui::guard([this] { lnkWebMouseUp(); }); });
    connect(c, &shell::Cliccabile::cliccato, this, [this] { ui::guard([this] { lnkWebClick(); }); });
  }
}

void TfrmGuida::btnChiudiClick() { close(); }

void TfrmGuida::lnkWebMouseDown() { shell::ColoraLink(lnkWeb, shell::kColoreLinkPremuto); }

void TfrmGuida::lnkWebMouseUp() { shell::ColoraLink(lnkWeb, shell::kColoreLink); }

void TfrmGuida::lnkWebClick() {
  shell::ColoraLink(lnkWeb, shell::kColoreLink);
  TMisc::Open(QStringLiteral("\"") + core::FileProgramma(QStringLiteral("Guida.pdf")) + QStringLiteral("\""));
}
