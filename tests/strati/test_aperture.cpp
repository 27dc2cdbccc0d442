/*
 * Tests the opens check from both sides: the symbols that compiled objects take, and the source
 * text for the open() calls symbols cannot show. The first two tests need the objects of Forme.cpp
 * already built under STRATI_APERTURE, and the nm that STRATI_NM names to read them. One matches
 * each object's findings with a row of a table; the other uses the same objects as the libraries
 * of a small tree. The last two pass symbol names and snippets of code by hand. The tests share no
 * state that changes, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "strati/Albero.h"
#include "strati/Aperture.h"
#include "strati/Simboli.h"

namespace {

// One finding to a line, as "src/x/X.cpp:2: " and the rule. It is streamed into the assertions, so
// gtest builds the text only when one of them fails.
std::string Elenco(const std::vector<strati::Violazione>& v) {
  std::string s;
  for (const auto& x : v) s += x.file + ":" + std::to_string(x.riga) + ": " + x.regola + "\n";
  return s;
}

// The stream's constructor is inline: optimised, only what it calls is left.
#ifdef __OPTIMIZE__
const char* const kFlusso = "std::basic_filebuf<char, std::char_traits<char> >::basic_filebuf()";
#else
// __OPTIMIZE__ tells how this test is compiled, not how the forms were. The two must agree, or the
// FILE_PROPRI_DI_QT row looks for a symbol its object does not take.
const char* const kFlusso =
    "std::basic_ifstream<char, std::char_traits<char> >::basic_ifstream(std::__cxx11::basic_string<char, "
    "std::char_traits<char>, std::allocator<char> > const&, std::_Ios_Openmode)";
#endif

// Each form of aperture/Forme.cpp, one object each, with the symbols it
// must be found taking (demangled); none: it must pass.
TEST(Aperture, OgniFormaCompilataVieneTrovataPerIlSimboloCheLascia) {
  // The key is the macro of the #ifdef block, which is also the object's name; the values are
  // whole demangled signatures, defaulted parameters included, since the spelling is compared
  // character by character. A new block in Forme.cpp needs a row here, with an empty list if it
  // must pass.
  const std::map<std::string, std::vector<std::string>> forme = {
      {"MEMBRO_COPY", {"QFile::copy(QString const&)"}},
      {"MEMBRO_REMOVE", {"QFile::remove()"}},
      {"MEMBRO_RENAME", {"QFile::rename(QString const&)"}},
      {"ELEMENTO_DI_CONTENITORE", {"QFile::remove()"}},
      {"QFILE_CHIUSO_A_QIMAGEREADER", {"QFile::QFile(QString const&)"}},
      {"QFILE_CHIUSO_A_QIMAGE_LOAD", {"QFile::QFile(QString const&)"}},
      {"QFILE_CHIUSO_A_QPDFWRITER", {"QFile::setFileName(QString const&)"}},
      {"SETPIXMAP_DA_NOME", {"QPixmap::QPixmap(QString const&, char const*, QFlags<Qt::ImageConversionFlag>)"}},
      {"DRAWPIXMAP_DA_NOME", {"QPixmap::QPixmap(QString const&, char const*, QFlags<Qt::ImageConversionFlag>)"}},
      {"PIXMAP_ASSEGNATA_DA_NOME", {"QPixmap::QPixmap(QString const&, char const*, QFlags<Qt::ImageConversionFlag>)"}},
      {"EMPLACE_BACK_DA_NOME", {"QPixmap::QPixmap(QString const&, char const*, QFlags<Qt::ImageConversionFlag>)"}},
      {"LETTORE_DA_TEMPLATE", {"QImageReader::QImageReader(QString const&, QByteArray const&)"}},
      {"FIGURA_DA_ALIAS", {"QPixmap::QPixmap(QString const&, char const*, QFlags<Qt::ImageConversionFlag>)"}},
      {"LETTORE_DA_TYPEDEF", {"QImageReader::QImageReader(QString const&, QByteArray const&)"}},
      {"SCRITTORE_DA_DEFINE", {"QPdfWriter::QPdfWriter(QString const&)"}},
      {"SCRITTORE_DA_MAKE_UNIQUE", {"QImageWriter::QImageWriter(QString const&, QByteArray const&)"}},
      {"MEMBRO_QIMAGE_SAVE", {"QImage::save(QString const&, char const*, int) const"}},
      {"MEMBRO_QIMAGE_LOAD", {"QImage::load(QString const&, char const*)"}},
      {"FILESYSTEM_PER_ADL",
       {"std::filesystem::create_directories(std::filesystem::__cxx11::path const&)",
        "std::filesystem::remove(std::filesystem::__cxx11::path const&)"}},
      {"QDIR_DA_QFILEINFO", {"QDir::mkpath(QString const&) const"}},
      {"OPEN_COME_VALORE_IN_CONDIZIONALE", {"open", "open64"}},
      {"OPEN_COME_VALORE_IN_GRAFFE", {"open"}},
      {"IMAGEFORMAT_DA_NOME", {"QImageReader::imageFormat(QString const&)"}},
      {"TEXTBROWSER_SETSOURCE", {"QTextBrowser::setSource(QUrl const&, QTextDocument::ResourceType)"}},
      {"RESOURCE_REGISTERRESOURCE", {"QResource::registerResource(QString const&, QString const&)"}},
      {"MIMEDATABASE_MIMETYPEFORFILE",
       {"QMimeDatabase::mimeTypeForFile(QString const&, QMimeDatabase::MatchMode) const"}},
      {"DIRECTORY_ITERATOR",
       {"std::filesystem::__cxx11::directory_iterator::directory_iterator(std::filesystem::__cxx11::path const&, "
        "std::filesystem::directory_options, std::error_code*)"}},
      {"CHIAMATE_DI_SISTEMA",
       {"creat", "dlopen", "fopen", "mkdir", "mkostemp", "mkstemp", "open", "openat", "popen", "remove", "rename",
        "system", "unlink"}},
      {"OPEN_DA_DEFINE_E_INCOLLATO", {"fopen", "open"}},
      {"FUNZIONI_COME_VALORE", {"fopen", "unlink"}},
      {"QFILE_DA_NOME", {"QFile::QFile(QString const&)", "QFile::open(QFlags<QIODeviceBase::OpenModeFlag>)"}},
      {"QFILE_STATICHE",
       {"QFile::copy(QString const&, QString const&)", "QFile::link(QString const&, QString const&)",
        "QFile::remove(QString const&)", "QFile::rename(QString const&, QString const&)"}},
      {"FILE_PROPRI_DI_QT",
       {"QSaveFile::QSaveFile(QString const&)", "QSettings::QSettings(QString const&, QSettings::Format, QObject*)",
        "QTemporaryFile::QTemporaryFile()", kFlusso}},
      {"IMMAGINI_DA_NOME",
       {"QIcon::QIcon(QString const&)", "QImage::QImage(QString const&, char const*)",
        "QImage::save(QString const&, char const*, int) const",
        "QPixmap::QPixmap(QString const&, char const*, QFlags<Qt::ImageConversionFlag>)",
        "QPixmap::load(QString const&, char const*, QFlags<Qt::ImageConversionFlag>)",
        "QPixmap::save(QString const&, char const*, int) const"}},
      {"LETTORI_E_SCRITTORI_DA_NOME",
       {"QImageReader::QImageReader(QString const&, QByteArray const&)", "QPdfWriter::QPdfWriter(QString const&)",
        "QTextDocumentWriter::QTextDocumentWriter(QString const&, QByteArray const&)",
        "QTextDocumentWriter::setFileName(QString const&)"}},
      {"CARTELLE_E_FILESYSTEM",
       {"QDir::mkdir(QString const&) const", "QDir::mkpath(QString const&) const",
        "std::filesystem::copy_file(std::filesystem::__cxx11::path const&, std::filesystem::__cxx11::path const&, "
        "std::filesystem::copy_options)",
        "std::filesystem::create_directory(std::filesystem::__cxx11::path const&)"}},
      {"ALTRE_CLASSI_DI_QT",
       {"QDesktopServices::openUrl(QUrl const&)", "QFontDatabase::addApplicationFont(QString const&)",
        "QPrinter::setOutputFileName(QString const&)",
        "QProcess::startDetached(QString const&, QList<QString> const&, QString const&, long long*)",
        "QTranslator::load(QString const&, QString const&, QString const&, QString const&)"}},
      // What must pass.
      {"MEMBRI_PROPRI_OPEN_COPY_REMOVE", {}},
      {"QDIALOG_OPEN", {}},
      {"DISPOSITIVO_CHE_SI_APRE", {}},
      {"QBUFFER_DICHIARATO_DOPO", {}},
      {"QFILE_APERTO_DAL_VARCO", {}},
      {"OPEN_IN_IF_0", {}},
      {"IMMAGINI_SENZA_NOME", {}},
      {"NOMI_SIMILI", {}},
  };
  const auto oggetti = strati::Oggetti(STRATI_NM, STRATI_APERTURE);
  // An ASSERT, because the loop below dereferences the result.
  ASSERT_TRUE(oggetti);
  std::set<std::string> viste;
  for (const strati::Oggetto& o : *oggetti) {
    // The name up to its first dot: "MEMBRO_COPY.cpp.o" gives MEMBRO_COPY. Without a dot, find
    // returns npos and substr keeps the whole name.
    const std::string nome = o.nome.substr(0, o.nome.find('.'));
    viste.insert(nome);
    SCOPED_TRACE(nome);
    const auto attese = forme.find(nome);
    if (attese == forme.end()) {
      ADD_FAILURE() << "a form of Forme.cpp the table does not hold";
      // There is no row to compare with, and attese is the end iterator, which must not be
      // dereferenced below.
      continue;
    }
    // The path is made up to look like an ordinary source of a folder x. It matters because the
    // check allows some symbols by file, as LePocheFormeAmmesseSoloDoveServono shows, and here
    // every listed symbol has to be refused.
    const std::vector<strati::Violazione> v = strati::ApertureNeiSimboli("src/x/" + nome + ".cpp", o.presi);
    // The count and the search below work together: the search proves that each expected symbol is
    // reported, the count that nothing else is. As an EXPECT it lets the search run too, so a
    // failure also names the missing symbols.
    EXPECT_EQ(v.size(), attese->second.size()) << Elenco(v);
    for (const std::string& simbolo : attese->second)
      EXPECT_TRUE(std::any_of(v.begin(), v.end(),
                              [&](const strati::Violazione& x) {
                                // rfind with position 0 tests for a prefix. The comma and space
                                // after the symbol close it: "takes open, " does not match a rule
                                // beginning "takes open64, ", and the forms with both need them
                                // told apart.
                                return x.file == "src/x/" + nome + ".cpp" &&
                                       x.regola.rfind("takes " + simbolo + ", ", 0) == 0 &&
                                       x.regola.find("core::ApriFile") != std::string::npos;
                              }))
          << simbolo << "\n"
          << Elenco(v);
  }
  // Equal sizes are enough: a name outside the table is counted in viste too, but it has already
  // failed above, so without such a failure a difference means a row with no object.
  EXPECT_EQ(viste.size(), forme.size()) << "a row of the table that Forme.cpp does not build";
}

// The check reads every source of src/ through the libraries it is given,
// main.cpp through main's, whose objects are named at src/'s root; a source
// none of them holds fails, for its opens would go unread. The table's
// objects stand in for the sources of a small tree.
TEST(Aperture, OgniSorgenteDiSrcVieneLettoDaUnaLibreria) {
  // The files are empty, so whatever is found comes from the objects. Two sources bear the names
  // of forms and find their objects by them; Nuova.cpp has none in any case, and Nuova.h, a
  // header, is never expected among the unread.
  const strati::Albero albero(
      {{"src/QFILE_DA_NOME.cpp", ""}, {"src/x/QDIALOG_OPEN.cpp", ""}, {"src/x/Nuova.cpp", ""}, {"src/x/Nuova.h", ""}});
  // Each case holds a label, the libraries given with the path of their objects, and the sources
  // that must be reported as unread. Both libraries point to the same objects, so the library's
  // name decides which source an object stands for: QFILE_DA_NOME is src/QFILE_DA_NOME.cpp through
  // main, and QDIALOG_OPEN is src/x/QDIALOG_OPEN.cpp through x. Without main the first goes
  // unread, without x the second.
  const std::vector<std::tuple<const char*, std::map<std::string, std::filesystem::path>, std::set<std::string>>> casi =
      {
          {"tutte", {{"main", STRATI_APERTURE}, {"x", STRATI_APERTURE}}, {"src/x/Nuova.cpp"}},
          {"senza main", {{"x", STRATI_APERTURE}}, {"src/QFILE_DA_NOME.cpp", "src/x/Nuova.cpp"}},
          {"senza la cartella", {{"main", STRATI_APERTURE}}, {"src/x/QDIALOG_OPEN.cpp", "src/x/Nuova.cpp"}},
      };
  for (const auto& [nome, librerie, nonLetti] : casi) {
    SCOPED_TRACE(nome);
    const std::vector<strati::Violazione> v = strati::ControllaApertureNeiSimboli(albero.radice, librerie, STRATI_NM);
    std::set<std::string> trovati;
    // Set when the object behind src/QFILE_DA_NOME.cpp was truly read and its constructor
    // reported, which is more than not being listed as unread.
    bool dallaRadice = false;
    for (const strati::Violazione& x : v) {
      // Findings of other kinds are left out of trovati, since the objects of stray forms may
      // bring their own.
      if (x.regola.find("has no object in the libraries") != std::string::npos) trovati.insert(x.file);
      dallaRadice |= x.file == "src/QFILE_DA_NOME.cpp" && x.regola.rfind("takes QFile::QFile(QString const&)", 0) == 0;
    }
    // Compared as sets, so neither the order of the findings nor a repeated file matters.
    EXPECT_EQ(trovati, nonLetti) << Elenco(v);
    // The finding must be there exactly when main is among the libraries: true in the first and
    // third case, false in the second.
    EXPECT_EQ(dallaRadice, librerie.count("main") == 1) << Elenco(v);
  }
}

// Each place the check allows keeps its own symbols; any other there fails.
TEST(Aperture, LePocheFormeAmmesseSoloDoveServono) {
  // Each case holds a file, the symbols it takes and how many must be refused. An allowance
  // belongs to its file: mkpath passes in AllegaCartella.cpp and unlink in Cartella.cpp, but
  // Esportazione.cpp has both refused, with open64, hence 3. Nor does it stretch to similar names:
  // Cartella.cpp may take rename, not renameat. In the last case one of three is refused,
  // QFile::remove(); the nameless QFile constructor passes, and so does open(int), a C++ function
  // and not the system's open.
  const std::vector<std::tuple<const char*, std::set<std::string>, size_t>> casi = {
      {"src/core/Apertura.cpp", {"open", "QFile::setFileName(QString const&)", "unlink"}, 0},
      {"src/ui/Shell.cpp", {"QDesktopServices::openUrl(QUrl const&)", "QProcess::QProcess(QObject*)"}, 0},
      {"src/ui/Shell.cpp", {"QProcess::start(QFlags<QIODeviceBase::OpenModeFlag>)", "open"}, 1},
      {"src/shell/AllegaCartella.cpp", {"QDir::mkpath(QString const&) const"}, 0},
      {"src/shell/AllegaCartella.cpp", {"QDir::mkdir(QString const&) const", "QFile::remove()"}, 2},
      {"src/ui/TraduzioniQt.cpp", {"QTranslator::load(QLocale const&, QString const&, QString const&)"}, 0},
      {"src/ui/TraduzioniQt.cpp", {"QImage::QImage(QString const&, char const*)"}, 1},
      {"src/ui/StampaSuFile.cpp", {"QPrinter::setOutputFileName(QString const&)"}, 0},
      {"src/ui/StampaSuFile.cpp", {"QPdfWriter::QPdfWriter(QString const&)"}, 1},
      {"src/core/Cartella.cpp", {"rename", "unlink", "unlinkat"}, 0},
      {"src/core/Cartella.cpp", {"remove", "renameat"}, 2},
      {"src/core/Archivio.cpp", {"QFile::QFile(QString const&)"}, 1},
      {"src/ui/Esportazione.cpp", {"QDir::mkpath(QString const&) const", "unlink", "open64"}, 3},
      // Mangled, as nm gives them: found the same.
      {"src/ui/Esportazione.cpp", {"_ZN5QFile6removeEv", "_ZN5QFileC1Ev", "_Z4openi"}, 1},
  };
  for (const auto& [file, simboli, attese] : casi) {
    SCOPED_TRACE(file);
    // The file is just a path here: the verdict rests on it and on the symbols, so no such source
    // has to exist.
    const std::vector<strati::Violazione> v = strati::ApertureNeiSimboli(file, simboli);
    // The number alone is compared; the list printed on failure shows which symbols were refused.
    EXPECT_EQ(v.size(), attese) << Elenco(v);
  }
}

// What no symbol shows: open() through a pointer or a reference to a file
// device goes through the vtable. Each stray form with its line; then what
// must pass. The declarations are the fixture.
TEST(Aperture, LaOpenPerPuntatoreSiTrovaNelTesto) {
  const std::vector<std::tuple<const char*, const char*, std::vector<int>>> casi = {
      {"puntatore e riferimento",
       "void f(QIODevice* d, QFile& f, const QFileDevice& g) {\n  d->open(QIODevice::ReadOnly);\n"
       "  f.open(QIODevice::ReadOnly);\n  g.open(m);\n}\n",
       {2, 3, 4}},
      {"elemento di un contenitore e puntatore intelligente",
       "std::vector<QFile*> v;\nstd::unique_ptr<QIODevice> u;\nvoid f() {\n  v[0]->open(m);\n  u->open(m);\n"
       "  for (QFile* x : v) x->open(m);\n}\n",
       {4, 5, 6}},
      {"conversione, deriferimento e auto",
       "void f(QObject* o, QIODevice* p) {\n  static_cast<QIODevice*>(o)->open(m);\n  (*p).open(m);\n"
       "  auto* d = qobject_cast<QFile*>(o);\n  d->open(m);\n}\n",
       {2, 3, 5}},
      {"open presa come valore", "auto m = &QIODevice::open;\nauto n = &QFile::open;\n", {1, 2}},
      {"un membro dichiarato dopo, o nell'intestazione",
       "void A::f() { d_->open(m); e_->open(m); }\nclass A { QIODevice* d_; };\n",
       {1, 1}},
      {"il nome più vicino conta",
       "void a() { QBuffer* b = nullptr; b->open(m); }\nvoid c(QIODevice* b) { g(*b); b->open(m); }\n",
       {2}},
      // What must pass.
      {"un QFile per valore, che il simbolo mostra",
       "void f(const QString& p) { QFile x(p); x.open(m); QBuffer b; b.open(m); }\n",
       {}},
      {"membri propri e QDialog::open",
       "void f(Modello& m, QDialog* d) { m.open(1); d->open(); QDialog::open(); }\n",
       {}},
      {"un dispositivo che si apre da sé",
       "Uscita::Uscita() : QIODevice(nullptr) {\n  QIODevice::open(QIODevice::WriteOnly);\n  this->open(m);\n"
       "  open(m);\n}\n",
       {}},
      {"un QBuffer dichiarato dopo", "bool M::f() { return buffer_.open(m); }\nclass M { QBuffer buffer_; };\n", {}},
      {"un QFile aperto dal varco e passato",
       "QImage Leggi(QFile& f) { return QImageReader(&f).read(); }\n"
       "QImage g(const QString& p) { QFile f; return core::ApriFile(f, p, m) ? Leggi(f) : QImage(); }\n",
       {}},
      {"#if 0, commenti e letterali",
       "void f(QIODevice* d) {\n#if 0\n  d->open(m);\n#else\n  g();\n#endif\n  // d->open(m);\n"
       "  const char* s = \"d->open(m)\"; auto r = R\"x(d->open(m))x\"; int n = 1'000; char c = 'd';\n}\n",
       {}},
  };
  for (const auto& [nome, testo, righe] : casi) {
    SCOPED_TRACE(nome);
    // The last argument is the text of a header, the same for every case. It declares e_ as a
    // QFile pointer, which the case of the member declared in the header relies on, as its own
    // text declares d_ alone.
    const std::vector<strati::Violazione> v =
        strati::ApertureNelTesto("src/x/X.cpp", testo, "class A { QFile* e_; };\n");
    // An ASSERT, because the loop below uses one index for both lists and would run past the end
    // of righe if there were more findings. It ends the test, so later cases do not run.
    ASSERT_EQ(v.size(), righe.size()) << Elenco(v);
    for (size_t i = 0; i < v.size(); ++i) {
      // Compared position by position, so the findings must come in the order of the text.
      EXPECT_EQ(v[i].riga, righe[i]) << Elenco(v);
      EXPECT_NE(v[i].regola.find("core::ApriFile"), std::string::npos);
    }
  }
  // The gate's own file is exempt: the same call on a QFile reference is found in the first case,
  // under src/x/X.cpp, and gives nothing under kVarco.
  EXPECT_TRUE(strati::ApertureNelTesto(strati::kVarco, "void f(QFile& f) { f.open(m); }").empty());
}

}  // namespace
