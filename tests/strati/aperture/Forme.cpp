// The opens check's table, as the compiler leaves it: CMakeLists.txt builds
// each #ifdef block below alone into an object of its name, and
// test_aperture.cpp says what each must be found taking, or that it passes.
#include "Forme.h"

namespace core {
enum class Apertura { Lettura };
// A declaration is enough: each form is compiled into an object and nothing more, so the call
// stays an undefined name there, and the table lets that name pass.
bool ApriFile(QFile& f, const QString& path, Apertura modo);
}  // namespace core
QString Cartella();
// A class with a QFile member, for the forms to act on.
struct Scheda {
  // Reached through Scheda and never constructed here, so MEMBRO_COPY, MEMBRO_REMOVE and
  // MEMBRO_RENAME each leave the symbol of one QFile method and no constructor from a name.
  QFile file;
  bool Fa(const QString& dove);
};
// Every object has the gate open a q of its own, beside the forms' q.
bool ApriNelVarco(const QString& p) {
  // Built without a name, so the object takes QFile::QFile() and not the constructor from a
  // QString. The forms that must pass carry this function too, so neither that constructor nor the
  // gate's call may count as a stray open.
  QFile q;
  return core::ApriFile(q, p, core::Apertura::Lettura);
}

// The stray forms.

#ifdef MEMBRO_COPY
bool Scheda::Fa(const QString& dove) { return file.copy(dove); }
#endif

#ifdef MEMBRO_REMOVE
// The file's own name is what goes, hence no argument: the symbol is QFile::remove(), not the
// static QFile::remove(QString const&) of QFILE_STATICHE.
bool Scheda::Fa(const QString&) { return file.remove(); }
#endif

#ifdef MEMBRO_RENAME
bool Scheda::Fa(const QString& dove) { return file.rename(dove); }
#endif

#ifdef ELEMENTO_DI_CONTENITORE
// No variable of type QFile is written here, yet the symbol is the same QFile::remove() that a
// named member leaves.
bool Togli(const std::vector<QFile*>& file) { return file.front()->remove(); }
#endif

// A QFile the gate did not open, in a file where it opens another of the
// same name (ApriNelVarco, above).
#ifdef QFILE_CHIUSO_A_QIMAGEREADER
QImage Leggi(const QString& p) {
  // This q takes the name at once, while the q of ApriNelVarco goes through the gate. What tells
  // them apart is the constructor: QFile::QFile(QString const&) here, QFile::QFile() there.
  QFile q(p);
  // No open() is written: QImageReader opens a closed device by itself, so the constructor of q is
  // the trace to find.
  return QImageReader(&q).read();
}
#endif

#ifdef QFILE_CHIUSO_A_QIMAGE_LOAD
bool Leggi(QImage& i, const QString& p) {
  QFile q(p);
  return i.load(&q, "PNG");
}
#endif

#ifdef QFILE_CHIUSO_A_QPDFWRITER
void Scrivi(const QString& p) {
  QFile q;
  // The name arrives after a nameless constructor, so setFileName is the symbol the table expects
  // in place of QFile::QFile(QString const&).
  q.setFileName(p);
  QPdfWriter w(&q);
  QPainter(&w).drawLine(0, 0, 1, 1);
}
#endif

#ifdef SETPIXMAP_DA_NOME
// setPixmap wants a QPixmap, so the QString converts through QPixmap's constructor from a file
// name, which reads the file. The call shows no class name; the symbol is that constructor with
// its two defaulted parameters.
void Mostra(QLabel* l, const QString& path) { l->setPixmap(path); }
#endif

#ifdef DRAWPIXMAP_DA_NOME
void Disegna(QPainter& p, const QString& path) { p.drawPixmap(0, 0, path); }
#endif

#ifdef PIXMAP_ASSEGNATA_DA_NOME
QSize Misura(const QString& path) {
  QPixmap pm = path;
  return pm.size();
}
#endif

#ifdef EMPLACE_BACK_DA_NOME
// The QPixmap is built inside the vector's own template code, but that code is instantiated in
// this object, so the constructor from a name still shows among its symbols.
void Aggiungi(std::vector<QPixmap>& v, const QString& path) { v.emplace_back(path); }
#endif

