#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Apertura.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Ini.h"
#include "guasti/Guasti.h"
#include "support/SenzaRoot.h"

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

// A read the system fails is never the end of the file: stopped part way
// or at once, the file is told as unreadable (never a shorter file whose
// save would lose the rest) and an update writes nothing.
TEST_F(Ini, UnaLetturaInterrottaNonEUnFilePiuCorto) {
  scrivi(kFile);
  for (const qint64 dopo : {qint64(kFile.size() / 2), qint64(0)}) {
    SCOPED_TRACE(dopo);
    std::optional<FileImpedito> rifiuto;
    {
      const zt::Guasto g = zt::Guasto::DopoByte(zt::Chiamata::Lettura, path(), EIO, dopo);
      try {
        AggiornaIni(path(), [](FileIni& ini) { ini.scrivi("Numerazione DDT", "Inizio", "821"); });
      } catch (const FileImpedito& f) {
        rifiuto = f;
      }
      EXPECT_THROW(LeggiFile(path()), ErroreFileImpedito);
    }
    ASSERT_TRUE(rifiuto);
    EXPECT_EQ(rifiuto->motivo, Impedimento::ErroreDisco);
    EXPECT_EQ(rifiuto->path, path());
    EXPECT_FALSE(rifiuto->scrittura);
    EXPECT_EQ(leggi(), kFile);
  }
  EXPECT_EQ(LeggiFile(path()), kFile);
}

