#include "articles/DatiPneumatici.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "articles/Magazzino.h"
#include "core/Testo.h"
#include "ui/Artwork.h"
#include "ui/Guard.h"

TfrmDatiPneumatici* frmDatiPneumatici = nullptr;

namespace {
QPushButton* pulsante(QWidget* parent, const char* nome, const QString& testo) {
  auto* b = new QPushButton(testo, parent);
  b->setObjectName(QString::fromLatin1(nome));
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}
}  // namespace

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmDatiPneumatici"));
  setCaption(QStringLiteral(" Altre informazioni"));
  setSenzaChiusura(true);

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(14, 12, 14, 12);
  v->setSpacing(10);
  auto* testa = new QHBoxLayout;
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(ui::Artwork::immagine(QStringLiteral("magazzino"), QSize(40, 40)));
  lblIntestazione = new QLabel(
      QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
                     "modifiche."),
      this);
  lblIntestazione->setObjectName(QStringLiteral("lblIntestazione"));
  lblIntestazione->setWordWrap(true);
  testa->addWidget(imgLogo);
  testa->addWidget(lblIntestazione, 1);
  v->addLayout(testa);

  auto* g = new QGridLayout;
  g->setHorizontalSpacing(10);
  v->addLayout(g);
  struct Riga {
    ui::Edit* TfrmDatiPneumatici::*edit;
    QFrame* TfrmDatiPneumatici::*eff;
    const char* nome;
    const char* didascalia;
  };
  const Riga righe[] = {
      {&TfrmDatiPneumatici::txtConsumo, &TfrmDatiPneumatici::effConsumo, "Consumo", "Altezza:"},
      {&TfrmDatiPneumatici::txtAderenza, &TfrmDatiPneumatici::effAderenza, "Aderenza", "Larghezza:"},
      {&TfrmDatiPneumatici::txtRumore, &TfrmDatiPneumatici::effRumore, "Rumore", "Lunghezza:"},
      {&TfrmDatiPneumatici::txtOnde, &TfrmDatiPneumatici::effOnde, "Onde", "Scadenza:"},
  };
  int r = 0;
  for (const auto& d : righe) {
    auto c = ui::creaCampo(this, QStringLiteral("txt") + d.nome, QStringLiteral("eff") + d.nome);
    this->*(d.edit) = c.edit;
    this->*(d.eff) = c.eff;
    c.edit->setLunghezzaMassima(30);
    auto* l = new QLabel(QString::fromLatin1(d.didascalia), this);
    l->setBuddy(c.edit);
    g->addWidget(l, r, 0);
    g->addWidget(c.holder, r, 1);
    ++r;
  }
  g->setColumnStretch(1, 1);

  auto* basso = new QHBoxLayout;
  btnApplica = pulsante(this, "btnApplica", QStringLiteral("Applica e chiudi"));
  btnAnnulla = pulsante(this, "btnAnnulla", QStringLiteral("Annulla"));
  basso->addStretch(1);
  basso->addWidget(btnApplica);
  basso->addWidget(btnAnnulla);
  v->addLayout(basso);

  txtConsumo->setInvioVerso(txtAderenza);
  txtAderenza->setInvioVerso(txtRumore);
  txtRumore->setInvioVerso(txtOnde);
  txtOnde->setInvioVerso(btnApplica);

  connect(btnApplica, &QPushButton::clicked, this, [this] { ui::guard([this] { btnApplicaClick(); }); });
  connect(btnAnnulla, &QPushButton::clicked, this, [this] { ui::guard([this] { btnAnnullaClick(); }); });

  adjustSize();
  setDimensioneFissa(qMax(width(), 460), height());
}

void TfrmDatiPneumatici::FormShow() {
  if (QWidget* card = parentWidget()) move(card->window()->frameGeometry().center() - rect().center());
  txtConsumo->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiPneumatici::btnApplicaClick() {
  TfrmMagazzino* card = frmMagazzino ? frmMagazzino : qobject_cast<TfrmMagazzino*>(parentWidget());
  if (card) {
    card->memConsumo->setText(core::Trim(txtConsumo->text()));
    card->memAderenza->setText(core::Trim(txtAderenza->text()));
    card->memRumore->setText(core::Trim(txtRumore->text()));
    card->memOnde->setText(core::Trim(txtOnde->text()));
  }
  close();
}

void TfrmDatiPneumatici::btnAnnullaClick() { close(); }
