/*
 * Checks the include rules by laying out a small source tree for each case and comparing every
 * violation found with the expected file, line and rule text. Each case starts from Pulito, which
 * must give no violation itself, and changes only the files that its rule concerns. The changed
 * map goes into an Albero, whose root is all that strati::Controlla receives. A separate test
 * covers a tree that declares no folders.
 */
#include <gtest/gtest.h>

#include <map>

#include "strati/Albero.h"
#include "strati/Strati.h"

namespace fs = std::filesystem;

namespace {

// Three folders, each including the one below it, and headers of Qt, the
// standard library and the test framework that share no name with a folder.
const std::map<std::string, std::string> Pulito = {
    {"CMakeLists.txt",
     "# zoz_folder(commento zalto)\n"
     "zoz_folder(basso Qt6::Core)\n"
     "zoz_folder(medio zbasso)\n"
     "zoz_folder(alto zmedio\n"
     "           zbasso Qt6::Widgets)\n"},
    {"src/basso/B.h", "#pragma once\n#include <QString>\n#include <vector>\n"},
    {"src/basso/B.cpp", "#include \"basso/B.h\"\n#include \"B.h\"\n#include <sys/file.h>\n"},
    {"src/medio/M.h", "#pragma once\n  #  include \"basso/B.h\"\n"},
    {"src/alto/A.cpp", "#include <gtest/gtest.h>\n#include \"medio/M.h\"\n#include <basso/B.h>\n"},
};

using strati::Albero;

// An expected violation gives its line counted from 1, or 0 where the finding concerns a whole
// file or folder, as for src/extra, which no line declares.
struct Caso {
  const char* nome;
  std::map<std::string, std::string> cambi;  // files added to the clean tree or replacing its own
  std::vector<strati::Violazione> attese;   // the rule by a part of its text
};

TEST(Strati, OgniRegolaFermaLaSuaViolazioneConFileERiga) {
  const std::vector<Caso> casi = {
      {"pulito", {}, {}},
      {"verso l'alto tra virgolette",
       {{"src/basso/B.cpp", Pulito.at("src/basso/B.cpp") + "#include \"alto/A.h\"\n"}},
       {{"src/basso/B.cpp", 4, "\"alto/A.h\", a header of alto, which zbasso does not list"}}},
      {"verso l'alto tra parentesi angolari",
       {{"src/basso/B.cpp", Pulito.at("src/basso/B.cpp") + "#include <alto/A.h>\n"}},
       {{"src/basso/B.cpp", 4, "<alto/A.h>, a header of alto, which zbasso does not list"}}},
      {"verso l'alto con ..",
       {{"src/basso/B.cpp", Pulito.at("src/basso/B.cpp") + "#include \"../alto/A.h\"\n"}},
       {{"src/basso/B.cpp", 4, "\"../alto/A.h\": an include never climbs"}}},
      {"verso l'alto da ./",
       {{"src/basso/B.cpp", Pulito.at("src/basso/B.cpp") + "#include \"./alto//A.h\"\n"}},
       {{"src/basso/B.cpp", 4, "which zbasso does not list"}}},
      {"header in una sottocartella",
       {{"src/alto/A.cpp", Pulito.at("src/alto/A.cpp") + "#include \"medio/interno/M.h\"\n"}},
       {{"src/alto/A.cpp", 4, "\"medio/interno/M.h\", in a subfolder of src/medio"}}},
      {"file in una sottocartella",
       {{"src/medio/interno/M.cpp", "#include \"basso/B.h\"\n"}},
       {{"src/medio/interno/M.cpp", 0, "is in a subfolder of src/medio"}}},
      {"cartella non elencata",
       {{"CMakeLists.txt", "zoz_folder(basso)\nzoz_folder(medio zbasso)\nzoz_folder(alto zmedio)\n"}},
       {{"src/alto/A.cpp", 3, "<basso/B.h>, a header of basso, which zalto does not list"}}},
      {"cartella elencata e non inclusa",
       {{"src/medio/M.h", "#pragma once\n#include <vector>\n"}},
       {{"CMakeLists.txt", 3, "zmedio lists zbasso but includes nothing of it"}}},
      {"cartella elencata e dichiarata sotto",
       {{"CMakeLists.txt", "zoz_folder(basso zmedio)\nzoz_folder(medio zbasso)\nzoz_folder(alto zmedio zbasso)\n"}},
       {{"CMakeLists.txt", 1, "zbasso lists zmedio, which is not declared above it"}}},
      {"verso l'alto da un frammento .inc",
       {{"src/basso/Tabella.inc", "#include \"alto/A.h\"\n"}},
       {{"src/basso/Tabella.inc", 1, "\"alto/A.h\", a header of alto, which zbasso does not list"}}},
      {"verso l'alto da un header .hpp",
       {{"src/basso/B.hpp", "#pragma once\n#include <alto/A.h>\n"}},
       {{"src/basso/B.hpp", 2, "<alto/A.h>, a header of alto, which zbasso does not list"}}},
      {"file di tipo sconosciuto",
       {{"src/basso/B.cc", "#include \"alto/A.h\"\n"}, {"src/medio/LEGGIMI", "#include \"alto/A.h\"\n"}},
       {{"src/basso/B.cc", 0, "is neither a source the check reads"},
        {"src/medio/LEGGIMI", 0, "is neither a source the check reads"}}},
      // A resource is not read: a template's comment may look like an include.
      {"risorse note",
       {{"src/basso/Modello.qrc", "<RCC><qresource><file>Modello.txt</file></qresource></RCC>\n"},
        {"src/basso/Modello.txt", "# include \"alto/A.h\"\n"}},
       {}},
      {"inclusione di un file che non è un header",
       {{"src/basso/Modello.txt", "#include \"alto/A.h\"\n"},
        {"src/basso/B.cpp", Pulito.at("src/basso/B.cpp") + "#include \"Modello.txt\"\n#include \"medio/M.cpp\"\n"}},
       {{"src/basso/B.cpp", 4, "\"Modello.txt\", which is not a header"},
        {"src/basso/B.cpp", 5, "\"medio/M.cpp\", which is not a header"},
        {"src/basso/B.cpp", 5, "which zbasso does not list"}}},
      {"file direttamente in src",
       {{"src/main.cpp", "#include \"alto/A.h\"\n"}, {"src/Comune.h", "#pragma once\n"}},
       {{"src/Comune.h", 0, "is directly in src/, which holds main.cpp alone"}}},
      // The compiler skips a leading byte-order mark: so does the check, on either side of a rule.
      {"file salvato con BOM",
       {{"src/basso/Bom.h", "\xEF\xBB\xBF#include \"alto/A.h\"\n"},
        {"src/medio/M.h", "\xEF\xBB\xBF#include \"basso/B.h\"\n#pragma once\n"}},
       {{"src/basso/Bom.h", 1, "\"alto/A.h\", a header of alto, which zbasso does not list"}}},
      {"file di moc della cartella",
       {{"src/alto/A.cpp", Pulito.at("src/alto/A.cpp") + "#include \"A.moc\"\n"},
        {"src/basso/B.cpp", Pulito.at("src/basso/B.cpp") + "#include \"moc_B.cpp\"\n#include <B.moc>\n"}},
       {}},
      {"file di moc altrui",
       {{"src/alto/A.cpp", Pulito.at("src/alto/A.cpp") + "#include \"B.moc\"\n#include \"moc_M.cpp\"\n"
                                                          "#include \"alto/A.moc\"\n#include \"moc_A.cpp\"\n"},
        {"src/basso/B.h", "#pragma once\n#include \"B.moc\"\n#include \"moc_B.cpp\"\n"}},
       {{"src/basso/B.h", 2, "\"B.moc\", which is not a header"},
        {"src/basso/B.h", 3, "\"moc_B.cpp\", which is not a header"},
        {"src/alto/A.cpp", 4, "\"B.moc\", which is not a header"},
        {"src/alto/A.cpp", 5, "\"moc_M.cpp\", which is not a header"},
        {"src/alto/A.cpp", 6, "\"alto/A.moc\", which is not a header"},
        {"src/alto/A.cpp", 7, "\"moc_A.cpp\", which is not a header"}}},
      {"cartella non dichiarata",
       {{"src/extra/E.cpp", "#include \"basso/B.h\"\n"}},
       {{"src/extra", 0, "no zoz_folder line declares"}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::map<std::string, std::string> file = Pulito;
    // Assigning through the index replaces a clean file of the same name; an insert would keep the
    // old text and the case would test nothing. Cases that only add a line therefore repeat the
    // clean text first.
    for (const auto& [nome, testo] : c.cambi) file[nome] = testo;
    const Albero albero(file);
    // The tree is a named local so that it lives through the check, and each case gets a new one,
    // with no file left from the case before.
    const std::vector<strati::Violazione> v = strati::Controlla(albero.radice);
    std::string trovate;
    for (const auto& x : v) trovate += x.file + ":" + std::to_string(x.riga) + ": " + x.regola + "\n";
    // Exact counts also catch reports too many: the clean tree, the known resources and a folder's
    // own moc files must give none. The loop below relies on this check to stay within attese.
    ASSERT_EQ(v.size(), c.attese.size()) << trovate;
    for (size_t i = 0; i < v.size(); ++i) {
      // Violations are compared by position, so their order is part of what is tested. It is not
      // the order of the paths: in the case of foreign moc files, those of src/basso/B.h come
      // before those of src/alto/A.cpp, as the folders are declared.
      EXPECT_EQ(v[i].file, c.attese[i].file) << trovate;
      EXPECT_EQ(v[i].riga, c.attese[i].riga) << trovate;
      // Only a part of the text is looked for, so the wording around it may change without
      // breaking the case.
      EXPECT_NE(v[i].regola.find(c.attese[i].regola), std::string::npos) << trovate;
    }
  }
}

// This tree has a header in src/basso but no CMakeLists.txt. Without declarations there is nothing
// to compare includes with, and an empty result would look like a pass, so the check has to report
// the lack itself.
TEST(Strati, SenzaCartelleDichiarateNonPassa) {
  const Albero albero(std::map<std::string, std::string>{{"src/basso/B.h", "#pragma once\n"}});
  const std::vector<strati::Violazione> v = strati::Controlla(albero.radice);
  // Exactly one violation is expected: src/basso is not reported as undeclared as well. The check
  // also guards the access to v[0].
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].file, "CMakeLists.txt");
}

}  // namespace
