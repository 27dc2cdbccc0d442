// Checks the built libraries, since the symbols exist only then: against the
// folders' order of CMakeLists.txt (ctest), or, with --aperture, against the
// one gate for opening files (the build, and ctest).
#include <cstdio>
#include <cstring>

#include "strati/Aperture.h"
#include "strati/Simboli.h"

int main(int argc, char** argv) {
  // --aperture takes the root of the sources as well, to find any source no library holds.
  const bool aperture = argc > 1 && std::strcmp(argv[1], "--aperture") == 0;
  const int prima = aperture ? 4 : 3;  // the first library
  if (argc <= prima) {
    std::fprintf(stderr,
                 "uso: %s <CMakeLists.txt> <nm> <cartella>=<libreria>...\n"
                 "     %s --aperture <radice> <nm> <cartella>=<libreria>...\n",
                 argv[0], argv[0]);
    return 2;
  }
  std::map<std::string, std::filesystem::path> librerie;
  for (int i = prima; i < argc; ++i) {
    const char* uguale = std::strchr(argv[i], '=');
    if (!uguale) {
      std::fprintf(stderr, "%s: not <cartella>=<libreria>\n", argv[i]);
      return 2;
    }
    librerie[std::string(argv[i], size_t(uguale - argv[i]))] = uguale + 1;
  }
  const std::vector<strati::Violazione> v =
      aperture ? strati::ControllaApertureNeiSimboli(argv[2], librerie, argv[3])
               : strati::ControllaSimboli(strati::Cartelle(std::filesystem::path(argv[1])), librerie, argv[2]);
  for (const strati::Violazione& x : v) std::fprintf(stderr, "%s: %s\n", x.file.c_str(), x.regola.c_str());
  if (v.empty()) return 0;
  if (aperture)
    std::fprintf(stderr,
                 "Files are opened outside the gate, or a source goes unread (%zu above): only %s opens\n"
                 "files, beside the few symbols tests/strati/Aperture.cpp allows by file.\n",
                 v.size(), strati::kVarco);
  else
    std::fprintf(stderr,
                 "The libraries break the folders' order (%zu above): CMakeLists.txt lists, for each folder of src/,\n"
                 "the folders below it whose code its library may use.\n",
                 v.size());
  return 1;
}
