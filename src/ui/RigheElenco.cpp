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
  if (quint64(dati_.size()) + quint64(riga.size()) > std::numeric_limits<quint32>::max())
    throw std::length_error("elenco troppo grande");
  core::Accoda(dati_, riga);
  inizi_.push_back(quint32(dati_.size()));
  if (chiavi_.size() == ordine_.size()) chiavi_.push_back({Otto(riga, 0), Otto(riga, 8)});
  ordine_.push_back(quint32(ordine_.size()));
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
