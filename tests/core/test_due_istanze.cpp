// Two copies of the program on one folder (two windows, two users of a shared
// folder): writes that read a position or a file and write back take the
// file's lock, so neither copy undoes or overwrites the other's work.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Archivio.h"
#include "core/Blocco.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Numerazione.h"
#include "core/SchedaArticolo.h"

using namespace core;

namespace {

const Tracciato& Riga() {
  static const Tracciato t{{"Nome", 20}};
  return t;
}

QString Sezione(int copia) { return QStringLiteral("Copia %1").arg(copia); }

class DueIstanze : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  void SetUp() override { ImpostaCartellaProgramma(tmp.path()); }
  void TearDown() override {
    ImpostaCartellaProgramma(QString());
    ImpostaAttesaBlocco(std::chrono::seconds(3));
  }
  QString archivio() const { return tmp.filePath(QStringLiteral("2024.ddt")); }
  QByteArray leggi(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// One copy's work: each round appends a record and adds a key of its own to
// Numerazione.ini. The exit status counts the writes that failed.
[[noreturn]] void Copia(int copia, int giri, const QString& archivio, int via) {
  char c;
  while (::read(via, &c, 1) > 0) {
  }  // both start when the test closes the pipe
  // What is checked here is that nothing is lost; a slow disk must not fail a write.
  ImpostaAttesaBlocco(std::chrono::minutes(1));
  int errori = 0;
  for (int k = 0; k < giri; ++k) {
    try {
      Archivio a(archivio, Riga().dimensione());
      Scheda s(Riga());
      s.scrivi(0, QStringLiteral("%1-%2").arg(copia).arg(k));
      a.accoda(s);
    } catch (const std::exception&) {
      ++errori;
    }
    try {
      ScriviNumerazione(Sezione(copia), {{QStringLiteral("Giro %1").arg(k), QString::number(k)}});
    } catch (const std::exception&) {
      ++errori;
    }
  }
  ::_exit(std::min(errori, 100));
}

}  // namespace

TEST_F(DueIstanze, AccodanoEAggiornanoLaNumerazioneInsieme) {
  constexpr int kGiri = 300;
  int via[2];
  ASSERT_EQ(::pipe(via), 0);
  pid_t copie[2];
  for (int p = 0; p < 2; ++p) {
    copie[p] = ::fork();
    ASSERT_GE(copie[p], 0);
    if (copie[p] == 0) {
      ::close(via[1]);
      Copia(p + 1, kGiri, archivio(), via[0]);
    }
  }
  ::close(via[0]);
  ::close(via[1]);
  for (pid_t pid : copie) {
    int stato = 0;
    ASSERT_EQ(::waitpid(pid, &stato, 0), pid);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0) << "scritture fallite";
  }

  // Every record each copy was told was stored, once, and nothing else.
  const QByteArray dati = leggi(archivio());
  const int dim = Riga().dimensione();
  EXPECT_EQ(dati.size(), 2 * kGiri * dim);
  QSet<QString> nomi;
  for (qsizetype i = 0; i + dim <= dati.size(); i += dim) nomi.insert(Scheda(Riga(), dati.mid(i, dim)).leggi(0));
  int persi = 0;
  for (int p = 1; p <= 2; ++p)
    for (int k = 0; k < kGiri; ++k) persi += !nomi.contains(QStringLiteral("%1-%2").arg(p).arg(k));
  EXPECT_EQ(persi, 0);
  // Every numbering update of both, none undone by the other's rewrite.
  int mancanti = 0;
  for (int p = 1; p <= 2; ++p)
    for (int k = 0; k < kGiri; ++k)
      mancanti += LeggiNumerazione(Sezione(p), QStringLiteral("Giro %1").arg(k)) != QString::number(k);
  EXPECT_EQ(mancanti, 0);
}