#ifdef LETTORE_DA_TEMPLATE
template <class T>
QImage Leggi(const QString& p) {
  // T is known at the instantiation alone: Logo makes it QImageReader, and the object then takes
  // that class's constructor from a QString.
  T r(p);
  return r.read();
}
QImage Logo(const QString& p) { return Leggi<QImageReader>(p); }
#endif

#ifdef FIGURA_DA_ALIAS
using Figura = QPixmap;
// An alias does not survive into the symbols: the constructor taken is still QPixmap's, as in
// PIXMAP_ASSEGNATA_DA_NOME.
bool Vuota(const QString& p) { return Figura(p).isNull(); }
#endif

#ifdef LETTORE_DA_TYPEDEF
typedef QImageReader Lettore;
QSize Misura(const QString& p) { return Lettore(p).size(); }
#endif

#ifdef SCRITTORE_DA_DEFINE
#define SCRITTORE QPdfWriter
void Scrivi(const QString& p) {
  SCRITTORE w(p);
  QPainter(&w).drawLine(0, 0, 1, 1);
}
#endif

#ifdef SCRITTORE_DA_MAKE_UNIQUE
// make_unique builds the writer inside a library template, instantiated here, so the constructor
// from a name is taken by this object. It is the one symbol expected; write() is not.
bool Scrivi(const QImage& i, const QString& p) { return std::make_unique<QImageWriter>(p)->write(i); }
#endif

#ifdef MEMBRO_QIMAGE_SAVE
struct Anteprima {
  QImage immagine;
  bool Salva() const;
};
bool Anteprima::Salva() const { return immagine.save(Cartella() + QStringLiteral("/anteprima.png")); }
#endif

#ifdef MEMBRO_QIMAGE_LOAD
struct Anteprima {
  QImage immagine;
  bool Carica();
};
bool Anteprima::Carica() { return immagine.load(Cartella() + QStringLiteral("/anteprima.png")); }
#endif

#ifdef FILESYSTEM_PER_ADL
// Unqualified, yet the argument's type brings in std::filesystem::remove; the C library's remove
// takes a char pointer, to which a path does not convert.
bool Togli(const std::filesystem::path& p) { return remove(p); }
bool Crea(const std::filesystem::path& p) { return create_directories(p); }
#endif

#ifdef QDIR_DA_QFILEINFO
// QDir is never named: absoluteDir() returns one. With p as "/a/b/c.txt", mkpath(".") makes /a/b
// and whatever is missing above it.
bool Prepara(const QString& p) { return QFileInfo(p).absoluteDir().mkpath(QStringLiteral(".")); }
#endif

#ifdef OPEN_COME_VALORE_IN_CONDIZIONALE
int Apri(const char* p, bool grande) {
  // Both addresses are taken whichever way grande goes, so the object holds open and open64, and
  // the table expects the two.
  int (*apri)(const char*, int, ...) = grande ? ::open64 : ::open;
  return apri(p, O_RDONLY);
}
#endif

#ifdef OPEN_COME_VALORE_IN_GRAFFE
struct Apritore {
  int (*apri)(const char*, int, ...);
};
// Nothing is called here: storing the address is enough to leave open among the undefined symbols.
Apritore Fa() { return Apritore{::open}; }
#endif

#ifdef IMAGEFORMAT_DA_NOME
QByteArray Formato(const QString& p) { return QImageReader::imageFormat(p); }
#endif

#ifdef TEXTBROWSER_SETSOURCE
void Mostra(QTextBrowser* b, const QString& p) { b->setSource(QUrl::fromLocalFile(p)); }
#endif

#ifdef RESOURCE_REGISTERRESOURCE
bool Registra(const QString& p) { return QResource::registerResource(p); }
#endif

#ifdef MIMEDATABASE_MIMETYPEFORFILE
// The default match mode may look into the file's contents as well as at its name, so asking for a
// type can open the file.
QString Tipo(const QString& p) { return QMimeDatabase().mimeTypeForFile(p).name(); }
#endif

