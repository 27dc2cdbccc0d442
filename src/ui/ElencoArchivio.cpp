/*
 * Appends text to a list line in columns of exactly n bytes, cut or padded with spaces; n of zero
 * or less adds nothing.
 */
#include "ui/ElencoArchivio.h"

namespace ui {

void AccodaColonna(QByteArray& riga, QByteArrayView testo, int n) {
  if (n <= 0) return;
  if (testo.size() >= n) {
    riga.append(testo.first(n));
    return;
  }
  riga.append(testo);
  riga.append(n - testo.size(), ' ');
}

void AccodaColonnaDoppia(QByteArray& riga, QByteArrayView primo, QByteArrayView secondo, int n) {
  if (n <= 0) return;
  if (primo.size() >= n) {
    riga.append(primo.first(n));
    return;
  }
  riga.append(primo);
  riga.append(' ');
  // With n = 10 and 4 bytes in primo, secondo gets 5.
  AccodaColonna(riga, secondo, n - int(primo.size()) - 1);
}

}  // namespace ui
