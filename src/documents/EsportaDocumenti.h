#pragma once
// What the export of a year of DDTs and of invoices share: the 25 columns and
// the help.
#include <array>
#include <vector>

#include "ui/Esportazione.h"

namespace documents {

// The export help of a year of documents: which documents go ("tutti i ...
// emessi") and the format the second paragraph names.
QString TestoGuidaDocumentiEsportati(const QString& quali, const QString& formato);

// The 25 exported columns of a DDT or an invoice year: the fields in column
// order and the three titles that differ (number, total, flag).
std::vector<ui::ColonnaEsportazione> ColonneDocumentoEsportato(const std::array<int, 25>& campi, const QString& numero,
                                                              const QString& totale, const QString& flag);
// The same over the record layout R, whose number, total and flag fields are
// named its own way.
template <class R>
std::vector<ui::ColonnaEsportazione> ColonneDocumentoEsportato(int numero, int totale, int flag, const QString& titoloNumero,
                                                              const QString& titoloTotale, const QString& titoloFlag) {
  return ColonneDocumentoEsportato({numero, R::Data, R::Ditta, R::CittaDitta, R::IvaDitta, R::CodFiscDitta, R::Cliente,
                                    R::ViaCliente, R::CapCliente, R::CittaCliente, R::ProvCliente, R::IvaCliente,
                                    R::CodFiscCliente, R::Riferimenti, R::Pagamento, R::Banca, R::Iban, R::TotImponibile,
                                    R::PercIva, R::TotImposta, R::TotIva, R::TotEsente, totale, R::Note, flag},
                                   titoloNumero, titoloTotale, titoloFlag);
}

}  // namespace documents
