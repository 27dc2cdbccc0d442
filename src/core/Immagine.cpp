#include "core/Immagine.h"

#include <QImageReader>
#include <QtGlobal>

namespace core {

namespace {

// The decoders' allocation limit is one for the whole process: lowered for
// one read (picture files are read on the screens' thread only), then put back.
class LimiteAllocazione {
 public:
  explicit LimiteAllocazione(int mb) : prima_(QImageReader::allocationLimit()) {
    if (prima_ == 0 || mb < prima_) QImageReader::setAllocationLimit(mb);
  }
  ~LimiteAllocazione() { QImageReader::setAllocationLimit(prima_); }
  LimiteAllocazione(const LimiteAllocazione&) = delete;
  LimiteAllocazione& operator=(const LimiteAllocazione&) = delete;

 private:
  const int prima_;
};

}  // namespace

QImage LeggiImmagine(QIODevice* dispositivo, const QByteArray& formato, int latoMassimo) {
  QImageReader r(dispositivo, formato);
  auto entra = [latoMassimo](qint64 w, qint64 h) { return qAbs(w) <= latoMassimo && qAbs(h) <= latoMassimo; };
  // A bitmap stored top-down declares a negative height, a size Qt calls
  // invalid: each side counts by its absolute value. A format that declares
  // no size is bounded by the allocation limit and checked once decoded.
  const QSize dichiarata = r.size();
  if (dichiarata != QSize() && !entra(dichiarata.width(), dichiarata.height())) return QImage();
  // The most a picture within the limit takes: 4 bytes a pixel, in whole MB.
  const qint64 byte = qint64(latoMassimo) * latoMassimo * 4;
  LimiteAllocazione limite(int(qMax<qint64>(1, (byte + (1 << 20) - 1) >> 20)));
  QImage i;
  if (!r.read(&i) || i.isNull() || !entra(i.width(), i.height())) return QImage();
  return i;
}

}  // namespace core
