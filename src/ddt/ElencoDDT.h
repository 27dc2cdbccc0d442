#pragma once
// What the DDT search, the undelivered list and the invoice's DDT import share:
// the list line of a stored DDT, the ten search criteria and the load into the
// start-up editor. The loaders find a record again by rebuilding this line, so
// every screen builds it here.
#include <QByteArray>
#include <QString>
#include <array>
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
// The ten search criteria of a DDT or invoice year in screen order, over the
// record layout R; the number's caption and field are the layout's own.
template <class R>
std::array<core::CriterioCampo, 10> CriteriDocumento(const char* numero, int campoNumero) {
  return {{{numero, "NumFatt", campoNumero},
           {"Data emissione (gg/mm/aaaa):", "Data", R::Data},
           {"Cliente:", "Cliente", R::Cliente},
           {"Via e numero civico:", "ViaCliente", R::ViaCliente},
           {"Città:", "CittaCliente", R::CittaCliente},
           {"Pagamento:", "Pagamento", R::Pagamento},
           {"Partita IVA:", "IvaCliente", R::IvaCliente},
           {"Codice fiscale:", "CodFiscCliente", R::CodFiscCliente},
           {"Riferimenti:", "Riferimenti", R::Riferimenti},
           {"Note:", "Note", R::Note}}};
}
// The DDT's ten search criteria.
std::span<const core::CriterioCampo> CriteriDDT();
// The path of the year file open in the start-up editor (its lblFile, trimmed).
QString FileDDT();
// Puts the record into the start-up editor through its own loading, with its
// 1-based number in lblPosizione; nothing is recalculated.
void CaricaDDT(const core::RecordGrezzo& r, qint64 numero);
// Whether a stored DDT is undelivered: its flag is exactly "No".
bool NonConsegnato(const core::RecordGrezzo& r);
