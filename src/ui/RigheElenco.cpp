#include "ui/RigheElenco.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/RecordGrezzo.h"
#include "core/Testo.h"
#include "core/Win1252.h"

namespace ui {

namespace {
// The key holds the first sixteen characters: list lines often share their
// first eight (codes with a common stem), rarely sixteen.
constexpr int kPrefisso = 16;

// Eight characters from da as their ranks plus one, packed so that comparing
// the numbers compares the characters; a missing character is 0, which puts
// a shorter line first, as core::ConfrontaTesti does.
quint64 Otto(QByteArrayView r, qsizetype da) {
  const unsigned char* rango = core::RangoConfronto();
  quint64 k = 0;
  if (r.size() >= da + 8) {
    const auto* p = reinterpret_cast<const unsigned char*>(r.data() + da);
    for (int j = 0; j < 8; ++j) k = (k << 8) | (quint64(rango[p[j]]) + 1);
    return k;
  }
  for (qsizetype j = da; j < da + 8; ++j)
    k = (k << 8) | (j < r.size() ? quint64(rango[static_cast<unsigned char>(r[j])]) + 1 : 0);
  return k;
}

QByteArrayView Oltre(QByteArrayView r) { return r.size() > kPrefisso ? r.sliced(kPrefisso) : QByteArrayView(); }
}  // namespace

QByteArrayView RigheElenco::riga(int i) const { return memorizzata(ordine_[size_t(i)]); }

QString RigheElenco::testo(int i) const {
  const QByteArrayView v = riga(i);
  return core::FromWin1252(v.data(), int(v.size()));
}

QStringList RigheElenco::testi() const {
  QStringList out;
  out.reserve(conta());
  for (int i = 0; i < conta(); ++i) out.append(testo(i));
  return out;
}

void RigheElenco::aggiungi(QByteArrayView riga) {
  aggiungiCostruita([riga](QByteArray& dati) {
    core::Accoda(dati, riga);
    return true;
  });
}

bool RigheElenco::aggiungiCostruita(const std::function<bool(QByteArray&)>& costruisci) {
  if (previste_ > 0 && ordine_.size() == 64) {
    // The longest line so far, twice, stands for every line to come.
    qsizetype piu = 0;
    for (size_t k = 0; k < ordine_.size(); ++k) piu = std::max<qsizetype>(piu, inizi_[k + 1] - inizi_[k]);
    const quint64 byte = std::min<quint64>(quint64(previste_) * quint64(2 * piu + 1), std::numeric_limits<quint32>::max());
    dati_.reserve(qsizetype(byte));
    inizi_.reserve(size_t(previste_) + 1);
    ordine_.reserve(size_t(previste_));
    chiavi_.reserve(size_t(previste_));
    previste_ = 0;
  }
  const qsizetype prima = dati_.size();
  if (!costruisci(dati_)) {
    dati_.truncate(prima);
    return false;
  }
  if (quint64(dati_.size()) > std::numeric_limits<quint32>::max()) {
    dati_.truncate(prima);
    throw std::length_error("elenco troppo grande");
  }
  registra(quint32(dati_.size()));
  return true;
}

void RigheElenco::registra(quint32 fine) {
  inizi_.push_back(fine);
  const quint32 k = quint32(ordine_.size());
  if (chiavi_.size() == ordine_.size()) {
    const QByteArrayView r = memorizzata(k);
    chiavi_.push_back({Otto(r, 0), Otto(r, 8)});
  }
  ordine_.push_back(k);
}

void RigheElenco::aggiungi(const QString& riga) { aggiungi(core::ToWin1252(riga)); }

void RigheElenco::ordina() {
  // Lines added after a sort have no key yet.
  for (size_t k = chiavi_.size(); k < ordine_.size(); ++k) {
    const QByteArrayView r = memorizzata(quint32(k));
    chiavi_.push_back({Otto(r, 0), Otto(r, 8)});
  }
  // Sorted with their keys beside them, so a comparison reads no other
  // memory; equal keys are rare: only then are the rests compared.
  struct Voce {
    Chiave chiave;
    quint32 riga;
  };
  std::vector<Voce> voci(ordine_.size());
  for (size_t i = 0; i < voci.size(); ++i) voci[i] = {chiavi_[ordine_[i]], ordine_[i]};
  std::sort(voci.begin(), voci.end(), [this](const Voce& a, const Voce& b) {
    if (a.chiave != b.chiave) return a.chiave < b.chiave;
    const int c = core::ConfrontaTesti(Oltre(memorizzata(a.riga)), Oltre(memorizzata(b.riga)));
    return c != 0 ? c < 0 : a.riga < b.riga;
  });
  for (size_t i = 0; i < voci.size(); ++i) ordine_[i] = voci[i].riga;
  std::vector<Chiave>().swap(chiavi_);
}

int RigheElenco::posizione(QByteArrayView riga) const {
  const auto pos = std::upper_bound(ordine_.begin(), ordine_.end(), riga, [this](QByteArrayView r, quint32 k) {
    return core::ConfrontaTesti(r, memorizzata(k)) < 0;
  });
  return int(pos - ordine_.begin());
}

void RigheElenco::inserisci(QByteArrayView riga, int pos) {
  aggiungi(riga);
  const quint32 k = ordine_.back();
  ordine_.pop_back();
  ordine_.insert(ordine_.begin() + pos, k);
}

void RigheElenco::svuota() { *this = RigheElenco(); }

void RigheElenco::compatta() {
  dati_.squeeze();
  inizi_.shrink_to_fit();
  ordine_.shrink_to_fit();
  chiavi_.shrink_to_fit();
}

bool RigheElenco::contiene(int i, QByteArrayView ago) const { return core::ContieneMinuscoleAZ(riga(i), ago); }

qsizetype RigheElenco::memoria() const {
  return dati_.capacity() + qsizetype((inizi_.capacity() + ordine_.capacity()) * sizeof(quint32) +
                                      chiavi_.capacity() * sizeof(Chiave));
}

}  // namespace ui
