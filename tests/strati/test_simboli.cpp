/*
 * Runs the symbol check on short CMake texts paired with library paths and compares its reports
 * with those each case expects. Dichiarate turns a case's text into declared folders, and
 * strati::ControllaSimboli then sets what each library takes against what its folder lists. The
 * library map is keyed without the z that the reports carry, so the entry basso comes back as
 * zbasso.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "strati/Simboli.h"

namespace {

// Cartelle takes the text as separate lines. The newline that ends the last declaration adds no
// empty line after it.
std::vector<strati::Cartella> Dichiarate(const std::string& cmake) {
  std::vector<std::string> righe;
  std::istringstream s(cmake);
  for (std::string r; std::getline(s, r);) righe.push_back(r);
  return strati::Cartelle(righe);
}

// Three fixture libraries built with the tests (tests/strati/simboli): basso
// takes fondo's Fondo(), Alto and alto::Finestra(int) of alto, and Modello<int>()
// that fondo and alto both define weakly; alto takes Basso() and Fondo().
const std::map<std::string, std::filesystem::path> Librerie = {
    {"fondo", STRATI_FONDO}, {"basso", STRATI_BASSO}, {"alto", STRATI_ALTO}};

struct Caso {
  const char* nome;
  const char* cmake;
  std::map<std::string, std::filesystem::path> librerie;
  std::vector<std::pair<std::string, std::string>> attese;  // library, a part of the rule
};

TEST(StratiSimboli, UnaLibreriaPrendeSoloDaQuelleSottoDiLei) {
  // In the reversed order basso lists zalto and zfondo, so its use of Alto passes and the one
  // report left is alto taking Basso().
  const std::vector<Caso> casi = {
      {"extern verso l'alto",
       "zoz_folder(fondo)\nzoz_folder(basso zfondo)\nzoz_folder(alto zbasso)\n",
       Librerie,
       {{"zbasso", "takes Alto, defined only in zalto, which zbasso may not use"},
        {"zbasso", "takes alto::Finestra(int), defined only in zalto,"}}},
      {"cartella non elencata, anche se un'altra fuori portata ha il simbolo debole",
       "zoz_folder(fondo)\nzoz_folder(basso)\nzoz_folder(alto zbasso)\n",
       Librerie,
       {{"zbasso", "takes Alto, defined only in zalto,"},
        {"zbasso", "takes Fondo(), defined only in zfondo,"},
        {"zbasso", "takes alto::Finestra(int), defined only in zalto,"},
        {"zbasso", "takes int Modello<int>(), defined only in zfondo, zalto,"},
        {"zalto", "takes Fondo(), defined only in zfondo,"}}},
      {"ordine rovesciato",
       "zoz_folder(fondo)\nzoz_folder(alto zfondo)\nzoz_folder(basso zalto zfondo)\n",
       Librerie,
       {{"zalto", "takes Basso(), defined only in zbasso,"}}},
      {"libreria illeggibile",
       "zoz_folder(fondo)\nzoz_folder(basso zfondo)\n",
       {{"fondo", STRATI_FONDO}, {"basso", "/nessuna/libzbasso.a"}},
       {{"zbasso", "cannot be read"}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::vector<strati::Violazione> v = strati::ControllaSimboli(Dichiarate(c.cmake), c.librerie, STRATI_NM);
    std::string trovate;
    for (const auto& x : v) trovate += x.file + ": " + x.regola + "\n";
    // Must come before the loop, which indexes attese by the positions of v. A wrong count ends
    // the whole test, so the cases after it do not run.
    ASSERT_EQ(v.size(), c.attese.size()) << trovate;
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].file, c.attese[i].first) << trovate;
      EXPECT_NE(v[i].regola.find(c.attese[i].second), std::string::npos) << trovate;
    }
  }
}

}  // namespace
