#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Ini.h"

using namespace core;

namespace {

class Ini : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  QString path() const { return tmp.filePath(QStringLiteral("Numerazione.ini")); }
  void scrivi(const QByteArray& b) const {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  QByteArray leggi() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

const QByteArray kFile =
    "; impostazioni\r\n"
    "[Ditta Emittente]\r\n"
    "Ragione =  Rossi & C. \r\n"
    "Citta=Citt\xe0\n"          // a line ending with LF only
    "\r\n"
    "[Accesso]\r\n"
    "Valore=74C8\r\n"
    "  ; nota\r\n"
    "[Altro]\r\n"
    "x=1";                      // no line end at the end

}  // namespace

TEST_F(Ini, LetturaSenzaRiguardoAlleMaiuscole) {
  scrivi(kFile);
  FileIni ini(path());
  EXPECT_EQ(ini.leggi("ditta emittente", "RAGIONE"), QStringLiteral("Rossi & C."));
  EXPECT_EQ(ini.leggi("DITTA EMITTENTE", "citta"), QString::fromUtf8("Città"));
  EXPECT_EQ(ini.leggi("accesso", "valore"), QStringLiteral("74C8"));
  EXPECT_EQ(ini.leggi("altro", "X"), QStringLiteral("1"));
  EXPECT_TRUE(ini.esiste("Accesso", "Valore"));
  EXPECT_FALSE(ini.esiste("Accesso", "nota"));
  EXPECT_FALSE(ini.esiste("Ditta Emittente", "Valore"));  // keys belong to their section
  EXPECT_EQ(ini.leggi("Accesso", "Manca", "def"), QStringLiteral("def"));
  EXPECT_EQ(ini.leggi("Manca", "Valore", "def"), QStringLiteral("def"));

  FileIni vuoto(tmp.filePath("nessuno.ini"));
  EXPECT_EQ(vuoto.leggi("Accesso", "Valore"), QString());
  EXPECT_FALSE(vuoto.esiste("Accesso", "Valore"));
}

TEST_F(Ini, RigheNonToccateRestanoUguali) {
  scrivi(kFile);
  FileIni ini(path());
  ini.scrivi("ACCESSO", "valore", "ABCD");
  ini.salva();
  QByteArray atteso = kFile;
  atteso.replace("Valore=74C8\r\n", "Valore=ABCD\r\n");
  EXPECT_EQ(leggi(), atteso);

  // The key keeps the line end it had.
  FileIni ini2(path());
  ini2.scrivi("Ditta Emittente", "CITTA", QString::fromUtf8("Forlì"));
  ini2.salva();
  atteso.replace("Citta=Citt\xe0\n", "Citta=Forl\xec\n");
  EXPECT_EQ(leggi(), atteso);
}

TEST_F(Ini, ChiaviESezioniMancantiAccodate) {
  scrivi(kFile);
  FileIni ini(path());
  ini.scrivi("Accesso", "Nuova", "1");           // after the section's last line, before the next section
  ini.scrivi("Altro", "y", "2");                 // the last line gets a line end first
  ini.scrivi("Numerazione Fatture", "Inizio", "5");
  ini.salva();
  QByteArray atteso = kFile;
  atteso.replace("  ; nota\r\n", "  ; nota\r\nNuova=1\r\n");
  atteso += "\r\ny=2\r\n[Numerazione Fatture]\r\nInizio=5\r\n";
  EXPECT_EQ(leggi(), atteso);
  FileIni riletto(path());
  EXPECT_EQ(riletto.leggi("numerazione fatture", "inizio"), QStringLiteral("5"));
  EXPECT_EQ(riletto.leggi("accesso", "nuova"), QStringLiteral("1"));
}

TEST_F(Ini, FileNuovoEValoriStrani) {
  FileIni ini(path());
  ini.scrivi("Accesso", "Valore", QString::fromUtf8("€ 中\r\nx=1"));
  ini.salva();
  // Not representable: "?"; a line break in a value cannot split the line.
  EXPECT_EQ(leggi(), QByteArray("[Accesso]\r\nValore=\x80 ?  x=1\r\n"));
  EXPECT_EQ(FileIni(path()).leggi("Accesso", "x"), QString());
}

TEST_F(Ini, ScritturaFallitaLasciaIlVecchioFile) {
  scrivi(kFile);
  FileIni ini(path());
  ini.scrivi("Accesso", "Valore", QString(5000, QLatin1Char('A')));

  // The temporary file cannot grow past 100 bytes: the write fails half way.
  struct rlimit vecchio;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
  auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit stretto = vecchio;
  stretto.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);
  bool lanciato = false;
  try {
    ini.salva();
  } catch (const ErroreFile&) {
    lanciato = true;
  }
  setrlimit(RLIMIT_FSIZE, &vecchio);
  std::signal(SIGXFSZ, segnale);
  EXPECT_TRUE(lanciato);
  EXPECT_EQ(leggi(), kFile);
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("Numerazione.ini")});

  // A folder that does not exist.
  FileIni altrove(tmp.filePath("manca/Numerazione.ini"));
  altrove.scrivi("A", "b", "c");
  EXPECT_THROW(altrove.salva(), ErroreFile);
  EXPECT_THROW(ScriviFileAtomico(tmp.path(), "x"), ErroreFile);  // the path is a folder
  EXPECT_TRUE(QFileInfo(tmp.path()).isDir());
}

TEST_F(Ini, ScritturaAtomicaRiuscita) {
  scrivi("vecchio");
  ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
  ScriviFileAtomico(path(), QByteArray("nuovo\r\n", 7));
  EXPECT_EQ(leggi(), QByteArray("nuovo\r\n"));
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the old file's permissions stay
  ScriviFileAtomico(tmp.filePath("nuovo.ini"), QByteArray());
  EXPECT_TRUE(QFile::exists(tmp.filePath("nuovo.ini")));
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(Cartella, ProgrammaEImpostata) {
  const QString predefinita = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  ImpostaCartellaProgramma(QStringLiteral("/tmp/prova"));
  EXPECT_EQ(CartellaProgramma(), QStringLiteral("/tmp/prova/"));
  EXPECT_EQ(FileProgramma(QStringLiteral("Magazzino.pro")), QStringLiteral("/tmp/prova/Magazzino.pro"));
  ImpostaCartellaProgramma(QString());
  EXPECT_EQ(CartellaProgramma(), predefinita);
}
