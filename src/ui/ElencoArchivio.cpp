#include "ui/ElencoArchivio.h"

#include <QFile>
#include <algorithm>

#include "core/Errori.h"
#include "core/Testo.h"
#include "core/Win1252.h"

namespace ui {

namespace {
// Length and start of field i, the length clamped to the capacity.
inline QByteArrayView Grezzo(const core::Tracciato& t, const char* dati, int i) {
  const int off = t.offset(i);
  int len = static_cast<unsigned char>(dati[off]);
  len = std::min(len, t.capacita(i));
  return QByteArrayView(dati + off + 1, len);
}
}  // namespace

QString RecordGrezzo::campo(int i) const {
  const QByteArrayView v = Grezzo(*t_, dati_, i);
  return core::FromWin1252(v.data(), int(v.size()));
}

QByteArrayView RecordGrezzo::testo1252(int i) const {
  QByteArrayView v = Grezzo(*t_, dati_, i);
  qsizetype a = 0, b = v.size();
  while (a < b && static_cast<unsigned char>(v[a]) <= 32) ++a;
  while (b > a && static_cast<unsigned char>(v[b - 1]) <= 32) --b;
  return v.sliced(a, b - a);
}

QString RecordGrezzo::testo(int i) const {
  const QByteArrayView v = testo1252(i);
  return core::FromWin1252(v.data(), int(v.size()));
}

int RecordGrezzo::flag(int i) const {
  const QByteArrayView v = Grezzo(*t_, dati_, i);
  if (v == QByteArrayView("S\xEC", 2)) return 1;
  if (v == QByteArrayView("No", 2)) return 0;
  return -1;
}

void ScorriArchivio(const QString& path, const core::Tracciato& t,
                    const std::function<void(const RecordGrezzo&, qint64)>& fn) {
  const qint64 dim = t.dimensione();
  qint64 conta = 0;
  {
    core::Archivio a(path, int(dim));  // creates a missing file, like every other opening
    conta = a.conta();
  }
  if (conta == 0) return;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw core::ErroreArchivio("lettura non riuscita: " + path.toStdString());
  // Blocks of whole records, a few megabytes each.
  const qint64 perBlocco = std::max<qint64>(1, (4 << 20) / dim);
  QByteArray buf(perBlocco * dim, Qt::Uninitialized);
  qint64 numero = 0;
  while (numero < conta) {
    const qint64 k = std::min(perBlocco, conta - numero);
    qint64 letti = 0;
    while (letti < k * dim) {
      const qint64 r = f.read(buf.data() + letti, k * dim - letti);
      if (r <= 0) throw core::ErroreArchivio("lettura non riuscita: " + path.toStdString());
      letti += r;
    }
    for (qint64 i = 0; i < k; ++i) fn(RecordGrezzo(t, buf.constData() + i * dim), ++numero);
  }
}

void Accoda(QString& riga, QByteArrayView testo) {
  const qsizetype k = riga.size();
  riga.resize(k + testo.size());
  QChar* d = riga.data() + k;
  for (qsizetype i = 0; i < testo.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(testo[i]);
    if (b >= 0x80 && b <= 0x9F) {
      const char c = char(b);
      d[i] = core::FromWin1252(&c, 1).at(0);
    } else {
      d[i] = QChar(char16_t(b));
    }
  }
}

void AccodaColonna(QString& riga, QByteArrayView testo, int n) {
  if (n <= 0) return;
  if (testo.size() >= n) {
    Accoda(riga, testo.first(n));
    return;
  }
  Accoda(riga, testo);
  riga.resize(riga.size() + n - testo.size(), QLatin1Char(' '));
}

void AccodaColonnaDoppia(QString& riga, QByteArrayView primo, QByteArrayView secondo, int n) {
  if (n <= 0) return;
  if (primo.size() >= n) {
    Accoda(riga, primo.first(n));
    return;
  }
  Accoda(riga, primo);
  riga.append(QLatin1Char(' '));
  AccodaColonna(riga, secondo, n - int(primo.size()) - 1);
}

QString ColonnaDoppia(const QString& primo, const QString& secondo, int n) {
  QString s = core::Trim(primo) + QLatin1Char(' ') + core::Trim(secondo);
  if (s.size() >= n) return s.left(n);
  return s + QString(n - s.size(), QLatin1Char(' '));
}

QString MinuscoleAZ(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(char16_t(c.unicode() + 32));
  return out;
}

}  // namespace ui
