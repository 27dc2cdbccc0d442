// A small source tree in a temporary folder, removed with it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace strati {

struct Albero {
  std::filesystem::path radice;
  explicit Albero(const std::map<std::string, std::string>& file) {
    // The process id keeps apart trees made by programs running at once, the counter those of one
    // process.
    static int n = 0;
    radice =
        std::filesystem::temp_directory_path() / ("strati-" + std::to_string(getpid()) + "-" + std::to_string(++n));
    for (const auto& [nome, testo] : file) {
      // An ofstream creates its file but no folder, so the parents come first.
      std::filesystem::create_directories((radice / nome).parent_path());
      std::ofstream(radice / nome, std::ios::binary) << testo;
    }
  }
  // A copy's destructor would remove the folder the other still uses.
  Albero(const Albero&) = delete;
  Albero& operator=(const Albero&) = delete;
  ~Albero() { std::filesystem::remove_all(radice); }
};

}  // namespace strati
