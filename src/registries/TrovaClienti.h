#pragma once
// The client search, also the client picker of the goods-out, DDT and invoice
// editors: the caller writes its key into lblMemory.
#include "ui/Ricerca.h"

class TfrmTrovaClienti : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  explicit TfrmTrovaClienti(QWidget* owner = nullptr);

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

// The client line: name, phone, codice fiscale and town columns, then the
// trimmed text of the last field (Note in the search, Questioni in the call-back list).
void RigaCliente(const ui::RecordGrezzo& r, QByteArray& riga, int ultimo);
// Ditta, Cognome and Nome trimmed, joined by blanks, trimmed again.
QString NomeCliente(const ui::RecordGrezzo& r);
// Writes the record into the start-up instance that the key names; false for
// a key the client search does not know.
bool CaricaCliente(const QString& chiave, const ui::RecordGrezzo& r, qint64 numero);
