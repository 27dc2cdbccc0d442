#pragma once
// The ways a file the program reads is there but cannot be read, as the
// screen tests lay them out over one of its files, each with its mending;
// and a look at a folder that tells whether anything in it was written,
// created or removed.
//
//   for (const zt::FileIlleggibile& k : zt::kFileIlleggibili) {
//     k.rompi(path);
//     std::string perche;
//     if (!zt::Come(k, dir, perche, [&] { ... })) GTEST_SKIP() << perche;
//     k.ripara(path, dati);
//   }
#include <sys/stat.h>
#include <sys/types.h>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>

#include "guasti/Guasti.h"
#include "support/SenzaRoot.h"

namespace zt {

struct FileIlleggibile {
  const char* nome;
  // Words the notice holds for a read, and for a write, that met it.
  const char* lettura;
  const char* scrittura;
  // Only another user meets it: the test acts as nobody (root reads anything).
  bool daNobody;
  // The system's reads of the file fail, but only while the test acts (the
  // test's own looks at the file read it whole): a write meets it only
  // where it reads the file first.
  bool guasto;
  // Puts the obstacle where the file at path is (made by root, as the tests run).
  void (*rompi)(const QString& path);
  // Takes it away and leaves a readable file holding dati.
  void (*ripara)(const QString& path, const QByteArray& dati);
};

namespace dettaglio {
inline void Scrivi(const QString& path, const QByteArray& dati) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(dati);
}
inline void Modo(const QString& path, mode_t modo) { ::chmod(QFile::encodeName(path).constData(), modo); }
inline void Riscrivi(const QString& path, const QByteArray& dati) {
  Scrivi(path, dati);
  Modo(path, 0644);
}
inline const char* const kCartella = "c'è una cartella con lo stesso nome";
inline const char* const kErroreDisco = "il disco ha dato un errore";

// The file whose reads fail once the test acts, and the bytes that go through
// first (-1: none).
struct Guastabile {
  QString path;
  off_t byte;
};
inline std::optional<Guastabile>& DaGuastare() {
  static std::optional<Guastabile> g;
  return g;
}
inline void Sana(const QString& path, const QByteArray& dati) {
  DaGuastare().reset();
  Scrivi(path, dati);
}
}  // namespace dettaglio

inline const FileIlleggibile kFileIlleggibili[] = {
    {"una cartella al suo posto", dettaglio::kCartella, dettaglio::kCartella, false, false,
     [](const QString& p) {
       QFile::remove(p);
       QDir().mkdir(p);
     },
     [](const QString& p, const QByteArray& d) {
       QDir().rmdir(p);
       dettaglio::Scrivi(p, d);
     }},
    {"un collegamento a una cartella", dettaglio::kCartella, dettaglio::kCartella, false, false,
     [](const QString& p) {
       QFile::remove(p);
       QDir().mkdir(p + ".cartella");
       QFile::link(p + ".cartella", p);
     },
     [](const QString& p, const QByteArray& d) {
       QFile::remove(p);
       QDir().rmdir(p + ".cartella");
       dettaglio::Scrivi(p, d);
     }},
    // Qt's readAll() gives back what it got before the failure, and no error.
    {"una lettura che si interrompe a metà", dettaglio::kErroreDisco, nullptr, false, true,
     [](const QString& p) {
       dettaglio::DaGuastare() = dettaglio::Guastabile{p, QFileInfo(p).size() / 2};
     },
     dettaglio::Sana},
    {"un errore del disco", dettaglio::kErroreDisco, nullptr, false, true,
     [](const QString& p) {
       dettaglio::DaGuastare() = dettaglio::Guastabile{p, -1};
     },
     dettaglio::Sana},
    // Last: where nobody cannot be had, the test skips from here.
    {"il file di un altro utente", "non ha il permesso di leggerlo", "non ha il permesso di scrivere il file", true,
     false, [](const QString& p) { dettaglio::Modo(p, 0600); }, dettaglio::Riscrivi},
};

// Another user's file that nobody may read but not write: not among the
// above, as a read meets nothing (no words for it).
inline const FileIlleggibile kFileSolaLettura = {"un file di sola lettura",
                                                 nullptr,
                                                 "non ha il permesso di scrivere il file",
                                                 true,
                                                 false,
                                                 [](const QString& p) { dettaglio::Modo(p, 0444); },
                                                 dettaglio::Riscrivi};

// What a kind puts in the test's way while it acts, until reset().
struct Intralcio {
  std::optional<SenzaRoot> nobody;
  std::optional<Guasto> guasto;
  void reset() {
    guasto.reset();
    nobody.reset();
  }
};

// Acts from here as the kind asks (as nobody for another user's file, with
// cartella reachable; with the reads of a file broken and not yet mended
// failing) until intralcio is reset; false with the reason when nobody
// cannot be had.
inline bool Diventa(const FileIlleggibile& k, const QString& cartella, Intralcio& intralcio, std::string& perche) {
  if (k.guasto) {
    if (const std::optional<dettaglio::Guastabile>& g = dettaglio::DaGuastare())
      intralcio.guasto.emplace(g->byte < 0 ? Guasto(Chiamata::Lettura, g->path, EIO)
                                           : Guasto::DopoByte(Chiamata::Lettura, g->path, EIO, g->byte));
    return true;
  }
  if (!k.daNobody) return true;
  intralcio.nobody.emplace(QStringList{cartella});
  if (!intralcio.nobody->fallito()) return true;
  perche = intralcio.nobody->errore();
  return false;
}

// Runs f as the kind asks; false with the reason when it cannot.
inline bool Come(const FileIlleggibile& k, const QString& cartella, std::string& perche,
                 const std::function<void()>& f) {
  Intralcio intralcio;
  if (!Diventa(k, cartella, intralcio, perche)) return false;
  f();
  return true;
}

// What a folder holds, one line a name (its kind, and a file's contents by
// hash; a folder's names), in order: equal before and after when nothing was touched.
inline QStringList Stato(const QString& cartella) {
  QStringList righe;
  const QDir d(cartella);
  for (const QFileInfo& i :
       d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
    QString r = i.fileName() + QLatin1Char(' ');
    if (i.isSymLink()) {
      r += QStringLiteral("-> ") + i.symLinkTarget();
    } else if (i.isDir()) {
      r += QStringLiteral("cartella [") +
           QDir(i.filePath())
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
               .join(QLatin1Char(',')) +
           QLatin1Char(']');
    } else {
      QFile f(i.filePath());
      r += f.open(QIODevice::ReadOnly)
               ? QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex())
               : QStringLiteral("illeggibile");
      r += QStringLiteral(" %1").arg(i.permissions(), 0, 16);
    }
    righe << r;
  }
  return righe;
}

}  // namespace zt
