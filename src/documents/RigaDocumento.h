#pragma once
// The list line and the search criteria of a stored DDT or invoice. The
// loaders find a record again by rebuilding its line, so every screen that
// lists documents builds it here.
#include <QByteArray>
#include <array>

#include "core/RecordGrezzo.h"

namespace documents {

// The list line of a stored DDT or invoice: the prefix, number " del " date in
// 25 characters, client, VAT number, references and the total.
struct CampiRigaDocumento {
  int numero, data, cliente, iva, riferimenti, totale;
};
void RigaDocumento(const core::RecordGrezzo& r, const char* prefisso, const CampiRigaDocumento& campi,
                   QByteArray& riga);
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

}  // namespace documents
