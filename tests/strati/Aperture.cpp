#include "strati/Aperture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "strati/Simboli.h"

namespace fs = std::filesystem;

namespace strati {

namespace {

// What hands a name to the system, by the symbols its calls leave. A C name
// is matched whole; any other is the start of a demangled name: "QProcess::"
// is every member, and a signature's start leaves out the overloads that
// take a device or memory (QImage::save(QIODevice*, ...)).
struct Regola {
  const char* cosa;
  std::vector<const char*> simboli;
};
const Regola kRegole[] = {
    {"a C or POSIX call that opens, creates, runs, renames or removes by name",
     {"open",       "open64",   "__open_2",  "__open64_2", "openat",      "openat64",     "__openat_2", "__openat64_2",
      "creat",      "creat64",  "fopen",     "fopen64",    "freopen",     "freopen64",    "mkstemp",    "mkstemp64",
      "mkostemp",   "mkstemps", "mkostemps", "mkdtemp",    "tmpfile",     "tmpfile64",    "tmpnam",     "opendir",
      "shm_open",   "popen",    "system",    "dlopen",     "dlmopen",     "execl",        "execlp",     "execle",
      "execv",      "execvp",   "execvpe",   "execve",     "posix_spawn", "posix_spawnp", "unlink",     "unlinkat",
      "remove",     "rename",   "renameat",  "renameat2",  "link",        "linkat",       "symlink",    "symlinkat",
      "mkdir",      "mkdirat",  "rmdir",     "mkfifo",     "mkfifoat",    "mknod",        "mknodat",    "truncate",
      "truncate64", "chmod",    "fchmodat",  "chown",      "lchown",      "utime",        "utimes"}},
    {"a call of C++'s file streams or std::filesystem that opens, creates, lists, renames or removes by name",
     {"std::basic_ifstream<",
      "std::basic_ofstream<",
      "std::basic_fstream<",
      "std::basic_filebuf<",
      "std::filesystem::copy(",
      "std::filesystem::copy_file(",
      "std::filesystem::copy_symlink(",
      "std::filesystem::create_directory(",
      "std::filesystem::create_directories(",
      "std::filesystem::create_hard_link(",
      "std::filesystem::create_symlink(",
      "std::filesystem::create_directory_symlink(",
      "std::filesystem::remove(",
      "std::filesystem::remove_all(",
      "std::filesystem::rename(",
      "std::filesystem::resize_file(",
      "std::filesystem::permissions(",
      "std::filesystem::current_path(std::filesystem::path const&",
      "std::filesystem::directory_iterator::directory_iterator(",
      "std::filesystem::recursive_directory_iterator::recursive_directory_iterator("}},
    // A QFile is named by the gate alone: one named elsewhere is opened by
    // whatever it is handed to (a reader, a picture's load, a writer).
    {"a call of Qt's files and folders that names a file, or opens, creates, lists, renames or removes by name",
     {"QFile::QFile(QString const&",
      "QFile::setFileName(",
      "QFile::open(QFlags",
      "QFile::copy(",
      "QFile::rename(",
      "QFile::link(",
      "QFile::remove(",
      "QFile::moveToTrash(",
      "QFile::resize(QString const&",
      "QFile::setPermissions(",
      "QSaveFile::",
      "QTemporaryFile::",
      "QTemporaryDir::",
      "QLockFile::",
      "QSettings::QSettings(",
      "QDir::mkdir(",
      "QDir::mkpath(",
      "QDir::rmdir(",
      "QDir::rmpath(",
      "QDir::remove(",
      "QDir::rename(",
      "QDir::removeRecursively(",
      "QDir::entryList(",
      "QDir::entryInfoList(",
      "QDirIterator::QDirIterator("}},
    {"a picture, a reader or a writer made from a name, which it opens itself",
     {"QImage::QImage(QString const&",
      "QImage::load(QString const&",
      "QImage::save(QString const&",
      "QPixmap::QPixmap(QString const&",
      "QPixmap::load(QString const&",
      "QPixmap::save(QString const&",
      "QBitmap::QBitmap(QString const&",
      "QIcon::QIcon(QString const&",
      "QIcon::addFile(",
      "QPicture::load(QString const&",
      "QPicture::save(QString const&",
      "QMovie::QMovie(QString const&",
      "QMovie::setFileName(",
      "QImageReader::QImageReader(QString const&",
      "QImageReader::setFileName(",
      "QImageReader::imageFormat(QString const&",
      "QImageWriter::QImageWriter(QString const&",
      "QImageWriter::setFileName(",
      "QPdfWriter::QPdfWriter(QString const&",
      "QTextDocumentWriter::QTextDocumentWriter(QString const&",
      "QTextDocumentWriter::setFileName("}},
    {"a call of Qt's that reads or writes a file, runs a program or hands a name to the desktop",
     {"QPrinter::setOutputFileName(", "QTextBrowser::setSource(", "QResource::registerResource(QString const&",
      "QMimeDatabase::mimeTypeForFile(", "QTranslator::load(", "QFontDatabase::addApplicationFont(",
      "QProcess::", "QDesktopServices::", "QLibrary::", "QPluginLoader::"}},
};

// The few places of src/ that may, each by the symbols it needs there, so
// that any other open in the same file still fails.
struct Permesso {
  const char* file;
  const char* simbolo;  // one of kRegole's, or "*": the whole file
  const char* perche;
};
const Permesso kPermessi[] = {
    {kVarco, "*", "the gate itself"},
    {"src/core/Cartella.cpp", "rename", "the safe write puts its own temporary file in place"},
    {"src/core/Cartella.cpp", "unlink", "the safe write removes its own temporary file"},
    {"src/core/Cartella.cpp", "unlinkat", "the sweep removes temporaries the safe write left, under their lock"},
    {"src/core/Blocco.cpp", "unlink", "the lock removes the empty lock file it made itself"},
    {"src/ui/Shell.cpp", "QDesktopServices::", "the desktop's opener, handed a file the program wrote"},
    {"src/ui/Shell.cpp", "QProcess::", "the desktop's opener, run to learn whether a program took the file"},
    {"src/shell/AllegaCartella.cpp", "QDir::mkpath(", "the attachments folder is created where it is missing"},
    {"src/ui/TraduzioniQt.cpp", "QTranslator::load(", "Qt's own translations, read from Qt's folder"},
    {"src/ui/StampaSuFile.cpp", "QPrinter::setOutputFileName(",
     "only fills in the print dialog's file field: the PDF itself is written through the gate"},
};

const std::string kRimedio =
    ": every file is opened through core::ApriFile (src/core/Apertura.h), which refuses a pipe, a device and a link "
    "that leads nowhere before anything opens them";

// The symbol of kRegole a demangled name is, with what it does; none for a
// name no rule has. The ABI's inline namespace is left out of the names.
std::pair<std::string, const char*> SimboloDi(std::string nome) {
  for (size_t k; (k = nome.find("__cxx11::")) != std::string::npos;) nome.erase(k, 9);
  for (const Regola& r : kRegole)
    for (const std::string_view s : r.simboli)
      if (s.find_first_of(":<(") == s.npos ? nome == s : nome.starts_with(s)) return {std::string(s), r.cosa};
  return {};
}

bool Permessa(const std::string& file, const std::string& simbolo) {
  return std::any_of(std::begin(kPermessi), std::end(kPermessi), [&](const Permesso& p) {
    return file == p.file && (std::string(p.simbolo) == "*" || simbolo == p.simbolo);
  });
}

// The tokens of a source, as far as the open through a pointer needs them.
struct Parola {
  std::string testo;
  int riga;
  bool letterale;  // a string or a character, whose text is not code
};

// What #if 0 leaves out, blanked with its lines kept for their numbers.
std::string SenzaIf0(const std::string& s) {
  std::istringstream in(s);
  std::string esito;
  int spento = 0;  // the depth of #if inside a #if 0, from 1
  for (std::string riga; std::getline(in, riga);) {
    std::istringstream d(riga);
    std::string cancelletto, direttiva, argomento;
    d >> cancelletto;
    if (cancelletto == "#")
      d >> direttiva;
    else if (cancelletto.size() > 1 && cancelletto[0] == '#')
      direttiva = cancelletto.substr(1);
    d >> argomento;
    const bool spentoPrima = spento > 0;
    if (!spento && direttiva == "if" && argomento == "0")
      spento = 1;
    else if (spento && direttiva.rfind("if", 0) == 0)
      ++spento;
    else if (spento && (direttiva == "endif" || (spento == 1 && (direttiva == "else" || direttiva == "elif"))))
      --spento;
    esito += (spento || spentoPrima ? std::string() : riga) + "\n";
  }
  return esito;
}

bool Lettera(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Comments are dropped, and a literal is one token, so that nothing inside
// either counts as code.
std::vector<Parola> Parole(const std::string& testo) {
  const std::string s = SenzaIf0(testo);
  std::vector<Parola> v;
  int riga = 1;
  size_t i = 0;
  auto salta = [&](size_t a) {
    for (a = std::min(a, s.size()); i < a; ++i) riga += s[i] == '\n';
  };
  while (i < s.size()) {
    const char c = s[i];
    const char d = i + 1 < s.size() ? s[i + 1] : '\0';
    if (std::isspace(static_cast<unsigned char>(c))) {
      salta(i + 1);
    } else if (c == '/' && d == '/') {
      salta(s.find('\n', i));
    } else if (c == '/' && d == '*') {
      const size_t fine = s.find("*/", i + 2);
      salta(fine == std::string::npos ? s.size() : fine + 2);
    } else if (c == 'R' && d == '"') {  // R"delimiter( ... )delimiter"
      const size_t aperta = s.find('(', i);
      const size_t fine = s.find(")" + s.substr(i + 2, aperta - i - 2) + "\"", aperta);
      v.push_back({"", riga, true});
      salta(fine == std::string::npos ? s.size() : fine + aperta - i);
    } else if (Lettera(c)) {
      // A quote inside a number is a digit separator (1'000).
      const bool numero = std::isdigit(static_cast<unsigned char>(c));
      size_t k = i;
      while (k < s.size() && (Lettera(s[k]) || (numero && s[k] == '\'' && k + 1 < s.size() && Lettera(s[k + 1])))) ++k;
      v.push_back({s.substr(i, k - i), riga, false});
      i = k;
    } else if (c == '"' || c == '\'') {
      size_t k = i + 1;
      while (k < s.size() && s[k] != c && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
      v.push_back({"", riga, true});
      salta(k + 1);
    } else {
      const bool doppio = (c == ':' && d == ':') || (c == '-' && d == '>');
      v.push_back({s.substr(i, doppio ? 2 : 1), riga, false});
      i += doppio ? 2 : 1;
    }
  }
  return v;
}

// The classes whose open() reaches a file by the name it holds.
bool DispositivoFile(const std::string& w) { return w == "QIODevice" || w == "QFileDevice" || w == "QFile"; }

class Esame {
 public:
  Esame(std::string nome, const std::string& testo, const std::string& intestazione)
      : nome_(std::move(nome)), p_(Parole(testo)), h_(Parole(intestazione)) {}

  std::vector<Violazione> Esito() {
    for (size_t i = 2; i < p_.size(); ++i) {
      if (w(p_, i) != "open") continue;
      const std::string& prima = w(p_, i - 1);
      if ((prima == "." || prima == "->") && w(p_, i + 1) == "(" && Ricevente(i - 2, prima == "->"))
        Trovata(i,
                "calls open() through a pointer or a reference to a QFile, QFileDevice or QIODevice, which "
                "opens whatever name the device holds");
      else if (prima == "::" && DispositivoFile(w(p_, i - 2)) && w(p_, i - 3) == "&")
        Trovata(i, "takes " + w(p_, i - 2) + "::open as a value, to open through a pointer");
    }
    return esito_;
  }

 private:
  // How a declaration reaches a file device: not at all, by value, or
  // through a pointer or a reference.
  enum class Accesso { Altro, Diretto, Indiretto };

  static const std::string& w(const std::vector<Parola>& p, size_t i) {
    static const std::string vuota;
    return i < p.size() && !p[i].letterale ? p[i].testo : vuota;
  }
  static bool Nome(const std::vector<Parola>& p, size_t i) {
    const char c = w(p, i).empty() ? '0' : w(p, i)[0];
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
  }

  // The bracket that opens the one closing at i, or the end.
  size_t Aperta(size_t i) const {
    int livello = 0;
    for (size_t k = i + 1; k-- > 0;) {
      const std::string& t = w(p_, k);
      if (t == ")" || t == "]") ++livello;
      if ((t == "(" || t == "[") && --livello == 0) return k;
    }
    return p_.size();
  }

  // Whether what open() is called on, ending at r, is reached through a
  // pointer or a reference to a file device: a name, an element of one,
  // (*name), or a cast. freccia: called with ->, so that a smart pointer's
  // or a container's device counts too. A call's result passes.
  bool Ricevente(size_t r, bool freccia) const {
    if (w(p_, r) == "]" && (r = Aperta(r)) < p_.size()) --r;
    if (w(p_, r) == ")") {
      const size_t a = Aperta(r);
      if (a >= p_.size() || a == 0) return false;
      if (w(p_, a - 1) == ">") return Tipo(p_, a) == Accesso::Indiretto;
      if (w(p_, a + 1) != "*" || a + 3 != r) return false;
      r = a + 2;
    }
    if (!Nome(p_, r)) return false;
    const std::string& x = w(p_, r);
    auto vale = [&](Accesso d) { return d == Accesso::Indiretto || (d == Accesso::Diretto && freccia); };
    // The declaration nearest before, else the header's, else one after (a
    // member declared further down its class).
    for (size_t k = r; k-- > 0;)
      if (const auto d = Dichiarato(p_, k, x)) return vale(*d);
    for (size_t k = 0; k < h_.size(); ++k)
      if (const auto d = Dichiarato(h_, k, x)) return vale(*d);
    for (size_t k = r + 1; k < p_.size(); ++k)
      if (const auto d = Dichiarato(p_, k, x)) return vale(*d);
    return false;
  }

  // Nothing when the name at k is no declaration of x; else what it
  // declares (auto: what its initializer casts to).
  static std::optional<Accesso> Dichiarato(const std::vector<Parola>& p, size_t k, const std::string& x) {
    static const std::set<std::string> dopo = {"(", "{", "=", ";", ",", ")", "[", ":"};
    static const std::set<std::string> chiavi = {"return", "else",   "case", "delete",   "throw",
                                                 "new",    "sizeof", "goto", "co_return"};
    if (k == 0 || w(p, k) != x || !dopo.count(w(p, k + 1))) return std::nullopt;
    size_t t = k - 1;
    while (t > 0 && (w(p, t) == "const" || w(p, t) == "*" || w(p, t) == "&")) --t;
    if (w(p, t) != ">" && (!Nome(p, t) || chiavi.count(w(p, t)))) return std::nullopt;
    if (w(p, t) == "auto") {
      for (size_t j = k + 1; j + 1 < p.size() && w(p, j) != ";"; ++j)
        if (DispositivoFile(w(p, j)) && (w(p, j + 1) == "*" || w(p, j + 1) == "&")) return Accesso::Indiretto;
      return Accesso::Altro;
    }
    return Tipo(p, k);
  }

  // The type that ends before the name or the bracket at k: a template's
  // closes with its last argument (std::vector<QFile*>).
  static Accesso Tipo(const std::vector<Parola>& p, size_t k) {
    size_t t = k - 1;
    while (t > 0 && (w(p, t) == "const" || w(p, t) == "*" || w(p, t) == "&" || w(p, t) == ">")) --t;
    if (!DispositivoFile(w(p, t))) return Accesso::Altro;
    for (size_t j = t + 1; j < k; ++j)
      if (w(p, j) == "*" || w(p, j) == "&") return Accesso::Indiretto;
    return Accesso::Diretto;
  }

  void Trovata(size_t i, const std::string& regola) {
    if (nome_ != kVarco) esito_.push_back({nome_, p_[i].riga, regola + kRimedio});
  }

  std::string nome_;
  std::vector<Parola> p_, h_;
  std::vector<Violazione> esito_;
};

std::string Testo(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<Violazione> ApertureNeiSimboli(const std::string& file, const std::set<std::string>& simboli) {
  // One violation for each symbol of the rules, naming the first name it
  // matched: a class taken whole leaves its constructor, destructor and calls.
  std::map<std::string, std::pair<std::string, const char*>> trovati;
  for (const std::string& s : simboli) {
    const std::string leggibile = Leggibile(s);
    const auto [simbolo, cosa] = SimboloDi(leggibile);
    if (!cosa || Permessa(file, simbolo)) continue;
    auto [t, nuovo] = trovati.try_emplace(simbolo, leggibile, cosa);
    if (!nuovo) t->second.first = std::min(t->second.first, leggibile);
  }
  std::vector<Violazione> esito;
  for (const auto& [simbolo, trovato] : trovati)
    esito.push_back({file, 0, "takes " + trovato.first + ", " + trovato.second + kRimedio});
  return esito;
}

std::vector<Violazione> ControllaApertureNeiSimboli(const fs::path& radice,
                                                    const std::map<std::string, fs::path>& librerie,
                                                    const std::string& nm) {
  std::vector<Violazione> esito;
  std::set<std::string> letti;
  for (const auto& [cartella, libreria] : librerie) {
    const auto oggetti = Oggetti(nm, libreria);
    if (!oggetti) esito.push_back({"z" + cartella, 0, "cannot be read by " + nm + ": " + libreria.string()});
    const std::string dove = cartella == kPrincipale ? "src/" : "src/" + cartella + "/";
    for (const Oggetto& o : oggetti.value_or(std::vector<Oggetto>{})) {
      const std::string sorgente = dove + o.nome.substr(0, o.nome.rfind(".o"));
      letti.insert(sorgente);
      const std::vector<Violazione> v = ApertureNeiSimboli(sorgente, o.presi);
      esito.insert(esito.end(), v.begin(), v.end());
    }
  }
  // A source built outside the libraries given (an executable's own, say)
  // would pass unseen.
  std::vector<std::string> mancanti;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(radice / "src", ec), fine; it != fine; it.increment(ec)) {
    const std::string f = fs::relative(it->path(), radice).generic_string();
    if (it->is_regular_file() && it->path().extension() == ".cpp" && !letti.count(f)) mancanti.push_back(f);
  }
  std::sort(mancanti.begin(), mancanti.end());
  for (const std::string& f : mancanti)
    esito.push_back({f, 0,
                     "has no object in the libraries the opens check reads, so what it opens goes unchecked: every "
                     "source of src/ is built into its folder's library, and main.cpp into the library " +
                         std::string(kPrincipale)});
  return esito;
}

std::vector<Violazione> ApertureNelTesto(const std::string& nome, const std::string& testo,
                                         const std::string& intestazione) {
  return Esame(nome, testo, intestazione).Esito();
}

std::vector<Violazione> ControllaAperture(const fs::path& radice) {
  std::vector<fs::path> file;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(radice / "src", ec), fine; it != fine; it.increment(ec)) {
    const std::string est = it->path().extension().string();
    if (it->is_regular_file() && (est == ".cpp" || est == ".h" || est == ".hpp" || est == ".inc"))
      file.push_back(it->path());
  }
  std::sort(file.begin(), file.end());
  std::vector<Violazione> esito;
  for (const fs::path& f : file) {
    fs::path h = f;
    h.replace_extension(".h");
    const std::vector<Violazione> v = ApertureNelTesto(fs::relative(f, radice).generic_string(), Testo(f),
                                                       h != f && fs::is_regular_file(h) ? Testo(h) : std::string());
    esito.insert(esito.end(), v.begin(), v.end());
  }
  return esito;
}

}  // namespace strati
