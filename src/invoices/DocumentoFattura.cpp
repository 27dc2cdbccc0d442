#include "invoices/DocumentoFattura.h"

#include "documents/StampaDocumento.h"
#include "invoices/Fatture.h"

const ui::ModelloDocumento& ModelloFattura() { return ModelloVendita(QStringLiteral("Fattura")); }

ui::Report RiempiFattura(const QImage& logo) {
  // The number prints as shown, with its year suffix if it has one.
  using F = TfrmFatture;
  return RiempiDocumento<F>(ModelloFattura(), logo, frmFatture, "Fattura Proforma n. ",
                            {{"txtVeicolo", "Destinazione merce:  ", &F::memVeicolo},
                             {"txtMarca", "Vettore:  ", &F::memMarca},
                             {"txtColore", "Aspetto esteriore dei beni:  ", &F::memColore},
                             {"txtImmatricolazione", "Porto:  ", &F::memImmatricolazione},
                             {"txtAlimentazione", "Causale del trasporto:  ", &F::memAlimentazione},
                             {"txtTarga", "Numero colli:  ", &F::memTarga}});
}

core::InfoPdf InfoPdfFattura() { return InfoPdfDocumento(QStringLiteral("Fattura")); }
