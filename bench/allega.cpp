// Attaching a large file: "Sfoglia..." of the attachments dialog, the file
// picked through the dialogs' stand-in, copied with its progress window,
// against a plain copy of the same file (read, write, fsync of the copy) in the
// same round, here and as the first thing a fresh process does (see Misura.h).
// Each round checks the attached copy byte for byte, the folder and the name
// in the field, then removes both copies. Both sides find the same disk (see
// pari()), and which goes first alternates: a copy's speed depends on what the
// disk is still doing, which no single order makes equal.
//
//   bench_allega [mib=256] [giri=10]
// The files live in a temporary folder under TMPDIR (by default /tmp): point
// it at the disk to measure.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "shell/AllegaCartella.h"

#include "Misura.h"

namespace {

const QString kNome = QStringLiteral("archivio.zip");

// The source: bytes that differ from one megabyte to the next, so a block
// copied twice or out of place shows in the check. Written once, untimed.
void CreaSorgente(const QString& path, qint64 byte) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) misura::Guasto("creazione", path);
  QByteArray blocco(1 << 20, Qt::Uninitialized);
  quint64 x = 0x9E3779B97F4A7C15ull;
  for (qint64 scritti = 0, k = 0; scritti < byte; ++k) {
    for (char& c : blocco) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      c = char(x);
    }
    const qint64 n = std::min<qint64>(blocco.size(), byte - scritti);
    if (f.write(blocco.constData(), n) != n) misura::Guasto("creazione", path);
    scritti += n;
  }
  if (!f.flush() || ::fsync(f.handle()) != 0) misura::Guasto("creazione", path);
}

// The baseline: what a copy and a sync of the file do, a megabyte at a time.
void CopiaSemplice(const QString& da, const QString& a) {
  QFile in(da), out(a);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) misura::Guasto("apertura", da);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) misura::Guasto("apertura", a);
  QByteArray blocco(1 << 20, Qt::Uninitialized);
  qint64 totale = 0;
  for (qint64 r; (r = in.read(blocco.data(), blocco.size())) > 0; totale += r)
    if (out.write(blocco.constData(), r) != r) misura::Guasto("scrittura", a);
  if (totale != in.size() || ::fsync(out.handle()) != 0) misura::Guasto("scrittura", a);
}

// "" when the two files hold the same bytes.
QString Confronta(const QString& sorgente, const QString& copia) {
  QFile a(sorgente), b(copia);
  if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return QStringLiteral("nessun file ") + copia;
  if (a.size() != b.size()) return QStringLiteral("%1 byte invece di %2").arg(b.size()).arg(a.size());
  for (qint64 at = 0;; at += 4 << 20) {
    const QByteArray x = a.read(4 << 20), y = b.read(4 << 20);
    if (x != y) return QStringLiteral("byte diversi dopo il byte %1").arg(at);
    if (x.isEmpty()) return {};
  }
}

// The attachments dialog open over a program folder, as the user has it
// before pressing "Sfoglia...".
struct Contesto {
  QString cartella, sorgente;
  std::unique_ptr<TfrmAllegaCartella> schermo;
  Contesto(const QString& c, const QString& s) : cartella(c), sorgente(s) {
    core::ImpostaCartellaProgramma(cartella);
    schermo = std::make_unique<TfrmAllegaCartella>();
    schermo->show();
    misura::Dipingi(schermo.get());
  }
  QString allegato() const { return cartella + "Documenti_Allegati/" + kNome; }
  QString copiaBase() const { return cartella + "base.bin"; }
  // Only the two copies this benchmark makes; the field emptied for the next
  // round. The removals reach the disk here, untimed, not in the next
  // round's fsync.
  void pulisci() {
    QFile::remove(allegato());
    QFile::remove(copiaBase());
    sincronizza();
    schermo->txtFile01->clear();
  }
  // What each side finds, whichever ran before it: nothing of the folder
  // left to write (the other side's copy on the disk, the removals
  // committed), and neither the source nor a copy in the page cache, so both
  // read the source from the disk.
  void pari() const {
    sincronizza();
    for (const QString& f : {sorgente, allegato(), copiaBase()}) {
      const int fd = ::open(QFile::encodeName(f).constData(), O_RDONLY);
      if (fd < 0) continue;  // the copy of a side not run yet
      const int esito = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
      ::close(fd);
      if (esito != 0) misura::Guasto("posix_fadvise", f);
    }
  }
  void sincronizza() const {
    const int fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::syncfs(fd) != 0) misura::Guasto("syncfs", cartella);
    ::close(fd);
  }
};

