#pragma once
// Every message box, question, input query, open-file and print dialog of the
// program goes through here, so tests can record and answer them.
#include <QString>
class QPrintDialog;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace ui {

enum class Icona { Nessuna, Avviso, Informazione, Errore, Domanda };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Notice with an icon and the buttons OK and Cancel; the answer is never read.
  virtual void notifica(Icona icona, const QString& testo) = 0;
  // Plain notice without icon, button OK.
  virtual void messaggio(const QString& testo) = 0;
  // Question with Yes and No; true for Yes.
  virtual bool domanda(const QString& testo, Icona icona = Icona::Domanda) = 0;
  // Input query; false when cancelled, valore keeps the typed text otherwise.
  virtual bool inputQuery(const QString& titolo, const QString& prompt, QString& valore) = 0;
  // Open-file dialog; "" when cancelled.
  virtual QString apriFile(QWidget* owner, const QString& titolo, const QString& filtro,
                           const QString& cartella) = 0;
  // Print dialog for printer; false when cancelled.
  virtual bool stampa(QWidget* owner, QPrinter& printer) = 0;
};

Dialogs& dialogs();
// Tests install a double; nullptr goes back to Qt's dialogs.
void setDialogs(Dialogs* d);

// Shorthands.
inline void avviso(const QString& t) { dialogs().notifica(Icona::Avviso, t); }
inline void informazione(const QString& t) { dialogs().notifica(Icona::Informazione, t); }
inline void errore(const QString& t) { dialogs().notifica(Icona::Errore, t); }
inline void messaggio(const QString& t) { dialogs().messaggio(t); }
inline bool domanda(const QString& t) { return dialogs().domanda(t); }

// The print dialog as every print opens it: the file it proposes is in the
// program folder (proponiFileStampa), and a file it must not write is refused
// with a notice (fileStampaRifiutato). False when cancelled or refused.
bool dialogoStampa(QWidget* owner, QPrinter& printer);
// Gives a printer about to meet Qt's print dialog, the preview's too, a file
// named after the document in the program folder, where every file the
// program writes goes; a printer that prints on paper keeps doing so.
void proponiFileStampa(QPrinter& printer);
// The notice for a file name the start-up would take for a save left half
// done (core::NomeTemporaneo), with what the user may do about it.
void avvisoNomeRiservato(const QString& nome, const QString& rimedio);
// Whether printer writes a PDF file rather than printing on paper.
bool StampaSuFilePdf(const QPrinter& printer);
// True, after a notice, when printer is set to write a file it must not
// (fileStampaNonAdatto).
bool fileStampaRifiutato(const QPrinter& printer);
// True, after a notice naming it, when path cannot take a print to a file:
// a name the start-up would take for a save left half done and remove, a pipe
// or a device (fileSpecialeRifiutato), or a name no file can be written at
// (a folder, a folder that is not there, a link to nothing, no permission).
bool fileStampaNonAdatto(const QString& path);
// The notice for a print to the file path whose write failed: what stood in
// the way when it can be told, in the user's words, never the system's.
void avvisoStampaNonScritta(const QString& path);
// Qt's print dialog checks its file field when "Stampa" is pressed by opening
// the file, which waits for ever on a pipe: this puts fileStampaNonAdatto
// ahead of that check, the dialog staying open on a refusal so the name can
// be corrected. Qt's own check follows for a name that passes.
void sorvegliaDialogoStampa(QPrintDialog* d);
// The same for the print dialog that the preview's print button opens, for
// as long as the preview lives.
void sorvegliaAnteprima(QPrintPreviewDialog* anteprima);
// True, after a notice naming it, when path is a pipe, a device or a socket
// (core::FileSpeciale): nothing has opened it. seguito ends the notice's
// sentence, what the file cannot be ("e non può essere allegato.").
bool fileSpecialeRifiutato(const QString& path, const QString& seguito);

}  // namespace ui
