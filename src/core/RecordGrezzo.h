#pragma once
// The one decoder of stored records, and the scan of a whole record file for a
// list, a search or an export: the file is read in large blocks and fields are
// decoded in place, only when asked for.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstring>
#include <functional>

#include "core/Archivio.h"
#include "core/Testo.h"

namespace core {

// The stored Windows-1252 bytes of field i of a record, not trimmed; a length
// byte above the capacity reads as the capacity. Inline: a scan calls it for
// every field it shows of every record.
inline QByteArrayView CampoGrezzo(const Tracciato& t, const char* dati, int i) {
  const int off = t.offset(i);
  const int len = std::min(int(static_cast<unsigned char>(dati[off])), t.capacita(i));
  return QByteArrayView(dati + off + 1, len);
}


// One record in place, inside a buffer; valid as long as the buffer.
class RecordGrezzo {
 public:
  RecordGrezzo(const Tracciato& t, const char* dati) : t_(&t), dati_(dati) {}
  // The stored text, not trimmed.
  QString campo(int i) const;
  // The stored text trimmed, as a screen shows it.
  QString testo(int i) const;
  // The stored Windows-1252 bytes, trimmed.
  QByteArrayView testo1252(int i) const { return Rifila(CampoGrezzo(*t_, dati_, i)); }
  // The field as a flag (see LeggiFlag).
  int flag(int i) const;
  // The field as a number (see TestoInNumero); false when it is not one.
  bool numero(int i, double& out) const;
  const char* dati() const { return dati_; }
  const Tracciato& tracciato() const { return *t_; }

 private:
  const Tracciato* t_;
  const char* dati_;
};

// Opens path as a record file (created empty when missing), then calls fn for
// every whole record in file order with its 1-based number. A trailing
// fragment is not a record. Throws ErroreArchivio when the file cannot be
// opened or read; what fn received before the failure stays received.
void ScorriArchivio(const QString& path, const Tracciato& t,
                    const std::function<void(const RecordGrezzo&, qint64 numero)>& fn);
// The same a block at a time: fn receives n whole records back to back from
// dati, the first one numbered primo (1-based). Lets a screen size its
// storage once per block.
void ScorriBlocchi(const QString& path, const Tracciato& t,
                   const std::function<void(const char* dati, qint64 n, qint64 primo)>& fn);

// Line builders over stored (trimmed) Windows-1252 bytes. A list builds a
// hundred thousand lines of a dozen short pieces each: the pieces go in with
// one resize and a plain copy, as QByteArray::append costs several times the
// copy itself for pieces this short. Use them for the fixed texts of a line too.
namespace dettaglio {
// n more bytes at the end of riga, not yet written.
inline char* Allunga(QByteArray& riga, qsizetype n) {
  const qsizetype k = riga.size();
  riga.resize(k + n);
  return riga.data() + k;
}
// Whether v lies inside riga, whose growth would move it.
inline bool Dentro(const QByteArray& riga, QByteArrayView v) {
  const char* b = riga.constData();
  return std::less_equal<const char*>()(b, v.data()) && std::less<const char*>()(v.data(), b + riga.size());
}
}  // namespace dettaglio

inline void Accoda(QByteArray& riga, QByteArrayView testo) {
  if (testo.isEmpty()) return;
  if (dettaglio::Dentro(riga, testo)) {
    riga.append(testo);
    return;
  }
  std::memcpy(dettaglio::Allunga(riga, testo.size()), testo.data(), size_t(testo.size()));
}
// Incolonna of a stored field: cut or padded with blanks to n characters.
inline void AccodaColonna(QByteArray& riga, QByteArrayView testo, int n) {
  if (n <= 0) return;
  const qsizetype c = std::min<qsizetype>(testo.size(), n);
  if (c > 0 && dettaglio::Dentro(riga, testo)) {
    const QByteArray copia = testo.first(c).toByteArray();
    AccodaColonna(riga, copia, n);
    return;
  }
  char* p = dettaglio::Allunga(riga, n);
  if (c > 0) std::memcpy(p, testo.data(), size_t(c));
  std::memset(p + c, ' ', size_t(n - c));
}
// The column of two fields: first, one blank, second, cut or padded to n
// characters without trimming again (into a QByteArray or a ScritturaRiga).
template <class Riga>
void AccodaColonnaDoppia(Riga& riga, QByteArrayView primo, QByteArrayView secondo, int n) {
  if (n <= 0) return;
  if (primo.size() >= n) {
    Accoda(riga, primo.first(n));
    return;
  }
  Accoda(riga, primo);
  Accoda(riga, " ");
  AccodaColonna(riga, secondo, n - int(primo.size()) - 1);
}

// A list line being built at the end of riga, for the line builders: the
// array is sized when the line starts and when it ends, not for every piece
// (a hundred thousand lines make a million pieces, and sizing the array costs
// more than copying a piece). The pieces go in with the builders above under
// the same names; riga gets its final size when the writer goes.
class ScritturaRiga {
 public:
  explicit ScritturaRiga(QByteArray& riga) : riga_(riga), n_(riga.size()) {
    riga_.resize(n_ + 256);
    p_ = riga_.data();
    fine_ = riga_.size();
  }
  ~ScritturaRiga() { riga_.resize(n_); }
  ScritturaRiga(const ScritturaRiga&) = delete;
  ScritturaRiga& operator=(const ScritturaRiga&) = delete;
  // The line's bytes so far, and a cut back to n of them.
  qsizetype dimensione() const { return n_; }
  void tronca(qsizetype n) { n_ = std::clamp<qsizetype>(n, 0, n_); }
  // k more bytes, not yet written. A piece from inside the line is copied
  // first, as the room may move.
  char* spazio(qsizetype k) {
    if (n_ + k > fine_) cresci(k);
    char* d = p_ + n_;
    n_ += k;
    return d;
  }
  bool dentro(QByteArrayView v) const {
    return std::less_equal<const char*>()(p_, v.data()) && std::less<const char*>()(v.data(), p_ + fine_);
  }

 private:
  void cresci(qsizetype k) {
    riga_.resize(n_ + std::max<qsizetype>(k, 256));
    p_ = riga_.data();
    fine_ = riga_.size();
  }
  QByteArray& riga_;
  char* p_;
  qsizetype n_, fine_;
};

namespace dettaglio {
// A piece from inside the line itself: copied first, as the room may move.
void AccodaCopia(ScritturaRiga& riga, QByteArrayView testo, int colonna);
}  // namespace dettaglio

[[gnu::always_inline]] inline void Accoda(ScritturaRiga& riga, QByteArrayView testo) {
  if (testo.isEmpty()) return;
  if (riga.dentro(testo)) return dettaglio::AccodaCopia(riga, testo, -1);
  std::memcpy(riga.spazio(testo.size()), testo.data(), size_t(testo.size()));
}
[[gnu::always_inline]] inline void AccodaColonna(ScritturaRiga& riga, QByteArrayView testo, int n) {
  if (n <= 0) return;
  const qsizetype c = std::min<qsizetype>(testo.size(), n);
  if (c > 0 && riga.dentro(testo)) return dettaglio::AccodaCopia(riga, testo.first(c), n);
  char* p = riga.spazio(n);
  if (c > 0) std::memcpy(p, testo.data(), size_t(c));
  std::memset(p + c, ' ', size_t(n - c));
}

// A search criterion over a record: its caption (UTF-8), the name of its
// controls without their prefix (txt..., eff...) and the field it looks in.
struct CriterioCampo {
  const char* didascalia;
  const char* nome;
  int campo;
};

}  // namespace core
