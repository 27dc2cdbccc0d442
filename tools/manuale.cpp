// Writes Guida.pdf, the program's manual, from the help texts of its screens.
#include <QCoreApplication>
#include <cstdio>
#include <exception>

#include "app/Manuale.h"
#include "core/PdfManuale.h"

// Returns 2 when the one argument, the output path, is missing or not alone, 1 when building or
// saving the manual throws, with the reason on stderr, and 0 once it is saved.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <Guida.pdf>\n", argv[0]);
    return 2;
  }
  try {
    std::vector<core::VoceManuale> voci;
    for (const auto& [titolo, testo] : app::VociManuale()) voci.emplace_back(titolo, testo);
    core::CreaManuale(voci).salva(QString::fromLocal8Bit(argv[1]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
