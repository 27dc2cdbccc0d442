#include "strati/Aperture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace strati {

namespace {

bool Lettera(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with comments and string and character literals blanked out,
// lines kept, so that what is left is code.
std::string SoloCodice(const std::string& t) {
  std::string s = t;
  size_t i = 0;
  auto bianco = [&s](size_t da, size_t a) {
    for (size_t k = da; k < a && k < s.size(); ++k)
      if (s[k] != '\n') s[k] = ' ';
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      const size_t fine = s.find('\n', i);
      bianco(i, fine == std::string::npos ? s.size() : fine);
      i = fine == std::string::npos ? s.size() : fine;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const size_t fine = s.find("*/", i + 2);
      const size_t a = fine == std::string::npos ? s.size() : fine + 2;
      bianco(i, a);
      i = a;
    } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !Lettera(s[i - 1]) || s[i - 1] == '8' ||
                                                                    s[i - 1] == 'u' || s[i - 1] == 'U' || s[i - 1] == 'L')) {
      // A raw string: R"delimiter( ... )delimiter"
      const size_t aperta = s.find('(', i + 2);
      if (aperta == std::string::npos) break;
      const std::string chiusura = ")" + s.substr(i + 2, aperta - i - 2) + "\"";
      const size_t fine = s.find(chiusura, aperta);
      const size_t a = fine == std::string::npos ? s.size() : fine + chiusura.size();
      bianco(i, a);
      i = a;
    } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])) &&
                                           i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]))))) {
      // A literal; a quote between digits is a digit separator (1'000).
      size_t k = i + 1;
      while (k < s.size() && s[k] != c && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
      bianco(i, k + 1);
      i = k + 1;
    } else {
      ++i;
    }
  }
  return s;
}

struct Parola {
  std::string testo;
  int riga;
};

std::vector<Parola> Parole(const std::string& codice) {
  std::vector<Parola> v;
  int riga = 1;
  for (size_t i = 0; i < codice.size();) {
    const char c = codice[i];
    if (c == '\n') {
      ++riga;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (Lettera(c)) {
      size_t k = i;
      while (k < codice.size() && Lettera(codice[k])) ++k;
      v.push_back({codice.substr(i, k - i), riga});
      i = k;
    } else if ((c == ':' || c == '-') && i + 1 < codice.size() && codice[i + 1] == (c == ':' ? ':' : '>')) {
      v.push_back({codice.substr(i, 2), riga});
      i += 2;
    } else {
      v.push_back({std::string(1, c), riga});
      ++i;
    }
  }
  return v;
}

// The C and POSIX calls that open or create a file by name.
const std::set<std::string> kChiamate = {"open",    "open64",    "openat",   "openat64", "creat",    "creat64",
                                         "fopen",   "fopen64",   "freopen",  "mkstemp",  "mkostemp", "mkstemps",
                                         "mkostemps", "tmpfile", "opendir"};
// Types that open a name of their own.
const std::set<std::string> kTipi = {"ifstream",       "ofstream",       "fstream",       "wifstream",
                                     "wofstream",      "wfstream",       "basic_ifstream", "basic_ofstream",
                                     "basic_fstream",  "filebuf",        "basic_filebuf", "QSaveFile",
                                     "QTemporaryFile", "QLockFile",      "QSettings"};
// Qualifiers under which open() is the file's: the global one, the
// standard library's and Qt's file classes'.
const std::set<std::string> kQualificatiFile = {"std", "QFile", "QFileDevice", "QIODevice"};
// Words before a name that make it a call, not the declaration of a
// function of that name (a class's own open()).
const std::set<std::string> kParoleChiave = {"return", "throw", "else", "do", "case", "co_return", "co_await", "co_yield"};

const std::string kRimedio =
    ": every file is opened through core::ApriFile (src/core/Apertura.h), which refuses a pipe, a device and a link "
    "that leads nowhere before anything opens them";

}  // namespace

std::vector<Violazione> ApertureNelTesto(const std::string& nome, const std::string& testo) {
  std::vector<Violazione> esito;
  const std::vector<Parola> p = Parole(SoloCodice(testo));
  auto parola = [&p](size_t i) -> const std::string& {
    static const std::string vuota;
    return i < p.size() ? p[i].testo : vuota;
  };
  // Buffers in memory, which Qt's open() does not reach the disk for.
  std::set<std::string> buffer;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    if (p[i].testo != "QBuffer") continue;
    size_t k = i + 1;
    while (k < p.size() && (p[k].testo == "*" || p[k].testo == "&")) ++k;
    if (k < p.size() && Lettera(p[k].testo[0])) buffer.insert(p[k].testo);
  }
  // A device of the file's own (a QIODevice subclass) opening itself opens
  // no file: what it writes goes where its own code sends it.
  bool dispositivo = false;
  for (size_t i = 1; i < p.size(); ++i)
    if (p[i].testo == "QIODevice" && (p[i - 1].testo == "public" || p[i - 1].testo == ":")) dispositivo = true;
  for (size_t i = 0; i < p.size(); ++i) {
    const std::string& w = p[i].testo;
    if (kTipi.count(w)) {
      esito.push_back({nome, p[i].riga, "uses " + w + ", which opens a file of its own" + kRimedio});
      continue;
    }
    if (!kChiamate.count(w) || parola(i + 1) != "(") continue;
    const std::string prima = i > 0 ? p[i - 1].testo : std::string();
    if (prima == "." || prima == "->") {
      if (w != "open") continue;
      const std::string ricevente = i > 1 ? p[i - 2].testo : std::string();
      if (buffer.count(ricevente)) continue;
      esito.push_back({nome, p[i].riga, "calls " + (Lettera(ricevente.empty() ? ' ' : ricevente[0]) ? ricevente : std::string("an object")) + prima + "open()" + kRimedio});
      continue;
    }
    if (prima == "::") {
      const std::string qualifica = i > 1 && Lettera(p[i - 2].testo[0]) ? p[i - 2].testo : std::string();
      if (!qualifica.empty() && !kQualificatiFile.count(qualifica)) continue;  // a class's own function
      esito.push_back({nome, p[i].riga, "calls " + qualifica + "::" + w + "()" + kRimedio});
      continue;
    }
    // A name after a type is a declaration of a function of that name.
    if (!prima.empty() && Lettera(prima[0]) && !kParoleChiave.count(prima)) continue;
    if (w == "open" && dispositivo) continue;
    esito.push_back({nome, p[i].riga, "calls " + w + "()" + kRimedio});
  }
  return esito;
}

std::vector<Violazione> ControllaAperture(const fs::path& radice) {
  std::vector<Violazione> esito;
  std::vector<fs::path> file;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(radice / "src", ec), fine; it != fine; it.increment(ec)) {
    const std::string est = it->path().extension().string();
    if (it->is_regular_file() && (est == ".cpp" || est == ".h" || est == ".hpp" || est == ".inc"))
      file.push_back(it->path());
  }
  std::sort(file.begin(), file.end());
  for (const fs::path& f : file) {
    const std::string nome = fs::relative(f, radice).generic_string();
    if (nome == kVarco) continue;
    std::ifstream in(f, std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<Violazione> v = ApertureNelTesto(nome, testo);
    esito.insert(esito.end(), v.begin(), v.end());
  }
  return esito;
}

}  // namespace strati
