#include "ddt/ElencoDDT.h"

#include "core/SchedaDDT.h"
#include "core/Testo.h"
#include "ddt/DDT.h"
#include "ui/ElencoArchivio.h"

using D = core::TSchedaDDT;

void RigaDDT(const core::RecordGrezzo& r, QByteArray& s) {
  s += "DDT n. ";
  // Number and date joined, then padded or cut as a whole, not trimmed again.
  const qsizetype inizio = s.size();
  s += r.testo1252(D::NumDDT);
  s += " del ";
  s += r.testo1252(D::Data);
  const qsizetype lungo = s.size() - inizio;
  if (lungo > 25) s.truncate(inizio + 25);
  else s.append(25 - lungo, ' ');
  s += "  ";
  ui::AccodaColonna(s, r.testo1252(D::Cliente), 35);
  s += "  P.I. ";
  ui::AccodaColonna(s, r.testo1252(D::IvaCliente), 11);
  s += "  Rif. ";
  ui::AccodaColonna(s, r.testo1252(D::Riferimenti), 35);
  s += "  Tot. \x80 ";  // "€" in Windows-1252
  ui::Accoda(s, r.testo1252(D::TotDDT));
}

std::span<const core::CriterioCampo> CriteriDDT() {
  static const core::CriterioCampo criteri[] = {
      {"Documento di Trasporto n.", "NumFatt", D::NumDDT},
      {"Data emissione (gg/mm/aaaa):", "Data", D::Data},
      {"Cliente:", "Cliente", D::Cliente},
      {"Via e numero civico:", "ViaCliente", D::ViaCliente},
      {"Città:", "CittaCliente", D::CittaCliente},
      {"Pagamento:", "Pagamento", D::Pagamento},
      {"Partita IVA:", "IvaCliente", D::IvaCliente},
      {"Codice fiscale:", "CodFiscCliente", D::CodFiscCliente},
      {"Riferimenti:", "Riferimenti", D::Riferimenti},
      {"Note:", "Note", D::Note},
  };
  return criteri;
}

QString FileDDT() { return frmDDT ? core::Trim(frmDDT->lblFile->text()) : QString(); }

void CaricaDDT(const core::RecordGrezzo& r, qint64 numero) {
  if (frmDDT) frmDDT->editore().mostra(r, numero);
}

bool NonConsegnato(const core::RecordGrezzo& r) { return r.testo1252(D::Consegnato) == QByteArrayView("No"); }
