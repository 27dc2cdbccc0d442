#include <gtest/gtest.h>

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
       {{1, "::open()"}, {2, "calls open()"}, {3, "std::fopen()"}, {4, "calls fopen()"}, {5, "::openat()"},
        {6, "mkostemp()"}, {7, "creat()"}}},
      {"flussi e classi di Qt",
       "#include <fstream>\nstd::ifstream in(p);\nQSaveFile s(p);\nQTemporaryFile t;\nQSettings q(p, f);\n",
       {{1, "fstream"}, {2, "ifstream"}, {3, "QSaveFile"}, {4, "QTemporaryFile"}, {5, "QSettings"}}},
      {"QFile::open esplicito", "f.QFile::open(QIODevice::ReadOnly);\n", {{1, "QFile::open()"}}},
      // What is not an open of a file.
      {"buffer in memoria", "QByteArray d;\nQBuffer b(&d);\nb.open(QIODevice::WriteOnly);\nQBuffer* p = &b;\np->open(QIODevice::ReadOnly);\n", {}},
      {"la open di una classe",
       "class Shell {\n  static bool open(const QString& t);\n};\nbool Shell::open(const QString& t) { return true; }\n"
       "void f() { Shell::open(x); ui::Shell::open(y); }\n",
       {}},
      {"commenti e letterali",
       "// QFile::open(x) and ::open(p)\n/* fopen(p) std::ifstream */\nconst char* s = \"f.open(x)\";\n"
       "auto r = R\"(::open(p))\";\nchar c = 'o'; int n = 1'000;\n",
       {}},
      {"un dispositivo proprio che si apre",
       "class Uscita : public QIODevice {\n  Uscita() { open(QIODevice::WriteOnly); }\n};\n", {}},
      {"una open libera senza dispositivo proprio", "class Altro : public QObject {\n  Altro() { open(p, 0); }\n};\n",
       {{2, "calls open()"}}},
      {"nomi simili", "reopen(x); openFile(y); x.opened(); apri.open_(z);\n", {}},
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

}  // namespace