// Only another copy holding the lock is "another copy": a lock the system
// refuses for another reason is that reason, naming the file, and the empty
// file made to be locked goes again.
TEST_F(Ini, UnBloccoRifiutatoDalSistemaNonEUnAltraCopia) {
  const struct {
    int errore;
    Impedimento motivo;
  } casi[] = {{EIO, Impedimento::ErroreDisco}, {ENOMEM, Impedimento::Sistema}};
  for (const auto& c : casi) {
    for (const bool esiste : {true, false}) {
      SCOPED_TRACE(std::to_string(c.errore) + (esiste ? " file" : " nuovo"));
      if (esiste)
        scrivi(kFile);
      else
        QFile::remove(path());
      const zt::Guasto g(zt::Chiamata::Blocco, path(), c.errore);
      try {
        AggiornaIni(path(), [](FileIni& ini) { ini.scrivi("A", "b", "c"); });
        ADD_FAILURE() << "nessun rifiuto";
      } catch (const ErroreFileInUso&) {
        ADD_FAILURE() << "detto un'altra copia";
      } catch (const FileImpedito& f) {
        EXPECT_EQ(f.motivo, c.motivo);
        EXPECT_EQ(f.path, path());
        if (c.motivo == Impedimento::Sistema) {
          EXPECT_EQ(f.errore, c.errore);
        }
      }
      EXPECT_EQ(QFile::exists(path()), esiste);
      if (esiste) {
        EXPECT_EQ(leggi(), kFile);
      }
    }
  }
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

// A link is the file it names: a save through a chain of links replaces the
// file at its end, by the same safe write, and every link stays a link. A
// link to nothing, or a loop, is refused and creates nothing.
TEST(Cartella, UnaScritturaAttraversoUnCollegamentoRaggiungeIlFile) {
  QTemporaryDir tmp;
  const QDir d(tmp.path());
  ASSERT_TRUE(d.mkdir(QStringLiteral("vera")));
  QFile vera(tmp.filePath(QStringLiteral("vera/stampa-vera.pdf")));
  ASSERT_TRUE(vera.open(QIODevice::WriteOnly));
  vera.write("vecchio");
  vera.close();
  ASSERT_TRUE(vera.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
  // Relative targets, read from each link's own folder.
  ASSERT_EQ(::symlink("vera/stampa-vera.pdf", QFile::encodeName(tmp.filePath("stampa-link.pdf")).constData()), 0);
  ASSERT_EQ(::symlink("stampa-link.pdf", QFile::encodeName(tmp.filePath("doppio.pdf")).constData()), 0);

  ScriviFileAtomico(tmp.filePath(QStringLiteral("doppio.pdf")), "nuovo");
  EXPECT_EQ(QFileInfo(tmp.filePath("doppio.pdf")).symLinkTarget(), tmp.filePath("stampa-link.pdf"));
  EXPECT_EQ(QFileInfo(tmp.filePath("stampa-link.pdf")).symLinkTarget(), tmp.filePath("vera/stampa-vera.pdf"));
  ASSERT_TRUE(vera.open(QIODevice::ReadOnly));
  EXPECT_EQ(vera.readAll(), QByteArray("nuovo"));
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(vera.fileName()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(d.entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{"doppio.pdf", "stampa-link.pdf"}));
  EXPECT_EQ(QDir(tmp.filePath("vera")).entryList(QDir::Files | QDir::Hidden), QStringList{"stampa-vera.pdf"});

  ASSERT_TRUE(QFile::link(tmp.filePath("manca.pdf"), tmp.filePath("rotto.pdf")));
  ASSERT_TRUE(QFile::link(tmp.filePath("giro-b.pdf"), tmp.filePath("giro-a.pdf")));
  ASSERT_TRUE(QFile::link(tmp.filePath("giro-a.pdf"), tmp.filePath("giro-b.pdf")));
  for (const char* nome : {"rotto.pdf", "giro-a.pdf"}) {
    SCOPED_TRACE(nome);
    EXPECT_THROW(ScriviFileAtomico(tmp.filePath(QString::fromLatin1(nome)), "x"), ErroreFile);
    EXPECT_TRUE(QFileInfo(tmp.filePath(QString::fromLatin1(nome))).isSymLink());
  }
  EXPECT_FALSE(QFileInfo::exists(tmp.filePath("manca.pdf")));
  EXPECT_TRUE(d.entryList({QStringLiteral(".zoz.*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// What a notice can tell the user before anything is written. Permissions
// are met as a user meets them: root acts as nobody meanwhile.
TEST(Cartella, OstacoloDiUnaScrittura) {
  QTemporaryDir tmp;
  const QDir d(tmp.path());
  ASSERT_TRUE(d.mkdir(QStringLiteral("cartella")));
  ASSERT_TRUE(d.mkdir(QStringLiteral("chiusa")));
  const auto crea = [&](const char* nome, QFileDevice::Permissions permessi) {
    QFile f(tmp.filePath(QString::fromUtf8(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(f.setPermissions(permessi));
  };
  const QFileDevice::Permissions tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                         QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  crea("c'è.pdf", tutti);
  crea("protetto.pdf", QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  crea("chiusa/dentro.pdf", tutti);
  ASSERT_TRUE(QFile::link(tmp.filePath("c'è.pdf"), tmp.filePath("link.pdf")));
  ASSERT_TRUE(QFile::link(tmp.filePath("manca.pdf"), tmp.filePath("rotto.pdf")));
  ASSERT_TRUE(QFile::link(tmp.filePath("manca/x.pdf"), tmp.filePath("rotto-cartella.pdf")));
  ASSERT_TRUE(QFile::link(tmp.filePath("cartella"), tmp.filePath("link-cartella.pdf")));
  ASSERT_TRUE(QFile::link(QStringLiteral("protetto.pdf"), tmp.filePath("link-protetto.pdf")));
  ASSERT_TRUE(QFile::link(tmp.filePath("chiusa/dentro.pdf"), tmp.filePath("link-chiusa.pdf")));
  ASSERT_TRUE(QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther));
  ASSERT_TRUE(QFile::setPermissions(tmp.filePath("chiusa"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                                QFileDevice::ReadOther | QFileDevice::ExeOther));
  const struct {
    const char* nome;
    Ostacolo atteso;
  } casi[] = {
      {"nuovo.pdf", Ostacolo::Nessuno},
      {"c'è.pdf", Ostacolo::Nessuno},
      {"link.pdf", Ostacolo::Nessuno},
      {"cartella", Ostacolo::Cartella},
      {"link-cartella.pdf", Ostacolo::Cartella},
      {"manca/x.pdf", Ostacolo::CartellaMancante},
      {"c'è.pdf/x.pdf", Ostacolo::CartellaMancante},
      {"rotto.pdf", Ostacolo::CollegamentoNonSeguibile},
      {"rotto-cartella.pdf", Ostacolo::CollegamentoNonSeguibile},
      // The file itself, or the end of the link chain, says no.
      {"protetto.pdf", Ostacolo::FileProtetto},
      {"link-protetto.pdf", Ostacolo::FileProtetto},
      // The folder the file goes in, the link chain's end's, says no: a
      // writable file there does not change that (a safe write creates its
      // temporary beside it).
      {"chiusa/x.pdf", Ostacolo::CartellaProtetta},
      {"chiusa/dentro.pdf", Ostacolo::CartellaProtetta},
      {"link-chiusa.pdf", Ostacolo::CartellaProtetta},
  };
  {
    zt::SenzaRoot nobody({tmp.path()});
    if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
    for (const auto& c : casi)
      EXPECT_EQ(OstacoloScrittura(EsaminaPerScrittura(tmp.filePath(QString::fromUtf8(c.nome)))), c.atteso) << c.nome;
  }
  QFile::setPermissions(tmp.filePath("chiusa"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(Cartella, ProgrammaEImpostata) {
  const QString predefinita = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  ImpostaCartellaProgramma(QStringLiteral("/tmp/prova"));
  EXPECT_EQ(CartellaProgramma(), QStringLiteral("/tmp/prova/"));
  EXPECT_EQ(FileProgramma(QStringLiteral("Magazzino.pro")), QStringLiteral("/tmp/prova/Magazzino.pro"));
  ImpostaCartellaProgramma(QString());
  EXPECT_EQ(CartellaProgramma(), predefinita);
}

namespace {
QStringList Temporanei(const QString& cartella) {
  return QDir(cartella).entryList({QStringLiteral(".zoz.*")}, QDir::Files | QDir::Hidden, QDir::Name);
}
}  // namespace

// A save killed before its rename leaves its temporary; the next start removes
// it, and leaves alone the temporary of a save another copy is still making.
TEST(Cartella, TemporaneiDiScrittoriMortiRimossi) {
  QTemporaryDir tmp;
  const QString logo = tmp.filePath(QStringLiteral("Logo.bmp"));
  int pronto[2], via[2];
  ASSERT_EQ(::pipe(pronto), 0);
  ASSERT_EQ(::pipe(via), 0);
  // A writer in a process of its own: it reports its temporary written, then
  // dies (SIGKILL) or waits for the word to finish its save.
  auto scrittore = [&](const QByteArray& dati, bool muore) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    try {
      FileAtomico f(logo);
      f.scrivi(dati);
      if (::write(pronto[1], "x", 1) != 1) ::_exit(2);
      if (muore) ::raise(SIGKILL);
      char c;
      if (::read(via[0], &c, 1) != 1) ::_exit(2);
      f.conferma();
      ::_exit(0);
    } catch (...) {
      ::_exit(1);
    }
  };
  char c;
  const pid_t morto = scrittore("morto", true);
  ASSERT_EQ(::read(pronto[0], &c, 1), 1);
  int stato = 0;
  ASSERT_EQ(::waitpid(morto, &stato, 0), morto);
  ASSERT_TRUE(WIFSIGNALED(stato));
  const QStringList lasciato = Temporanei(tmp.path());
  ASSERT_EQ(lasciato.size(), 1);
  const pid_t vivo = scrittore("vivo", false);
  ASSERT_EQ(::read(pronto[0], &c, 1), 1);
  // Names that only look like a temporary stay.
  for (const char* nome : {".zoz.abc", "zoz.abcdef", ".zoz.abcdefg"}) {
    QFile f(tmp.filePath(QString::fromLatin1(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(Temporanei(tmp.path()).size(), 4);

  RimuoviTemporaneiOrfani(tmp.path());
  QStringList restano = Temporanei(tmp.path());
  EXPECT_FALSE(restano.contains(lasciato[0]));
  EXPECT_EQ(restano.size(), 3);  // the live writer's and the two look-alikes
  EXPECT_FALSE(QFile::exists(logo));

  ASSERT_EQ(::write(via[1], "x", 1), 1);
  ASSERT_EQ(::waitpid(vivo, &stato, 0), vivo);
  ASSERT_TRUE(WIFEXITED(stato));
  EXPECT_EQ(WEXITSTATUS(stato), 0);
  QFile f(logo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "vivo");
  EXPECT_EQ(Temporanei(tmp.path()), (QStringList{".zoz.abc", ".zoz.abcdefg"}));
  for (int fd : {pronto[0], pronto[1], via[0], via[1]}) ::close(fd);
}

// The sweep takes exactly the names the one test calls a temporary's, those a
// writer makes: a user's file that only looks like one (six bytes that are not
// six letters or digits) stays, whatever its length in bytes.
TEST(Cartella, LaPuliziaTogliSoloINomiDeiTemporanei) {
  QTemporaryDir tmp;
  const struct {
    QString nome;
    bool temporaneo;
  } casi[] = {
      {".zoz.Ab12Cd", true},  {".zoz.abcdef", true},   {".zoz.ZZZZZ9", true},
      {".zoz.ab-def", false}, {".zoz.ab def", false},  {".zoz.àbcde", false},  // six bytes, five letters
      {".zoz.abc", false},    {".zoz.abcdefg", false}, {"zoz.abcdef", false},
      {".ZOZ.abcdef", false},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(NomeTemporaneo(c.nome), c.temporaneo) << c.nome.toStdString();
    QFile f(tmp.filePath(c.nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  RimuoviTemporaneiOrfani(tmp.path());
  for (const auto& c : casi) EXPECT_EQ(QFile::exists(tmp.filePath(c.nome)), !c.temporaneo) << c.nome.toStdString();
}

// A subfolder is swept only where it really lies inside the folder: through a
// symbolic link the sweep would remove files of another folder.
TEST(Cartella, LaPuliziaNonSegueUnCollegamento) {
  QTemporaryDir programma, fuori;
  const QString orfano = QStringLiteral(".zoz.Ab12Cd");
  auto crea = [](const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  };
  crea(fuori.filePath(orfano));
  ASSERT_TRUE(QFile::link(fuori.path(), programma.filePath(QStringLiteral("Documenti_Allegati"))));
  RimuoviTemporaneiOrfani(programma.path(), QStringLiteral("Documenti_Allegati"));
  EXPECT_TRUE(QFile::exists(fuori.filePath(orfano)));

  ASSERT_TRUE(QFile::remove(programma.filePath(QStringLiteral("Documenti_Allegati"))));
  ASSERT_TRUE(QDir(programma.path()).mkdir(QStringLiteral("Documenti_Allegati")));
  crea(programma.filePath(QStringLiteral("Documenti_Allegati/") + orfano));
  crea(programma.filePath(QStringLiteral("Documenti_Allegati/contratto.pdf")));
  RimuoviTemporaneiOrfani(programma.path(), QStringLiteral("Documenti_Allegati"));
  EXPECT_EQ(QDir(programma.filePath(QStringLiteral("Documenti_Allegati"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{"contratto.pdf"});
  EXPECT_TRUE(QFile::exists(fuori.filePath(orfano)));
}
