#include "ddt/ElencoDDT.h"

#include "core/SchedaDDT.h"
#include "core/Testo.h"
#include "ddt/DDT.h"
#include "ui/ElencoArchivio.h"

using D = core::TSchedaDDT;

void RigaDocumento(const core::RecordGrezzo& r, const char* prefisso, const CampiRigaDocumento& c, QByteArray& s) {
  ui::Accoda(s, prefisso);
  // Number and date joined, then padded or cut as a whole, not trimmed again.
  const qsizetype inizio = s.size();
  ui::Accoda(s, r.testo1252(c.numero));
  ui::Accoda(s, " del ");
  ui::Accoda(s, r.testo1252(c.data));
  const qsizetype lungo = s.size() - inizio;
  if (lungo > 25) s.truncate(inizio + 25);
  else ui::AccodaColonna(s, {}, int(25 - lungo));
  ui::Accoda(s, "  ");
  ui::AccodaColonna(s, r.testo1252(c.cliente), 35);
  ui::Accoda(s, "  P.I. ");
  ui::AccodaColonna(s, r.testo1252(c.iva), 11);
  ui::Accoda(s, "  Rif. ");
  ui::AccodaColonna(s, r.testo1252(c.riferimenti), 35);
  ui::Accoda(s, "  Tot. \x80 ");  // "€" in Windows-1252
  ui::Accoda(s, r.testo1252(c.totale));
}

void RigaDDT(const core::RecordGrezzo& r, QByteArray& s) {
  static constexpr CampiRigaDocumento kCampi{D::NumDDT, D::Data, D::Cliente, D::IvaCliente, D::Riferimenti, D::TotDDT};
  RigaDocumento(r, "DDT n. ", kCampi, s);
}

std::span<const core::CriterioCampo> CriteriDDT() {
  static const auto criteri = CriteriDocumento<D>("Documento di Trasporto n.", D::NumDDT);
  return criteri;
}

QString FileDDT() { return frmDDT ? core::Trim(frmDDT->lblFile->text()) : QString(); }

void CaricaDDT(const core::RecordGrezzo& r, qint64 numero) {
  if (frmDDT) frmDDT->editore().mostra(r, numero);
}

bool NonConsegnato(const core::RecordGrezzo& r) { return r.testo1252(D::Consegnato) == QByteArrayView("No"); }
