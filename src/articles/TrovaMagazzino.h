#pragma once
// The article search, opened by the article card's cmdTrova with "magazzino" in lblMemory.
#include "ui/Ricerca.h"

class TfrmTrovaMagazzino : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  explicit TfrmTrovaMagazzino(QWidget* owner = nullptr);

  ui::Edit* txtCodice;
  ui::Edit* txtTipologia;
  ui::Edit* txtMarca;
  ui::Edit* txtModello;
  ui::Edit* txtDescrizione;
  ui::Edit* txtAccessori;
  ui::Edit* txtFornitore;
  ui::Edit* txtDocumento;
  ui::Edit* txtCollocazione;
  ui::Edit* txtNote;
};

extern TfrmTrovaMagazzino* frmTrovaMagazzino;

class TfrmMagazzino;
namespace core { class RecordGrezzo; }
namespace ui { using core::RecordGrezzo; }

// The article line of the search and the low-stock list.
void RigaArticolo(const ui::RecordGrezzo& r, QByteArray& riga);
// The article columns (code, brand and model, cost, stock) with the cost's
// label, then the label and the trimmed text of the last field (the inventory
// ends on the value, the article line on the note). Labels are Windows-1252.
void RigaArticoloCon(const ui::RecordGrezzo& r, QByteArray& riga, QByteArrayView costo, QByteArrayView etichettaUltimo,
                     int ultimo);
// Copies an article into the card's controls and sets its lblPosizione.
void CaricaArticolo(TfrmMagazzino* card, const ui::RecordGrezzo& r, qint64 numero);
