#include <gtest/gtest.h>

#include <tuple>

#include "strati/Aperture.h"

namespace {

struct Caso {
  const char* nome;
  const char* testo;
  std::vector<std::pair<int, const char*>> attese;  // line and a part of the rule
};

TEST(Aperture, OgniAperturaFuoriDalVarcoVieneTrovata) {
  const std::vector<Caso> casi = {
      {"QFile aperto", "QFile f(path);\nif (!f.open(QIODevice::ReadOnly)) return;\n", {{2, "calls f.open()"}}},
      {"QFile temporaneo", "QFile(path).open(QIODevice::ReadOnly);\n", {{1, "calls an object.open()"}}},
      {"puntatore", "auto* f = new QFile(p);\nf->open(QIODevice::ReadWrite);\n", {{2, "calls f->open()"}}},
      {"chiamate di sistema",
       "int a = ::open(p, O_RDONLY);\nint b = open(p, O_RDONLY);\nFILE* c = std::fopen(p, \"r\");\n"
       "FILE* d = fopen(p, \"r\");\nint e = ::openat(d, n, 0);\nint f = mkostemp(t, 0);\nreturn creat(p, 0);\n",
       {{1, "::open()"},
        {2, "calls open()"},
        {3, "std::fopen()"},
        {4, "calls fopen()"},
        {5, "::openat()"},
        {6, "mkostemp()"},
        {7, "creat()"}}},
      {"flussi e classi di Qt",
       "#include <fstream>\nstd::ifstream in(p);\nQSaveFile s(p);\nQTemporaryFile t;\nQSettings q(p, f);\n",
       {{1, "fstream"}, {2, "ifstream"}, {3, "QSaveFile"}, {4, "QTemporaryFile"}, {5, "QSettings"}}},
      {"QFile::open esplicito", "f.QFile::open(QIODevice::ReadOnly);\n", {{1, "QFile::open()"}}},
      // What is not an open of a file.
      {"buffer in memoria",
       "QByteArray d;\nQBuffer b(&d);\nb.open(QIODevice::WriteOnly);\nQBuffer* p = "
       "&b;\np->open(QIODevice::ReadOnly);\n",
       {}},
      {"la open di una classe",
       "class Shell {\n  static bool open(const QString& t);\n};\nbool Shell::open(const QString& t) { return true; }\n"
       "void f() { Shell::open(x); ui::Shell::open(y); }\n",
       {}},
      {"commenti e letterali",
       "// QFile::open(x) and ::open(p)\n/* fopen(p) std::ifstream */\nconst char* s = \"f.open(x)\";\n"
       "auto r = R\"(::open(p))\";\nchar c = 'o'; int n = 1'000;\n",
       {}},
      {"un dispositivo proprio che si apre",
       "class Uscita : public QIODevice {\n  Uscita() { open(QIODevice::WriteOnly); }\n};\n",
       {}},
      {"una open libera senza dispositivo proprio",
       "class Altro : public QObject {\n  Altro() { open(p, 0); }\n};\n",
       {{2, "calls open()"}}},
      {"nomi simili", "reopen(x); openFile(y); x.opened(); apri.open_(z);\n", {}},
      {"un QFile col nome di un QBuffer altrove",
       "void a() { QBuffer b(&d); b.open(QIODevice::ReadOnly); }\nvoid c() { QFile b(p); b.open(QIODevice::ReadOnly); "
       "}\n",
       {{2, "calls b.open()"}}},
      {"una open di sistema accanto a un dispositivo proprio",
       "class Uscita : public QIODevice {\n  Uscita() { open(QIODevice::WriteOnly); }\n};\nint f() { return open(p, "
       "0); }\n"
       "Uscita u;\nvoid g() { u.open(QIODevice::WriteOnly); }\n",
       {{4, "calls open()"}, {6, "calls u.open()"}}},
      {"un membro del dispositivo definito fuori dalla classe",
       "class Uscita : public QIODevice {\n  Uscita();\n};\nUscita::Uscita() : QIODevice(nullptr), n_{0} {\n"
       "  QIODevice::open(QIODevice::WriteOnly);\n  this->open(QIODevice::WriteOnly);\n  open(p, O_RDONLY);\n}\n",
       {{7, "calls open()"}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::vector<strati::Violazione> v = strati::ApertureNelTesto("src/x/X.cpp", c.testo);
    std::string trovate;
    for (const auto& x : v) trovate += std::to_string(x.riga) + ": " + x.regola + "\n";
    ASSERT_EQ(v.size(), c.attese.size()) << trovate;
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].file, "src/x/X.cpp");
      EXPECT_EQ(v[i].riga, c.attese[i].first) << trovate;
      EXPECT_NE(v[i].regola.find(c.attese[i].second), std::string::npos) << trovate;
      EXPECT_NE(v[i].regola.find("core::ApriFile"), std::string::npos) << trovate;
    }
  }
}

