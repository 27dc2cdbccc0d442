#pragma once
// The client search, also the client picker of the goods-out, DDT and invoice
// editors: the caller writes its key into lblMemory.
#include "ui/Destinazioni.h"
#include "ui/Ricerca.h"

class TfrmTrovaClienti : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  // owner: the screen that opened the search, which the pick fills; the
  // start-up instance has none and fills nothing.
  explicit TfrmTrovaClienti(QWidget* owner = nullptr);

  // The screens that take a picked client into their own fields (the
  // goods-out, DDT and invoice editors), by the key they give the search.
  static ui::Scrittori<const core::RecordGrezzo&>& destinazioni();

  ui::Edit* txtCognome;
  ui::Edit* txtDitta;
  ui::Edit* txtPartitaIva;
  ui::Edit* txtCodFisc;
  ui::Edit* txtComuneRes;
  ui::Edit* txtTelCel;
  ui::Edit* txtConducente;
  ui::Edit* txtCodiceDest;
  ui::Edit* txtQuestioni;
  ui::Edit* txtNote;
};

extern TfrmTrovaClienti* frmTrovaClienti;

namespace registries {

// The client line: name, phone, codice fiscale and town columns, then the
// trimmed text of the last field (Note in the search, Questioni in the call-back list).
void RigaCliente(const core::RecordGrezzo& r, QByteArray& riga, int ultimo);
// Ditta, Cognome and Nome trimmed, joined by blanks, trimmed again.
QString NomeCliente(const core::RecordGrezzo& r);
// Loads the record into apritore when the key is "clienti" and it is the
// client card, or hands it to the writer apritore registered for the
// key; false when there is none.
bool CaricaCliente(QWidget* apritore, const QString& chiave, const core::RecordGrezzo& r, qint64 numero);

}  // namespace registries
