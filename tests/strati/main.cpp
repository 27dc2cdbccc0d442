// Checks the source tree under the root given against the folders' order;
// the build runs it before the libraries compile, so a wrong include stops
// the build here with the file, the line and the rule.
#include <cstdio>

#include "strati/Strati.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <cartella dei sorgenti>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path radice = argv[1];
  const std::vector<strati::Violazione> v = strati::Controlla(radice);
  for (const strati::Violazione& x : v) {
    const std::string file = (radice / x.file).lexically_normal().string();
    if (x.riga > 0)
      std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), x.riga, x.regola.c_str());
    else
      std::fprintf(stderr, "%s: %s\n", file.c_str(), x.regola.c_str());
  }
  if (v.empty()) return 0;
  std::fprintf(stderr, "The includes break the folders' order (%zu above): CMakeLists.txt lists, for each folder of src/,\n"
                       "the folders below it whose headers it may include.\n", v.size());
  return 1;
}
