#pragma once
// What the DDT search, the undelivered list and the invoice's DDT import share:
// the list line of a stored DDT, the ten search criteria and the load into the
// editor that opened the screen.
#include <QByteArray>
#include <QString>
#include <span>

#include "core/RecordGrezzo.h"

class TfrmDDT;

namespace ddt {

// The DDT list line, as Windows-1252 bytes appended to riga.
void RigaDDT(const core::RecordGrezzo& r, QByteArray& riga);
// The DDT's ten search criteria.
std::span<const core::CriterioCampo> CriteriDDT();
// The path of the year file open in the editor (its lblFile, trimmed); empty
// when it is gone.
QString FileDDT(const TfrmDDT* editore);
// Puts the record into the editor through its own loading, with its 1-based
// number in lblPosizione; nothing is recalculated, nothing when it is gone.
void CaricaDDT(TfrmDDT* editore, const core::RecordGrezzo& r, qint64 numero);
// Whether a stored DDT is undelivered: its flag is exactly "No".
bool NonConsegnato(const core::RecordGrezzo& r);

}  // namespace ddt
