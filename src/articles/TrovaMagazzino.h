#pragma once
// The article search, opened by the article card's cmdTrova with "magazzino"
// in lblMemory; a double-click loads the article into that card.
#include "core/SchedaArticolo.h"
#include "ui/Ricerca.h"

class TfrmMagazzino;

class TfrmTrovaMagazzino : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  // scheda: the opener, also the owner; the start-up instance has none and
  // loads nothing.
  explicit TfrmTrovaMagazzino(TfrmMagazzino* scheda = nullptr);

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

namespace articles {

// Copies an article into the card's controls and sets its lblPosizione;
// nothing when the card is gone.
void CaricaArticolo(TfrmMagazzino* card, const core::RecordGrezzo& r, qint64 numero);

}  // namespace articles
