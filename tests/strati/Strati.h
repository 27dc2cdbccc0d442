// The folders' order, checked on the source tree alone, before anything of
// the program compiles: the zoz_folder lines of CMakeLists.txt against the
// includes of every file of src/<folder>. Standard C++ only, so the check
// needs none of the libraries it guards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace strati {

struct Violazione {
  std::string file;  // from the root: "src/ui/Form.cpp", "CMakeLists.txt"
  int riga = 0;      // 0 when the rule is about a whole file or folder
  std::string regola;
};

// A zoz_folder line of CMakeLists.txt: the one list, for each folder, of the
// folders below it that its library may use.
struct Cartella {
  std::string nome;
  int riga = 0;  // of its zoz_folder line
  std::vector<std::string> elencate;  // the folders its library lists (zcore -> core)
};

// The zoz_folder lines, in their order, of a CMakeLists.txt's lines or file.
std::vector<Cartella> Cartelle(const std::vector<std::string>& cmake);
std::vector<Cartella> Cartelle(const std::filesystem::path& cmake);

// Every file of a source folder is a source (.cpp, .h, .hpp, .inc) or a
// known resource (.qrc, .txt). Every source includes headers only of its own
// folder and of the folders its library lists; each listed folder is declared
// above it and is included; every folder of src/ is a library, with no
// subfolders, and src/ itself holds main.cpp alone; no include climbs with
// "..", and none names a file with an extension other than a header's, but
// for a .cpp's own AUTOMOC output ("<its basename>.moc", "moc_<a header of
// its folder>.cpp"). A leading UTF-8 byte-order mark is skipped. An
// include of a project header is one whose path starts with a source folder's
// name, in quotes or angle brackets.
std::vector<Violazione> Controlla(const std::filesystem::path& radice);

}  // namespace strati
