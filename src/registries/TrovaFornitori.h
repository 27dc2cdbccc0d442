#pragma once
// The supplier search, also the supplier picker of the article card.
#include "ui/Destinazioni.h"
#include "ui/Ricerca.h"

class TfrmTrovaFornitori : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  // owner: the screen that opened the search, which the pick fills; the
  // start-up instance has none and fills nothing.
  explicit TfrmTrovaFornitori(QWidget* owner = nullptr);

  // The screens that take a picked supplier into their own fields (the
  // article card), by the key they give the search.
  static ui::Scrittori<const core::RecordGrezzo&>& destinazioni();

  ui::Edit* txtDitta;
  ui::Edit* txtTitolare;
  ui::Edit* txtPartitaIva;
  ui::Edit* txtCodFisc;
  ui::Edit* txtIndirizzoRes;
  ui::Edit* txtComuneRes;
  ui::Edit* txtArticoli;
  ui::Edit* txtOfferte;
  ui::Edit* txtQuestioni;
  ui::Edit* txtNote;
};

extern TfrmTrovaFornitori* frmTrovaFornitori;

namespace registries {

// The supplier line: firm, owner and phone columns, then the trimmed text of
// the last field (Note in the search, Questioni in the call-back list).
void RigaFornitore(const core::RecordGrezzo& r, QByteArray& riga, int ultimo);
// Loads the record into apritore when the key is "fornitori" and it is the
// supplier card, or hands it to the writer apritore registered for the
// key; false when there is none.
bool CaricaFornitore(QWidget* apritore, const QString& chiave, const core::RecordGrezzo& r, qint64 numero);

}  // namespace registries