using Operazione = misura::Operazione<Contesto>;

std::vector<Operazione> Operazioni() {
  return {{.nome = "allega (Sfoglia) / copia + sync", .chiave = "allega", .obiettivo = 1.5,
           .base = [](Contesto& c, qint64) { CopiaSemplice(c.sorgente, c.copiaBase()); },
           .prepara =
               [](Contesto& c) {
                 c.pulisci();
                 misura::Finestre().scelto = c.sorgente;
               },
           .azione = [](Contesto& c) { c.schermo->btnSfoglia01->click(); },
           .verifica =
               [](Contesto& c, qint64) -> QString {
                 if (!misura::Finestre().testi.isEmpty()) return misura::Finestre().detti();
                 if (c.schermo->txtFile01->text() != kNome)
                   return QStringLiteral("il campo mostra \"%1\"").arg(c.schermo->txtFile01->text());
                 const QStringList presenti =
                     QDir(c.cartella + "Documenti_Allegati").entryList(QDir::Files | QDir::Hidden | QDir::System);
                 if (presenti != QStringList{kNome})
                   return QStringLiteral("nella cartella: ") + presenti.join(QStringLiteral(", "));
                 return Confronta(c.sorgente, c.allegato());
               },
           .chiudi = [](Contesto& c) { c.pulisci(); },
           // A first round, untimed: the first copies after the source was
           // made run on a disk still busy with it, whichever side goes first.
           .dimensione =
               [](Contesto& c) {
                 c.pulisci();
                 misura::Finestre().scelto = c.sorgente;
                 c.schermo->btnSfoglia01->click();
                 CopiaSemplice(c.sorgente, c.copiaBase());
                 if (c.schermo->txtFile01->text() != kNome) misura::Guasto("primo allegato", c.allegato());
                 misura::Finestre().testi.clear();
                 c.pulisci();
                 return QFileInfo(c.sorgente).size();
               },
           .pari = [](Contesto& c) { c.pari(); }, .alterna = true}};
}

}  // namespace

int main(int argc, char** argv) {
  misura::Ambiente();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  auto crea = [](const QStringList& a) { return std::make_unique<Contesto>(a.value(0), a.value(1)); };
  if (misura::EFiglio(argc, argv)) return misura::Figlio<Contesto>(argc, argv, crea, Operazioni());

  misura::Piano p;
  const qint64 mib = argc > 1 ? std::max(1ll, std::atoll(argv[1])) : 256;
  p.giri = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  QTemporaryDir tmp;
  if (!tmp.isValid()) misura::Guasto("cartella temporanea", tmp.path());
  const QString cartella = QDir(tmp.path()).absolutePath() + "/";
  const QString sorgente = cartella + "origine/" + kNome;
  if (!QDir().mkpath(cartella + "origine")) misura::Guasto("creazione", cartella + "origine");
  CreaSorgente(sorgente, mib << 20);
  p.figlio = {cartella, sorgente};
  char titolo[200];
  std::snprintf(titolo, sizeof titolo, "allegato di %lld MiB in %s; %d giri", static_cast<long long>(mib),
                qPrintable(cartella), p.giri);
  misura::Intestazione(titolo);
  {
    Contesto c(cartella, sorgente);
    misura::Esegui(c, Operazioni(), p);
  }
  return misura::Esito();
}
