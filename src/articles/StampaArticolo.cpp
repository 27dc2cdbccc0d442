/*
 * Turns the article card into label and value rows and hands them to the shared card report,
 * either for printing or for a PDF. Both commands build the rows afresh from the card on each call
 * and share one title, so a row added to the list shows up in both outputs.
 */
#include "articles/StampaArticolo.h"

#include "articles/Magazzino.h"
#include "core/Testo.h"
#include "ui/ReportScheda.h"

namespace articles {
namespace {

const QString kTitolo = QStringLiteral("SCHEDA ARTICOLO");

// The 24 rows, read from the controls as they stand on screen.
ui::RigheScheda RigheArticolo(const TfrmMagazzino& f) {
  // QLineEdit and QLabel share no base class that has text(), hence one reader for each kind of
  // control.
  auto t = [](const QLineEdit* e) { return core::Trim(e->text()); };
  auto l = [](const QLabel* e) { return core::Trim(e->text()); };
  // Values are taken as displayed: Valore and Prezzo con IVA are not worked out again here. An
  // empty control still gets its row. The labels memConsumo to memOnde supply Altezza, Larghezza,
  // Lunghezza and Scadenza, so go by this pairing, not by their names.
  return {
      {QStringLiteral("Codice articolo:"), t(f.txtCodice)},
      {QStringLiteral("Tipologia:"), t(f.txtTipologia)},
      {QStringLiteral("Marca:"), t(f.txtMarca)},
      {QStringLiteral("Modello:"), t(f.txtModello)},
      {QStringLiteral("Descrizione:"), t(f.txtDescrizione)},
      {QStringLiteral("Accessori:"), t(f.txtAccessori)},
      {QStringLiteral("Fornitore:"), t(f.txtFornitore)},
      {QStringLiteral("Recapito preferenziale:"), t(f.txtRecapiti)},
      {QStringLiteral("Data acquisto:"), t(f.txtData)},
      {QStringLiteral("Documento acquisto:"), t(f.txtDocumento)},
      {QStringLiteral("Modalità ordine merce:"), t(f.txtOrdine)},
      {QStringLiteral("Giacenza:"), t(f.txtGiacenza)},
      {QStringLiteral("Costo:"), t(f.txtCosto)},
      {QStringLiteral("Valore (costo x giacenza):"), t(f.txtValore)},
      {QStringLiteral("Preavviso sottoscorta:"), t(f.txtSottoscorta) + QStringLiteral(" pezzi rimasti")},
      {QStringLiteral("Prezzo:"), t(f.txtPrezzo)},
      {QStringLiteral("Aliquota IVA:"), t(f.txtPercIva)},
      {QStringLiteral("Prezzo con IVA:"), t(f.txtPrezzo_con_Iva)},
      {QStringLiteral("Collocazione in magazzino:"), t(f.txtCollocazione)},
      {QStringLiteral("Altezza:"), l(f.memConsumo)},
      {QStringLiteral("Larghezza:"), l(f.memAderenza)},
      {QStringLiteral("Lunghezza:"), l(f.memRumore)},
      {QStringLiteral("Scadenza:"), l(f.memOnde)},
      {QStringLiteral("Note:"), t(f.txtNote)},
  };
}

}  // namespace

void StampaSchedaArticolo(TfrmMagazzino& card) { ui::StampaScheda(&card, kTitolo, RigheArticolo(card)); }

void PdfSchedaArticolo(TfrmMagazzino& card) {
  ui::PdfScheda(&card, kTitolo, RigheArticolo(card), QStringLiteral("Articolo.pdf"));
}

}  // namespace articles
