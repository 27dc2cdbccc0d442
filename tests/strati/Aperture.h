// Every file the program opens goes through one gate in core, which refuses
// a pipe, a device and a link that leads nowhere before anything opens them.
// Two checks find any other way a name reaches the system from src/. The
// compiler's, on the built libraries: an object file takes none of the
// functions that open, create, list, run, rename or remove by name (the C
// and POSIX calls, std::filesystem and the file streams, Qt's files,
// folders, pictures, readers and writers, processes...), however the source
// spelt the call: alias, macro, template, conversion. The source's, before
// anything compiles: Qt's open() called through a pointer or a reference to
// a file device, which goes through the vtable and leaves no symbol. The few
// places that may are listed once, by file and symbol, in Aperture.cpp.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "strati/Strati.h"

namespace strati {

// The gate itself, the one file of src/ that opens files.
inline const char* const kVarco = "src/core/Apertura.cpp";

// The opens one object file takes: file is the source it is built from,
// which the violations name and the allowed places are looked up by;
// simboli are its undefined symbols as nm gives them.
std::vector<Violazione> ApertureNeiSimboli(const std::string& file, const std::set<std::string>& simboli);
// The library of src/ itself, whose one source is main.cpp.
inline const char* const kPrincipale = "main";
// The same for every object of each folder's library (folder -> library
// file): the object Form.cpp.o of zui is src/ui/Form.cpp, and main.cpp.o of
// kPrincipale's is src/main.cpp. A .cpp under radice/src that no library
// given holds an object of fails too: its opens would go unread.
std::vector<Violazione> ControllaApertureNeiSimboli(const std::filesystem::path& radice,
                                                    const std::map<std::string, std::filesystem::path>& librerie,
                                                    const std::string& nm);

// The virtual opens of every source under src/ but the gate.
std::vector<Violazione> ControllaAperture(const std::filesystem::path& radice);
// The virtual opens in one source's text; nome is the file the violations
// name. intestazione: the text of its header, whose members it uses.
std::vector<Violazione> ApertureNelTesto(const std::string& nome, const std::string& testo,
                                         const std::string& intestazione = {});

}  // namespace strati
