#include "documents/RigaDocumento.h"

#include "core/Win1252.h"
#include "ui/ElencoArchivio.h"

namespace documenti {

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
  static constexpr core::Letterale1252 kTotale("  Tot. € ");
  ui::Accoda(s, kTotale);
  ui::Accoda(s, r.testo1252(c.totale));
}

}  // namespace documenti
