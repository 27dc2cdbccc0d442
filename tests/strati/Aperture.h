// Every file the program opens goes through one gate in core, which refuses
// a pipe, a device and a link that leads nowhere before anything opens them.
// This check, run with the includes' and by the tests, finds an open
// anywhere else in src/: the C and POSIX calls that open a name, Qt's open()
// on anything but an in-memory buffer, the C++ file streams and the Qt
// classes that open a name of their own. Comments and literals are not code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "strati/Strati.h"

namespace strati {

// The gate itself, the one file of src/ that opens files.
inline const char* const kVarco = "src/core/Apertura.cpp";

// The opens of every source under src/ but the gate.
std::vector<Violazione> ControllaAperture(const std::filesystem::path& radice);
// The opens in one source's text; nome is the file the violations name.
std::vector<Violazione> ApertureNelTesto(const std::string& nome, const std::string& testo);

}  // namespace strati
