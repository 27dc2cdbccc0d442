#include "invoices/DocumentoFattura.h"

#include "documents/StampaDocumento.h"
#include "invoices/Fatture.h"

// Outside any namespace, as the resource's registration asks.
static void RegistraModello() { Q_INIT_RESOURCE(ModelloFattura); }

const ui::ModelloDocumento& ModelloFattura() {
  static const ui::ModelloDocumento m = documenti::ModelloVendita(QStringLiteral("Fattura"), RegistraModello);
  return m;
}

ui::Report RiempiFattura(const QImage& logo) {
  // The number prints as shown, with its year suffix if it has one.
  using F = TfrmFatture;
  return documenti::RiempiDocumento<F>(ModelloFattura(), logo, frmFatture, "Fattura Proforma n. ",
                                       {{"txtVeicolo", "Destinazione merce:  ", &F::memVeicolo},
                                        {"txtMarca", "Vettore:  ", &F::memMarca},
                                        {"txtColore", "Aspetto esteriore dei beni:  ", &F::memColore},
                                        {"txtImmatricolazione", "Porto:  ", &F::memImmatricolazione},
                                        {"txtAlimentazione", "Causale del trasporto:  ", &F::memAlimentazione},
                                        {"txtTarga", "Numero colli:  ", &F::memTarga}});
}

core::InfoPdf InfoPdfFattura() { return documenti::InfoPdfDocumento(QStringLiteral("Fattura")); }