#ifdef DIRECTORY_ITERATOR
int Conta(const std::filesystem::path& p) {
  int n = 0;
  // The constructor from a path is inline and passes on to one with options and an error_code
  // pointer; that longer one is the symbol in the table.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(p)) ++n;
  return n;
}
#endif

#ifdef CHIAMATE_DI_SISTEMA
// The results are added up so that one return statement holds several calls. The five functions of
// this block leave thirteen symbols in all, three of them from this line.
int Apri(const char* p, int d) { return ::open(p, O_RDONLY) + ::openat(d, p, O_RDONLY) + creat(p, 0600); }
int Temporaneo(char* t) { return mkostemp(t, 0) + mkstemp(t); }
FILE* Leggi(const char* p) { return std::fopen(p, "r"); }
int Togli(const char* a, const char* b) { return ::unlink(a) + std::remove(a) + std::rename(a, b) + ::mkdir(b, 0700); }
int Esegui(const char* c) { return std::system(c) + (popen(c, "r") != nullptr) + (dlopen(c, RTLD_NOW) != nullptr); }
#endif

#ifdef OPEN_DA_DEFINE_E_INCOLLATO
#define APRI open
#define ATTACCA(a, b) a##b
int Apri(const char* p) { return APRI(p, O_RDONLY); }
// The pasting makes fopen out of fop and en, so the whole name is never written in this function;
// the symbol is plain fopen.
FILE* Leggi(const char* p) { return ATTACCA(fop, en)(p, "r"); }
#endif

#ifdef FUNZIONI_COME_VALORE
// Apritore takes nothing and returns a pointer to a function with fopen's signature; Togli, below,
// does the same for unlink.
FILE* (*Apritore())(const char*, const char*) { return fopen; }
int (*Togli())(const char*) { return &::unlink; }
#endif

#ifdef QFILE_DA_NOME
bool Leggi(const QString& path) {
  QFile f(path);
  // f is held by value, so its exact type is known and QFile::open is named directly. Through a
  // pointer or a reference the call would go by the vtable and leave no such symbol.
  return f.open(QIODevice::ReadOnly);
}
bool Scrivi(const QString& path) { return QFile(path).open(QIODevice::WriteOnly); }
#endif

#ifdef QFILE_STATICHE
bool Sposta(const QString& a, const QString& b) {
  return QFile::copy(a, b) && QFile::rename(a, b) && QFile::link(a, b) && QFile::remove(a);
}
#endif

#ifdef FILE_PROPRI_DI_QT
void Salva(const QString& p) {
  QSaveFile s(p);
  QTemporaryFile t;
  QSettings q(p, QSettings::IniFormat);
  // The stream opens its file while being constructed. Which symbol that leaves depends on
  // optimisation, hence kFlusso in test_aperture.cpp.
  std::ifstream in(p.toStdString());
}
#endif

#ifdef IMMAGINI_DA_NOME
QImage Logo(const QString& p) { return QImage(p, "PNG"); }
QPixmap Figura(const QString& p) { return QPixmap(p); }
QIcon Icona(const QString& p) { return QIcon(p); }
bool Salva(const QImage& i, const QPixmap& m, const QString& p) { return i.save(p) && m.save(p, "PNG"); }
bool Carica(QPixmap& m, const QString& p) { return m.load(p); }
#endif

#ifdef LETTORI_E_SCRITTORI_DA_NOME
QImage Leggi(const QString& p) { return QImageReader(p).read(); }
void Scrivi(const QString& p) {
  QPdfWriter w(p);
  QTextDocumentWriter d(p, "odf");
  // The nameless constructor is not expected as a finding; the setFileName on e is, beside the
  // constructor that names d's file.
  QTextDocumentWriter e;
  e.setFileName(p);
}
#endif

#ifdef CARTELLE_E_FILESYSTEM
bool Crea(const QString& c, const std::filesystem::path& p) {
  return QDir().mkpath(c) && QDir(c).mkdir(c) && std::filesystem::copy_file(p, p) &&
         std::filesystem::create_directory(p);
}
#endif

