/*
 * Gives the card's small dialogs their common frame: a column that testata, the subclass's own
 * rows and pulsanti fill from top to bottom. The order of the calls is therefore the order on
 * screen, and fissa comes last because it measures what has been added.
 */
#include "articles/DialogoScheda.h"

#include <QHBoxLayout>

#include "ui/Artwork.h"
#include "ui/Ricerca.h"

namespace articles {

DialogoScheda::DialogoScheda(QWidget* owner, const QString& nome, const QString& caption) : ui::Form(owner) {
  setObjectName(nome);
  setCaption(caption);
  setSenzaChiusura(true);
  corpo_ = new QVBoxLayout(this);
  corpo_->setContentsMargins(14, 12, 14, 12);
  corpo_->setSpacing(10);
}

QLabel* DialogoScheda::testata(const QString& nomeImmagine, QLabel* testo) {
  auto* riga = new QHBoxLayout;
  auto* img = new QLabel(this);
  img->setObjectName(nomeImmagine);
  img->setPixmap(ui::Artwork::immagine(QStringLiteral("magazzino"), QSize(40, 40)));
  riga->addWidget(img);
  riga->addWidget(testo, 1);
  corpo_->addLayout(riga);
  return img;
}

void DialogoScheda::pulsanti(QPushButton*& applica, const QString& nomeApplica, QPushButton*& annulla,
                             const QString& nomeAnnulla) {
  applica = ui::creaPulsante(this, nomeApplica, QStringLiteral("Applica e chiudi"));
  annulla = ui::creaPulsante(this, nomeAnnulla, QStringLiteral("Annulla"));
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(applica);
  riga->addWidget(annulla);
  corpo_->addLayout(riga);
}

void DialogoScheda::fissa(int larghezza) {
  // The layout's size must be applied before width() is read: a content 420 wide with larghezza
  // 460 gives 460, one 500 wide stays 500.
  adjustSize();
  setDimensioneFissa(qMax(width(), larghezza), height());
}

}  // namespace articles
