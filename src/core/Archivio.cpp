#include "core/Archivio.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Apertura.h"
#include "core/Blocco.h"

#include "core/Errori.h"
#include "core/RecordGrezzo.h"
#include "core/Testo.h"
#include "core/Win1252.h"

namespace core {

namespace {
// Quant + 7 -> Quant07.
std::string NomeInSerie(const char* nome, int k) {
  return std::string(nome) + char('0' + k / 10 % 10) + char('0' + k % 10);
}
}  // namespace

Tracciato::Tracciato(std::span<const VoceTracciato> voci) {
  campi_.reserve(size_t(NumeroCampiDi(voci)));
  for (const VoceTracciato& v : voci) {
    if (v.serie <= 0) {
      campi_.push_back({v.nome, v.capacita, dimensione_, 0});
      dimensione_ += v.capacita + 1;
      continue;
    }
    for (int k = 1; k <= v.serie; ++k) {
      campi_.push_back({NomeInSerie(v.nome, k), v.capacita, dimensione_, v.serie});
      dimensione_ += v.capacita + 1;
    }
  }
}

int Tracciato::indice(const char* nome) const {
  for (size_t i = 0; i < campi_.size(); ++i)
    if (campi_[i].nome == nome) return int(i);
  return -1;
}

int Tracciato::indice(const char* serie, int k) const {
  if (k < 1 || k > 99) return -1;
  const int i = indice(NomeInSerie(serie, k).c_str());
  return i >= 0 && campi_[size_t(i)].serie >= k ? i : -1;
}

Scheda::Scheda(const Tracciato& t) : t_(&t), buf_(t.dimensione(), '\0') {}

Scheda::Scheda(const Tracciato& t, QByteArray bytes) : t_(&t), buf_(std::move(bytes)) {
  if (buf_.size() != t.dimensione()) throw ErroreArchivio("dimensione del record errata");
}

QString Scheda::leggi(int campo) const { return RecordGrezzo(*t_, buf_.constData()).testo(campo); }

void Scheda::scrivi(int campo, const QString& testo) {
  const int off = t_->offset(campo), cap = t_->capacita(campo);
  QByteArray b = ToWin1252(Trim(testo));
  if (b.size() > cap) b.truncate(cap);
  buf_[off] = char(static_cast<unsigned char>(b.size()));
  std::memcpy(buf_.data() + off + 1, b.constData(), size_t(b.size()));
}

int Scheda::leggiFlag(int campo) const { return RecordGrezzo(*t_, buf_.constData()).flag(campo); }

void Scheda::scriviFlag(int campo, bool si) { scrivi(campo, si ? QStringLiteral("Sì") : QStringLiteral("No")); }

Archivio::Archivio(const QString& path, int dimensioneRecord) : path_(path), dimensione_(dimensioneRecord) {
  if (dimensioneRecord <= 0) throw ErroreArchivio("dimensione del record non valida");
  if (path.isEmpty()) throw ErroreArchivio("archivio senza nome");
  // A missing file is created, an existing one never truncated.
  try {
    fd_ = ApriFile(path, Apertura::CreaSeManca, &creato_);
  } catch (const NomeNonAdatto& n) {
    throw ErroreArchivioNonAdatto(n);
  }
  // Opened to read and write at once: a refusal is a write's, unless this
  // user may not even read the file.
  if (fd_ < 0) {
    const int err = errno;
    LanciaErroreArchivio(path, err, !(ImpedimentoDi(err) == Impedimento::Permesso && !Leggibile(path)));
  }
}

Archivio::~Archivio() {
  if (fd_ >= 0) ::close(fd_);
}

qint64 Archivio::lunghezza() const {
  if (fd_ < 0) throw ErroreArchivio("archivio chiuso");
  struct stat st;
  if (::fstat(fd_, &st) != 0) LanciaErroreArchivio(path_, errno, false);
  return st.st_size;
}

qint64 Archivio::conta() const { return lunghezza() / dimensione_; }

namespace {
// A whole record through passo (a pread or a pwrite from the k-th byte on),
// a piece at a time; false with errno set.
template <typename F>
bool Intero(qint64 dimensione, F passo) {
  for (qint64 k = 0; k < dimensione;) {
    const ssize_t r = passo(k);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r == 0) errno = EIO;  // the file shrank under us, or took nothing
      return false;
    }
    k += r;
  }
  return true;
}
}  // namespace

