#pragma once
// Every message box, question, input query, open-file and print dialog of the
// program goes through here, so tests can record and answer them.
#include <QString>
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

// The notice for a file name the start-up would take for a save left half
// done (core::NomeTemporaneo), with what the user may do about it.
void avvisoNomeRiservato(const QString& nome, const QString& rimedio);
// True, after a notice naming it, when path is a pipe, a device or a socket
// (core::FileSpeciale): nothing has opened it. seguito ends the notice's
// sentence, what the file cannot be ("e non può essere allegato.").
bool fileSpecialeRifiutato(const QString& path, const QString& seguito);
// Its notice, for a caller that has looked at the name itself.
void avvisoFileSpeciale(const QString& path, const QString& seguito);

}  // namespace ui
