#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Apertura.h"
#include "core/Archivio.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Ini.h"

using namespace core;

namespace {

class Aperture : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  QString p(const QString& nome) const { return tmp.filePath(nome); }
  void collega(const QString& bersaglio, const QString& nome) const { ASSERT_TRUE(QFile::link(bersaglio, p(nome))); }
  // A chain of n links, "catena1" first, whose last one leads to "vero".
  void catena(int n) const {
    for (int i = 1; i <= n; ++i)
      collega(i == n ? QStringLiteral("vero") : QStringLiteral("catena%1").arg(i + 1), QStringLiteral("catena%1").arg(i));
  }
  QStringList nomi() const { return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    QFile f(p(QStringLiteral("vero")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dati");
    // Nothing here may wait: a pipe opened would hold the test for ever.
    ::alarm(20);
  }
  void TearDown() override { ::alarm(0); }
};

// Each kind of name the program does not open is refused by the look alone,
// with what it is and, for a link, where it leads; nothing is created, in
// any mode, and a name that is fine opens.
TEST_F(Aperture, OgniNomeNonAdattoERifiutatoPerQuelloCheE) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(p("pipe")).constData(), 0600), 0);
  collega(p("pipe"), "alla_pipe");
  collega("/dev/zero", "dispositivo");
  collega(p("sparito"), "a_nulla");
  collega(p("manca/file"), "in_cartella_mancante");
  collega(p("a_se"), "a_se");
  collega("giro2", "giro1");
  collega("giro1", "giro2");
  collega("cerchio", "cerchio");
  catena(41);
  struct Caso {
    const char* nome;
    Inadatto motivo;
    QString fine;
  };
  const Caso casi[] = {
      {"pipe", Inadatto::Pipe, QString()},
      {"alla_pipe", Inadatto::Pipe, p("pipe")},
      {"dispositivo", Inadatto::Dispositivo, QStringLiteral("/dev/zero")},
      {"a_nulla", Inadatto::CollegamentoInterrotto, p("sparito")},
      {"in_cartella_mancante", Inadatto::CollegamentoInterrotto, p("manca/file")},
      {"a_se", Inadatto::Anello, QString()},
      {"giro1", Inadatto::Anello, QString()},
      {"cerchio/dentro.ini", Inadatto::Anello, QString()},  // a folder on the way goes round
      {"catena1", Inadatto::CatenaLunga, QString()},
  };
  const QStringList prima = nomi();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString nome = p(QString::fromLatin1(c.nome));
    const std::optional<NomeNonAdatto> n = NomeDaRifiutare(nome);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->motivo, c.motivo);
    EXPECT_EQ(n->path, nome);
    EXPECT_EQ(n->fine, c.fine);
    const bool collegamento = DiCollegamento(c.motivo);
    for (const auto modo : {Apertura::Lettura, Apertura::Scrittura, Apertura::CreaSeManca, Apertura::CreaNuovo}) {
      try {
        ApriFile(nome, modo);
        ADD_FAILURE() << "opened in mode " << int(modo);
      } catch (const ErroreCollegamentoNonSeguibile& e) {
        EXPECT_TRUE(collegamento);
        EXPECT_EQ(e.motivo, c.motivo);
      } catch (const ErroreFileNonAdatto& e) {
        EXPECT_FALSE(collegamento);
        EXPECT_EQ(e.motivo, c.motivo);
      }
    }
    // Every reader and writer on top says the same.
    EXPECT_THROW(FileIni{nome}, ErroreFileNonAdatto);
    EXPECT_THROW(ScriviFileAtomico(nome, "x"), ErroreFileNonAdatto);
    try {
      Archivio a(nome, 10);
      ADD_FAILURE() << "archive opened";
    } catch (const ErroreArchivioNonAdatto& e) {
      EXPECT_EQ(e.motivo, c.motivo);
    }
    // A refused QFile keeps no name: handed on, it would open the name itself.
    QFile f;
    EXPECT_THROW(ApriFile(f, nome, Apertura::Lettura), ErroreFileNonAdatto);
    EXPECT_EQ(f.fileName(), QString());
  }
  QFile f;
  EXPECT_FALSE(ApriFile(f, p("nessuno"), Apertura::Lettura));
  EXPECT_EQ(f.fileName(), QString());
  EXPECT_EQ(nomi(), prima);
}

