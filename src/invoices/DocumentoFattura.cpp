#include "invoices/DocumentoFattura.h"

#include "documents/StampaDocumento.h"

// Outside any namespace, as the resource's registration asks.
static void RegistraModello() { Q_INIT_RESOURCE(ModelloFattura); }

namespace invoices {

const ui::ModelloDocumento& ModelloFattura() {
  static const ui::ModelloDocumento m = documents::ModelloVendita(QStringLiteral("Fattura"), RegistraModello);
  return m;
}

// The number prints as shown, with its year suffix if it has one.
ui::Report RiempiFattura(const documents::FormDocumento* editore, const QImage& logo) {
  return documents::RiempiDocumento(ModelloFattura(), logo, editore, "Fattura Proforma n. ");
}

core::InfoPdf InfoPdfFattura() { return documents::InfoPdfDocumento(QStringLiteral("Fattura")); }

}  // namespace invoices
