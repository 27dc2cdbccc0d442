/*
 * Builds in s one line of text for a document record, in Windows-1252 with fixed column widths so
 * that successive lines align; only the prefix and the closing total keep their own length.
 */
#include "documents/RigaDocumento.h"

#include "core/RecordGrezzo.h"
#include "core/Win1252.h"

namespace documents {

void RigaDocumento(const core::RecordGrezzo& r, const char* prefisso, const CampiRigaDocumento& c, QByteArray& s) {
  core::ScritturaRiga w(s);
  core::Accoda(w, prefisso);
  // Number and date joined, then padded or cut as a whole, not trimmed again.
  const qsizetype inizio = w.dimensione();
  core::Accoda(w, r.testo1252(c.numero));
  core::Accoda(w, " del ");
  core::Accoda(w, r.testo1252(c.data));
  const qsizetype lungo = w.dimensione() - inizio;
  // A 2-character number and a 10-character date make 2 + 5 + 10 = 17, so 8 columns of padding
  // follow; 30 would be cut to 25.
  if (lungo > 25) w.tronca(inizio + 25);
  else core::AccodaColonna(w, {}, int(25 - lungo));
  core::Accoda(w, "  ");
  core::AccodaColonna(w, r.testo1252(c.cliente), 35);
  core::Accoda(w, "  P.I. ");
  core::AccodaColonna(w, r.testo1252(c.iva), 11);
  core::Accoda(w, "  Rif. ");
  core::AccodaColonna(w, r.testo1252(c.riferimenti), 35);
  static constexpr core::Letterale1252 kTotale("  Tot. € ");
  core::Accoda(w, kTotale);
  core::Accoda(w, r.testo1252(c.totale));
}

}  // namespace documents
