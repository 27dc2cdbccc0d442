/*
 * Binds the shared sales-document code to the DDT. The template is built on the first call of
 * ModelloDDT and kept, so each later fill starts from the same one.
 */
#include "ddt/DocumentoDDT.h"

#include "documents/StampaDocumento.h"

// Outside any namespace, as the resource's registration asks.
static void RegistraModello() { Q_INIT_RESOURCE(ModelloDDT); }

namespace ddt {

const ui::ModelloDocumento& ModelloDDT() {
  static const ui::ModelloDocumento m = documents::ModelloVendita(QStringLiteral("DDT"), RegistraModello);
  return m;
}

ui::Report RiempiDDT(const documents::FormDocumento* editore, const QImage& logo) {
  return documents::RiempiDocumento(ModelloDDT(), logo, editore, "Documento di Trasporto n. ");
}

core::InfoPdf InfoPdfDDT() { return documents::InfoPdfDocumento(QStringLiteral("DDT")); }

}  // namespace ddt
