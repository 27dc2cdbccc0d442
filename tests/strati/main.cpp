// Checks the source tree under the root given against the folders' order and
// the one gate for opening files; the build runs it before the libraries
// compile, so a wrong include or an open through a device pointer outside the
// gate stops the build here with the file, the line and the rule.
#include <cstdio>

#include "strati/Aperture.h"
#include "strati/Strati.h"

namespace {

void Stampa(const std::filesystem::path& radice, const std::vector<strati::Violazione>& v) {
  for (const strati::Violazione& x : v) {
    const std::string file = (radice / x.file).lexically_normal().string();
    if (x.riga > 0)
      std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), x.riga, x.regola.c_str());
    else
      std::fprintf(stderr, "%s: %s\n", file.c_str(), x.regola.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <cartella dei sorgenti>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path radice = argv[1];
  const std::vector<strati::Violazione> inclusioni = strati::Controlla(radice);
  Stampa(radice, inclusioni);
  if (!inclusioni.empty())
    std::fprintf(stderr,
                 "The includes break the folders' order (%zu above): CMakeLists.txt lists, for each folder of src/,\n"
                 "the folders below it whose headers it may include.\n",
                 inclusioni.size());
  const std::vector<strati::Violazione> aperture = strati::ControllaAperture(radice);
  Stampa(radice, aperture);
  if (!aperture.empty())
    std::fprintf(stderr,
                 "Files are opened outside the gate (%zu above): only %s opens files, beside the few forms\n"
                 "tests/strati/Aperture.cpp allows by file.\n",
                 aperture.size(), strati::kVarco);
  return inclusioni.empty() && aperture.empty() ? 0 : 1;
}
