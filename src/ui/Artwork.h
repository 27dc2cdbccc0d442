#pragma once
// The program's own pictures, painted at run time: flat tiles in one style with
// a white glyph, so no image file has to travel with the program.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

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
  // A picture drawn once per name and size: later calls share the first
  // drawing (screens ask for the same command pictures many times).
  static QPixmap inCache(const QString& nome, QSize dimensione, const std::function<QPixmap()>& disegna);

 private:
  static QPixmap disegna(const QString& chiave, QSize dimensione);
};

}  // namespace ui
