/*
 * Lists the articles of the archive, optionally limited to one category, and totals their value.
 * FormShow does the work: it passes riempi a callback that filters a record, formats its row
 * through RigaInventario and adds its value to the running total, then it writes the results to
 * the labels. Printing reads back the list and those labels, not the archive, so it depends on
 * what FormShow left on screen. The help functions at the end also serve the start screen.
 */
#include "articles/Riepilogo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "articles/TrovaMagazzino.h"
#include "core/Calcoli.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"
#include "core/Win1252.h"
#include "shell/Guida.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"

TfrmRiepilogo* frmRiepilogo = nullptr;

namespace articles {
namespace {
using A = core::TSchedaArticolo;

QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  return l;
}
}  // namespace

void ApriGuidaInventario(QWidget* owner) {
  // The start screen and the inventory both come through here, each passing itself as owner of the
  // help window.
  ui::mostraGuida(new TfrmGuida(owner), TitoloGuidaRiepilogo(), TestoGuidaRiepilogo());
}

}  // namespace articles

// Only stores the category and builds the controls; the archive is not read until FormShow.
TfrmRiepilogo::TfrmRiepilogo(QWidget* owner, const QString& tipologia)
    : ui::SchermoElenco(owner), tipologia_(tipologia) {
  setCaption(QStringLiteral(" Zozuzoz - Inventario Merce"));
  setWindowState(Qt::WindowMaximized);
  lstRecords->setOrdinata(true);
  lblTipologia = articles::Etichetta(this, QStringLiteral("lblTipologia"), QStringLiteral("Tipologia selezionata:"));
  titTipologia =
      articles::Etichetta(this, QStringLiteral("titTipologia"), QStringLiteral("Tutti gli articoli in magazzino."));
  infValore = articles::Etichetta(this, QStringLiteral("infValore"), QStringLiteral("Valore totale:"));
  lblTotale = articles::Etichetta(this, QStringLiteral("lblTotale"), QStringLiteral("0,00"));
  lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panInfo = articles::Etichetta(this, QStringLiteral("panInfo"),
                                QStringLiteral("Il presente inventario contiene 0 articoli."));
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
  using A = core::TSchedaArticolo;
  azzeraTrova();
  lblTotale->setText(QStringLiteral("0,00"));
  const QString& filtro = tipologia_;
  // Spaces alone count as blank: typing "   " trims to nothing, so every article is listed under
  // the general title.
  const bool tutti = core::Trim(filtro).isEmpty();
  titTipologia->setText(tutti ? QStringLiteral("Tutti gli articoli in magazzino.") : core::Trim(filtro));
  // The search text is converted once, before the loop, so that it can be compared with the raw
  // Windows-1252 bytes of each record without converting every field to a QString.
  const QByteArray ago = ui::Ago1252(filtro);
  double totale = 0;
  const bool ok = riempi(core::FileMagazzino(), A::tracciato(), [&](const core::RecordGrezzo& r, QByteArray& riga) {
    if (!tutti) {
      const QByteArrayView tipologia = r.testo1252(A::Tipologia);
      // This is a contains test, not equality: "auto" also keeps an article filed under
      // "autocarro". An article with no category never matches, and an empty search text rejects
      // everything. Returning false here leaves the record out before its row is built or its
      // value added.
      if (tipologia.isEmpty() || ago.isEmpty() || !core::ContieneMinuscoleAZ(tipologia, ago)) return false;
    }
    articles::RigaInventario(r, riga);
    // A value that is not a number counts as 0: the article is still listed.
    double valore = 0;
    // Adds the Valore field as stored in the record; cost and stock are not multiplied here, so
    // the total follows whatever was saved with the article.
    if (r.numero(A::Valore, valore)) core::Accumula(totale, valore);
    return true;
  });
  // A failed read leaves early, skipping the euro sign, the article count and the move of focus to
  // the search field.
  if (!ok) {
    // The running total as it stood; an archive that could not be opened listed nothing and keeps "0,00".
    if (lstRecords->conta() > 0) lblTotale->setText(core::NumeroInTesto(totale));
    return;
  }
  // The euro sign is added only after a complete read, which tells a full total from the partial
  // one written above.
  lblTotale->setText(QStringLiteral("€ ") + core::NormalizzaImporto(totale, 4));
  panInfo->setText(QStringLiteral("Il presente inventario contiene %1 articoli.").arg(lstRecords->conta()));
  txtTrova->setFocus();
}

// Drops the rows on closing; the next FormShow reads the archive again, so reopening shows its
// current content.
void TfrmRiepilogo::FormClose() { lstRecords->svuota(); }

QString TfrmRiepilogo::titoloStampa() const {
  // Uses the on-screen title rather than tipologia_, so a blank category prints as "Tutti gli
  // articoli in magazzino." and a typed "Ricambi" gives "Inventario merce - Tipologia: Ricambi".
  return QStringLiteral("Inventario merce - Tipologia: ") + core::Trim(titTipologia->text());
}

QStringList TfrmRiepilogo::righeStampa() const {
  // Works on a local copy, so the separator and the total reach the printout without becoming rows
  // of the visible list. The total is the label's text, hence a partial sum if the read failed.
  QStringList righe = lstRecords->righe();
  righe << QStringLiteral("--------------------------")
        << QStringLiteral("VALORE TOTALE: ") + core::Trim(lblTotale->text());
  return righe;
}

void TfrmRiepilogo::avvisoListaVuota() { ui::informazione(ui::kRicercaNonApplicabile); }

void TfrmRiepilogo::btnEsciClick() { close(); }

void TfrmRiepilogo::imgGuidaClick() { articles::ApriGuidaInventario(this); }

namespace articles {

void RigaInventario(const core::RecordGrezzo& r, QByteArray& riga) {
  // "€" is byte 0x80 in Windows-1252.
  static constexpr core::Letterale1252 kCosto("  Costo: € ");
  // Both labels are constexpr and already in Windows-1252, so nothing is converted for each record
  // when the row's bytes are put together.
  static constexpr core::Letterale1252 kValore("  Valore: € ");
  core::RigaArticoloCon(r, riga, kCosto, kValore, A::Valore);
}

QString TitoloGuidaRiepilogo() { return QStringLiteral("Applicazione Inventario Merce."); }

// Describes the row's columns and the total in words, so a change to RigaInventario or to the sum
// in FormShow needs a matching change here.
QString TestoGuidaRiepilogo() {
  return QStringLiteral(
      "Questa applicazione mostra l'inventario di tutti gli articoli presenti in magazzino oppure di una sola "
      "tipologia: scrivere la tipologia desiderata e premere il pulsante Visualizza; premendo Visualizza senza "
      "scrivere nulla si ottiene l'inventario di tutti gli articoli.\r\n\r\n"
      "Ogni riga dell'elenco riporta il codice dell'articolo, la marca e il modello, il costo unitario, la giacenza "
      "e il valore, cioè il costo moltiplicato per la giacenza; in fondo alla finestra è indicato il valore totale "
      "del capitale immobilizzato in magazzino.\r\n\r\n"
      "Perché l'inventario di una tipologia sia completo, occorre scrivere la stessa tipologia in tutte le schede "
      "degli articoli che vi appartengono.\r\n\r\n"
      "Il pulsante Stampa inventario stampa l'elenco visualizzato con il valore totale della merce.");
}

}  // namespace articles
