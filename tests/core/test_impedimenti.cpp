#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <tuple>
#include <vector>

#include "core/Apertura.h"
#include "core/Archivio.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Ini.h"
#include "support/DiscoSenzaSpazio.h"
#include "support/SenzaRoot.h"

using namespace core;

namespace {

// The obstacle a call met, or nothing when it threw none of that family.
std::optional<FileImpedito> Incontrato(const std::function<void()>& f) {
  try {
    f();
  } catch (const FileImpedito& i) {
    return i;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

QByteArray Contenuto(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illeggibile>");
}

void Scrivi(const QString& path, const QByteArray& b) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
}

}  // namespace

// Only a name that is not there is a file not made yet: an empty file is an
// empty file, and whatever else stops the read is told, naming the file.
TEST(Impedimenti, UnFileCheNonSiPuoLeggereNonEVuoto) {
  QTemporaryDir tmp;
  const QString ini = tmp.filePath("Numerazione.ini");
  EXPECT_FALSE(FileIni(ini).esiste("A", "b"));  // not there
  Scrivi(ini, "");
  EXPECT_FALSE(FileIni(ini).esiste("A", "b"));  // there and empty

  const QString cartella = tmp.filePath("cartella.ini");
  ASSERT_TRUE(QDir().mkdir(cartella));
  const QString versoCartella = tmp.filePath("collegamento.ini");
  ASSERT_EQ(::symlink(QFile::encodeName(cartella).constData(), QFile::encodeName(versoCartella).constData()), 0);
  for (const QString& p : {cartella, versoCartella}) {
    SCOPED_TRACE(p.toStdString());
    const auto o = Incontrato([&] { FileIni{p}; });
    ASSERT_TRUE(o);
    EXPECT_EQ(o->motivo, Impedimento::Cartella);
    EXPECT_EQ(o->path, p);
    EXPECT_FALSE(o->scrittura);
  }

  // Another user's file: nobody may not read it.
  Scrivi(ini, "[A]\r\nb=1\r\n");
  ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0600), 0);
  {
    zt::SenzaRoot nobody({tmp.path()});
    if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
    const auto o = Incontrato([&] { FileIni{ini}; });
    ASSERT_TRUE(o);
    EXPECT_EQ(o->motivo, Impedimento::Permesso);
    EXPECT_FALSE(o->scrittura);
    // An update never writes a file it could not read: what it holds would be lost.
    const auto u = Incontrato([&] { AggiornaIni(ini, [](FileIni& f) { f.scrivi("A", "c", "2"); }); });
    ASSERT_TRUE(u);
    // A write into a folder this user may not create files in names the folder.
    const auto w = Incontrato([&] { ScriviFileAtomico(tmp.filePath("nuovo.pdf"), "x"); });
    ASSERT_TRUE(w);
    EXPECT_EQ(w->motivo, Impedimento::PermessoCartella);
    EXPECT_EQ(w->cartella, QDir(tmp.path()).absolutePath());
  }
  EXPECT_EQ(Contenuto(ini), "[A]\r\nb=1\r\n");
}

