#include "strati/Strati.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace strati {

namespace {

std::vector<std::string> Righe(const fs::path& p, bool& letto) {
  std::ifstream f(p, std::ios::binary);
  letto = bool(f);
  std::vector<std::string> v;
  for (std::string r; std::getline(f, r);) {
    if (!r.empty() && r.back() == '\r') r.pop_back();
    v.push_back(r);
  }
  // An editor's "UTF-8 with BOM": the compiler skips the mark, so line 1 is
  // read as it sees it.
  static const std::string bom = "\xEF\xBB\xBF";
  if (!v.empty() && v[0].compare(0, bom.size(), bom) == 0) v[0].erase(0, bom.size());
  return v;
}

// The files whose includes are checked: what the library compiles and what
// those files can include.
const std::set<std::string> Sorgenti = {".cpp", ".h", ".hpp", ".inc"};
// Files a library holds that include nothing: Qt resource lists and the
// templates they embed.
const std::set<std::string> Risorse = {".qrc", ".txt"};
// What an include may name: a header, or a name without an extension (the
// standard library's and Qt's). Anything else would be compiled unchecked.
const std::set<std::string> Header = {".h", ".hpp", ".inc"};
// AUTOMOC's output, which a .cpp includes by name: "<its own basename>.moc"
// for a Q_OBJECT class written in it, "moc_<header>.cpp" for a header of its
// folder. Both are generated from files this check reads; another file's
// .moc is refused by AUTOMOC itself, and another folder's moc_ would build
// that folder's meta-objects into this library.
bool MocPermesso(const fs::path& file, const std::string& incluso, const std::set<std::string>& headerCartella) {
  if (file.extension() != ".cpp") return false;
  if (incluso == file.stem().string() + ".moc") return true;
  static const std::string prefisso = "moc_", suffisso = ".cpp";
  if (incluso.size() <= prefisso.size() + suffisso.size() || incluso.compare(0, prefisso.size(), prefisso) != 0 ||
      incluso.compare(incluso.size() - suffisso.size(), suffisso.size(), suffisso) != 0)
    return false;
  return headerCartella.count(incluso.substr(prefisso.size(), incluso.size() - prefisso.size() - suffisso.size())) > 0;
}
// The one file of src/ itself; every other belongs to a folder.
const char* const Principale = "main.cpp";

std::string Elenco(const std::set<std::string>& estensioni) {
  std::string s;
  for (const std::string& e : estensioni) s += (s.empty() ? "" : ", ") + e;
  return s;
}

bool Spazio(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// A call may run over several lines.
std::vector<Cartella> Cartelle(const std::vector<std::string>& cmake) {
  static const std::string chiamata = "zoz_folder(";
  std::vector<Cartella> v;
  for (size_t i = 0; i < cmake.size(); ++i) {
    const std::string& r = cmake[i];
    const size_t inizio = r.find_first_not_of(" \t");
    if (inizio == std::string::npos || r.compare(inizio, chiamata.size(), chiamata) != 0) continue;
    std::string argomenti = r.substr(inizio + chiamata.size());
    for (size_t j = i + 1; argomenti.find(')') == std::string::npos && j < cmake.size(); ++j)
      argomenti += ' ' + cmake[j];
    argomenti = argomenti.substr(0, argomenti.find(')'));
    std::istringstream parole(argomenti);
    Cartella c;
    c.riga = int(i) + 1;
    parole >> c.nome;
    // The libraries of other folders, as the function itself tells them apart.
    for (std::string l; parole >> l;)
      if (l.size() > 1 && l[0] == 'z' && std::all_of(l.begin() + 1, l.end(), [](char x) { return x >= 'a' && x <= 'z'; }))
        c.elencate.push_back(l.substr(1));
    if (!c.nome.empty()) v.push_back(c);
  }
  return v;
}

std::vector<Cartella> Cartelle(const fs::path& cmake) {
  bool letto = false;
  return Cartelle(Righe(cmake, letto));
}

namespace {

struct Inclusione {
  int riga;
  std::string scritta;  // as written, with its quotes or brackets
  std::vector<std::string> parti;  // the path's components, without "." and empty ones
  bool sale;  // a ".." among them
};

std::vector<Inclusione> Inclusioni(const std::vector<std::string>& testo) {
  std::vector<Inclusione> v;
  for (size_t i = 0; i < testo.size(); ++i) {
    const std::string& r = testo[i];
    size_t k = 0;
    while (k < r.size() && Spazio(r[k])) ++k;
    if (k == r.size() || r[k] != '#') continue;
    ++k;
    while (k < r.size() && Spazio(r[k])) ++k;
    if (r.compare(k, 7, "include") != 0) continue;
    k += 7;
    while (k < r.size() && Spazio(r[k])) ++k;
    if (k == r.size() || (r[k] != '"' && r[k] != '<')) continue;
    const size_t fine = r.find(r[k] == '"' ? '"' : '>', k + 1);
    if (fine == std::string::npos) continue;
    Inclusione inc{int(i) + 1, r.substr(k, fine - k + 1), {}, false};
    std::istringstream percorso(r.substr(k + 1, fine - k - 1));
    for (std::string p; std::getline(percorso, p, '/');) {
      if (p.empty() || p == ".") continue;
      if (p == "..") inc.sale = true;
      inc.parti.push_back(p);
    }
    v.push_back(inc);
  }
  return v;
}

}  // namespace

std::vector<Violazione> Controlla(const fs::path& radice) {
  std::vector<Violazione> esito;
  bool letto = false;
  const std::vector<Cartella> cartelle = Cartelle(Righe(radice / "CMakeLists.txt", letto));
  if (cartelle.empty()) {
    esito.push_back({"CMakeLists.txt", 0, letto ? "declares no source folder (no zoz_folder line)" : "cannot be read"});
    return esito;
  }

  // The folders of src/ that exist, declared or not: an include starting
  // with one of their names is a project include.
  std::set<std::string> esistenti;
  std::error_code ec;
  std::vector<std::string> sciolti;
  for (const fs::directory_entry& d : fs::directory_iterator(radice / "src", ec)) {
    if (d.is_directory()) esistenti.insert(d.path().filename().string());
    else if (d.path().filename() != Principale) sciolti.push_back(d.path().filename().string());
  }
  // src/ is on every library's include path, and no folder's rules read it.
  std::sort(sciolti.begin(), sciolti.end());
  for (const std::string& f : sciolti)
    esito.push_back({"src/" + f, 0, std::string("is directly in src/, which holds ") + Principale +
                                        " alone: every other file belongs to a source folder"});
  std::set<std::string> nomi = esistenti;
  for (const Cartella& c : cartelle) nomi.insert(c.nome);

  std::set<std::string> dichiarate;
  for (const Cartella& c : cartelle) {
    const std::string lib = "z" + c.nome;
    for (const std::string& e : c.elencate)
      if (!dichiarate.count(e))
        esito.push_back({"CMakeLists.txt", c.riga, lib + " lists z" + e + ", which is not declared above it"});
    dichiarate.insert(c.nome);

    // Every file of the folder is read or known: a kind the check skipped
    // would be a way round it.
    std::vector<fs::path> file, ignoti;
    for (const fs::directory_entry& d : fs::directory_iterator(radice / "src" / c.nome, ec)) {
      if (d.is_directory()) continue;  // the subfolder rule below
      const std::string est = d.path().extension().string();
      if (Sorgenti.count(est)) file.push_back(d.path());
      else if (!Risorse.count(est)) ignoti.push_back(d.path());
    }
    std::sort(file.begin(), file.end());
    std::sort(ignoti.begin(), ignoti.end());
    std::set<std::string> header;  // by basename, for their moc_ files
    for (const fs::path& f : file)
      if (f.extension() == ".h" || f.extension() == ".hpp") header.insert(f.stem().string());
    for (const fs::path& f : ignoti)
      esito.push_back({"src/" + c.nome + "/" + f.filename().string(), 0,
                       "is neither a source the check reads (" + Elenco(Sorgenti) + ") nor a known resource (" +
                           Elenco(Risorse) + "): a source folder holds no other kind of file"});
    if (file.empty()) esito.push_back({"CMakeLists.txt", c.riga, "src/" + c.nome + " has no source files"});

    std::set<std::string> incluse;
    for (const fs::path& f : file) {
      const std::string nome = "src/" + c.nome + "/" + f.filename().string();
      for (const Inclusione& inc : Inclusioni(Righe(f, letto))) {
        if (inc.sale) {
          esito.push_back({nome, inc.riga, "includes " + inc.scritta + ": an include never climbs with \"..\""});
          continue;
        }
        const std::string est = inc.parti.empty() ? std::string() : fs::path(inc.parti.back()).extension().string();
        if (!est.empty() && !Header.count(est) && !(inc.parti.size() == 1 && MocPermesso(f, inc.parti[0], header)))
          esito.push_back({nome, inc.riga, "includes " + inc.scritta + ", which is not a header (" + Elenco(Header) +
                                               "): an include names a header only, or in a .cpp its own moc file (" +
                                               f.stem().string() + ".moc, moc_<a header of its folder>.cpp)"});
        if (inc.parti.size() < 2 || !nomi.count(inc.parti[0])) continue;  // Qt, the standard library, its own folder
        const std::string& cartella = inc.parti[0];
        if (inc.parti.size() > 2)
          esito.push_back({nome, inc.riga, "includes " + inc.scritta + ", in a subfolder of src/" + cartella +
                                               ": a source folder has no subfolders"});
        if (cartella == c.nome) continue;
        incluse.insert(cartella);
        if (std::find(c.elencate.begin(), c.elencate.end(), cartella) == c.elencate.end())
          esito.push_back({nome, inc.riga, "includes " + inc.scritta + ", a header of " + cartella + ", which " + lib +
                                               " does not list: a folder includes only the folders below it"});
      }
    }
    // A library links only what it includes.
    for (const std::string& e : c.elencate)
      if (dichiarate.count(e) && !incluse.count(e))
        esito.push_back({"CMakeLists.txt", c.riga, lib + " lists z" + e + " but includes nothing of it"});
  }

  for (const std::string& s : esistenti) {
    if (!dichiarate.count(s))
      esito.push_back({"src/" + s, 0, "is a source folder that no zoz_folder line declares"});
    // A library is the files of its folder alone: a file further down is
    // neither built nor checked.
    std::vector<std::string> sotto;
    for (fs::recursive_directory_iterator it(radice / "src" / s, ec), fine; it != fine; it.increment(ec))
      if (it.depth() > 0 && it->is_regular_file())
        sotto.push_back(fs::relative(it->path(), radice).generic_string());
    std::sort(sotto.begin(), sotto.end());
    for (const std::string& f : sotto)
      esito.push_back({f, 0, "is in a subfolder of src/" + s + ": a source folder has no subfolders"});
  }
  return esito;
}

}  // namespace strati
