// Checks the built libraries, since the symbols exist only then: against the
// folders' order of CMakeLists.txt (ctest), or, with --aperture, against the
// one gate for opening files (the build, and ctest).
#include <cstdio>
#include <cstring>

#include "strati/Aperture.h"
#include "strati/Simboli.h"

int main(int argc, char** argv) {
  const bool aperture = argc > 1 && std::strcmp(argv[1], "--aperture") == 0;
  if (argc < 4) {
    std::fprintf(stderr, "uso: %s <CMakeLists.txt>|--aperture <nm> <cartella>=<libreria>...\n", argv[0]);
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
  const std::vector<strati::Violazione> v =
      aperture ? strati::ControllaApertureNeiSimboli(librerie, argv[2])
               : strati::ControllaSimboli(strati::Cartelle(std::filesystem::path(argv[1])), librerie, argv[2]);
  for (const strati::Violazione& x : v) std::fprintf(stderr, "%s: %s\n", x.file.c_str(), x.regola.c_str());
  if (v.empty()) return 0;
  if (aperture)
    std::fprintf(stderr,
                 "Files are opened outside the gate (%zu above): only %s opens files, beside the few\n"
                 "symbols tests/strati/Aperture.cpp allows by file.\n",
                 v.size(), strati::kVarco);
  else
    std::fprintf(stderr,
                 "The libraries break the folders' order (%zu above): CMakeLists.txt lists, for each folder of src/,\n"
                 "the folders below it whose code its library may use.\n",
                 v.size());
  return 1;
}