// Each obstacle's notice keeps the screen's first line and names the file,
// what stands in the way and what to do.
TEST(Impedimenti, OgniOstacoloHaIlSuoAvviso) {
  const QString prima = QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni.");
  const QString accesso = prima + QStringLiteral("\n\r\n\rAccertarsi di possedere i privilegi di scrittura.");
  struct Caso {
    FileImpedito f;
    const char* parte;
  };
  const Caso casi[] = {
      {{Impedimento::Permesso, "/d/N.ini", false, {}}, "non ha il permesso di leggerlo"},
      {{Impedimento::Permesso, "/d/N.ini", true, {}}, "non ha il permesso di scrivere il file /d/N.ini"},
      {{Impedimento::PermessoCartella, "/d/N.ini", true, "/d"}, "creare file nella cartella /d"},
      {{Impedimento::Cartella, "/d/N.ini", false, {}}, "c'è una cartella con lo stesso nome"},
      {{Impedimento::DiscoPieno, "/d/N.ini", true, {}}, "è pieno"},
      {{Impedimento::SolaLettura, "/d/N.ini", true, {}}, "permette solo la lettura"},
      {{Impedimento::ErroreDisco, "/d/N.ini", false, {}}, "errore"},
      {{Impedimento::PermessoPercorso, "/d/N.ini", false, "/d"}, "permesso di entrare nella cartella /d"},
      {{Impedimento::NonCartella, "/d/N.ini", true, "/d"}, "Al posto della cartella /d c'è"},
      {{Impedimento::CartellaMancante, "/d/N.ini", true, "/d"}, "La cartella /d, in cui va il file"},
      {{Impedimento::PercorsoLungo, "/d/N.ini", true, {}}, "più lungo di quanto il sistema accetti"},
      {{Impedimento::Sistema, "/d/N.ini", false, {}, ETIMEDOUT}, "cartella di rete non risponde"},
      {{Impedimento::Sistema, "/d/N.ini", true, {}, 1234}, "(errore di sistema 1234)"},
  };
  for (const Caso& c : casi) {
    const QString testo = AvvisoErrore(ErroreFileImpedito(c.f), accesso);
    SCOPED_TRACE(testo.toStdString());
    EXPECT_TRUE(testo.startsWith(prima + QStringLiteral("\n\r\n\r")));
    EXPECT_FALSE(testo.contains(QStringLiteral("privilegi")));
    EXPECT_TRUE(testo.contains(QString::fromUtf8(c.parte)));
    EXPECT_TRUE(testo.contains(QStringLiteral("/d/N.ini")));
    EXPECT_TRUE(AvvisoImpedimento(c.f).startsWith(QStringLiteral("Attenzione: ")));
  }
  // Not an obstacle the user can mend: the screen's own notice, whole.
  EXPECT_EQ(AvvisoErrore(ErroreFile("x"), accesso), accesso);
}

// Where a folder on the way is what stops the file, that folder is named:
// one this user may not enter, something that is no folder (also where a
// link leads), one that is not there; a name longer than the system takes
// is told as such. Every reader, writer and archive says the same.
TEST(Impedimenti, UnaCartellaLungoIlPercorsoENominata) {
  QTemporaryDir tmp;
  const QString d = QDir(tmp.path()).canonicalPath() + '/';
  ASSERT_TRUE(QDir().mkdir(d + "chiusa"));
  Scrivi(d + "chiusa/Logo.bmp", "BM");
  ASSERT_EQ(::chmod(QFile::encodeName(d + "chiusa").constData(), 0700), 0);
  Scrivi(d + "file.txt", "non una cartella");
  ASSERT_EQ(::symlink(QFile::encodeName(d + "file.txt/2024.ddt").constData(),
                      QFile::encodeName(d + "2024.ddt").constData()),
            0);
  const QString lungo = d + QString(300, QLatin1Char('x'));
  const struct {
    QString file;
    Impedimento motivo;
    QString cartella;
    bool nobody;
  } casi[] = {
      {d + "chiusa/Logo.bmp", Impedimento::PermessoPercorso, d + "chiusa", true},
      {d + "chiusa/2024.ddt", Impedimento::PermessoPercorso, d + "chiusa", true},
      {d + "file.txt/2024.ddt", Impedimento::NonCartella, d + "file.txt", false},
      {d + "2024.ddt", Impedimento::NonCartella, d + "file.txt", false},
      {d + "manca/2024.ddt", Impedimento::CartellaMancante, d + "manca", false},
      {lungo, Impedimento::PercorsoLungo, {}, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.file.toStdString());
    std::optional<zt::SenzaRoot> nobody;
    if (c.nobody) {
      nobody.emplace(QStringList{tmp.path()});
      if (nobody->fallito()) GTEST_SKIP() << nobody->errore();
    }
    const std::function<void()> modi[] = {
        [&] { LetturaFile{c.file}; },
        [&] { Archivio(c.file, 64); },
        [&] { ScriviFileAtomico(c.file, "x"); },
    };
    for (const auto& m : modi) {
      // A reader takes a name that is not there, whatever is missing, for a file not made yet.
      if (&m == &modi[0] && c.motivo == Impedimento::CartellaMancante) continue;
      const auto o = Incontrato(m);
      ASSERT_TRUE(o);
      EXPECT_EQ(o->motivo, c.motivo);
      EXPECT_EQ(o->cartella, c.cartella);
      EXPECT_EQ(o->path, c.file);
      EXPECT_FALSE(AvvisoImpedimento(*o).contains(QStringLiteral("privilegi")));
    }
  }
  EXPECT_FALSE(QFileInfo::exists(d + "manca"));
}