bool Archivio::leggiIn(qint64 n, char* dove) const {
  return Intero(dimensione_,
                [&](qint64 k) { return ::pread(fd_, dove + k, size_t(dimensione_ - k), off_t(n * dimensione_ + k)); });
}

QByteArray Archivio::leggi(qint64 n) const {
  if (n < 0 || n >= conta()) throw ErroreArchivio("record oltre la fine dell'archivio");
  QByteArray b(dimensione_, Qt::Uninitialized);
  if (!leggiIn(n, b.data())) LanciaErroreArchivio(path_, errno, false);
  return b;
}

Scheda Archivio::leggi(qint64 n, const Tracciato& t) const {
  if (t.dimensione() != dimensione_) throw ErroreArchivio("tracciato di dimensione diversa dall'archivio");
  return Scheda(t, leggi(n));
}

bool Archivio::scriviIn(qint64 n, const char* dati) {
  return Intero(dimensione_,
                [&](qint64 k) { return ::pwrite(fd_, dati + k, size_t(dimensione_ - k), off_t(n * dimensione_ + k)); });
}

bool Archivio::sincronizza() {
  if (::fdatasync(fd_) != 0) return false;
  if (!creato_) return true;
  // The new file's name lasts only once its folder is synced too.
  const int cartella = ApriCartella(QFile::encodeName(QFileInfo(path_).absolutePath()));
  if (cartella < 0) return false;
  const bool fatto = ::fsync(cartella) == 0;
  const int err = errno;
  ::close(cartella);
  errno = err;
  if (fatto) creato_ = false;
  return fatto;
}

void Archivio::scrivi(qint64 n, const QByteArray& record) {
  if (record.size() != dimensione_) throw ErroreArchivio("record di dimensione errata");
  const Blocco blocco(*this);
  // n == conta() appends (over a trailing fragment, if any); beyond that is an error.
  const qint64 prima = lunghezza();
  if (n < 0 || n > prima / dimensione_) throw ErroreArchivio("record oltre la fine dell'archivio");
  // What a refused rewrite puts back: the record the file held.
  const bool accodato = n == prima / dimensione_;
  QByteArray vecchio;
  if (!accodato) {
    vecchio.resize(dimensione_);
    if (!leggiIn(n, vecchio.data())) LanciaErroreArchivio(path_, errno, false);
  }
  // The save is done once the system says the bytes are kept: a write, or a
  // sync that fails (a network folder tells a failed write-back only there),
  // is a refusal, and the file goes back to what it held.
  if (scriviIn(n, record.constData()) && sincronizza()) {
    scritto_ = true;
    return;
  }
  const int err = errno;
  if (accodato) {
    if (::ftruncate(fd_, off_t(prima)) == 0) ::fdatasync(fd_);
  } else if (scriviIn(n, vecchio.constData())) {
    ::fdatasync(fd_);
  }
  LanciaErroreArchivio(path_, err, true);
}

qint64 Archivio::accoda(const Scheda& s) {
  // The count is read under the lock, so two copies never append at one place.
  const Blocco blocco(*this);
  const qint64 n = conta();
  scrivi(n, s);
  return n + 1;
}

void Archivio::chiudi() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;  // closing drops the lock too
  blocchi_ = 0;
  // A network folder may tell a failed write only at the close.
  if (::close(fd) != 0 && scritto_) LanciaErroreArchivio(path_, errno, true);
}

Archivio::Blocco::Blocco(Archivio& a) : a_(a) {
  if (a_.fd_ < 0) throw ErroreArchivio("archivio chiuso");
  if (a_.blocchi_ == 0) {
    const int err = BloccaFile(a_.fd_);
    if (err == EWOULDBLOCK) throw ErroreArchivioInUso("archivio in uso da un'altra istanza: " + a_.path_.toStdString());
    if (err != 0) LanciaErroreArchivio(a_.path_, err, true);
  }
  ++a_.blocchi_;
}

Archivio::Blocco::~Blocco() {
  if (a_.blocchi_ > 0 && --a_.blocchi_ == 0 && a_.fd_ >= 0) SbloccaFile(a_.fd_);
}

}  // namespace core
