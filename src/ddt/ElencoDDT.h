#pragma once
// What the DDT search, the undelivered list and the invoice's DDT import share:
// the list line of a stored DDT, the ten search criteria and the load into the
// start-up editor. The loaders find a record again by rebuilding this line, so
// every screen builds it here.
#include <QByteArray>
#include <QString>
#include <span>

#include "core/RecordGrezzo.h"

// The list line of a stored DDT or invoice: the prefix, number " del " date in
// 25 characters, client, VAT number, references and the total.
struct CampiRigaDocumento {
  int numero, data, cliente, iva, riferimenti, totale;
};
void RigaDocumento(const core::RecordGrezzo& r, const char* prefisso, const CampiRigaDocumento& campi, QByteArray& riga);
// The DDT list line, as Windows-1252 bytes appended to riga.
void RigaDDT(const core::RecordGrezzo& r, QByteArray& riga);
// The ten search criteria in screen order.
std::span<const core::CriterioCampo> CriteriDDT();
// The path of the year file open in the start-up editor (its lblFile, trimmed).
QString FileDDT();
// Puts the record into the start-up editor through its own loading, with its
// 1-based number in lblPosizione; nothing is recalculated.
void CaricaDDT(const core::RecordGrezzo& r, qint64 numero);
// Whether a stored DDT is undelivered: its flag is exactly "No".
bool NonConsegnato(const core::RecordGrezzo& r);
