/*
 * Runs nm over each folder's library and reports the symbols one takes that only folders outside
 * its reach define. Oggetti turns nm's output into one record for each member, and Leggi merges
 * those into a table for the whole library. ControllaSimboli fills the tables, works out each
 * folder's reach from the order of the list it is given, then compares the two. Names stay mangled
 * throughout and are made readable only for the messages.
 */
#include "strati/Simboli.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace strati {

namespace {

struct Tabella {
  std::set<std::string> definiti;  // global, strong or weak
  std::set<std::string> presi;     // undefined in a member and defined in none of the library's
};

// Quotes a word for the shell popen runs. An apostrophe closes the quotes, stands escaped, and
// opens them again: a'b becomes 'a'\''b'.
std::string TraApici(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

bool Leggi(const std::string& nm, const fs::path& libreria, Tabella& t) {
  const auto oggetti = Oggetti(nm, libreria);
  if (!oggetti) return false;
  for (const Oggetto& o : *oggetti) t.definiti.insert(o.definiti.begin(), o.definiti.end());
  // A second pass, since a member may take what a later one defines: all definitions must be in
  // before any symbol counts as taken from outside.
  for (const Oggetto& o : *oggetti)
    for (const std::string& s : o.presi)
      if (!t.definiti.count(s)) t.presi.insert(s);
  return true;
}

}  // namespace

// nm -P writes "name type [value size]" a line, and "archive[member]:" before
// each member's symbols.
std::optional<std::vector<Oggetto>> Oggetti(const std::string& nm, const fs::path& libreria) {
  if (!fs::is_regular_file(libreria)) return std::nullopt;
  const std::string comando = TraApici(nm) + " -P " + TraApici(libreria.string()) + " 2>/dev/null";
  FILE* p = popen(comando.c_str(), "r");
  if (!p) return std::nullopt;
  std::string testo;
  char blocco[65536];
  for (size_t n; (n = std::fread(blocco, 1, sizeof blocco, p)) > 0;) testo.append(blocco, n);
  // The exit status is known only here, so what a failing nm printed before is dropped rather than
  // taken as a whole library.
  if (pclose(p) != 0) return std::nullopt;
  std::vector<Oggetto> oggetti;
  std::istringstream righe(testo);
  for (std::string riga; std::getline(righe, riga);) {
    const size_t membro = riga.rfind('[');
    // The 3 are the bracket before the name and the two characters after it: in
    // "libzui.a[Form.cpp.o]:", 21 long with the bracket at 8, the name is 21 - 8 - 3 = 10 long.
    if (membro != std::string::npos && riga.size() > membro + 3 && riga.compare(riga.size() - 2, 2, "]:") == 0) {
      oggetti.push_back({riga.substr(membro + 1, riga.size() - membro - 3), {}, {}});
      continue;
    }
    std::istringstream parole(riga);
    std::string nome, tipo;
    if (oggetti.empty() || !(parole >> nome >> tipo) || tipo.size() != 1) continue;
    const char c = tipo[0];
    if (c == 'U' || c == 'w' || c == 'v')
      oggetti.back().presi.insert(nome);
    else if ((std::isupper(static_cast<unsigned char>(c)) && c != 'N') || c == 'u' || c == 'i')
      oggetti.back().definiti.insert(nome);  // lower case is local to its member, but for unique and indirect
  }
  return oggetti;
}

std::string Leggibile(const std::string& simbolo) {
  int stato = 0;
  // __cxa_demangle returns memory from malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(simbolo.c_str(), nullptr, nullptr, &stato), std::free);
  return stato == 0 && d ? std::string(d.get()) : simbolo;
}

std::vector<Violazione> ControllaSimboli(const std::vector<Cartella>& cartelle,
                                         const std::map<std::string, fs::path>& librerie, const std::string& nm) {
  std::vector<Violazione> esito;
  std::map<std::string, Tabella> tabelle;
  for (const Cartella& c : cartelle) {
    const std::string lib = "z" + c.nome;
    const auto l = librerie.find(c.nome);
    if (l == librerie.end())
      esito.push_back({lib, 0, "is declared in CMakeLists.txt, but no library file of it was given to check"});
    else if (!Leggi(nm, l->second, tabelle[c.nome]))
      esito.push_back({lib, 0, "cannot be read by " + nm + ": " + l->second.string()});
  }
  for (const auto& [nome, file] : librerie)
    if (std::none_of(cartelle.begin(), cartelle.end(), [&](const Cartella& c) { return c.nome == nome; }))
      esito.push_back({"z" + nome, 0, "was given to check, but no zoz_folder line of CMakeLists.txt declares it"});
  // With a table missing, a symbol only that library defines would look like the system's and
  // pass, so nothing is compared.
  if (!esito.empty()) return esito;

  // One pass is enough because a listed folder's own reach is already complete: if shell lists
  // core and ui then lists shell, ui reaches both.
  std::map<std::string, std::set<std::string>> portata;  // a folder's reach, from those declared above it
  for (const Cartella& c : cartelle) {
    std::set<std::string>& p = portata[c.nome];
    for (const std::string& e : c.elencate) {
      const auto sotto = portata.find(e);
      if (sotto == portata.end() || e == c.nome) continue;  // declared below: the includes check names it
      p.insert(e);
      p.insert(sotto->second.begin(), sotto->second.end());
    }
  }

  for (const Cartella& c : cartelle) {
    std::vector<std::pair<std::string, std::string>> trovati;  // symbol, where
    for (const std::string& s : tabelle[c.nome].presi) {
      std::string fuori;
      bool raggiunto = false;
      for (const Cartella& d : cartelle) {
        if (d.nome == c.nome || !tabelle[d.nome].definiti.count(s)) continue;
        if (portata[c.nome].count(d.nome)) raggiunto = true;
        else fuori += (fuori.empty() ? "z" : ", z") + d.nome;
      }
      // One definition within reach clears the symbol, whoever else has it; an empty fuori means
      // no other library here defines it.
      if (!raggiunto && !fuori.empty()) trovati.emplace_back(Leggibile(s), fuori);
    }
    std::sort(trovati.begin(), trovati.end());
    for (const auto& [simbolo, dove] : trovati)
      esito.push_back({"z" + c.nome, 0, "takes " + simbolo + ", defined only in " + dove + ", which z" + c.nome +
                                            " may not use: a library takes symbols only from the folders below it"});
  }
  return esito;
}

}  // namespace strati
