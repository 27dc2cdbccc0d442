#include "core/RecordGrezzo.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "core/Apertura.h"
#include "core/Errori.h"
#include "core/Testo.h"
#include "core/Win1252.h"

namespace core {

QString RecordGrezzo::campo(int i) const {
  const QByteArrayView v = CampoGrezzo(*t_, dati_, i);
  return FromWin1252(v.data(), int(v.size()));
}

QString RecordGrezzo::testo(int i) const {
  const QByteArrayView v = testo1252(i);
  return FromWin1252(v.data(), int(v.size()));
}

int RecordGrezzo::flag(int i) const { return LeggiFlag(CampoGrezzo(*t_, dati_, i)); }

bool RecordGrezzo::numero(int i, double& out) const { return TestoInNumero(testo1252(i), out); }

namespace {
[[noreturn]] void ErroreLettura(const QString& path, int err) { LanciaErroreArchivio(path, err, false); }

// Blocks of whole records, half a megabyte each: a read costs little per
// record, and what it wrote is still in the processor's cache when the
// screen reads the fields (blocks of a few megabytes measured slower).
qint64 RecordPerBlocco(qint64 dim) { return std::max<qint64>(1, (512 << 10) / dim); }
}  // namespace

void ScorriBlocchi(const QString& path, const Tracciato& t,
                   const std::function<void(const char*, qint64, qint64)>& fn) {
  const qint64 dim = t.dimensione();
  {
    Archivio a(path, int(dim));  // creates a missing file and checks the access, like every other opening
  }
  // Plain POSIX reads: one call a block, straight into our buffer.
  int fd = -1;
  try {
    fd = ApriFile(path, Apertura::Lettura);
  } catch (const NomeNonAdatto& n) {
    throw ErroreArchivioNonAdatto(n);  // changed since the opening above
  }
  if (fd < 0) ErroreLettura(path, errno);
  struct Chiudi {
    int fd;
    ~Chiudi() { ::close(fd); }
  } chiudi{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0) ErroreLettura(path, errno);
  const qint64 conta = qint64(st.st_size) / dim;
  if (conta == 0) return;
#ifdef POSIX_FADV_SEQUENTIAL
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  const qint64 perBlocco = std::min(RecordPerBlocco(dim), conta);
  std::unique_ptr<char[]> buf(new char[size_t(perBlocco * dim)]);
  qint64 numero = 0;
  while (numero < conta) {
    const qint64 k = std::min(perBlocco, conta - numero);
    qint64 letti = 0;
    while (letti < k * dim) {
      const ssize_t r = ::read(fd, buf.get() + letti, size_t(k * dim - letti));
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) ErroreLettura(path, errno);
      if (r == 0) ErroreLettura(path, EIO);  // the file shrank under us
      letti += r;
    }
    fn(buf.get(), k, numero + 1);
    numero += k;
  }
}

void ScorriArchivio(const QString& path, const Tracciato& t,
                    const std::function<void(const RecordGrezzo&, qint64)>& fn) {
  const qint64 dim = t.dimensione();
  ScorriBlocchi(path, t, [&](const char* dati, qint64 n, qint64 primo) {
    for (qint64 i = 0; i < n; ++i) fn(RecordGrezzo(t, dati + i * dim), primo + i);
  });
}

void dettaglio::AccodaCopia(ScritturaRiga& riga, QByteArrayView testo, int colonna) {
  const QByteArray copia = testo.toByteArray();
  if (colonna < 0) Accoda(riga, copia);
  else AccodaColonna(riga, copia, colonna);
}


}  // namespace core
