// Checks the built libraries against the folders' order of CMakeLists.txt;
// ctest runs it once the libraries are built, since the symbols exist only then.
#include <cstdio>
#include <cstring>

#include "strati/Simboli.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: %s <CMakeLists.txt> <nm> <cartella>=<libreria>...\n", argv[0]);
    return 2;
  }
  std::map<std::string, std::filesystem::path> librerie;
  for (int i = 3; i < argc; ++i) {
    const char* uguale = std::strchr(argv[i], '=');
    if (!uguale) {
      std::fprintf(stderr, "%s: not <cartella>=<libreria>\n", argv[i]);
      return 2;
    }
    librerie[std::string(argv[i], size_t(uguale - argv[i]))] = uguale + 1;
  }
  const std::vector<strati::Violazione> v = strati::ControllaSimboli(strati::Cartelle(std::filesystem::path(argv[1])), librerie, argv[2]);
  for (const strati::Violazione& x : v) std::fprintf(stderr, "%s: %s\n", x.file.c_str(), x.regola.c_str());
  if (v.empty()) return 0;
  std::fprintf(stderr, "The libraries break the folders' order (%zu above): CMakeLists.txt lists, for each folder of src/,\n"
                       "the folders below it whose code its library may use.\n", v.size());
  return 1;
}
