#include "core/Archivio.h"

#include <cerrno>
#include <cstring>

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

namespace {
[[noreturn]] void Errore(const QFile& f, const QString& path, const char* cosa) {
  throw ErroreArchivio(std::string(cosa) + ": " + path.toStdString() + ": " + f.errorString().toStdString());
}
}  // namespace

Archivio::Archivio(const QString& path, int dimensioneRecord) : path_(path), dimensione_(dimensioneRecord) {
  if (dimensioneRecord <= 0) throw ErroreArchivio("dimensione del record non valida");
  if (path.isEmpty()) throw ErroreArchivio("archivio senza nome");
  // A missing file is created, an existing one never truncated. Unbuffered,
  // so a failed write shows at once and is never reported as done.
  bool aperto = false;
  try {
    aperto = ApriFile(file_, path, Apertura::CreaSeManca, QIODevice::Unbuffered);
  } catch (const NomeNonAdatto& n) {
    throw ErroreArchivioNonAdatto(n);
  }
  // Opened to read and write at once: a refusal is a write's, unless this
  // user may not even read the file.
  if (!aperto) {
    const int err = errno;
    LanciaErroreArchivio(path, err, !(ImpedimentoDi(err) == Impedimento::Permesso && !Leggibile(path)),
                         "apertura non riuscita");
  }
}

Archivio::~Archivio() { file_.close(); }

qint64 Archivio::conta() const {
  if (!file_.isOpen()) throw ErroreArchivio("archivio chiuso");
  return file_.size() / dimensione_;
}

QByteArray Archivio::leggi(qint64 n) const {
  if (n < 0 || n >= conta()) throw ErroreArchivio("record oltre la fine dell'archivio");
  if (!file_.seek(n * dimensione_)) Errore(file_, path_, "posizionamento non riuscito");
  QByteArray b = file_.read(dimensione_);
  if (b.size() != dimensione_) Errore(file_, path_, "lettura incompleta");
  return b;
}

Scheda Archivio::leggi(qint64 n, const Tracciato& t) const {
  if (t.dimensione() != dimensione_) throw ErroreArchivio("tracciato di dimensione diversa dall'archivio");
  return Scheda(t, leggi(n));
}

void Archivio::scrivi(qint64 n, const QByteArray& record) {
  if (record.size() != dimensione_) throw ErroreArchivio("record di dimensione errata");
  const Blocco blocco(*this);
  // n == conta() appends (over a trailing fragment, if any); beyond that is an error.
  if (n < 0 || n > conta()) throw ErroreArchivio("record oltre la fine dell'archivio");
  const qint64 lunghezza = file_.size();
  if (!file_.seek(n * dimensione_)) Errore(file_, path_, "posizionamento non riuscito");
  errno = 0;
  if (file_.write(record) != record.size() || !file_.flush()) {
    const int err = errno;
    // A partial record (a full disk) must not stay at the end of the file.
    if (file_.size() > lunghezza) file_.resize(lunghezza);
    if (ImpedimentoDi(err)) LanciaErroreArchivio(path_, err, true, "scrittura non riuscita");
    throw ErroreArchivio("scrittura non riuscita: " + path_.toStdString() + ": " + file_.errorString().toStdString());
  }
}

qint64 Archivio::accoda(const Scheda& s) {
  // The count is read under the lock, so two copies never append at one place.
  const Blocco blocco(*this);
  const qint64 n = conta();
  scrivi(n, s);
  return n + 1;
}

void Archivio::chiudi() {
  file_.close();  // closing drops the lock too
  blocchi_ = 0;
}

Archivio::Blocco::Blocco(Archivio& a) : a_(a) {
  if (!a_.file_.isOpen()) throw ErroreArchivio("archivio chiuso");
  if (a_.blocchi_ == 0 && !BloccaFile(a_.file_.handle()))
    throw ErroreArchivioInUso("archivio in uso da un'altra istanza: " + a_.path_.toStdString());
  ++a_.blocchi_;
}

Archivio::Blocco::~Blocco() {
  if (a_.blocchi_ > 0 && --a_.blocchi_ == 0 && a_.file_.isOpen()) SbloccaFile(a_.file_.handle());
}

}  // namespace core
