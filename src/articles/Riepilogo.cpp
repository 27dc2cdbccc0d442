#include "articles/Riepilogo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "articles/MenuRiepilogo.h"
#include "articles/TrovaMagazzino.h"
#include "core/Calcoli.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"
#include "core/Win1252.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"

TfrmRiepilogo* frmRiepilogo = nullptr;

namespace {
using A = core::TSchedaArticolo;

QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  return l;
}
}  // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner) : ui::SchermoElenco(owner) {
  setCaption(QStringLiteral(" Zozuzoz - Inventario Merce"));
  setWindowState(Qt::WindowMaximized);
  lstRecords->setOrdinata(true);
  lblTipologia = Etichetta(this, QStringLiteral("lblTipologia"), QStringLiteral("Tipologia selezionata:"));
  titTipologia = Etichetta(this, QStringLiteral("titTipologia"), QStringLiteral("Tutti gli articoli in magazzino."));
  infValore = Etichetta(this, QStringLiteral("infValore"), QStringLiteral("Valore totale:"));
  lblTotale = Etichetta(this, QStringLiteral("lblTotale"), QStringLiteral("0,00"));
  lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panInfo = Etichetta(this, QStringLiteral("panInfo"), QStringLiteral("Il presente inventario contiene 0 articoli."));
  panInfo->setFrameShape(QFrame::Panel);
  panInfo->setFrameShadow(QFrame::Sunken);
  btnStampa->setText(QStringLiteral("Stampa inventario"));
  btnEsci = ui::creaPulsante(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
  imgGuida = new ui::Comando(this, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  lblRigo03->hide();  // the inventory loads nothing

  auto* v = new QVBoxLayout(this);
  auto* alto = new QHBoxLayout;
  alto->addWidget(lblTipologia);
  alto->addWidget(titTipologia, 1);
  alto->addWidget(imgGuida);
  v->addLayout(alto);
  disponiTrova(v);
  auto* totale = new QHBoxLayout;
  totale->addStretch(1);
  totale->addWidget(infValore);
  totale->addWidget(lblTotale);
  v->addLayout(totale);
  auto* basso = new QHBoxLayout;
  basso->addWidget(panInfo, 1);
  basso->addWidget(btnStampa);
  basso->addWidget(btnEsci);
  v->addLayout(basso);

  ui::collega(btnEsci, this, &TfrmRiepilogo::btnEsciClick);
  ui::collega(imgGuida, this, &TfrmRiepilogo::imgGuidaClick);
}

void TfrmRiepilogo::FormShow() {
  azzeraTrova();
  lblTotale->setText(QStringLiteral("0,00"));
  const QString filtro = frmMenuRiepilogo ? frmMenuRiepilogo->txtTipologia->text() : QString();
  const bool tutti = core::Trim(filtro).isEmpty();
  titTipologia->setText(tutti ? QStringLiteral("Tutti gli articoli in magazzino.") : core::Trim(filtro));
  const QByteArray ago = ui::Ago1252(filtro);
  double totale = 0;
  const bool ok = riempi(core::FileMagazzino(), A::tracciato(), [&](const ui::RecordGrezzo& r, QByteArray& riga) {
    if (!tutti) {
      const QByteArrayView tipologia = r.testo1252(A::Tipologia);
      if (tipologia.isEmpty() || ago.isEmpty() || !core::ContieneMinuscoleAZ(tipologia, ago)) return false;
    }
    RigaInventario(r, riga);
    // A value that is not a number counts as 0: the article is still listed.
    double valore = 0;
    if (r.numero(A::Valore, valore)) core::Accumula(totale, valore);
    return true;
  });
  if (!ok) {
    // The running total as it stood; an archive that could not be opened listed nothing and keeps "0,00".
    if (lstRecords->conta() > 0) lblTotale->setText(core::NumeroInTesto(totale));
    return;
  }
  lblTotale->setText(QStringLiteral("€ ") + core::NormalizzaImporto(totale, 4));
  panInfo->setText(QStringLiteral("Il presente inventario contiene %1 articoli.").arg(lstRecords->conta()));
  txtTrova->setFocus();
}

void TfrmRiepilogo::FormClose() {
  lstRecords->svuota();
  if (frmMenuRiepilogo) frmMenuRiepilogo->lblAttendere->hide();
}

QString TfrmRiepilogo::titoloStampa() const {
  return QStringLiteral("Inventario merce - Tipologia: ") + core::Trim(titTipologia->text());
}

QStringList TfrmRiepilogo::righeStampa() const {
  QStringList righe = lstRecords->righe();
  righe << QStringLiteral("--------------------------")
        << QStringLiteral("VALORE TOTALE: ") + core::Trim(lblTotale->text());
  return righe;
}

void TfrmRiepilogo::avvisoListaVuota() { ui::informazione(ui::kRicercaNonApplicabile); }

void TfrmRiepilogo::btnEsciClick() { close(); }

void TfrmRiepilogo::imgGuidaClick() { ApriGuidaInventario(this); }

void RigaInventario(const ui::RecordGrezzo& r, QByteArray& riga) {
  // "€" is byte 0x80 in Windows-1252.
  static constexpr core::Letterale1252 kCosto("  Costo: € ");
  static constexpr core::Letterale1252 kValore("  Valore: € ");
  RigaArticoloCon(r, riga, kCosto, kValore, A::Valore);
}
