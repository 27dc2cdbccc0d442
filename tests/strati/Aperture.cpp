#include "strati/Aperture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace strati {

namespace {

// The few places of src/ that may hand a name to the system, each by the
// form it uses there, so that any other open in the same file still fails.
struct Permesso {
  const char* file;
  const char* forma;  // "*": the whole file
  const char* perche;
};
const Permesso kPermessi[] = {
    {kVarco, "*", "the gate itself"},
    {"src/core/Cartella.cpp", "::rename", "the safe write puts its own temporary file in place"},
    {"src/core/Cartella.cpp", "::unlink", "the safe write removes its own temporary file"},
    {"src/core/Cartella.cpp", "::unlinkat", "the sweep removes temporaries the safe write left, under their lock"},
    {"src/core/Blocco.cpp", "::unlink", "the lock removes the empty lock file it made itself"},
    {"src/ui/Shell.cpp", "QDesktopServices", "the desktop's opener, handed a file the program wrote"},
    {"src/ui/Shell.cpp", "QProcess", "the desktop's opener, run to learn whether a program took the file"},
    {"src/shell/AllegaCartella.cpp", "QDir::mkpath", "the attachments folder is created where it is missing"},
    {"src/ui/TraduzioniQt.cpp", "QTranslator::load", "Qt's own translations, read from Qt's folder"},
    {"src/ui/StampaSuFile.cpp", "QPrinter::setOutputFileName",
     "only fills in the print dialog's file field: the PDF itself is written through the gate"},
};

bool Permessa(const std::string& file, const std::string& forma) {
  for (const auto& p : kPermessi)
    if (file == p.file && (std::string(p.forma) == "*" || forma == p.forma)) return true;
  return false;
}

bool Lettera(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

enum class Tipo { Parola, Letterale, Segno };

struct Parola {
  std::string testo;  // a literal's is what stands between its quotes
  int riga;
  Tipo tipo;
  bool macro;  // in a #define
};

// The code's tokens; comments are dropped, and a literal is one token, so
// that nothing inside it counts as code.
std::vector<Parola> Parole(const std::string& s) {
  std::vector<Parola> v;
  int riga = 1;
  bool inizioRiga = true;
  bool macro = false;
  size_t i = 0;
  auto salta = [&](size_t a) {
    for (; i < a && i < s.size(); ++i)
      if (s[i] == '\n') ++riga;
  };
  auto metti = [&](std::string t, int r, Tipo tipo) { v.push_back({std::move(t), r, tipo, macro}); };
  auto letterale = [&](char q) {
    const int r = riga;
    size_t k = i + 1;
    while (k < s.size() && s[k] != q && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
    metti(s.substr(i + 1, std::min(k, s.size()) - i - 1), r, Tipo::Letterale);
    salta(std::min(k + 1, s.size()));
  };
  while (i < s.size()) {
    const char c = s[i];
    const char d = i + 1 < s.size() ? s[i + 1] : '\0';
    if (c == '\n') {
      // A #define goes on past a line that ends with a backslash.
      if (macro && !(!v.empty() && v.back().testo == "\\" && v.back().riga == riga)) macro = false;
      ++riga;
      ++i;
      inizioRiga = true;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '/' && d == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && d == '*') {
      const size_t fine = s.find("*/", i + 2);
      salta(fine == std::string::npos ? s.size() : fine + 2);
      continue;
    }
    const bool primo = inizioRiga;
    inizioRiga = false;
    if (Lettera(c)) {
      size_t k = i;
      // A quote inside a number is a digit separator (1'000).
      const bool numero = std::isdigit(static_cast<unsigned char>(c));
      while (k < s.size() && (Lettera(s[k]) || (numero && s[k] == '\'' && k + 1 < s.size() && Lettera(s[k + 1])))) ++k;
      const std::string w = s.substr(i, k - i);
      const char dopo = k < s.size() ? s[k] : '\0';
      if (dopo == '"' && (w == "R" || w == "u8R" || w == "uR" || w == "UR" || w == "LR")) {
        // A raw string: R"delimiter( ... )delimiter"
        const size_t aperta = s.find('(', k + 1);
        const std::string chiusura =
            aperta == std::string::npos ? std::string() : ")" + s.substr(k + 1, aperta - k - 1) + "\"";
        const size_t fine = aperta == std::string::npos ? std::string::npos : s.find(chiusura, aperta);
        const int r = riga;
        metti(fine == std::string::npos ? std::string() : s.substr(aperta + 1, fine - aperta - 1), r, Tipo::Letterale);
        salta(fine == std::string::npos ? s.size() : fine + chiusura.size());
        continue;
      }
      if ((dopo == '"' || dopo == '\'') && (w == "u8" || w == "u" || w == "U" || w == "L")) {
        i = k;
        letterale(dopo);
        continue;
      }
      metti(w, riga, Tipo::Parola);
      i = k;
      continue;
    }
    if (c == '"' || c == '\'') {
      letterale(c);
      continue;
    }
    if ((c == ':' && d == ':') || (c == '-' && d == '>') || (c == '#' && d == '#')) {
      metti(s.substr(i, 2), riga, Tipo::Segno);
      i += 2;
      continue;
    }
    metti(std::string(1, c), riga, Tipo::Segno);
    if (c == '#' && primo) {
      size_t k = i + 1;
      while (k < s.size() && (s[k] == ' ' || s[k] == '\t')) ++k;
      if (s.compare(k, 6, "define") == 0) macro = true;
    }
    ++i;
  }
  return v;
}

using Insieme = std::set<std::string>;

// The C and POSIX calls that open, create, run, rename or remove by name.
const Insieme kChiamate = {"open",      "open64",   "openat",    "openat64",    "openat2",      "creat",
                           "creat64",   "fopen",    "fopen64",   "freopen",     "freopen64",    "mkstemp",
                           "mkstemp64", "mkostemp", "mkstemps",  "mkostemps",   "mkdtemp",      "tmpfile",
                           "tmpfile64", "tmpnam",   "opendir",   "shm_open",    "popen",        "system",
                           "dlopen",    "dlmopen",  "execl",     "execlp",      "execle",       "execv",
                           "execvp",    "execvpe",  "execve",    "posix_spawn", "posix_spawnp", "unlink",
                           "unlinkat",  "remove",   "rename",    "renameat",    "renameat2",    "link",
                           "linkat",    "symlink",  "symlinkat", "mkdir",       "mkdirat",      "rmdir",
                           "mkfifo",    "mkfifoat", "mknod",     "mknodat",     "truncate",     "truncate64"};
// std::filesystem's calls that create, copy, move or remove by name; the
// ones no algorithm shares are found unqualified too, as ADL finds them.
const Insieme kFs = {"copy",
                     "copy_file",
                     "copy_symlink",
                     "create_directory",
                     "create_directories",
                     "create_hard_link",
                     "create_symlink",
                     "create_directory_symlink",
                     "rename",
                     "remove",
                     "remove_all",
                     "resize_file"};
const Insieme kFsSoli = {"copy_file",        "copy_symlink",   "create_directory",         "create_directories",
                         "create_hard_link", "create_symlink", "create_directory_symlink", "remove_all",
                         "resize_file"};
// Types that reach a name by being used at all.
const Insieme kTipi = {"ifstream",      "ofstream",       "fstream",          "wifstream",     "wofstream",
                       "wfstream",      "basic_ifstream", "basic_ofstream",   "basic_fstream", "filebuf",
                       "basic_filebuf", "QSaveFile",      "QTemporaryFile",   "QTemporaryDir", "QLockFile",
                       "QSettings",     "QProcess",       "QDesktopServices", "QLibrary",      "QPluginLoader"};
const Insieme kTipiFile = {"QFile", "QFileDevice", "QSaveFile", "QTemporaryFile"};
// What a QFile does to the name it holds, open or not.
const Insieme kMembriFile = {"open", "copy", "rename", "link", "remove", "moveToTrash", "resize", "setPermissions"};
const Insieme kMembriCartella = {"mkdir", "mkpath", "rmdir", "rmpath", "remove", "rename", "removeRecursively"};
// Members no other class of the program has: whatever the receiver.
const Insieme kMembriSoli = {"mkpath",     "rmpath", "removeRecursively", "setOutputFileName", "addApplicationFont",
                             "moveToTrash"};
const Insieme kImmagini = {"QImage", "QPixmap", "QBitmap", "QIcon", "QPicture"};
// Readers and writers that take a file name, or a device they open themselves.
const Insieme kLettori = {"QImageReader", "QImageWriter",       "QMovie", "QSvgRenderer", "QSvgGenerator",
                          "QPdfWriter",   "QTextDocumentWriter"};
const Insieme kStringhe = {"QString",        "QStringLiteral",  "QLatin1String", "QLatin1StringView", "QStringView",
                           "QAnyStringView", "QUtf8StringView", "string",        "string_view",       "char",
                           "wchar_t",        "char8_t",         "path"};
const Insieme kDispositivi = {"QIODevice",  "QBuffer",      "QNetworkReply", "QAbstractSocket",
                              "QTcpSocket", "QLocalSocket", "QUdpSocket"};
// Words after which a name is not the one a declaration declares.
const Insieme kChiavi = {"return",    "throw",     "else",      "do",       "case",    "new",      "delete",
                         "co_return", "co_await",  "co_yield",  "sizeof",   "alignof", "decltype", "goto",
                         "using",     "namespace", "typedef",   "operator", "public",  "private",  "protected",
                         "template",  "typename",  "class",     "struct",   "enum",    "union",    "if",
                         "while",     "for",       "switch",    "not",      "and",     "or",       "static_assert",
                         "noexcept",  "explicit",  "friend",    "virtual",  "inline",  "static",   "extern",
                         "constexpr", "consteval", "constinit", "mutable",  "default", "final",    "override"};

const std::string kRimedio =
    ": every file is opened through core::ApriFile (src/core/Apertura.h), which refuses a pipe, a device and a link "
    "that leads nowhere before anything opens them";

// What an argument is, as far as its tokens tell.
enum class Classe { Nome, Risorsa, Oggetto, Ignoto };

class Esame {
 public:
  Esame(std::string nome, std::vector<Parola> p, const Insieme& immaginiAltrove)
      : nome_(std::move(nome)), p_(std::move(p)), immaginiFunzioni_(immaginiAltrove) {
    Dichiarazioni();
    Dispositivi();
    for (size_t i = 0; i + 3 < p_.size(); ++i)
      if (w(i) == "namespace" && Parola_(i + 1) && w(i + 2) == "=")
        for (size_t k = i + 3; k < p_.size() && w(k) != ";"; ++k)
          if (w(k) == "filesystem") fsNomi_.insert(w(i + 1));
  }

  std::vector<Violazione> Esito() {
    for (size_t i = 0; i < p_.size(); ++i) Guarda(i);
    return esito_;
  }

 private:
  const std::string& w(size_t i) const {
    static const std::string vuota;
    return i < p_.size() && p_[i].tipo != Tipo::Letterale ? p_[i].testo : vuota;
  }
  bool Parola_(size_t i) const { return i < p_.size() && p_[i].tipo == Tipo::Parola; }
  bool Nome_(size_t i) const {
    return Parola_(i) && !std::isdigit(static_cast<unsigned char>(p_[i].testo[0])) && !kChiavi.count(p_[i].testo);
  }

  // The bracket that closes the one at i, or the end.
  size_t Chiusa(size_t i) const {
    int livello = 0;
    for (size_t k = i; k < p_.size(); ++k) {
      const std::string& t = w(k);
      if (t == "(" || t == "[" || t == "{") ++livello;
      if ((t == ")" || t == "]" || t == "}") && --livello == 0) return k;
    }
    return p_.size();
  }
  size_t Aperta(size_t i) const {
    int livello = 0;
    for (size_t k = i + 1; k-- > 0;) {
      const std::string& t = w(k);
      if (t == ")" || t == "]" || t == "}") ++livello;
      if ((t == "(" || t == "[" || t == "{") && --livello == 0) return k;
    }
    return p_.size();
  }
  // The arguments of the call whose bracket is at i, each [from, to).
  std::vector<std::pair<size_t, size_t>> Argomenti(size_t i) const {
    std::vector<std::pair<size_t, size_t>> v;
    const size_t fine = Chiusa(i);
    if (fine >= p_.size() || fine == i + 1) return v;
    size_t da = i + 1;
    for (size_t k = i + 1; k < fine; ++k) {
      const std::string& t = w(k);
      if (t == "(" || t == "[" || t == "{")
        k = Chiusa(k);
      else if (t == ",") {
        v.push_back({da, k});
        da = k + 1;
      }
    }
    v.push_back({da, fine});
    return v;
  }

  // Each name a declaration gives a type, in the order they come: the one
  // nearest before a use is taken as its own.
  void Dichiarazioni() {
    static const Insieme dopo = {"(", "{", "=", ";", ",", ")", "[", ":"};
    static const Insieme noti = [] {
      Insieme n = {"QDir", "QTranslator", "QPainter", "QPrinter"};
      for (const Insieme* s : {&kTipiFile, &kImmagini, &kLettori, &kStringhe, &kDispositivi})
        n.insert(s->begin(), s->end());
      return n;
    }();
    for (size_t i = 1; i < p_.size(); ++i) {
      if (!Nome_(i) || !dopo.count(w(i + 1))) continue;
      size_t k = i - 1;
      while (k > 0 && (w(k) == "*" || w(k) == "&" || w(k) == "const" || w(k) == "volatile")) --k;
      std::string tipo;
      if (w(k) == ">" && k > 0 && Parola_(k - 1))
        tipo = w(k - 1);
      else if (w(k) == "auto")
        tipo = "auto";
      else if (Nome_(k) && w(k - 1) != "." && w(k - 1) != "->")
        tipo = w(k);
      if (tipo.empty()) continue;
      if (tipo == "auto" && w(i + 1) == "=") {
        size_t j = i + 2;
        if (w(j) == "new") ++j;
        while (Parola_(j) && w(j + 1) == "::") j += 2;
        const std::string t = w(j + 1) == "<" && Parola_(j + 2) ? w(j + 2) : w(j);
        if (noti.count(t)) tipo = t;
      }
      tipi_[w(i)].push_back({i, tipo});
      if (w(i + 1) == "(" && kImmagini.count(tipo)) immaginiFunzioni_.insert(w(i));
    }
  }
  std::string TipoDi(const std::string& nome, size_t prima) const {
    const auto it = tipi_.find(nome);
    if (it == tipi_.end()) return std::string();
    std::string t;
    for (const auto& [dove, tipo] : it->second)
      if (dove < prima) t = tipo;
    return t;
  }

  // The QIODevice subclasses the file defines, and the code of their own
  // members: there open() is the device opening itself.
  void Dispositivi() {
    for (size_t i = 0; i + 1 < p_.size(); ++i) {
      if ((w(i) != "class" && w(i) != "struct") || !Nome_(i + 1)) continue;
      size_t k = i + 2;
      bool dispositivo = false;
      while (k < p_.size() && w(k) != "{" && w(k) != ";") dispositivo |= w(k++) == "QIODevice";
      if (!dispositivo || w(k) != "{") continue;
      dispositivi_.insert(w(i + 1));
      corpi_.push_back({k, Chiusa(k)});
    }
    for (size_t i = 0; i + 3 < p_.size(); ++i) {
      if (!dispositivi_.count(w(i)) || w(i + 1) != "::") continue;
      size_t k = i + 2;
      if (w(k) == "~") ++k;
      if (!Parola_(k) || w(k + 1) != "(") continue;
      // Past the parameters and an initializer list, to the body.
      bool inizializza = false;
      for (k = Chiusa(k + 1) + 1; k < p_.size() && w(k) != ";"; ++k) {
        if (w(k) == ":") inizializza = true;
        if (w(k) == "(")
          k = Chiusa(k);
        else if (w(k) == "{" && inizializza && Parola_(k - 1))
          k = Chiusa(k);
        else if (w(k) == "{") {
          corpi_.push_back({k, Chiusa(k)});
          break;
        }
      }
    }
  }
  bool NelDispositivo(size_t i) const {
    for (const auto& [da, a] : corpi_)
      if (da < i && i < a) return true;
    return false;
  }

  // Whether the gate opened the file named before i.
  bool AprePrima(const std::string& nome, size_t prima) const {
    for (size_t k = 0; k + 2 < prima; ++k)
      if (w(k) == "ApriFile" && w(k + 1) == "(" && (w(k + 2) == nome || (w(k + 2) == "*" && w(k + 3) == nome)))
        return true;
    return false;
  }

  Classe Argomento(std::pair<size_t, size_t> a) const {
    const auto [da, a_] = a;
    if (da >= a_) return Classe::Oggetto;
    for (size_t k = da; k < a_; ++k)
      if (p_[k].tipo == Tipo::Letterale) {
        const std::string& t = p_[k].testo;
        return t.rfind(":", 0) == 0 || t.rfind("qrc:", 0) == 0 ? Classe::Risorsa : Classe::Nome;
      }
    const std::string& primo = w(da);
    if (primo == "&" || std::isdigit(static_cast<unsigned char>(primo.empty() ? 'x' : primo[0])))
      return Classe::Oggetto;
    if (kStringhe.count(primo)) return Classe::Nome;
    if (kImmagini.count(primo) || primo == "QSize" || primo == "QSizeF" || primo == "QByteArray")
      return Classe::Oggetto;
    size_t j = da;
    while (Parola_(j) && w(j + 1) == "::") j += 2;
    if (!Parola_(j)) return Classe::Ignoto;
    if (j + 1 == a_) {
      if (j > da && kStringhe.count(w(j))) return Classe::Nome;
      const std::string t = TipoDi(w(j), da);
      if (t.empty() || t == "auto") return Classe::Ignoto;
      return kStringhe.count(t) ? Classe::Nome : Classe::Oggetto;
    }
    if (w(j + 1) == "(" && Chiusa(j + 1) + 1 == a_ && immaginiFunzioni_.count(w(j))) return Classe::Oggetto;
    return Classe::Ignoto;
  }

  enum class Dispositivo { Si, FileChiuso, No };
  // Whether the argument is a device the reader or writer is handed, open
  // already: a QFile only when the gate opened it.
  Dispositivo Dispositivo_(std::pair<size_t, size_t> a) const {
    size_t k = a.first;
    const bool indirizzo = w(k) == "&";
    if (indirizzo || w(k) == "*") ++k;
    if (w(k) == "this" && k + 1 == a.second) return Dispositivo::Si;
    if (!Parola_(k) || k + 1 != a.second) return indirizzo ? Dispositivo::Si : Dispositivo::No;
    const std::string t = TipoDi(w(k), k);
    if (kTipiFile.count(t)) return AprePrima(w(k), k) ? Dispositivo::Si : Dispositivo::FileChiuso;
    if (indirizzo || kDispositivi.count(t) || dispositivi_.count(t)) return Dispositivo::Si;
    return Dispositivo::No;
  }

  // The type of what a member is called on: a declared name, or a
  // temporary made in place (QDir().mkpath, QImage(x).save).
  std::string Ricevente(size_t r) const {
    if (w(r) == "this") return "this";
    if (Parola_(r)) return TipoDi(w(r), r);
    if (w(r) != ")") return std::string();
    const size_t j = Aperta(r);
    if (j >= p_.size() || j == 0 || !Parola_(j - 1)) return std::string();
    const std::string& f = w(j - 1);
    const bool qualificato = j >= 3 && w(j - 2) == "::" && Parola_(j - 3);
    const std::string classe = qualificato ? w(j - 3) : std::string();
    if (!qualificato && (kImmagini.count(f) || kTipiFile.count(f) || kLettori.count(f) || f == "QDir")) return f;
    if (kImmagini.count(classe) && f.rfind("from", 0) == 0) return classe;
    if (classe == "QDir" && (f == "current" || f == "home" || f == "root" || f == "temp")) return classe;
    if (immaginiFunzioni_.count(f)) return "QImage";
    return std::string();
  }

  void Trovata(size_t i, const std::string& forma, const std::string& regola) {
    if (!Permessa(nome_, forma)) esito_.push_back({nome_, p_[i].riga, regola + kRimedio});
  }

  void Guarda(size_t i) {
    const Parola& t = p_[i];
    if (t.tipo != Tipo::Parola) {
      if (t.testo == "##" && t.tipo == Tipo::Segno && !IncollaInnocuo(i))
        Trovata(i, "##", "pastes names together with ##, which could make an open this check cannot see");
      return;
    }
    const std::string& x = t.testo;
    if (kTipi.count(x)) {
      const char* perche = x == "QProcess"                           ? ", which runs a program by name"
                           : x == "QDesktopServices"                 ? ", which hands a name to the desktop"
                           : x == "QLibrary" || x == "QPluginLoader" ? ", which loads a library by name"
                                                                     : ", which opens a file of its own";
      Trovata(i, x, "uses " + x + perche);
      return;
    }
    if (t.macro && (kChiamate.count(x) || kFsSoli.count(x))) {
      Trovata(i, "#define", "defines a macro around " + x + "()");
      return;
    }
    const std::string& prima = i > 0 ? w(i - 1) : w(p_.size());
    const bool chiamata = w(i + 1) == "(";
    if (prima == "." || prima == "->") {
      if (chiamata) Membro(i);
      return;
    }
    if (prima == "::") {
      std::string qualifica;
      if (i >= 2 && Nome_(i - 2))
        qualifica = w(i - 2);
      else if (i >= 2 && w(i - 2) == ">")
        return;  // a template class's own
      Qualificata(i, qualifica, chiamata);
      return;
    }
    if (kImmagini.count(x) || kLettori.count(x)) Costruzione(i);
    if (!chiamata) {
      // A call's name taken as a value: a pointer to it, or a name for it.
      static const Insieme valore = {"&", "=", ",", "(", "return"};
      if (kChiamate.count(x) && valore.count(prima) && TipoDi(x, p_.size()).empty())
        Trovata(i, "::" + x, "takes " + x + " as a value");
      return;
    }
    // A name after a type is a declaration of a function of that name.
    if (i > 0 && (Nome_(i - 1) || w(i - 1) == "auto")) return;
    const auto argomenti = Argomenti(i + 1);
    if (kChiamate.count(x)) {
      if (x == "open" && argomenti.size() == 1 && NelDispositivo(i)) return;
      if (x == "remove" && argomenti.size() >= 3) return;  // the algorithm
      Trovata(i, "::" + x, "calls " + x + "()");
    } else if (kFsSoli.count(x) || (x == "copy" && (argomenti.size() == 2 || Menziona(i + 1, "copy_options")))) {
      Trovata(i, "filesystem::" + x, "calls " + x + "()");
    }
  }

  // A paste that cannot make a name this check looks for: a side that is no
  // macro parameter begins or ends none of them.
  bool IncollaInnocuo(size_t i) const {
    static const Insieme cercati = [] {
      Insieme n = {"load", "save", "setFileName", "setDevice", "QFile", "QDir", "QTranslator", "QFontDatabase"};
      for (const Insieme* s :
           {&kChiamate, &kFs, &kTipi, &kTipiFile, &kMembriFile, &kMembriCartella, &kMembriSoli, &kImmagini, &kLettori})
        n.insert(s->begin(), s->end());
      return n;
    }();
    Insieme parametri;
    size_t k = i;
    while (k > 0 && p_[k - 1].macro && w(k) != "define") --k;
    if (w(k) == "define" && w(k + 2) == "(")
      for (size_t j = k + 3; j < p_.size() && w(j) != ")"; ++j) parametri.insert(w(j));
    auto fisso = [&](size_t j) { return i > 0 && Parola_(j) && !parametri.count(w(j)); };
    auto nessuno = [&](const std::string& pezzo, bool inizio) {
      for (const std::string& n : cercati)
        if (n.size() >= pezzo.size() && n.compare(inizio ? 0 : n.size() - pezzo.size(), pezzo.size(), pezzo) == 0)
          return false;
      return true;
    };
    return (fisso(i - 1) && nessuno(w(i - 1), true)) || (fisso(i + 1) && nessuno(w(i + 1), false));
  }

  bool Menziona(size_t aperta, const std::string& parola) const {
    const size_t chiusa = Chiusa(aperta);
    for (size_t k = aperta; k < chiusa && k < p_.size(); ++k)
      if (w(k) == parola) return true;
    return false;
  }

  void Membro(size_t i) {
    const std::string& m = w(i);
    const size_t r = i - 2;
    const std::string tipo = Ricevente(r);
    const std::string chi = Parola_(r) ? w(r) : std::string("an object");
    const std::string chiama = "calls " + chi + w(i - 1) + m + "()";
    const std::string forma = (tipo.empty() || tipo == "this" ? std::string("?") : tipo) + "::" + m;
    const auto argomenti = Argomenti(i + 1);
    if (m == "open") {
      if (tipo == "QBuffer" || (tipo == "this" && NelDispositivo(i))) return;
      Trovata(i, forma, chiama);
    } else if (kMembriSoli.count(m) || (kTipiFile.count(tipo) && kMembriFile.count(m)) ||
               (tipo == "QDir" && kMembriCartella.count(m)) || (tipo == "QTranslator" && m == "load") ||
               (kLettori.count(tipo) && m == "setFileName") || ((tipo.empty() || tipo == "QIcon") && m == "addFile")) {
      Trovata(i, forma, chiama);
    } else if ((m == "load" || m == "save") && !argomenti.empty()) {
      if (kImmagini.count(tipo)) {
        const Classe c = Argomento(argomenti[0]);
        if (c != Classe::Risorsa && Dispositivo_(argomenti[0]) != Dispositivo::Si) Trovata(i, forma, chiama);
      } else if (tipo.empty() && Argomento(argomenti[0]) == Classe::Nome) {
        Trovata(i, forma, chiama);
      }
    } else if (kLettori.count(tipo) && m == "setDevice" && !argomenti.empty() &&
               Dispositivo_(argomenti[0]) != Dispositivo::Si) {
      Trovata(i, forma, chiama);
    }
  }

  void Qualificata(size_t i, const std::string& qualifica, bool chiamata) {
    const std::string& x = w(i);
    const std::string nome = qualifica + "::" + x;
    const bool file = (kTipiFile.count(qualifica) || qualifica == "QIODevice") && kMembriFile.count(x);
    std::string forma;
    if ((qualifica.empty() || qualifica == "std") && kChiamate.count(x))
      forma = "::" + x;
    else if ((qualifica == "filesystem" || fsNomi_.count(qualifica)) && kFs.count(x))
      forma = "filesystem::" + x;
    else if (file || (qualifica == "QDir" && kMembriCartella.count(x)) || kMembriSoli.count(x))
      forma = nome;
    if (forma.empty()) return;  // a class's own function
    if (!chiamata) {
      Trovata(i, forma, "takes " + nome + " as a value");
      return;
    }
    const auto argomenti = Argomenti(i + 1);
    if (x == "open" && argomenti.size() == 1 && qualifica == "QIODevice" && NelDispositivo(i)) return;
    if (x == "remove" && forma == "::remove" && argomenti.size() >= 3) return;  // the algorithm
    Trovata(i, forma, "calls " + nome + "()");
  }

  // A picture, a reader or a writer made from what may be a file name.
  void Costruzione(size_t i) {
    const std::string& tipo = w(i);
    size_t aperta = i + 1;
    if (Nome_(i + 1) && (w(i + 2) == "(" || w(i + 2) == "{")) aperta = i + 2;
    if (w(aperta) != "(" && w(aperta) != "{") return;
    const auto argomenti = Argomenti(aperta);
    if (argomenti.empty()) return;
    // Parameters: the declaration of a function that returns one.
    if (aperta == i + 2)
      for (const auto& [da, a] : argomenti) {
        size_t fine = da;
        while (fine < a && w(fine) != "=") ++fine;
        if (fine >= da + 2 && Nome_(fine - 1) && w(da) != "&" && w(da) != "*" &&
            (Parola_(fine - 2) || w(fine - 2) == "*" || w(fine - 2) == "&" || w(fine - 2) == ">"))
          return;
      }
    const Classe primo = Argomento(argomenti[0]);
    bool apre;
    if (kLettori.count(tipo)) {
      const Dispositivo d = Dispositivo_(argomenti[0]);
      if (d == Dispositivo::FileChiuso) {
        Trovata(i, tipo + "(QFile)", "hands " + tipo + " a QFile that core::ApriFile did not open");
        return;
      }
      apre = d == Dispositivo::No && primo != Classe::Risorsa && primo != Classe::Oggetto;
    } else if (tipo == "QImage") {
      // From memory, or a size and a format.
      apre = argomenti.size() < 3 && !(argomenti.size() == 2 && MenzionaFormato(argomenti[1])) &&
             (primo == Classe::Nome || primo == Classe::Ignoto);
    } else {
      apre = primo == Classe::Nome || primo == Classe::Ignoto;
    }
    if (apre) Trovata(i, tipo + "(name)", "makes a " + tipo + " from a file name");
  }
  bool MenzionaFormato(std::pair<size_t, size_t> a) const {
    for (size_t k = a.first; k < a.second; ++k)
      if (w(k).rfind("Format_", 0) == 0) return true;
    return false;
  }

  std::string nome_;
  std::vector<Parola> p_;
  Insieme immaginiFunzioni_;  // functions that return a picture
  Insieme fsNomi_ = {"filesystem"};
  Insieme dispositivi_;
  std::vector<std::pair<size_t, size_t>> corpi_;
  std::map<std::string, std::vector<std::pair<size_t, std::string>>> tipi_;
  std::vector<Violazione> esito_;
};

// The functions a source declares to return a picture, for a call of one
// handed to QIcon elsewhere.
void Immagini(const std::vector<Parola>& p, Insieme& esito) {
  for (size_t i = 0; i + 2 < p.size(); ++i) {
    if (!kImmagini.count(p[i].testo) || p[i].tipo != Tipo::Parola) continue;
    size_t k = i + 1;
    while (k < p.size() && (p[k].testo == "&" || p[k].testo == "*")) ++k;
    while (k + 2 < p.size() && p[k].tipo == Tipo::Parola && p[k + 1].testo == "::") k += 2;
    if (k + 1 < p.size() && p[k].tipo == Tipo::Parola && p[k + 1].testo == "(") esito.insert(p[k].testo);
  }
}

}  // namespace

std::vector<Violazione> ApertureNelTesto(const std::string& nome, const std::string& testo,
                                         const std::set<std::string>& immagini) {
  return Esame(nome, Parole(testo), immagini).Esito();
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
  std::vector<std::pair<std::string, std::string>> testi;
  Insieme immagini;
  for (const fs::path& f : file) {
    std::ifstream in(f, std::ios::binary);
    testi.push_back({fs::relative(f, radice).generic_string(),
                     std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())});
    Immagini(Parole(testi.back().second), immagini);
  }
  for (const auto& [nome, testo] : testi) {
    const std::vector<Violazione> v = ApertureNelTesto(nome, testo, immagini);
    esito.insert(esito.end(), v.begin(), v.end());
  }
  return esito;
}

}  // namespace strati