#ifdef ALTRE_CLASSI_DI_QT
void Fa(QPrinter& pr, QTranslator& t, const QString& p) {
  pr.setOutputFileName(p);
  QFontDatabase::addApplicationFont(p);
  QProcess::startDetached(p);
  QDesktopServices::openUrl(QUrl::fromLocalFile(p));
  (void)t.load(p);
}
#endif

// What is no open of a name, and must pass.

#ifdef MEMBRI_PROPRI_OPEN_COPY_REMOVE
struct Modello {
  bool open(int modo);
  bool copy();
  bool remove(int riga);
  // Even a load() from a QString passes: the symbol is Modello::load, and the class is part of
  // what is matched.
  bool load(const QString& p);
};
bool Usa(Modello& m) { return m.open(1) && m.copy() && m.remove(2) && m.load(QStringLiteral("x")); }
#endif

#ifdef QDIALOG_OPEN
void Mostra(QDialog* d, QDialog& e) {
  d->open();
  // The qualified call skips the vtable and leaves QDialog::open() as a symbol, which must not be
  // taken for a file's open.
  e.QDialog::open();
}
#endif

#ifdef DISPOSITIVO_CHE_SI_APRE
// As declared in its own header.
class Uscita : public QIODevice {
 public:
  Uscita();

 protected:
  qint64 readData(char*, qint64) override;
  qint64 writeData(const char*, qint64 n) override;
};
// The device opens itself. QIODevice::open is not overridden, so it also sits in the class's
// vtable, which this object emits because it defines readData.
Uscita::Uscita() { open(QIODevice::WriteOnly); }
qint64 Uscita::readData(char*, qint64) { return -1; }
// Returning n tells QIODevice that the whole block was written; the data is dropped.
qint64 Uscita::writeData(const char*, qint64 n) { return n; }
#endif

#ifdef QBUFFER_DICHIARATO_DOPO
struct Memoria {
  // A member function's body is compiled as if after the whole class, so buffer is known here
  // although it is declared below.
  bool Apri() { return buffer.open(QIODevice::WriteOnly); }
  QBuffer buffer;
};
bool Usa() { return Memoria().Apri(); }
#endif

#ifdef QFILE_APERTO_DAL_VARCO
static QImage Leggi(QFile& f) { return QImageReader(&f).read(); }
QImage Logo(const QString& p) {
  QFile f;
  // f has no name until the gate receives p, and Leggi gets it only when ApriFile returns true;
  // otherwise the result is a null image.
  return core::ApriFile(f, p, core::Apertura::Lettura) ? Leggi(f) : QImage();
}
#endif

#ifdef OPEN_IN_IF_0
int Apri(const char* p) {
#if 0
  // The preprocessor drops this line, so the object never takes open.
  return ::open(p, O_RDONLY);
#endif
  return p != nullptr;
}
#endif

#ifdef IMMAGINI_SENZA_NOME
QPixmap Disegna(const QImage& i, QIODevice* d, QByteArray& dati) {
  QImage a(170, 130, QImage::Format_RGB32);
  QImage b(i.size(), QImage::Format_RGB32);
  QPixmap c(48, 48);
  QBuffer buf(&dati);
  buf.open(QIODevice::WriteOnly);
  // The overload for a device, not the one for a file name: the bytes end up in dati, through buf.
  a.save(&buf, "BMP");
  QImageReader r(d, "PNG");
  QPdfWriter w(d);
  // A static setting of QImageReader that touches no file; zero turns the allocation limit off.
  QImageReader::setAllocationLimit(0);
  QIcon icona(QPixmap::fromImage(b));
  return r.read().isNull() ? c : QPixmap::fromImage(a);
}
#endif

#ifdef NOMI_SIMILI
bool Usa(QString& s, std::vector<char>& v, const std::atomic<int>& n, const QString& p) {
  s.remove(0, 1);
  // The algorithm with three arguments, which shifts elements within v; the C function of the same
  // name takes one and deletes a file.
  v.erase(std::remove(v.begin(), v.end(), '.'), v.end());
  std::copy(v.begin(), v.end(), v.begin());
  // These ask about a path without opening it, so QFile::exists passes although it is a static
  // QFile method given a name.
  return QFile::exists(p) && QFileInfo(p).size() > n.load() && QDir(p).filePath(s).isEmpty();
}
#endif
