#pragma once
// The program folder: the executable's own folder, where every data file lives.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace core {

struct EsameNome;

// The folder with a trailing "/".
QString CartellaProgramma();
// Tests point the program at a fresh folder; "" goes back to the executable's.
void ImpostaCartellaProgramma(const QString& cartella);
inline QString FileProgramma(const QString& nome) { return CartellaProgramma() + nome; }

// A yearly file: the program folder, the trimmed year, the extension (".odc",
// ".ods", ".ddt", ".fat").
QString FileAnnuale(const QString& anno, const QString& estensione);
// A year as the year menus take it: exactly four digits 0 to 9, so a year
// never leads a file name out of the program folder.
bool AnnoValido(const QString& anno);
// The notice for a year that is not one.
inline const QString kAnnoQuattroCifre = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// A file written a piece at a time into a temporary file beside path, which
// replaces path only on conferma: a failure, or a writer destroyed before
// conferma, leaves the old file whole. Every failure throws ErroreFile
// (ErroreFileImpedito for a full disk, a missing permission, a folder). The
// temporary is locked while it exists (see RimuoviTemporaneiOrfani).
// A link is the file it names: the temporary goes beside the end of the
// link chain and replaces that file, and the link stays. A name ApriFile
// refuses (a pipe, a device, a link to nothing, links in a circle) or a folder
// is refused here too, so nothing appears where the user did not name a file.
class FileAtomico {
 public:
  explicit FileAtomico(const QString& path);
  ~FileAtomico();
  FileAtomico(const FileAtomico&) = delete;
  FileAtomico& operator=(const FileAtomico&) = delete;
  void scrivi(QByteArrayView dati);
  // Sends what was written since the last call on its way to the disk and
  // waits for what the call before sent: a long write keeps little data
  // waiting in memory, so conferma's fsync, which no one can interrupt,
  // is short. Only a hint: conferma reports the failures.
  void anticipa();
  // Makes the bytes last (fsync), then puts the file in place of path.
  void conferma();

 private:
  // Throws the obstacle errno stands for (a full disk, a missing
  // permission: nellaCartella when the folder refused it).
  [[noreturn]] void fallisci(bool nellaCartella = false);
  QString path_;
  QByteArray destinazione_, temporaneo_, cartella_;
  int fd_ = -1;
  qint64 scritti_ = 0, inviati_ = 0, attesi_ = 0;  // anticipa's marks, in bytes
  int blocco_ = -1;      // holds the temporary's lock from the close to the rename
  bool creato_ = false;  // the temporary file exists and is ours
};

// The whole file at once through FileAtomico.
void ScriviFileAtomico(const QString& path, const QByteArray& data);

// FileAtomico's temporaries are this prefix and six characters. A short
// name: the target's own name plus a suffix could pass the file system's
// 255-byte limit for a name the target itself fits in.
inline constexpr char kPrefissoTemporaneo[] = ".zoz.";
// Whether a file name is a temporary's: the prefix and six letters or digits,
// as mkostemp makes them. The sweep below removes only such names, and a name
// that comes from the user (a file to attach, a file to print to) is refused
// when it is one, so the sweep can never take a file of the user's.
bool NomeTemporaneo(QByteArrayView nome);  // as the file system holds it
bool NomeTemporaneo(const QString& nome);
// Whether path, links followed, is there and is neither a regular file nor a
// folder: a pipe, a device, a socket. Opening a pipe waits for its other end
// and a device may never end, so a file the user picks or names is refused
// when it is one, before anything opens it. A path that is not there is not.
bool FileSpeciale(const QString& path);

// The folder of an absolute path such as DestinazioneScrittura gives, the one
// a write there needs to create files in. As written: a ".." in a link's
// target is the real folder's parent, which no cleaning of the text can tell.
QString CartellaDi(const QString& path);

// What would stop a safe write to a name from creating its file, as far as
// can be told without writing, from the name's look (EsaminaPerScrittura).
// Nessuno does not promise the write: a full disk or a file system that
// refuses new files shows only then. The file and its folder are where a
// link leads. A pipe or a device is no obstacle here: FileSpeciale's.
enum class Ostacolo {
  Nessuno,
  Cartella,                  // the name is a folder's
  CartellaMancante,          // the folder it would go in is not there
  CollegamentoNonSeguibile,  // a link that leads to no file, round in a circle or too far
  FileProtetto,              // the file is there and its permissions refuse a write
  CartellaProtetta,          // the folder it goes in lets no file be created
};
Ostacolo OstacoloScrittura(const EsameNome& esame);

// Removes from cartella, or from its subfolder sottocartella (a single name),
// the temporaries of writers that died before their rename (a crash, a kill):
// those whose writer still runs hold their lock and stay. A subfolder that is
// a symbolic link is not followed: nothing outside cartella's own tree goes.
// Cheap: one pass over the folder's names.
void RimuoviTemporaneiOrfani(const QString& cartella, const QString& sottocartella = QString());

}  // namespace core
