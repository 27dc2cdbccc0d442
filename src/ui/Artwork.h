#pragma once
// The program's own pictures, painted at run time: flat tiles in one style with
// a white glyph, so no image file has to travel with the program.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ui {

struct Artwork {
  // A command picture (nuovo, salva, duplica, file, trova, esporta, stampa,
  // anteprima, pdf, guida, esci, web, calcola, primo, indietro, avanti, ultimo,
  // sottoscorta, ...), a launcher area (clienti, fornitori, magazzino, inventario,
  // carichi, scarichi, ddt, proforma) or logo, info, warning, email. An unknown
  // key gives a grey tile with its first letter.
  static QPixmap immagine(const QString& chiave, QSize dimensione = QSize(32, 32));
  // The keys with a glyph of their own.
  static QStringList chiavi();
};

}  // namespace ui