// A disk that fills up says so, for the safe write and for an archive, and
// leaves what was stored as it was.
TEST(Impedimenti, UnDiscoPienoEDettoEIlFileRestaIntero) {
  QTemporaryDir tmp;
  zt::DiscoSenzaSpazio disco(tmp.path());
  if (disco.fallito()) GTEST_SKIP() << disco.errore();
  const QString ini = tmp.filePath("Numerazione.ini");
  Scrivi(ini, "[A]\r\nb=1\r\n");
  const QString archivio = tmp.filePath("Magazzino.pro");
  {
    Archivio a(archivio, 64);
    a.scrivi(0, QByteArray(64, 'a'));
  }
  disco.riempi();

  const auto w = Incontrato([&] { ScriviFileAtomico(ini, QByteArray(64 * 1024, 'x')); });
  ASSERT_TRUE(w);
  EXPECT_EQ(w->motivo, Impedimento::DiscoPieno);
  EXPECT_EQ(w->path, ini);
  EXPECT_EQ(Contenuto(ini), "[A]\r\nb=1\r\n");

  // The archive's last page still has room for a few records: past it, none.
  std::optional<FileImpedito> r;
  try {
    Archivio a(archivio, 64);
    for (int i = 1; i < 200 && !r; ++i) r = Incontrato([&] { a.scrivi(i, QByteArray(64, 'b')); });
  } catch (const std::exception&) {
  }
  ASSERT_TRUE(r);
  EXPECT_EQ(r->motivo, Impedimento::DiscoPieno);
  EXPECT_EQ(r->path, archivio);
  EXPECT_EQ(Contenuto(archivio).size() % 64, 0);  // no part of a record left at the end
  EXPECT_TRUE(Contenuto(archivio).startsWith(QByteArray(64, 'a')));

  // An archive with a folder in its place says so too.
  disco.svuota();
  ASSERT_TRUE(QDir().mkdir(tmp.filePath("2024.ddt")));
  const auto c = Incontrato([&] { Archivio{tmp.filePath("2024.ddt"), 64}; });
  ASSERT_TRUE(c);
  EXPECT_EQ(c->motivo, Impedimento::Cartella);
  EXPECT_FALSE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).join(' ').contains(".zoz."));
}

// Through a link the obstacle is where the link leads: the notice names that
// file, with the link (or the path through a linked folder) beside it. A name
// that is where it is keeps the plain words.
TEST(Impedimenti, AttraversoUnCollegamentoSiNominaIlFileACuiPorta) {
  QTemporaryDir tmp;
  const QString pieno = tmp.filePath("pieno");
  ASSERT_TRUE(QDir().mkdir(pieno));
  zt::DiscoSenzaSpazio disco(pieno);
  if (disco.fallito()) GTEST_SKIP() << disco.errore();
  Scrivi(pieno + "/Numerazione.ini", "[A]\r\nb=1\r\n");
  const QString link = tmp.filePath("Numerazione.ini");
  const QString cartella = tmp.filePath("Documenti_Allegati");
  ASSERT_TRUE(QFile::link(pieno + "/Numerazione.ini", link));
  ASSERT_TRUE(QFile::link(pieno, cartella));
  disco.riempi();
  const QString vicino = tmp.filePath("Logo.bmp");  // beside the links, on a disk with room
  Scrivi(vicino, "x");
  struct Caso {
    QString path;
    QString atteso;
  };
  const Caso casi[] = {
      {link, "disco su cui si trova il file " + pieno + "/Numerazione.ini, a cui porta il collegamento " + link +
                 ", è pieno"},
      {cartella + "/fattura.pdf", "disco su cui si trova il file " + pieno + "/fattura.pdf, a cui porta il percorso " +
                                      cartella + "/fattura.pdf, è pieno"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.path.toStdString());
    const auto w = Incontrato([&] { ScriviFileAtomico(c.path, QByteArray(64 * 1024, 'x')); });
    ASSERT_TRUE(w);
    EXPECT_EQ(w->motivo, Impedimento::DiscoPieno);
    EXPECT_TRUE(AvvisoImpedimento(*w).contains(c.atteso)) << AvvisoImpedimento(*w).toStdString();
  }
  EXPECT_EQ(Contenuto(pieno + "/Numerazione.ini"), "[A]\r\nb=1\r\n");
  // The same kind of obstacle at a file that is no link: its own name alone.
  const QString piano = AvvisoImpedimento({Impedimento::DiscoPieno, vicino, true, {}});
  EXPECT_TRUE(piano.contains("disco su cui si trova il file " + vicino + " è pieno")) << piano.toStdString();

  // A permission is the file's at the end of the link too.
  disco.svuota();
  ASSERT_EQ(::chmod(QFile::encodeName(pieno + "/Numerazione.ini").constData(), 0444), 0);
  zt::SenzaRoot nobody({tmp.path(), pieno});
  if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
  const auto p = Incontrato([&] { ScriviFileAtomico(link, "y"); });
  ASSERT_TRUE(p);
  EXPECT_EQ(p->motivo, Impedimento::Permesso);
  EXPECT_TRUE(AvvisoImpedimento(*p).contains("non ha il permesso di scrivere il file " + pieno +
                                             "/Numerazione.ini, a cui porta il collegamento " + link + "."))
      << AvvisoImpedimento(*p).toStdString();
}