// One look tells what each answer on its own tells: what the name is, the
// refusal, the file a write reaches and its folder, and whether the name
// itself is a link.
TEST_F(Aperture, UnoSguardoDiceTutto) {
  ASSERT_TRUE(QDir(tmp.path()).mkdir("sotto"));
  collega(p("vero"), "al_vero");
  collega(p("sotto/nuovo"), "al_nuovo");
  collega(p("sparito/file"), "a_nulla");
  collega("sotto", "alla_cartella");
  const struct {
    const char* nome;
    Trovato trovato;
    const char* destinazione;
    const char* cartella;
    bool collegamento;
    bool rifiutato;
  } casi[] = {
      {"vero", Trovato::File, "vero", "", false, false},
      {"al_vero", Trovato::File, "vero", "", true, false},
      {"nuovo", Trovato::Mancante, "nuovo", "", false, false},
      {"al_nuovo", Trovato::Ignoto, "sotto/nuovo", "/sotto", true, true},  // nothing is made through a link
      {"alla_cartella/x", Trovato::Mancante, "sotto/x", "/sotto", false, false},
      {"alla_cartella", Trovato::Cartella, "sotto", "", true, false},
      {"manca/x", Trovato::CartellaMancante, "manca/x", "/manca", false, false},
      {"a_nulla", Trovato::Ignoto, "sparito/file", "/sparito", true, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString nome = p(QString::fromLatin1(c.nome));
    const EsameNome e = EsaminaPerScrittura(nome);
    EXPECT_EQ(e.trovato, c.trovato);
    EXPECT_EQ(e.destinazione, p(QString::fromLatin1(c.destinazione)));
    EXPECT_EQ(e.destinazione, DestinazioneScrittura(nome));
    EXPECT_EQ(e.cartella, tmp.path() + QString::fromLatin1(c.cartella));
    EXPECT_EQ(e.collegamento, c.collegamento);
    EXPECT_EQ(bool(e.rifiuto), c.rifiutato);
    EXPECT_EQ(bool(e.rifiuto), bool(NomeDaRifiutare(nome)));
  }
}

// The system follows forty links in a row, and so does the look: the
// fortieth still leads to the file.
TEST_F(Aperture, QuarantaCollegamentiSonoAncoraIlFile) {
  catena(40);
  EXPECT_GE(::open(QFile::encodeName(p("catena1")).constData(), O_RDONLY | O_CLOEXEC), 0);
  QFile f;
  ASSERT_TRUE(ApriFile(f, p("catena1"), Apertura::Lettura));
  EXPECT_EQ(f.readAll(), "dati");
}

// A missing name that is no link is created by the modes that create, once;
// a folder and a name in a missing folder fail as the system says, and
// nothing is made.
TEST_F(Aperture, UnNomeMancanteECreatoSoloDoveSiPuo) {
  errno = 0;
  EXPECT_EQ(ApriFile(p("nuovo"), Apertura::Lettura), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(ApriFile(p("nuovo"), Apertura::Scrittura), -1);
  EXPECT_FALSE(QFileInfo::exists(p("nuovo")));
  bool creato = false;
  const int fd = ApriFile(p("nuovo"), Apertura::CreaSeManca, &creato);
  EXPECT_GE(fd, 0);
  EXPECT_TRUE(creato);
  ::close(fd);
  const int ancora = ApriFile(p("nuovo"), Apertura::CreaSeManca, &creato);
  EXPECT_GE(ancora, 0);
  EXPECT_FALSE(creato);
  ::close(ancora);
  EXPECT_EQ(ApriFile(p("nuovo"), Apertura::CreaNuovo), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(ApriFile(p("manca/nuovo"), Apertura::CreaSeManca), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(ApriFile(tmp.path(), Apertura::Lettura), -1);
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(nomi(), (QStringList{"nuovo", "vero"}));
  // A link to a file is that file.
  collega("vero", "al_vero");
  QFile f;
  ASSERT_TRUE(ApriFile(f, p("al_vero"), Apertura::CreaSeManca));
  EXPECT_EQ(f.readAll(), "dati");
}

// A notice for each kind, in the user's words: what the name is, and for a
// link the file it leads to.
TEST_F(Aperture, OgniRifiutoHaIlSuoAvviso) {
  const QString nome = QStringLiteral("/d/Numerazione.ini");
  const struct {
    Inadatto motivo;
    QString fine, parole;
  } casi[] = {
      {Inadatto::Pipe, QString(), QString::fromUtf8("non è un file normale ma una pipe con nome")},
      {Inadatto::Dispositivo, QStringLiteral("/dev/zero"), QString::fromUtf8("non è un file normale ma un dispositivo")},
      {Inadatto::Socket, QString(), QString::fromUtf8("non è un file normale ma un socket")},
      {Inadatto::CollegamentoInterrotto, QStringLiteral("/e/sparito.ini"),
       QString::fromUtf8("è un collegamento al file /e/sparito.ini, che non esiste")},
      {Inadatto::Anello, QString(), QStringLiteral("rimandano l'uno all'altro in cerchio")},
      {Inadatto::CatenaLunga, QString(), QStringLiteral("di quanti il sistema ne segua")},
  };
  for (const auto& c : casi) {
    const QString a = AvvisoErrore(ErroreFileNonAdatto(NomeNonAdatto{c.motivo, nome, c.fine}), QStringLiteral("altro"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("Attenzione: "))) << a.toStdString();
    EXPECT_TRUE(a.contains(nome)) << a.toStdString();
    EXPECT_TRUE(a.contains(c.parole)) << a.toStdString();
    EXPECT_FALSE(a.contains(QString::fromUtf8("non esiste")) && c.motivo != Inadatto::CollegamentoInterrotto)
        << a.toStdString();
  }
}

}  // namespace
