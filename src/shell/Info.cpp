/*
 * Builds a fixed-size box that stacks a logo picture, a notice picture, a link row and a closing
 * row. The base class takes the window name, the captions and the icon names, and supplies both
 * rows and the icon. This class adds the two pictures and answers Destinazione() with the mail
 * link.
 */
#include "shell/Info.h"

#include <QVBoxLayout>

#include "shell/Illustrazioni.h"

TfrmInfo* frmInfo = nullptr;

namespace shell {

QString MailInformazioni() {
  // The double quotes belong to the returned string, so the link and its spaces stay one quoted
  // piece.
  return QStringLiteral(
      "\"mailto:?subject=Software Zozuzoz&body=Salve, desidererei avere le seguenti informazioni sul software in "
      "oggetto:\"");
}

}  // namespace shell

TfrmInfo::TfrmInfo(QWidget* owner)
    : shell::FinestraLink(owner, QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Zozuzoz"),
                          QStringLiteral("Scrivi un messaggio sul software"), QStringLiteral("imgEmail"),
                          QStringLiteral("email")) {
  // A second pointer to the icon the base constructor has already made, not a new widget.
  imgEmail = icona_;

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(shell::LogoProdotto(420));
  imgLogo->setAlignment(Qt::AlignCenter);

  imgWarning = new QLabel(this);
  imgWarning->setObjectName(QStringLiteral("imgWarning"));
  // The text becomes part of a 420 x 220 picture, so the label cannot rewrap it: a longer text has
  // to fit that area.
  imgWarning->setPixmap(shell::Avviso(
      QStringLiteral("Zozuzoz tiene l'archivio degli articoli e il magazzino, i clienti e i fornitori, i carichi e gli "
                     "scarichi di merce, i documenti di trasporto e le fatture proforma di una piccola attività.\n\n"
                     "Tutti i dati stanno nella cartella del programma: copiatela spesso su un disco esterno o una "
                     "chiavetta USB, è la vostra copia di sicurezza.\n\n"
                     "Le fatture proforma non sostituiscono la fattura elettronica: per gli adempimenti fiscali "
                     "rivolgetevi al vostro consulente."),
      420, 220));
  imgWarning->setAlignment(Qt::AlignCenter);

  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(18, 18, 18, 14);
  tutto->setSpacing(14);
  tutto->addWidget(imgLogo);
  tutto->addWidget(imgWarning);
  tutto->addLayout(RigaLinkCentrata());
  tutto->addStretch(1);
  tutto->addLayout(RigaChiudi());
  // The side margins take 36 of the 473 pixels, leaving 437 for the pictures, which are 420 wide.
  setDimensioneFissa(473, 579);
}

QString TfrmInfo::Destinazione() const { return shell::MailInformazioni(); }