// An archive opens to read and write at once: another user's that this user
// may not even read is told as a read refused; one he may read, as a write.
TEST(Impedimenti, LArchivioDiUnAltroUtenteDiceCosaNonSiPuoFare) {
  QTemporaryDir tmp;
  const QString chiuso = tmp.filePath("Clienti.pro");
  const QString leggibile = tmp.filePath("Fornitori.pro");
  Scrivi(chiuso, QByteArray(64, 'a'));
  Scrivi(leggibile, QByteArray(64, 'a'));
  ASSERT_EQ(::chmod(QFile::encodeName(chiuso).constData(), 0600), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(leggibile).constData(), 0644), 0);
  zt::SenzaRoot nobody({tmp.path()});
  if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
  const auto c = Incontrato([&] { Archivio{chiuso, 64}; });
  ASSERT_TRUE(c);
  EXPECT_EQ(c->motivo, Impedimento::Permesso);
  EXPECT_FALSE(c->scrittura);
  EXPECT_TRUE(AvvisoImpedimento(*c).contains("non ha il permesso di leggerlo"));
  const auto l = Incontrato([&] { Archivio{leggibile, 64}; });
  ASSERT_TRUE(l);
  EXPECT_EQ(l->motivo, Impedimento::Permesso);
  EXPECT_TRUE(l->scrittura);
  EXPECT_TRUE(AvvisoImpedimento(*l).contains("non ha il permesso di scrivere il file " + leggibile));
}

// Acting as nobody gives back all the process had (ids, groups, dumpable
// flag), and a test disk declared after the drop still mounts and goes.
TEST(Impedimenti, NobodyRestituisceTuttoEIlDiscoSeneVaInOgniOrdine) {
  if (::geteuid() != 0) GTEST_SKIP() << "serve root";
  QTemporaryDir tmp;
  const QString d = tmp.filePath("disco");
  ASSERT_TRUE(QDir().mkdir(d));
  auto gruppi = [] {
    std::vector<gid_t> g(size_t(::getgroups(0, nullptr)));
    g.resize(size_t(::getgroups(int(g.size()), g.data())));
    return g;
  };
  auto dispositivo = [](const QString& p) {
    struct stat st {};
    ::stat(QFile::encodeName(p).constData(), &st);
    return st.st_dev;
  };
  uid_t r0, e0, s0, r, e, s;
  ASSERT_EQ(::getresuid(&r0, &e0, &s0), 0);
  const std::vector<gid_t> primaGruppi = gruppi();
  const int primaDumpable = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
  {
    // Declared first, dropped after the disk is made: the disk goes first,
    // while the process is still nobody.
    std::optional<zt::SenzaRoot> nobody;
    zt::DiscoSenzaSpazio disco(d);
    if (disco.fallito()) GTEST_SKIP() << disco.errore();
    nobody.emplace(QStringList{tmp.path()});
    if (nobody->fallito()) GTEST_SKIP() << nobody->errore();
    EXPECT_EQ(::geteuid(), zt::SenzaRoot::kNobody);
    EXPECT_EQ(::getgroups(0, nullptr), 0);
    EXPECT_NE(dispositivo(d), dispositivo(tmp.path()));
  }
  EXPECT_EQ(dispositivo(d), dispositivo(tmp.path()));  // unmounted
  ASSERT_EQ(::getresuid(&r, &e, &s), 0);
  EXPECT_EQ(std::make_tuple(r, e, s), std::make_tuple(r0, e0, s0));
  EXPECT_EQ(gruppi(), primaGruppi);
  EXPECT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), primaDumpable);
}
