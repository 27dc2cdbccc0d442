#pragma once
// What tells goods-in from goods-out: every screen of the movements is one
// design given one of these two sides.
#include <QString>

namespace core {
class RecordGrezzo;
}

namespace movements {

class EditoreMovimenti;

struct LatoMovimento {
  bool carico;
  QString estensione;         // ".odc", ".ods"
  QString parola;             // "carico", "scarico": the captions built on it
  QString chiave;             // "carichi": editor key of searches, pickers, attachments
  QString chiaveRiepilogo;    // "riepcarichi": the year menu's route to the summary menu
  // The start-up instances the year menu opens, found by class name.
  QString classeEditore;
  QString classeMenuRiepilogo;
  // Captions of the fields that differ (editor, search, print, export).
  QString fornitore;          // "Fornitore:" / "Cliente:"
  QString recapiti;           // "Recapito preferenziale:" / "Telefono preferenziale:"
  QString data;               // "Data carico:" / "Data scarico:"
  QString costoUni;           // editor caption
  QString quant;              // "Quantità caricata:" / "Quantità scaricata:"
  QString costoTot;           // editor caption
  QString costoUniStampa;     // "Costo unitario:" / "Prezzo unitario:"
  QString costoTotStampa;     // "Costo totale:" / "Prezzo totale:"
  QString costoUniRicerca;    // "Costo unitario: €" / "Prezzo unitario: €"
  // Save warnings and texts of the total.
  QString fornitoreMancante, dataMancante;
  QString valoriNonValidi;
  QString suggerimentoCalcola;
  // The article picker.
  QString titQuant;           // "Quantità da caricare:"
  int segno;                  // +1 adds the quantity to the stock, -1 subtracts it
  // Help.
  QString titoloGuida;        // year menu and editor
  QString titoloGuidaRiepilogo;
  QString titoloGuidaEsporta;
};

const LatoMovimento& LatoCarico();
const LatoMovimento& LatoScarico();

// The start-up instance of the side's editor, where the year menu opens its
// year (nullptr when there is none).
EditoreMovimenti* EditoreDi(const LatoMovimento& lato);
// The trimmed lblFile of an editor: the year file every list, search and
// export it opens reads; empty when it is gone.
QString FileEditore(const EditoreMovimenti* editore);

// The movement line of the lists, searches and summaries (143 characters,
// then the total cost trimmed).
void RigaMovimento(const core::RecordGrezzo& r, QByteArray& riga);
// Loads a record into the editor through its command set; nothing when it is gone.
void CaricaMovimento(EditoreMovimenti* editore, const core::RecordGrezzo& r, qint64 numero);

// Help texts, also collected by the manual.
QString TestoGuidaMovimenti(const LatoMovimento& lato);
QString TestoGuidaRiepilogoMovimenti(const LatoMovimento& lato);
QString TestoGuidaEsportaMovimenti(const LatoMovimento& lato);

}  // namespace movements
