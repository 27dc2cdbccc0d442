#include "ddt/DocumentoDDT.h"

#include "ddt/DDT.h"
#include "documents/StampaDocumento.h"

const ui::ModelloDocumento& ModelloDDT() { return ModelloVendita(QStringLiteral("DDT")); }

ui::Report RiempiDDT(const QImage& logo) {
  using D = TfrmDDT;
  return RiempiDocumento<D>(ModelloDDT(), logo, frmDDT, "Documento di Trasporto n. ",
                            {{"txtVettore", "Vettore:  ", &D::memVettore},
                             {"txtDestinazione", "Destinazione merce:  ", &D::memDestinazione},
                             {"txtCausale", "Causale del trasporto:  ", &D::memCausale},
                             {"txtAspetto", "Aspetto esteriore dei beni:  ", &D::memAspetto},
                             {"txtOraPartenza", "Inizio trasporto:  ", &D::memOraPartenza},
                             {"txtOraConsegna", "Consegna:  ", &D::memOraConsegna},
                             {"txtPorto", "Porto:  ", &D::memPorto}});
}

core::InfoPdf InfoPdfDDT() { return InfoPdfDocumento(QStringLiteral("DDT")); }
