// The folders' order, checked again on the built libraries: an include is
// not the only way to reach a folder above (an extern declaration needs
// none), but every way leaves an undefined symbol that nm can see.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "strati/Strati.h"

namespace strati {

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
