/*
 * Lays out the help window around the link, icon and close button inherited from FinestraLink, and
 * points the link at the PDF manual. ApriGuida creates a new window for each call and hands it to
 * ui::mostraGuida with the title and text to show.
 */
#include "shell/Guida.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Cartella.h"
#include "shell/Illustrazioni.h"
#include "ui/Caratteri.h"
#include "ui/Editore.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* owner)
    : shell::FinestraLink(owner, QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"),
                          QStringLiteral("Visualizza guida in formato PDF"), QStringLiteral("imgPDF"),
                          QStringLiteral("pdf")) {
  // The base constructor has already created the icon, so this is a second name for the same
  // widget, not another one.
  imgPDF = icona_;

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(shell::LogoProdotto(260));

  lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setFont(ui::FontSchermo(ui::Famiglia::Arial, 16, true));
  lblTitolo->setStyleSheet(QStringLiteral("color: crimson;"));
  lblTitolo->setWordWrap(true);

  txtGuida = new QPlainTextEdit(this);
  txtGuida->setObjectName(QStringLiteral("txtGuida"));
  txtGuida->setReadOnly(true);
  txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtGuida->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 12, true));

  auto* testa = new QHBoxLayout;
  testa->addWidget(imgLogo);
  testa->addSpacing(12);
  testa->addWidget(lblTitolo, 1);

  // The footer is built by hand instead of with RigaLinkCentrata and RigaChiudi, because link and
  // close button share one row here: the stretch keeps the link left and the button right.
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
  // Tab reaches the memo before "Chiudi".
  QWidget::setTabOrder(txtGuida, btnChiudi);
}

QString TfrmGuida::Destinazione() const {
  // The double quotes keep a path with spaces in one piece, for example when the program folder is
  // called My Shop.
  return QStringLiteral("\"") + core::FileProgramma(QStringLiteral("Guida.pdf")) + QStringLiteral("\"");
}

namespace shell {

void ApriGuida(QWidget* owner, const QString& titolo, const QString& testo) {
  // The new window is not stored in frmGuida, so that global cannot be used to reach it.
  ui::mostraGuida(new TfrmGuida(owner), titolo, testo);
}

}  // namespace shell
