/*
 * Turns failures into two kinds of text: a short technical one, built with the exception and read
 * through what(), and a full Italian notice, built later from the data the exception carries.
 * AvvisoErrore is where a screen's handler comes in: it finds the kind of failure by dynamic_cast
 * and passes its data to the matching notice function, or gives back the screen's own text. The
 * notice for an obstacle looks at the disk again to name links and whatever stands in a folder's
 * place, so it tells what is there when the notice is made, not when the error happened.
 */
#include "core/Errori.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace core {

namespace {

std::string Descrizione(const NomeNonAdatto& n) {
  // Indexed by the reason's number, so the order must stay that of Inadatto: a value put in the
  // middle of the enum needs its text at the same place here, or the later reasons would read the
  // wrong one.
  static const char* const kCosa[] = {"e' una pipe",
                                      "e' un dispositivo",
                                      "e' un socket",
                                      "collegamento senza destinazione",
                                      "collegamenti in cerchio",
                                      "troppi collegamenti di seguito"};
  return std::string(kCosa[int(n.motivo)]) + ": " + n.path.toStdString();
}

}  // namespace

// The text is made from the parameter n, not from the NomeNonAdatto base, which is built after
// ErroreFile and does not exist yet at that point.
ErroreFileNonAdatto::ErroreFileNonAdatto(const NomeNonAdatto& n) : ErroreFile(Descrizione(n)), NomeNonAdatto(n) {}

ErroreArchivioNonAdatto::ErroreArchivioNonAdatto(const NomeNonAdatto& n)
    : ErroreArchivio(Descrizione(n)), NomeNonAdatto(n) {}

namespace {
std::string Descrizione(const FileImpedito& f) {
  // Twelve texts in the order of Impedimento's twelve values; a value added there without a text
  // here would read past the end.
  static const char* const kCosa[] = {"permesso negato",           "permesso negato nella cartella",
                                      "al suo posto una cartella", "disco pieno",
                                      "disco in sola lettura",     "errore del disco",
                                      "il file non c'e' piu'",     "al posto della cartella non c'e' una cartella",
                                      "cartella non accessibile",  "percorso troppo lungo",
                                      "cartella mancante",         "errore di sistema"};
  std::string d = std::string(f.scrittura ? "scrittura" : "lettura") + " non riuscita, " + kCosa[int(f.motivo)];
  if (f.motivo == Impedimento::Sistema) d += std::string(" (") + std::strerror(f.errore) + ")";
  return d + ": " + f.path.toStdString();
}
}  // namespace

ErroreFileImpedito::ErroreFileImpedito(const FileImpedito& f) : ErroreFile(Descrizione(f)), FileImpedito(f) {}

ErroreArchivioImpedito::ErroreArchivioImpedito(const FileImpedito& f)
    : ErroreArchivio(Descrizione(f)), FileImpedito(f) {}

// EACCES gives Permesso even when it was a folder that refused, because the number cannot tell the
// two apart. ENOENT falls to nullopt, since a missing file and a missing folder share it.
std::optional<Impedimento> ImpedimentoDi(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return Impedimento::Permesso;
    case EISDIR:
      return Impedimento::Cartella;
    case ENOSPC:
    case EDQUOT:
      return Impedimento::DiscoPieno;
    case EROFS:
      return Impedimento::SolaLettura;
    case EIO:
      return Impedimento::ErroreDisco;
    case ENOTDIR: return Impedimento::NonCartella;
    case ENAMETOOLONG: return Impedimento::PercorsoLungo;
    default:
      return std::nullopt;
  }
}

