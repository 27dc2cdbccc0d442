/*
 * Asks for a year and passes control to the area's document editor. The hidden label lblMemory
 * carries the choice: FormShow resets it to "avvio", apriEditor replaces it with the area's key,
 * and FormClose looks the value up in destinazioni_ to find the screen to show. Closing with
 * "avvio" still in place brings the launcher back. What differs between areas comes in through the
 * Descrizione and the preparaEditor override.
 */
#include "documents/MenuAnnoDocumento.h"

#include <QDate>
#include <QHBoxLayout>

#include "core/Cartella.h"
#include "core/Testo.h"
#include "documents/Logo.h"
#include "shell/Guida.h"
#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Destinazioni.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"
#include "ui/Guard.h"

namespace documents {

MenuAnnoDocumento::MenuAnnoDocumento(QWidget* owner, Descrizione d) : ui::Form(owner), d_(std::move(d)) {
  setObjectName(d_.oggetto);
  setCaption(d_.didascalia);
  setWindowState(Qt::WindowMaximized);

  // An empty name, not an empty text, means no title: titolo_ then stays null and a stretch takes
  // its place in the top row. The pointer itself must not be null, as it is dereferenced here.
  if (*d_.nomeTitolo) {
    titolo_ = new QLabel(d_.titolo, this);
    titolo_->setObjectName(QString::fromLatin1(d_.nomeTitolo));
    titolo_->setStyleSheet(QStringLiteral("color: #1E4BB4; font-size: 28px; font-weight: bold;"));
  }
  info_ = new QLabel(d_.info, this);
  info_->setObjectName(QString::fromLatin1(d_.nomeInfo));
  info_->setWordWrap(true);
  intestazione_ = new QLabel(d_.intestazione, this);
  intestazione_->setObjectName(QString::fromLatin1(d_.nomeIntestazione));
  intestazione_->setStyleSheet(
      QStringLiteral("background: black; color: white; ") + ui::StileFont(ui::Famiglia::Verdana, 12, true));
  titoloAnno_ = new QLabel(QStringLiteral("Anno:"), this);
  titoloAnno_->setObjectName(QString::fromLatin1(d_.nomeTitoloAnno));
  titoloAnno_->setStyleSheet(ui::StileFont(ui::Famiglia::Verdana, 20, true));
  ui::Campo anno = ui::creaCampo(this, QString::fromLatin1(d_.nomeAnno), QString::fromLatin1(d_.nomeEffAnno));
  anno_ = anno.edit;
  anno_->setEffetto(anno.eff);
  anno_->setLunghezzaMassima(4);
  anno_->setFiltro(ui::Filtro::Cifre);
  anno_->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 14, true));
  anno.holder->setFixedWidth(110);
  apri_ = shell::CreaPulsante(this, QString::fromLatin1(d_.nomeApri), QStringLiteral("Apri"));
  anno_->setInvioVerso(apri_);
  imgEmail = new shell::Cliccabile(this, QStringLiteral("imgEmail"));
  imgEmail->setPixmap(ui::Artwork::immagine(QStringLiteral("logo"), QSize(18, 16)));
  lnkWeb = shell::CreaLink(this, QStringLiteral("lnkWeb"), QStringLiteral("Imposta logo Ditta"), 13);
  imgGuida = new ui::Comando(this, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  imgEsci = new ui::Comando(this, QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStringLiteral("esci"));
  lblMemory = ui::creaEtichettaNascosta(this, QStringLiteral("lblMemory"));
  lblMemory->setText(QStringLiteral("avvio"));

  auto* v = new QVBoxLayout(this);
  auto* alto = new QHBoxLayout;
  if (titolo_) alto->addWidget(titolo_, 1);
  else alto->addStretch(1);
  auto* logo = new QHBoxLayout;
  logo->addWidget(imgEmail);
  logo->addWidget(lnkWeb);
  alto->addLayout(logo);
  alto->addWidget(imgGuida);
  alto->addWidget(imgEsci);
  v->addLayout(alto);
  v->addWidget(info_);
  v->addStretch(1);
  // Kept in a member so that a derived constructor can add its boxes through corpo(); they land
  // under the year row and above the closing stretch.
  corpo_ = new QVBoxLayout;
  corpo_->addWidget(intestazione_, 0, Qt::AlignHCenter);
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(titoloAnno_);
  riga->addWidget(anno.holder);
  riga->addWidget(apri_);
  riga->addStretch(1);
  corpo_->addLayout(riga);
  v->addLayout(corpo_);
  v->addStretch(2);
  setTabOrder(anno_, apri_);

  // The area's own route goes in first. FormClose stops at the first match, so adding another
  // route later with the same key has no effect.
  destinazioni_ = {{d_.chiave, d_.editor}};
  ui::collega(apri_, this, &MenuAnnoDocumento::apriEditor);
  ui::collega(imgEsci, this, &MenuAnnoDocumento::imgEsciClick);
  ui::collega(imgGuida, this, &MenuAnnoDocumento::imgGuidaClick);
  // Picture and text act as one link: pressing either recolours the text, and clicking either
  // opens the logo dialog.
  for (shell::Cliccabile* c : {lnkWeb, imgEmail}) {
    ui::collega(c, &shell::Cliccabile::premuto, this, [this] { shell::ColoraLink(lnkWeb, shell::kColoreLinkPremuto); });
    ui::collega(c, &shell::Cliccabile::rilasciato, this, [this] { shell::ColoraLink(lnkWeb, shell::kColoreLink); });
    ui::collega(c, &shell::Cliccabile::cliccato, this, &MenuAnnoDocumento::lnkWebClick);
  }
}

void MenuAnnoDocumento::FormShow() {
  anno_->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
  // FormClose only hides the menu, so the key of the last visit is still here; without this reset,
  // leaving through "Esci" would open the editor again.
  lblMemory->setText(QStringLiteral("avvio"));
  anno_->setFocus();
}

void MenuAnnoDocumento::apriEditor() {
  // The year builds a file name: four digits, however they were entered.
  if (!core::AnnoValido(anno_->text())) {
    ui::avviso(core::kAnnoQuattroCifre);
    anno_->setFocus();
    return;
  }
  // Editor first, then key, then close(), because FormClose shows the editor and needs both ready.
  // If preparaEditor throws, the key is still "avvio" and the menu has not closed.
  preparaEditor(core::Trim(anno_->text()));
  lblMemory->setText(d_.chiave);
  close();
}

void MenuAnnoDocumento::FormClose() {
  const QString chiave = core::Trim(lblMemory->text());
  if (chiave == QLatin1String("avvio")) ui::mostraLanciatore();
  // A key without a route, or a class without an instance, shows nothing and the menu is still
  // hidden.
  for (const auto& [valore, classe] : destinazioni_) {
    if (valore != chiave) continue;
    if (ui::Form* f = ui::istanza(classe)) f->show();
    break;
  }
  hide();
}

void MenuAnnoDocumento::imgEsciClick() { close(); }

void MenuAnnoDocumento::imgGuidaClick() { ui::mostraGuida(new TfrmGuida(this), d_.titoloGuida, d_.testoGuida); }

void MenuAnnoDocumento::lnkWebClick() { ui::mostraPerUso(new TfrmLogo(this)); }

}  // namespace documents
