#include "ddt/DocumentoDDT.h"

#include "ddt/DDT.h"
#include "documents/StampaDocumento.h"

// Outside any namespace, as the resource's registration asks.
static void RegistraModello() { Q_INIT_RESOURCE(ModelloDDT); }

const ui::ModelloDocumento& ModelloDDT() {
  static const ui::ModelloDocumento m = documenti::ModelloVendita(QStringLiteral("DDT"), RegistraModello);
  return m;
}

ui::Report RiempiDDT(const QImage& logo) {
  using D = TfrmDDT;
  return documenti::RiempiDocumento<D>(ModelloDDT(), logo, frmDDT, "Documento di Trasporto n. ",
                                       {{"txtVettore", "Vettore:  ", &D::memVettore},
                                        {"txtDestinazione", "Destinazione merce:  ", &D::memDestinazione},
                                        {"txtCausale", "Causale del trasporto:  ", &D::memCausale},
                                        {"txtAspetto", "Aspetto esteriore dei beni:  ", &D::memAspetto},
                                        {"txtOraPartenza", "Inizio trasporto:  ", &D::memOraPartenza},
                                        {"txtOraConsegna", "Consegna:  ", &D::memOraConsegna},
                                        {"txtPorto", "Porto:  ", &D::memPorto}});
}

core::InfoPdf InfoPdfDDT() { return documenti::InfoPdfDocumento(QStringLiteral("DDT")); }
