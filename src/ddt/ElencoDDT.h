#pragma once
// What the DDT search, the undelivered list and the invoice's DDT import share:
// the list line of a stored DDT and the ten search criteria.
#include <QByteArray>
#include <QString>
#include <span>

#include "core/RecordGrezzo.h"

namespace ddt {

// The DDT list line, as Windows-1252 bytes appended to riga.
void RigaDDT(const core::RecordGrezzo& r, QByteArray& riga);
// The DDT's ten search criteria.
std::span<const core::CriterioCampo> CriteriDDT();
// Whether a stored DDT is undelivered: its flag is exactly "No".
bool NonConsegnato(const core::RecordGrezzo& r);

}  // namespace ddt
