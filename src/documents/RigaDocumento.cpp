#include "documents/RigaDocumento.h"

#include "core/Win1252.h"
#include "ui/ElencoArchivio.h"

namespace documents {

void RigaDocumento(const core::RecordGrezzo& r, const char* prefisso, const CampiRigaDocumento& c, QByteArray& s) {
  ui::ScritturaRiga w(s);
  ui::Accoda(w, prefisso);
  // Number and date joined, then padded or cut as a whole, not trimmed again.
  const qsizetype inizio = w.dimensione();
  ui::Accoda(w, r.testo1252(c.numero));
  ui::Accoda(w, " del ");
  ui::Accoda(w, r.testo1252(c.data));
  const qsizetype lungo = w.dimensione() - inizio;
  if (lungo > 25) w.tronca(inizio + 25);
  else ui::AccodaColonna(w, {}, int(25 - lungo));
  ui::Accoda(w, "  ");
  ui::AccodaColonna(w, r.testo1252(c.cliente), 35);
  ui::Accoda(w, "  P.I. ");
  ui::AccodaColonna(w, r.testo1252(c.iva), 11);
  ui::Accoda(w, "  Rif. ");
  ui::AccodaColonna(w, r.testo1252(c.riferimenti), 35);
  static constexpr core::Letterale1252 kTotale("  Tot. € ");
  ui::Accoda(w, kTotale);
  ui::Accoda(w, r.testo1252(c.totale));
}

}  // namespace documents
