/*
 * Supplies the widgets and behaviour shared by windows that carry one link, while derived classes
 * decide the layout and the target. The link text and its icon run the same handlers: pressing
 * recolours the text, releasing restores it, and a click passes the result of Destinazione to
 * ui::TMisc::Open.
 */
#include "shell/FinestraLink.h"

#include <QHBoxLayout>

#include "ui/Artwork.h"
#include "ui/Controlli.h"
#include "ui/Shell.h"

namespace shell {

// No layout is installed here. A derived constructor places icona_, lnkWeb and btnChiudi itself or
// takes the ready-made rows.
FinestraLink::FinestraLink(QWidget* owner, const QString& nome, const QString& caption, const QString& testoLink,
                           const QString& nomeIcona, const QString& disegno)
    : ui::Form(owner) {
  setObjectName(nome);
  setCaption(caption);
  setSenzaChiusura(true);

  icona_ = new Cliccabile(this, nomeIcona);
  icona_->setPixmap(ui::Artwork::immagine(disegno, QSize(32, 32)));
  lnkWeb = CreaLink(this, QStringLiteral("lnkWeb"), testoLink);
  btnChiudi = CreaPulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
  btnChiudi->setMinimumWidth(90);

  ui::collega(btnChiudi, this, &FinestraLink::btnChiudiClick);
  // Both widgets use handlers that colour lnkWeb, so pressing the icon also highlights the text.
  for (Cliccabile* c : {lnkWeb, icona_}) {
    ui::collega(c, &Cliccabile::premuto, this, &FinestraLink::lnkWebMouseDown);
    ui::collega(c, &Cliccabile::rilasciato, this, &FinestraLink::lnkWebMouseUp);
    ui::collega(c, &Cliccabile::cliccato, this, &FinestraLink::lnkWebClick);
  }
}

void FinestraLink::FormShow() { CentraSulloSchermo(this); }

// Each call makes a new layout without a parent. The caller must add it to the window's layout,
// which then owns it.
QBoxLayout* FinestraLink::RigaLinkCentrata() const {
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(icona_);
  riga->addWidget(lnkWeb);
  riga->addStretch(1);
  return riga;
}

QBoxLayout* FinestraLink::RigaChiudi() const {
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(btnChiudi);
  return riga;
}

void FinestraLink::btnChiudiClick() { close(); }

void FinestraLink::lnkWebMouseDown() { ColoraLink(lnkWeb, kColoreLinkPremuto); }

void FinestraLink::lnkWebMouseUp() { ColoraLink(lnkWeb, kColoreLink); }

void FinestraLink::lnkWebClick() {
  // The normal colour is restored before the target is opened, so the link does not stay
  // highlighted meanwhile.
  ColoraLink(lnkWeb, kColoreLink);
  ui::TMisc::Open(Destinazione());
}

}  // namespace shell
