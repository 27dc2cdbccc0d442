/*
 * Checks the HTML table that is exported as an Excel file, first byte by byte in memory, then as a
 * file on disk. An in-memory table feeds both TabellaExcelInByte, whose bytes the first test
 * compares with a literal, and EsportaTabellaExcel, whose file the other tests compare with those
 * bytes. The disk tests also make an export fail and check that what stood at the target path is
 * still there.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Esporta.h"
#include "core/Win1252.h"

namespace {

class Tabella : public core::TabellaExcel {
 public:
  std::vector<std::vector<QByteArray>> celle;
  qint64 righe() const override { return qint64(celle.size()); }
  // Returns a view into celle with no bounds check, so each row needs a cell for every column, and
  // celle must not change while a view is in use.
  QByteArrayView cella(qint64 r, int c) const override { return celle[size_t(r)][size_t(c)]; }
};

// Holds the sheet name "Foglio" as fixed text, so it matches only an export given that name.
const char kTesta[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Foglio</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane>"
    "</x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";

TEST(EsportaTabellaExcel, ScriveIByteEsatti) {
  Tabella t;
  // Cells are trimmed; "&", "<", ">" escaped; Windows-1252 bytes go out as they are.
  t.celle = {{QByteArray("  A1 "), QByteArray("12,5")}, {QByteArray("a<b & c>d \xE8"), QByteArray()}};
  // The flag right-aligns the data cells only: the heading of the second column is still expected
  // on the left.
  const std::vector<core::ColonnaExcel> colonne = {{QStringLiteral("Codice & nome"), 250, false},
                                                   {QStringLiteral("Quantità"), 150, true}};
  // Titles are QStrings and get converted, so "à" becomes the single byte E0, while the cell's E8
  // is already encoded and must pass unchanged.
  const QByteArray atteso =
      QByteArray(kTesta) +
      "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Codice &amp; nome</td>"
      "<td style=\"text-align: left; font-weight: bold;\" width=150>Quantit\xE0</td></tr>"
      "<tr><td style=\"text-align: left;\">A1</td><td style=\"text-align: right;\">12,5</td></tr>"
      "<tr><td style=\"text-align: left;\">a&lt;b &amp; c&gt;d \xE8</td><td style=\"text-align: right;\"></td></tr>"
      "</table></body></html>";
  const QByteArray b = core::TabellaExcelInByte(QStringLiteral("Foglio"), colonne, t);
  EXPECT_EQ(b, atteso);
  EXPECT_FALSE(b.contains('\n'));
  EXPECT_FALSE(b.contains('\r'));
}

TEST(EsportaTabellaExcel, SostituisceIlFileEFallisceSenzaDanni) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  Tabella t;
  t.celle = {{QByteArray("uno")}};
  const std::vector<core::ColonnaExcel> colonne = {{QStringLiteral("T"), 10, false}};
  const QString path = tmp.path() + "/Prova.xls";
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio contenuto molto piu lungo del nuovo, che deve sparire del tutto............................."
            "..........................................................................................");
  }
  core::EsportaTabellaExcel(path, QStringLiteral("S"), colonne, t);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), core::TabellaExcelInByte(QStringLiteral("S"), colonne, t));
  f.close();

  // A target that cannot be replaced: the failure is raised and what was there stays.
  const QString cartella = tmp.path() + "/Occupato.xls";
  // The inner folder gives the check after the failed export something to look for.
  ASSERT_TRUE(QDir().mkpath(cartella + "/dentro"));
  EXPECT_THROW(core::EsportaTabellaExcel(cartella, QStringLiteral("S"), colonne, t), core::ErroreFile);
  EXPECT_TRUE(QDir(cartella + "/dentro").exists());
}

// The file is written a buffer at a time: a table of several buffers comes
// out whole, and a write that fails part way leaves the old file and no
// temporary file behind.
TEST(EsportaTabellaExcel, ScriveAPezziSenzaDanni) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  Tabella t;
  // A row takes at least 145 bytes once escaped and tagged, so 20000 rows come to about 2.9 MB,
  // above the 2 MiB asserted below.
  for (int r = 0; r < 20000; ++r) t.celle.push_back({QByteArray::number(r) + " & <una cella>", QByteArray(40, 'x')});
  const std::vector<core::ColonnaExcel> colonne = {{QStringLiteral("A"), 10, false}, {QStringLiteral("B"), 10, true}};
  const QByteArray atteso = core::TabellaExcelInByte(QStringLiteral("S"), colonne, t);
  ASSERT_GT(atteso.size(), 2 << 20);
  const QString path = tmp.path() + "/Prova.xls";
  core::EsportaTabellaExcel(path, QStringLiteral("S"), colonne, t);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), atteso);
  f.close();

  {
    // Anything this unconfirmed write left behind would show up in the directory listing at the
    // end.
    core::FileAtomico abbandonato(path);
    abbandonato.scrivi("mezzo file");
  }  // never confirmed
  struct rlimit vecchio;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
  // By default SIGXFSZ ends the process; when it is ignored, a write past the limit fails with an
  // error that the export can report.
  auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit stretto = vecchio;
  // Only the soft limit is lowered, so the process can raise it again without privileges.
  stretto.rlim_cur = 1 << 20;  // the second buffer cannot be written
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);
  bool lanciato = false;
  try {
    // The table with no rows fits under the limit and replaces the large file, so it becomes the
    // old content that the next export must leave intact.
    core::EsportaTabellaExcel(path, QStringLiteral("S"), colonne, Tabella());
    // 10000 rows still make over 1.4 MB, more than the 1048576 bytes allowed.
    t.celle.resize(10000);
    core::EsportaTabellaExcel(path, QStringLiteral("S"), colonne, t);
  } catch (const core::ErroreFile&) {
    lanciato = true;
  }
  // Limit and handler are restored before the checks, because a failing ASSERT leaves the test at
  // once.
  setrlimit(RLIMIT_FSIZE, &vecchio);
  std::signal(SIGXFSZ, segnale);
  EXPECT_TRUE(lanciato);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // This also shows which export threw: had the first one failed, the 20000 rows would still be
  // here.
  EXPECT_EQ(f.readAll(), core::TabellaExcelInByte(QStringLiteral("S"), colonne, Tabella()));
  // Hidden files are listed too, so that a temporary file with a leading dot is not missed.
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Prova.xls")});
}

}  // namespace
