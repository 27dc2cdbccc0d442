#include "core/Immagine.h"

#include <QImageReader>

namespace core {

QImage LeggiImmagine(QIODevice* dispositivo, const QByteArray& formato, int latoMassimo) {
  QImageReader r(dispositivo, formato);
  auto entra = [latoMassimo](QSize s) { return s.width() <= latoMassimo && s.height() <= latoMassimo; };
  // A format that declares no size is checked once decoded.
  const QSize dichiarata = r.size();
  if (dichiarata.isValid() && !entra(dichiarata)) return QImage();
  QImage i;
  if (!r.read(&i) || i.isNull() || !entra(i.size())) return QImage();
  return i;
}

}  // namespace core