// One stray form at a time, each with what it must be reported as; then the
// forms that name no file and must pass. The declarations are the fixture.
TEST(Aperture, OgniFormaCheRaggiungeUnNomeVieneTrovata) {
  const std::vector<std::pair<const char*, const char*>> aperture = {
      {"int f() { return ::open(p, O_RDONLY); }", "calls ::open()"},
      {"void f() { int x = 1; x = g() + ::openat(d, n, 0); }", "calls ::openat()"},
      {"int f() { return ::mkostemp(t, 0); }", "calls ::mkostemp()"},
      {"int f() { else ::creat(p, 0600); }", "calls ::creat()"},
      {"FILE* f() { return ::fopen(p, \"r\"); }", "calls ::fopen()"},
      {"#define X open\nint f() { return X(p, 0); }", "macro around open()"},
      {"#define ATTACCA(a, b) a##b\nint f() { return ATTACCA(op, en)(p, 0); }", "pastes names together"},
      {"int f() { return op##en(p, 0); }", "pastes names together"},
      {"auto m = &QIODevice::open;", "takes QIODevice::open as a value"},
      {"auto m = &::open;", "takes ::open as a value"},
      {"auto g = fopen;", "takes fopen as a value"},
      {"void f() { if (x) { auto m = a ? QIODevice::ReadOnly : QIODevice::WriteOnly; int d = open(p, 0); } }",
       "calls open()"},
      {"void f() { QFile::copy(a, b); }", "calls QFile::copy()"},
      {"void f() { QFile::rename(a, b); }", "calls QFile::rename()"},
      {"void f() { QFile::link(a, b); }", "calls QFile::link()"},
      {"void f() { QFile::remove(a); }", "calls QFile::remove()"},
      {"void f(const QString& p) { QFile x(p); x.remove(); }", "calls x.remove()"},
      {"void f() { QFile(p).rename(q); }", "calls an object.rename()"},
      {"void f() { QImage i(path); }", "makes a QImage from a file name"},
      {"void f() { auto i = QImage(QStringLiteral(\"a.png\")); }", "makes a QImage"},
      {"void f(const QString& p) { QImage i(p, \"PNG\"); }", "makes a QImage"},
      {"void f() { QImageReader r(path); }", "makes a QImageReader"},
      {"void f(const QString& p) { QPixmap m(p); }", "makes a QPixmap"},
      {"void f() { b->setIcon(QIcon(percorso)); }", "makes a QIcon"},
      {"void f() { QImage i; i.load(path); }", "calls i.load()"},
      {"void f(const QImage& i) { i.save(QStringLiteral(\"x.png\")); }", "calls i.save()"},
      {"void f() { QPixmap::fromImage(i).save(path, \"PNG\"); }", "calls an object.save()"},
      {"void f() { QFile q(path); QImageReader r(&q); }", "a QFile that core::ApriFile did not open"},
      {"void f(const QImage& i) { QFile q(path); i.save(&q, \"PNG\"); }", "calls i.save()"},
      {"void f() { QPdfWriter w(path); }", "makes a QPdfWriter"},
      {"void f() { QPrinter pr; pr.setOutputFileName(path); }", "calls pr.setOutputFileName()"},
      {"void f() { QTextDocumentWriter w(path, \"odf\"); }", "makes a QTextDocumentWriter"},
      {"void f() { QTextDocumentWriter w; w.setFileName(path); }", "calls w.setFileName()"},
      {"void f() { QFontDatabase::addApplicationFont(path); }", "calls QFontDatabase::addApplicationFont()"},
      {"void f() { std::filesystem::copy(a, b); }", "calls filesystem::copy()"},
      {"namespace fs = std::filesystem;\nvoid f() { fs::create_directories(p); }", "calls fs::create_directories()"},
      {"void f(const std::filesystem::path& p) { create_directory(p); }", "calls create_directory()"},
      {"void f() { QDir().mkpath(c); }", "calls an object.mkpath()"},
      {"void f() { QDir d(c); d.mkdir(n); }", "calls d.mkdir()"},
      {"void f() { std::remove(p); }", "calls std::remove()"},
      {"void f() { ::unlink(p); }", "calls ::unlink()"},
      {"void f() { rename(a, b); }", "calls rename()"},
      {"FILE* f() { return popen(c, \"r\"); }", "calls popen()"},
      {"int f() { return std::system(c); }", "calls std::system()"},
      {"void* f() { return dlopen(l, RTLD_NOW); }", "calls dlopen()"},
      {"void f() { QProcess::startDetached(p); }", "uses QProcess"},
      {"void f() { QDesktopServices::openUrl(u); }", "uses QDesktopServices"},
      {"void f() { auto* t = new QTranslator(a);\n t->load(n, c); }", "calls t->load()"},
  };
  for (const auto& [testo, attesa] : aperture) {
    SCOPED_TRACE(testo);
    const std::vector<strati::Violazione> v = strati::ApertureNelTesto("src/x/X.cpp", testo);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NE(v[0].regola.find(attesa), std::string::npos) << v[0].regola;
    EXPECT_NE(v[0].regola.find("core::ApriFile"), std::string::npos);
  }

  const std::vector<const char*> innocue = {
      "QImage Logo() { QImage i(170, 130, QImage::Format_RGB32); QImage j(i.size(), QImage::Format_RGB32); return i; }",
      "QImage f(const uchar* d) { return QImage(d, 4, 4, 16, QImage::Format_RGB32); }",
      "QPixmap Disegna(int lato, QSize d) { QPixmap a(lato, lato); QPixmap b(d); QPixmap c(48, 48); return a; }",
      "QPixmap immagine(const QString& chiave, QSize dimensione = QSize(32, 32));\n"
      "void f(QPixmap pm) { b->setIcon(QIcon(pm)); b->setIcon(QIcon(Artwork::immagine(k, s))); }",
      "void f(const QImage& i) { b->setIcon(QIcon(QPixmap::fromImage(i))); }",
      "void f() { b->setIcon(QIcon(QStringLiteral(\":/icone/ok.png\"))); QPixmap p(\":/logo.png\"); }",
      "void f(const QImage& i) { QByteArray d; QBuffer b(&d); b.open(QIODevice::WriteOnly); i.save(&b, \"BMP\"); }",
      "void f(QIODevice* dispositivo) { QImageReader r(dispositivo, formato); }",
      "class Uscita : public QIODevice {};\nvoid f() { Uscita u; QPdfWriter w(&u); }",
      "void f() { QFile q; if (!core::ApriFile(q, p, core::Apertura::Lettura)) return; QImageReader r(&q); }",
      "void f(QPainter& p) { p.save(); p.restore(); }",
      "void f() { v.erase(std::remove(v.begin(), v.end(), '.'), v.end()); }",
      "class Modello {\n  bool open(int m);\n  bool remove(int r);\n  bool load(const QString& p);\n  bool "
      "save();\n};\n"
      "void f(Modello& m) { m.remove(1); m.load(p); m.save(); }",
      "void f() { Shell::open(x); ui::Shell::open(y); }",
      "void f(QString& s) { s.remove(0, 1); s.remove(QStringLiteral(\"x\")); n.load(std::memory_order_acquire); }",
      "void f() { int n = std::numeric_limits<int>::max(); QLocale l = QLocale::system(); }",
      "#define E(n) &txt##n, &eff##n, #n\n",
      "void f() { auto g = [this] { copy(); }; std::copy(a, b, c); }",
      "void f() { QImageReader::setAllocationLimit(0); }",
  };
  for (const char* testo : innocue) {
    SCOPED_TRACE(testo);
    const std::vector<strati::Violazione> v = strati::ApertureNelTesto("src/x/X.cpp", testo);
    for (const auto& x : v) ADD_FAILURE() << x.riga << ": " << x.regola;
  }
}