// A lock another copy keeps beyond the wait fails the write, which changes nothing.
TEST_F(DueIstanze, BloccoNonOttenutoScritturaFallita) {
  ImpostaAttesaBlocco(std::chrono::milliseconds(50));
  Scheda articolo(TSchedaArticolo::tracciato());
  articolo.scrivi(TSchedaArticolo::Giacenza, QStringLiteral("5"));
  {
    Archivio a(FileMagazzino(), TSchedaArticolo::Dimensione);
    a.accoda(articolo);
  }
  ScriviNumerazione(kSezioneNumerazioneDDT, {{kChiaveInizio, QStringLiteral("10")}});
  const QByteArray magazzino = leggi(FileMagazzino()), numerazione = leggi(FileNumerazione());

  // The other copy: its own descriptions of the two files, locked.
  QFile altroMagazzino(FileMagazzino()), altraNumerazione(FileNumerazione());
  ASSERT_TRUE(altroMagazzino.open(QIODevice::ReadWrite));
  ASSERT_TRUE(altraNumerazione.open(QIODevice::ReadWrite));
  ASSERT_EQ(::flock(altroMagazzino.handle(), LOCK_EX), 0);
  ASSERT_EQ(::flock(altraNumerazione.handle(), LOCK_EX), 0);

  Archivio a(FileMagazzino(), TSchedaArticolo::Dimensione);
  EXPECT_THROW(a.accoda(articolo), ErroreArchivio);
  EXPECT_THROW(a.scrivi(0, articolo), ErroreArchivio);
  EXPECT_THROW(RiscriviGiacenza(FileMagazzino(), 1, 1), ErroreArchivio);
  EXPECT_THROW(ScriviNumerazione(kSezioneNumerazioneDDT, {{kChiaveInizio, QStringLiteral("20")}}), ErroreFile);
  EXPECT_THROW(ScriviDitta(DatiDitta{}), ErroreFile);
  EXPECT_EQ(leggi(FileMagazzino()), magazzino);
  EXPECT_EQ(leggi(FileNumerazione()), numerazione);
  // Reads take no lock.
  EXPECT_EQ(a.conta(), 1);
  EXPECT_EQ(LeggiNumerazione(kSezioneNumerazioneDDT, kChiaveInizio), QStringLiteral("10"));

  // Once the other copy lets go, the writes go through.
  altroMagazzino.close();
  altraNumerazione.close();
  EXPECT_EQ(a.accoda(articolo), 2);
  EXPECT_EQ(RiscriviGiacenza(FileMagazzino(), 1, 1).giacenza, QStringLiteral("6"));
  ScriviNumerazione(kSezioneNumerazioneDDT, {{kChiaveInizio, QStringLiteral("20")}});
  EXPECT_EQ(LeggiNumerazione(kSezioneNumerazioneDDT, kChiaveInizio), QStringLiteral("20"));
}

// A missing file is created to be locked, and gone again when nothing was
// written (the write failed).
TEST_F(DueIstanze, FileCreatoPerIlBloccoNonResta) {
  const QString ini = FileNumerazione();
  {
    const BloccoSostituzione b(ini);
    EXPECT_TRUE(QFile::exists(ini));
  }
  EXPECT_FALSE(QFile::exists(ini));
  {
    const BloccoSostituzione b(ini);
    ScriviFileAtomico(ini, "[A]\r\n");
  }
  EXPECT_EQ(leggi(ini), "[A]\r\n");
}

// A lock file that is a link to no file, or a link loop, is refused at once
// (a retry cannot mend it), and the write through it creates nothing.
TEST_F(DueIstanze, CollegamentoANullaRifiutatoSubito) {
  ImpostaAttesaBlocco(std::chrono::seconds(10));
  const QString ini = FileNumerazione();
  const struct {
    const char* nome;
    QString bersaglio;
  } casi[] = {{"a nulla", tmp.filePath(QStringLiteral("sparito.ini"))},
              {"in una cartella che manca", tmp.filePath(QStringLiteral("manca/Numerazione.ini"))},
              {"a se stesso", ini}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(QFile::link(c.bersaglio, ini));
    // In a child with an alarm: a spin fails the case instead of hanging the run.
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
      ::alarm(3);
      int esito = 1;
      try {
        ScriviNumerazione(kSezioneNumerazioneDDT, {{kChiaveInizio, QStringLiteral("20")}});
      } catch (const ErroreCollegamentoNonSeguibile& e) {
        esito = e.path == ini ? 0 : 2;
      } catch (...) {
        esito = 3;
      }
      ::_exit(esito);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "stato " << stato;
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("Numerazione.ini")});
    ASSERT_TRUE(QFile::remove(ini));
  }
}
