#pragma once
// The goods-in and goods-out cards, the records of the yearly ".odc" and
// ".ods" files (2937 bytes), and the movement total.
#include <QString>

#include "core/Archivio.h"

namespace core {

struct TSchedaMovimento {
  enum Campo {
    Fornitore, Recapiti, NumDoc, DataDoc, Data, Codice, Tipologia, Marca, Descrizione,
    CostoUni, Quant, CostoTot, Note, DaSaldare, File01, File02, File03, Desc01, Desc02, Desc03,
    NumeroCampi
  };
  static const Tracciato& tracciato();
  static constexpr int Dimensione = 2937;
};

// The movement total: empty texts take their defaults ("0,00", "0", "0,00"),
// then the unit amount times the quantity, rounded to two decimals with at
// least two shown. errato names the first of the two inputs that is not a
// number (1 the unit amount, 2 the quantity, 0 none); the product is not
// computed then and totale keeps the default-filled text.
struct TotaleMovimento {
  QString costoUni, quant, totale;
  int errato = 0;
};
TotaleMovimento CalcolaTotaleMovimento(const QString& costoUni, const QString& quant, const QString& totale);

}  // namespace core