// Each place the check allows keeps its one form; any other open there fails.
TEST(Aperture, LePocheFormeAmmesseSoloDoveServono) {
  const std::vector<std::tuple<const char*, const char*, size_t>> casi = {
      {"src/core/Apertura.cpp", "int f() { return ::open(p, O_RDONLY); }", 0},
      {"src/ui/Shell.cpp", "#include <QProcess>\nvoid f() { QDesktopServices::openUrl(u); auto* p = new QProcess; }",
       0},
      {"src/ui/Shell.cpp", "int f() { return ::open(p, O_RDONLY); }", 1},
      {"src/shell/AllegaCartella.cpp", "void f() { QDir().mkpath(c); }", 0},
      {"src/shell/AllegaCartella.cpp", "void f() { QFile::copy(a, b); }", 1},
      {"src/ui/TraduzioniQt.cpp", "void f() { auto* t = new QTranslator(a); t->load(n); }", 0},
      {"src/ui/TraduzioniQt.cpp", "void f() { QImage i(path); }", 1},
      {"src/ui/StampaSuFile.cpp", "void f(QPrinter& printer) { printer.setOutputFileName(n); }", 0},
      {"src/ui/StampaSuFile.cpp", "void f() { QPdfWriter w(n); }", 1},
      {"src/core/Cartella.cpp", "void f() { ::rename(a, b); ::unlink(a); }", 0},
      {"src/core/Cartella.cpp", "void f() { ::remove(a); }", 1},
      {"src/ui/Esportazione.cpp", "void f() { QDir().mkpath(c); }", 1},
  };
  for (const auto& [file, testo, attese] : casi) {
    SCOPED_TRACE(std::string(file) + ": " + testo);
    EXPECT_EQ(strati::ApertureNelTesto(file, testo).size(), attese);
  }
}

}  // namespace
