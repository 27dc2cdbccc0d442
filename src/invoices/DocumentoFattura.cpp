#include "invoices/DocumentoFattura.h"

#include "documents/StampaDocumento.h"

// Outside any namespace, as the resource's registration asks.
static void RegistraModello() { Q_INIT_RESOURCE(ModelloFattura); }

const ui::ModelloDocumento& ModelloFattura() {
  static const ui::ModelloDocumento m = documenti::ModelloVendita(QStringLiteral("Fattura"), RegistraModello);
  return m;
}

// The number prints as shown, with its year suffix if it has one.
ui::Report RiempiFattura(const documenti::FormDocumento* editore, const QImage& logo) {
  return documenti::RiempiDocumento(ModelloFattura(), logo, editore, "Fattura Proforma n. ");
}

core::InfoPdf InfoPdfFattura() { return documenti::InfoPdfDocumento(QStringLiteral("Fattura")); }
