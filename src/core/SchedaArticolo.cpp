#include "core/SchedaArticolo.h"

#include <cmath>

#include "core/Errori.h"
#include "core/Testo.h"

namespace core {

const Tracciato& TSchedaArticolo::tracciato() {
  static const Tracciato t{
      {"Codice", 30},        {"Tipologia", 250},   {"Marca", 250},          {"Modello", 250},
      {"Accessori", 250},    {"Descrizione", 250}, {"Fornitore", 250},      {"Recapiti", 50},
      {"Data", 50},          {"Costo", 15},        {"Valore", 15},          {"Documento", 250},
      {"Ordine", 250},       {"Prezzo", 15},       {"PercIva", 2},          {"Prezzo_con_Iva", 15},
      {"Collocazione", 250}, {"Giacenza", 15},     {"Sottoscorta", 15},     {"Altezza", 30},
      {"Larghezza", 30},     {"Lunghezza", 30},    {"Scadenza", 30},        {"Note", 250},
      {"File01", 250},       {"File02", 250},      {"File03", 250},         {"Desc01", 250},
      {"Desc02", 250},       {"Desc03", 250},      {"Cartella", 250},       {"CartellaDesc", 250},
  };
  return t;
}

void RiscriviGiacenza(const QString& path, qint64 numero, double delta) {
  const Tracciato& t = TSchedaArticolo::tracciato();
  Archivio a(path, TSchedaArticolo::Dimensione);
  if (numero < 1 || numero > a.conta()) throw ErroreArchivio("articolo inesistente");
  Scheda s = a.leggi(numero - 1, t);

  double giacenza, costo;
  if (!TestoInNumero(s.leggi(TSchedaArticolo::Giacenza), giacenza))
    throw ErroreConversione("giacenza non numerica");
  if (!TestoInNumero(s.leggi(TSchedaArticolo::Costo), costo)) throw ErroreConversione("costo non numerico");

  const double nuova = giacenza + delta;
  if (!std::isfinite(nuova) || !std::isfinite(costo * nuova)) throw ErroreConversione("numero fuori misura");
  const QString testoGiacenza = NumeroInTesto(nuova);
  const QString testoValore = NormalizzaImporto(costo * nuova, 2);
  // A number cut to its field would store a different value: refuse it instead.
  if (testoGiacenza.size() > t.capacita(TSchedaArticolo::Giacenza) ||
      testoValore.size() > t.capacita(TSchedaArticolo::Valore))
    throw ErroreConversione("numero troppo lungo per il campo");
  s.scrivi(TSchedaArticolo::Giacenza, testoGiacenza);
  s.scrivi(TSchedaArticolo::Valore, testoValore);
  a.scrivi(numero - 1, s);
}

}  // namespace core
