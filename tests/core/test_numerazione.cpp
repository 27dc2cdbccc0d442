/*
 * Checks how the company data and the numbering settings are kept as sections of one shared ini
 * file, and how the next document number is worked out from them. The fixture points the program
 * folder at a fresh temporary folder, so each of its tests starts without the file. Tests save
 * through the public functions, then compare either the raw bytes on disk or the values read back.
 * Two rules recur: a save leaves other sections and, if it fails, the whole old file as they were,
 * and a save with nothing to change does not replace the file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <limits>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Numerazione.h"

using namespace core;

namespace {

class Numerazione : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  void SetUp() override { ImpostaCartellaProgramma(tmp.path()); }
  // The program folder is state of the whole process: left set, it would point later tests at a
  // folder that QTemporaryDir has already deleted.
  void TearDown() override { ImpostaCartellaProgramma(QString()); }
  // Gives the raw bytes, so line ends and encoding can be compared; a missing file reads as empty.
  QByteArray file() const {
    QFile f(FileNumerazione());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Fills just the name (0), the province (4) and the VAT rate (12, the last entry); the rest stay
// empty. The spaces around MI are there to be trimmed by the save.
DatiDitta Ditta(const char* nome) {
  DatiDitta d;
  d[0] = QString::fromUtf8(nome);
  d[4] = QStringLiteral(" MI ");
  d[12] = QStringLiteral("22");
  return d;
}

}  // namespace

TEST_F(Numerazione, DittaSenzaFileELetturaScrittura) {
  for (const QString& v : LeggiDitta()) EXPECT_EQ(v, QString());
  ScriviDitta(Ditta("  Rossi Società "));
  // Empty entries are written too, in a fixed order, values are trimmed, and "à" is the single
  // byte E0 rather than its two UTF-8 bytes.
  EXPECT_EQ(file(),
            "[Ditta Emittente]\r\nNome=Rossi Societ\xe0\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=MI\r\n"
            "Partita IVA=\r\nCodice Fiscale=\r\nCampo Libero 1=\r\nCampo Libero 2=\r\nPagamento=\r\n"
            "Banca Appoggio=\r\nIban=\r\nAliquota Iva=22\r\n");
  const DatiDitta letti = LeggiDitta();
  EXPECT_EQ(letti[0], QString::fromUtf8("Rossi Società"));
  EXPECT_EQ(letti[4], QStringLiteral("MI"));
  EXPECT_EQ(letti[12], QStringLiteral("22"));
}

TEST_F(Numerazione, AltreSezioniRestanoIntatte) {
  ScriviNumerazione(kSezioneNumerazioneDDT, {{kChiaveInizio, QStringLiteral("100")}});
  ScriviNumerazione(kSezioneNumerazioneFatture,
                    {{kChiaveInizio, QStringLiteral("7")}, {kChiaveAnnoSolare, QString::fromUtf8("Sì")}});
  ScriviDitta(Ditta("A"));
  ScriviDitta(Ditta("B"));
  EXPECT_EQ(LeggiNumerazione(kSezioneNumerazioneDDT, kChiaveInizio), QStringLiteral("100"));
  EXPECT_EQ(LeggiNumerazione(kSezioneNumerazioneFatture, kChiaveAnnoSolare), QString::fromUtf8("Sì"));
  EXPECT_EQ(LeggiDitta()[0], QStringLiteral("B"));
  // The section written first keeps its place at the top, since later saves add or change sections
  // after it.
  EXPECT_TRUE(file().startsWith("[Numerazione Documenti di Trasporto]\r\nInizio=100\r\n"));
  // The second company save replaced the value in place instead of adding a second key.
  EXPECT_EQ(file().count("Nome="), 1);
}

TEST_F(Numerazione, ScritturaNegataLasciaIlFileIntero) {
  ScriviDitta(Ditta("Vecchia"));
  const QByteArray prima = file();
  // A disk that takes no more than a few bytes.
  rlimit vecchio{};
  getrlimit(RLIMIT_FSIZE, &vecchio);
  // Passing the size limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
  // the write fail with an error that the code can turn into ErroreFile.
  auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  rlimit stretto = vecchio;
  // The section header alone takes 17 characters, so neither save can complete. Lowering just the
  // soft limit lets it be raised again afterwards.
  stretto.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &stretto);
  // The outcomes are stored and checked once the limit is lifted, because it would also cut short
  // a test report written to a file.
  bool ditta = false, inizio = false;
  try {
    ScriviDitta(Ditta("Nuova"));
  } catch (const ErroreFile&) {
    ditta = true;
  }
  try {
    ScriviNumerazione(kSezioneNumerazioneDDT, {{kChiaveInizio, QStringLiteral("5")}});
  } catch (const ErroreFile&) {
    inizio = true;
  }
  setrlimit(RLIMIT_FSIZE, &vecchio);
  std::signal(SIGXFSZ, segnale);
  EXPECT_TRUE(ditta);
  EXPECT_TRUE(inizio);
  EXPECT_EQ(file(), prima);
}

// A write replaces the file, so an unchanged inode is a save that wrote
// nothing. A key the file lacks is written even when no value changed.
TEST_F(Numerazione, SoloUnBloccoInteroENullaDiCambiatoNonScrive) {
  const QByteArray intero =
      "[Ditta Emittente]\r\nNome=Rossi\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=\r\nPartita IVA=\r\n"
      "Codice Fiscale=\r\nCampo Libero 1=\r\nCampo Libero 2=\r\nPagamento=\r\nBanca Appoggio=\r\nIban=\r\n"
      "Aliquota Iva=22\r\n";
  // replace() works in place, hence the copy of the constant block.
  const QByteArray senzaIban = QByteArray(intero).replace("Iban=\r\n", "");
  std::array<bool, kVociDitta> nessuna{}, nome{};
  nome[0] = true;
  const struct {
    const char* caso;
    QByteArray prima;
    // Marks the entries the caller changed. Ditta("Verdi") is passed in each case, but with
    // nothing marked the file must keep "Rossi".
    std::array<bool, kVociDitta> quali;
    bool completa;  // what the caller read
    bool scrive;
    const char* nome;
  } casi[] = {
      {"intero, letto qui", intero, nessuna, false, false, "Rossi"},
      {"intero, letto dal chiamante", intero, nessuna, true, false, "Rossi"},
      {"senza una voce", senzaIban, nessuna, false, true, "Rossi"},
      {"intero, nome cambiato", intero, nome, true, true, "Verdi"},
  };
  // The new file is made while the old one still exists, so the two cannot share an inode number.
  // 0 stands for a failed stat.
  auto inode = [this] {
    struct stat st {};
    return ::stat(QFile::encodeName(FileNumerazione()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    QFile f(FileNumerazione());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.prima);
    f.close();
    // Taken after the case's own content is in place, so that just the save under test can change
    // it.
    const ino_t prima = inode();
    ScriviDitta(Ditta("Verdi"), c.quali, c.completa);
    EXPECT_EQ(inode() != prima, c.scrive);
    // Starts false so that a true can come from the read alone. It must hold after each case,
    // including the one whose missing key the save has to add.
    bool completa = false;
    EXPECT_EQ(LeggiDitta(&completa)[0], QString::fromLatin1(c.nome));
    EXPECT_TRUE(completa);
  }
}

TEST(NumeroNuovoDocumento, InizioPiuDocumenti) {
  // The sum may reach either end of the 64-bit range but not pass it: 9223372036854775806 + 1 is
  // still a number, 9223372036854775807 + 1 is none. A start that is empty, not a whole number or
  // too large by itself gives none as well, never a default of 0.
  constexpr qint64 kMax = std::numeric_limits<qint64>::max(), kMin = std::numeric_limits<qint64>::min();
  const struct {
    const char* inizio;
    qint64 documenti;
    std::optional<qint64> numero;
  } casi[] = {
      {"100", 5, 105},
      {" 7 ", 2, 9},
      {"-5", 3, -2},
      {"9223372036854775806", 1, kMax},
      {"9223372036854775807", 0, kMax},
      {"-9223372036854775808", 0, kMin},
      {"9223372036854775807", 1, std::nullopt},  // would wrap to the most negative number
      {"1", kMax, std::nullopt},
      {"99999999999999999999", 0, std::nullopt},
      {"dieci", 0, std::nullopt},
      {"", 0, std::nullopt},
      {"1,5", 0, std::nullopt},
  };
  for (const auto& c : casi) EXPECT_EQ(NumeroNuovoDocumento(QString::fromLatin1(c.inizio), c.documenti), c.numero) << c.inizio;
}