namespace {
// Where links lead path elsewhere, the file they lead to (what the disk, the
// drive and the permissions are about); "" when path is where it is.
QString DoveSiTrova(const QString& path) {
  const QFileInfo f(path);
  // Empty for a file that does not exist; the folder's real path plus the name then stands in for
  // it. With /dati a link to /mnt/d, a new /dati/a.odc is told as /mnt/d/a.odc.
  QString vero = f.canonicalFilePath();
  if (vero.isEmpty()) {
    // Not there yet: its folder is what leads elsewhere, if anything does.
    const QString cartella = QFileInfo(f.absolutePath()).canonicalFilePath();
    if (cartella.isEmpty()) return QString();
    // The root's path already ends with a slash, and a second one would show in the notice.
    vero = cartella + (cartella.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + f.fileName();
  }
  // Equal paths mean that no link is involved, and the empty answer keeps the notice from naming
  // the same file twice.
  return vero == f.absoluteFilePath() ? QString() : vero;
}

// What stands at path, which should be a folder, in the user's words.
QString CosaCe(const QString& path) {
  struct stat st;
  // lstat looks at the name itself, where stat would follow a link and describe its target, or
  // fail on a broken one. If the name has gone in the meantime, the plain word for a file serves.
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("un file");
  if (S_ISLNK(st.st_mode)) return QStringLiteral("un collegamento che non porta a una cartella");
  if (S_ISFIFO(st.st_mode)) return QStringLiteral("una pipe con nome");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("un dispositivo");
  if (S_ISSOCK(st.st_mode)) return QStringLiteral("un socket");
  return QStringLiteral("un file");
}

// What an error told only by its number means, in the user's words.
QString CosaDice(int err) {
  // Numbers are grouped by what they mean to the user. The caller adds the number itself to the
  // notice, so a broad group or the default answer still leaves it to be read.
  switch (err) {
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNRESET:
    case ECONNABORTED:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO: return QStringLiteral("il collegamento con la cartella di rete non risponde o si è interrotto");
    case ESTALE:
      return QStringLiteral(
          "la cartella di rete non riconosce più il file, che nel frattempo un altro computer ha "
          "sostituito o eliminato");
    case EMFILE:
    case ENFILE: return QStringLiteral("ci sono troppi file aperti");
    case ENOMEM: return QStringLiteral("la memoria non basta");
    case EFBIG:
    case EOVERFLOW: return QStringLiteral("il file supera la dimensione massima consentita");
    case ETXTBSY:
    case EBUSY: return QStringLiteral("il file è in uso");
    case EAGAIN:
    case EINTR: return QStringLiteral("l'operazione è stata interrotta");
    case ENOLCK: return QStringLiteral("il sistema non riesce a bloccare il file");
    case ENOENT: return QStringLiteral("il file, o una cartella del suo percorso, non c'è");
    case ENXIO:
    case ENODEV: return QStringLiteral("l'unità su cui si trova non è raggiungibile");
    case ELOOP: return QStringLiteral("il percorso passa per collegamenti che rimandano l'uno all'altro");
    default: return QStringLiteral("il sistema ha dato un errore");
  }
}
}  // namespace

// Finds where the file really is, fills causa and rimedio by reason, then joins them under the
// heading. Each reason must fill causa, because its first letter may be changed at the end and an
// empty string has none: a new Impedimento value needs a case here.
QString AvvisoImpedimento(const FileImpedito& f, const QString& avvisoSchermo) {
  // The file where the obstacle is: through a link, the one it leads to,
  // with the link named after it (inciso, and its form before more words).
  const QString vero = DoveSiTrova(f.path);
  const QString x = vero.isEmpty() ? f.path : vero;
  // isSymLink tells whether the last name is itself the link; when it is not, the link is a folder
  // on the way, so the words speak of the path instead.
  const QString inciso = vero.isEmpty()
                             ? QString()
                             : (QFileInfo(f.path).isSymLink() ? QStringLiteral(", a cui porta il collegamento ")
                                                              : QStringLiteral(", a cui porta il percorso ")) +
                                   f.path;
  // The closing comma is for sentences that go on after the link: with /a/x.odc leading to
  // /b/x.odc, the second name is followed by the first between commas, and then by the rest of the
  // sentence.
  const QString incisoV = inciso.isEmpty() ? QString() : inciso + QLatin1Char(',');
  const QString disco = QStringLiteral("Il disco su cui si trova il file ") + x + incisoV;
  QString causa, rimedio;
  switch (f.motivo) {
    case Impedimento::Permesso:
      causa = f.scrittura ? QStringLiteral("Questo utente del computer non ha il permesso di scrivere il file ") + x +
                                inciso + QLatin1Char('.')
                          : QStringLiteral("Il file ") + x + incisoV +
                                QStringLiteral(" c'è, ma questo utente del computer non ha il permesso di leggerlo.");
      rimedio = QStringLiteral("Chiedere a chi gestisce il computer di dare a questo utente il permesso di leggere e "
                               "scrivere il file ") +
                x + QStringLiteral(", oppure usare il programma con l'utente a cui il file appartiene.");
      break;
    case Impedimento::PermessoCartella:
      causa = QStringLiteral("Questo utente del computer non ha il permesso di creare file nella cartella ") +
              f.cartella + QStringLiteral(", dove va salvato il file ") + x + QLatin1Char('.');
      rimedio = QStringLiteral("Chiedere a chi gestisce il computer di dare a questo utente il permesso di scrivere "
                               "nella cartella ") +
                f.cartella + QLatin1Char('.');
      break;
    case Impedimento::Cartella:
      causa =
          QStringLiteral("Al posto del file ") + x + incisoV + QStringLiteral(" c'è una cartella con lo stesso nome.");
      rimedio = QStringLiteral("Spostare o rinominare la cartella ") + x +
                QStringLiteral(" (se si possiede una copia di sicurezza del file, rimetterla al suo posto).");
      break;
    case Impedimento::DiscoPieno:
      causa = disco + QStringLiteral(" è pieno (o è esaurito lo spazio concesso a questo utente).");
      rimedio = QStringLiteral("Liberare spazio sul disco, ad esempio eliminando i file che non servono più, e "
                               "riprovare.");
      break;
    case Impedimento::SolaLettura:
      causa = disco + QStringLiteral(" permette solo la lettura: non vi si può scrivere nulla.");
      rimedio = QStringLiteral("Rendere scrivibile il disco, oppure spostare la cartella del programma su un disco "
                               "scrivibile, e riprovare.");
      break;
    case Impedimento::ErroreDisco:
      causa = (f.scrittura ? QStringLiteral("Il sistema non riesce a scrivere il file ")
                           : QStringLiteral("Il sistema non riesce a leggere il file ")) +
              x + inciso + QStringLiteral(": il disco ha dato un errore.");
      rimedio = QStringLiteral("Controllare il disco; se si possiede una copia di sicurezza del file, rimetterla al "
                               "suo posto.");
      break;
    case Impedimento::Scomparso:
      // Uses f.path rather than x: the file is gone, so the name the user picked is the one to
      // look for.
      causa = QStringLiteral("Il file ") + f.path +
              QStringLiteral(" non si trova più al suo posto: nel frattempo è stato spostato, rinominato o eliminato.");
      rimedio = QStringLiteral("Controllare dove si trova ora il file e sceglierlo di nuovo.");
      break;
    case Impedimento::NonCartella:
      // f.cartella must be the very name that is not a folder, since CosaCe examines it on the
      // disk to say what it is.
      causa =
          QStringLiteral("Al posto della cartella ") + f.cartella + QStringLiteral(" c'è ") + CosaCe(f.cartella) +
          QStringLiteral(" con lo stesso nome, quindi il file ") + f.path +
          (f.scrittura ? QStringLiteral(" non vi può essere salvato.") : QStringLiteral(" non vi può essere letto."));
      rimedio = QStringLiteral("Spostare, rinominare o eliminare ciò che si trova al posto della cartella ") +
                f.cartella + QStringLiteral(", poi riprovare.");
      break;
    case Impedimento::PermessoPercorso:
      causa = QStringLiteral("Questo utente del computer non ha il permesso di entrare nella cartella ") + f.cartella +
              QStringLiteral(", quindi non può raggiungere il file ") + x + inciso + QLatin1Char('.');
      rimedio = QStringLiteral(
                    "Chiedere a chi gestisce il computer di dare a questo utente il permesso di aprire la "
                    "cartella ") +
                f.cartella + QStringLiteral(", oppure usare il programma con l'utente a cui la cartella appartiene.");
      break;
    case Impedimento::PercorsoLungo:
      causa = QStringLiteral("Il percorso del file ") + x + inciso +
              QStringLiteral(" è più lungo di quanto il sistema accetti.");
      rimedio = QStringLiteral(
          "Accorciare il nome del file o delle cartelle che lo contengono (ad esempio spostando la "
          "cartella in una con un percorso più breve), poi riprovare.");
      break;
    case Impedimento::CartellaMancante:
      causa = QStringLiteral("La cartella ") + f.cartella + QStringLiteral(", in cui va il file ") + x + inciso +
              QStringLiteral(", non c'è.");
      rimedio = QStringLiteral(
          "Controllare che la cartella sia al suo posto (ad esempio collegando l'unità su cui si "
          "trova), poi riprovare.");
      break;
    case Impedimento::Sistema:
      // A filled cartella means that the folder refused a new file; an empty one means that the
      // file itself failed, and only there do reading and writing have different words. ENOENT
      // from the folder is worded apart because CosaDice would call the file missing, while here
      // it is still to be created.
      causa = !f.cartella.isEmpty()
                  ? QStringLiteral("Il sistema non permette di creare file nella cartella ") + f.cartella +
                        QStringLiteral(", dove va salvato il file ") + x + inciso + QStringLiteral(": ") +
                        (f.errore == ENOENT ? QStringLiteral("la cartella non accetta file nuovi") : CosaDice(f.errore))
                  : (f.scrittura ? QStringLiteral("Il sistema non riesce a scrivere il file ")
                                 : QStringLiteral("Il sistema non riesce a leggere il file ")) +
                        x + inciso + QStringLiteral(": ") + CosaDice(f.errore);
      // arg works on this piece alone, before it is appended: on the whole of causa it would also
      // replace a %1 found in a file name.
      causa += QStringLiteral(" (errore di sistema %1).").arg(f.errore);
      rimedio = QStringLiteral(
          "Riprovare tra qualche istante; se l'errore si ripete, controllare il disco e, per una "
          "cartella condivisa in rete, il collegamento con il computer che la condivide.");
      break;
  }
  const QString sep = QStringLiteral("\n\r\n\r");
  // Without a line break indexOf gives -1 and left then returns the whole text, so a one-line
  // notice is kept entire. In a longer one, what follows the first line gives way to the cause and
  // remedy found here.
  const QString primaRiga = avvisoSchermo.left(avvisoSchermo.indexOf(QLatin1Char('\n')));
  if (primaRiga.isEmpty()) {
    // The sentence now follows a colon, so its opening capital goes: Il becomes il.
    causa[0] = causa.at(0).toLower();
    return QStringLiteral("Attenzione: ") + causa + sep + rimedio;
  }
  return primaRiga + sep + causa + sep + rimedio;
}

// Pipes, devices and sockets share one sentence through altro, since their remedy is the same. The
// link reasons each have their own, and n.fine is read only for CollegamentoInterrotto, whose
// notice names the file to restore.
QString AvvisoNomeNonAdatto(const NomeNonAdatto& n) {
  const QString a = QStringLiteral("Attenzione: ");
  const QString nonApre = QStringLiteral(": il programma non può né leggerlo né salvarlo.\n\r\n\r");
  // A name that is not a file: whatever it is goes, and the file, if a copy
  // of it is kept, comes back in its place.
  auto altro = [&](const QString& cosa, const QString& perche) {
    return a + QStringLiteral("il file ") + n.path + QStringLiteral(" non è un file normale ma ") + cosa + perche +
           QStringLiteral(".\n\r\n\rRinominare o eliminare ") + n.path +
           QStringLiteral(" (se si possiede una copia di sicurezza del file, rimetterla al suo posto).");
  };
  switch (n.motivo) {
    case Inadatto::Pipe:
      return altro(QStringLiteral("una pipe con nome"),
                   QStringLiteral(": il programma non la apre, perché resterebbe in attesa senza fine"));
    case Inadatto::Dispositivo:
      return altro(QStringLiteral("un dispositivo"), QStringLiteral(": il programma non lo apre"));
    case Inadatto::Socket:
      return altro(QStringLiteral("un socket"), QStringLiteral(": il programma non lo apre"));
    case Inadatto::CollegamentoInterrotto:
      return a + QStringLiteral("il file ") + n.path + QStringLiteral(" è un collegamento al file ") + n.fine +
             QStringLiteral(", che non esiste") + nonApre + QStringLiteral("Ripristinare il file ") + n.fine +
             QStringLiteral(" (ad esempio collegando l'unità su cui si trova), oppure eliminare il collegamento.");
    case Inadatto::Anello:
      return a + QStringLiteral("il percorso ") + n.path +
             QStringLiteral(" passa per collegamenti che rimandano l'uno all'altro in cerchio, senza mai arrivare a "
                            "un file") +
             nonApre + QStringLiteral("Correggere il collegamento perché rimandi al file, oppure eliminarlo.");
    case Inadatto::CatenaLunga:
      return a + QStringLiteral("il percorso ") + n.path +
             QStringLiteral(" passa per più collegamenti di seguito di quanti il sistema ne segua (40)") + nonApre +
             QStringLiteral("Far rimandare il collegamento direttamente al file, oppure eliminarlo.");
  }
  // Reached only if motivo holds a number outside the enum, since the switch returns for each
  // named value.
  return a + n.path;
}

// The casts go across the exception's bases, so record files and plain files are served by the
// same three tests. A held lock or a refused name leaves accesso out, an obstacle keeps its first
// line, and a failure with none of these marks, such as ErroreConversione, gives it back whole.
QString AvvisoErrore(const std::exception& e, const QString& accesso) {
  if (dynamic_cast<const InUsoAltraCopia*>(&e)) return kFileInUso;
  if (const NomeNonAdatto* n = NomeRifiutato(e)) return AvvisoNomeNonAdatto(*n);
  if (const FileImpedito* f = Impedito(e)) return AvvisoImpedimento(*f, accesso);
  return accesso;
}

}  // namespace core
