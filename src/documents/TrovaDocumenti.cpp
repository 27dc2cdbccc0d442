/*
 * Gives a name to each criteria edit that the base search screen has created.
 */
#include "documents/TrovaDocumenti.h"

namespace documents {

TrovaDocumenti::TrovaDocumenti(QWidget* owner, ui::DescrizioneRicerca d) : ui::SchermoRicerca(owner, std::move(d)) {
  // Same order as CriteriDocumento: index 3, "Via e numero civico:", goes to txtViaCliente.
  ui::Edit** campi[] = {&txtNumFatt,   &txtData,       &txtCliente,        &txtViaCliente,  &txtCittaCliente,
                        &txtPagamento, &txtIvaCliente, &txtCodFiscCliente, &txtRiferimenti, &txtNote};
  for (size_t i = 0; i < criteri.size(); ++i) *campi[i] = criteri[i];
}

}  // namespace documents
