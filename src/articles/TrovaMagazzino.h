#pragma once
// The article search, opened by the article card's cmdTrova with "magazzino" in lblMemory.
#include "core/SchedaArticolo.h"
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

namespace articles {

// Copies an article into the card's controls and sets its lblPosizione.
void CaricaArticolo(TfrmMagazzino* card, const core::RecordGrezzo& r, qint64 numero);

}  // namespace articles
