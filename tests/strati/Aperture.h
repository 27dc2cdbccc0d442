// Every file the program opens goes through one gate in core, which refuses
// a pipe, a device and a link that leads nowhere before anything opens them.
// This check, run with the includes' and by the tests, finds any other way a
// name reaches the system in src/: the C and POSIX calls that open, create,
// run, rename or remove a name, std::filesystem's, Qt's open() on anything but
// an in-memory buffer, the C++ file streams, Qt's classes and calls that open
// a name of their own (pictures, readers and writers, QDir, QProcess, ...).
// The few places that may are listed once, by file and form, in Aperture.cpp.
// Comments and literals are not code; where tokens cannot tell, it fails.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "strati/Strati.h"

namespace strati {

// The gate itself, the one file of src/ that opens files.
inline const char* const kVarco = "src/core/Apertura.cpp";

// The opens of every source under src/ but the gate.
std::vector<Violazione> ControllaAperture(const std::filesystem::path& radice);
// The opens in one source's text; nome is the file the violations name and
// the allowed forms are looked up by. immagini: functions declared elsewhere
// to return a picture.
std::vector<Violazione> ApertureNelTesto(const std::string& nome, const std::string& testo,
                                         const std::set<std::string>& immagini = {});

}  // namespace strati
