// The folders' order, checked again on the built libraries: an include is
// not the only way to reach a folder above (an extern declaration needs
// none), but every way leaves an undefined symbol that nm can see.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "strati/Strati.h"

namespace strati {

// One object file of a library, as nm reads it (symbols mangled).
struct Oggetto {
  std::string nome;                // the library's member: "Form.cpp.o"
  std::set<std::string> definiti;  // global, strong or weak
  std::set<std::string> presi;     // undefined in it
};
// The objects of a library file, in its order; nothing when nm cannot read it.
std::optional<std::vector<Oggetto>> Oggetti(const std::string& nm, const std::filesystem::path& libreria);
// A symbol as C++ writes it, or as it is when it is no C++ name.
std::string Leggibile(const std::string& simbolo);

// No library takes a symbol that only libraries outside its reach define: its
// reach is the folders it lists and, in turn, the folders they list. A symbol
// that a library within reach defines too (an inline function, a template, a
// vtable emitted in several) is fine; one that none of ours defines comes
// from Qt or the system. `librerie` gives each folder's library file; `nm` is
// the program that reads them. A violation's file is the library ("zcore").
std::vector<Violazione> ControllaSimboli(const std::vector<Cartella>& cartelle,
                                         const std::map<std::string, std::filesystem::path>& librerie,
                                         const std::string& nm);

}  // namespace strati
