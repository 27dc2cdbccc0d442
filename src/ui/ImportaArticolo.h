#pragma once
// The article pickers of the goods-in and goods-out cards and of the DDT and
// invoice rows: the article search, then a click shows an article and one of
// two imports writes it into the caller, with or without moving its stock.
// A member gives only its key table, its quantity caption and rules and,
// where it has one, its stock check.
#include <functional>

#include "core/Archivio.h"
#include "ui/Ricerca.h"

namespace ui {

struct DescrizioneImportaArticolo {
  QString titQuant;  // caption of the quantity
  int segno = 1;     // +1 adds the quantity to the stock, -1 subtracts it
  // Writes the article and the quantity into the caller that the key names;
  // false for a key it does not know (nothing is written then).
  std::function<bool(const QString& chiave, const core::Scheda& articolo, const QString& quantita)> scrivi;
  // Runs before the stock update with the stored stock and the quantity;
  // false stops the update after the member's own message. None: no check.
  std::function<bool(double giacenza, double quantita)> controlla;
  int decimaliQuantita = 4;   // leaving the quantity rounds it to these decimals
  int lunghezzaQuantita = 6;  // typing limit of the quantity
};

class SchermoImportaArticolo : public SchermoRicerca {
  Q_OBJECT
 public:
  SchermoImportaArticolo(QWidget* owner, DescrizioneImportaArticolo d);

  Edit* txtCodice;
  Edit* txtTipologia;
  Edit* txtMarca;
  Edit* txtModello;
  Edit* txtDescrizione;
  Edit* txtAccessori;
  Edit* txtFornitore;
  Edit* txtDocumento;
  Edit* txtCollocazione;
  Edit* txtNote;

  QLabel* titCodice;
  QLabel* lblCodice;
  QLabel* titDesc;
  QLabel* lblDescrizione;
  QLabel* titGiacenza;
  QLabel* lblGiacenza;
  QLabel* lblCosto;     // hidden
  QLabel* lblValore;    // hidden
  QLabel* lblPosizione; // hidden: the clicked article's record number
  QLabel* titQuant;
  Edit* txtQuant;
  QFrame* effQuant;
  QPushButton* btnAggiorna;
  QPushButton* btnNonAggiornare;
  QPushButton* btnValore;  // hidden

  void lstRecordsClick();
  void btnValoreClick();
  void btnAggiornaClick();
  void btnNonAggiornareClick();
  void txtQuantExit();

 private:
  // The article of the selected line: its record and 1-based number (0: none).
  qint64 articoloSelezionato(core::Scheda& articolo) const;
  void importa(bool aggiorna);

  DescrizioneImportaArticolo di_;
};

// The picker's article line.
void RigaImportaArticolo(const core::RecordGrezzo& r, QByteArray& riga);

inline const QString kNessunArticolo =
    QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
inline const QString kGiacenzaTroppoLunga = QStringLiteral(
    "Attenzione: la nuova giacenza o il nuovo valore dell'articolo supera i 15 caratteri che l'archivio può "
    "contenere.\r\n\r\nIndicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza "
    "aggiornare la giacenza.");

}  // namespace ui
