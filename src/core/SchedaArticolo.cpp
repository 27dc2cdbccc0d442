#include "core/SchedaArticolo.h"

#include <cmath>

#include "core/Errori.h"
#include "core/Testo.h"

namespace core {

namespace {
constexpr VoceTracciato kArticolo[] = {
    {"Codice", 30},        {"Tipologia", 250},   {"Marca", 250},          {"Modello", 250},
    {"Accessori", 250},    {"Descrizione", 250}, {"Fornitore", 250},      {"Recapiti", 50},
    {"Data", 50},          {"Costo", 15},        {"Valore", 15},          {"Documento", 250},
    {"Ordine", 250},       {"Prezzo", 15},       {"PercIva", 2},          {"Prezzo_con_Iva", 15},
    {"Collocazione", 250}, {"Giacenza", 15},     {"Sottoscorta", 15},     {"Altezza", 30},
    {"Larghezza", 30},     {"Lunghezza", 30},    {"Scadenza", 30},        {"Note", 250},
    {"File01", 250},       {"File02", 250},      {"File03", 250},         {"Desc01", 250},
    {"Desc02", 250},       {"Desc03", 250},      {"Cartella", 250},       {"CartellaDesc", 250},
};
static_assert(DimensioneDi(kArticolo) == TSchedaArticolo::Dimensione);
static_assert(NumeroCampiDi(kArticolo) == TSchedaArticolo::NumeroCampi);
}  // namespace

const Tracciato& TSchedaArticolo::tracciato() {
  static const Tracciato t(kArticolo);
  return t;
}

NuovaGiacenza RiscriviGiacenza(const QString& path, qint64 numero, double delta) {
  const Tracciato& t = TSchedaArticolo::tracciato();
  Archivio a(path, TSchedaArticolo::Dimensione);
  // From the read to the write back, so another copy's rewrite of the article is not undone.
  const Archivio::Blocco blocco(a);
  if (numero < 1 || numero > a.conta()) throw ErroreArchivio("articolo inesistente");
  Scheda s = a.leggi(numero - 1, t);

  double giacenza = 0, costo = 0;
  if (!TestoInNumero(s.leggi(TSchedaArticolo::Giacenza), giacenza))
    throw ErroreConversione("giacenza non numerica");
  const QString testoCosto = s.leggi(TSchedaArticolo::Costo);
  // A cost that is not a number values the stock at nothing.
  if (!TestoInNumero(testoCosto, costo)) costo = 0;

  const double nuova = giacenza + delta;
  if (!std::isfinite(nuova)) throw ErroreCapacita("numero fuori misura");
  NuovaGiacenza n{NumeroInTesto(nuova), QString(), testoCosto};
  // The value is of the stock as stored (15 significant digits), as the
  // card's own calculation gives it, not of the unrounded sum.
  double stoccata = 0;
  if (!TestoInNumero(n.giacenza, stoccata) || !std::isfinite(costo * stoccata))
    throw ErroreCapacita("numero fuori misura");
  n.valore = NormalizzaImporto(costo * stoccata, 2);
  // A number cut to its field would store a different value: refuse it instead.
  if (n.giacenza.size() > t.capacita(TSchedaArticolo::Giacenza) ||
      n.valore.size() > t.capacita(TSchedaArticolo::Valore))
    throw ErroreCapacita("numero troppo lungo per il campo");
  s.scrivi(TSchedaArticolo::Giacenza, n.giacenza);
  s.scrivi(TSchedaArticolo::Valore, n.valore);
  a.scrivi(numero - 1, s);
  return n;
}

void RigaArticoloCon(const RecordGrezzo& r, QByteArray& s, QByteArrayView costo, QByteArrayView etichettaUltimo,
                     int ultimo) {
  using A = TSchedaArticolo;
  ScritturaRiga w(s);
  AccodaColonna(w, r.testo1252(A::Codice), 30);
  Accoda(w, "  ");
  AccodaColonnaDoppia(w, r.testo1252(A::Marca), r.testo1252(A::Modello), 40);
  Accoda(w, costo);
  AccodaColonna(w, r.testo1252(A::Costo), 12);
  Accoda(w, "  Giacenza: ");
  AccodaColonna(w, r.testo1252(A::Giacenza), 12);
  Accoda(w, etichettaUltimo);
  Accoda(w, r.testo1252(ultimo));
}

void RigaArticolo(const RecordGrezzo& r, QByteArray& riga) {
  RigaArticoloCon(r, riga, "  Costo: ", "  Note: ", TSchedaArticolo::Note);
}

}  // namespace core
