#pragma once
// The command set shared by the editors over a record file: browse, new, save,
// duplicate, per-use screens, exit and the hint bar. An editor gives only its
// layout, the control of each field, defaults, required fields and texts.
#include <QLabel>
#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/Archivio.h"
#include "core/RecordGrezzo.h"
#include "core/Testo.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

namespace ui {

// One record field and the control that shows it: a line edit, a hidden
// label, a multi-line text, a check box ("Sì" / "No") or an editable combo box.
struct Legame {
  int campo;
  QWidget* controllo;
  // A number that must never be cut: a save whose value for this field is
  // longer than the field is refused, with messaggio and fuoco (when given)
  // or the editor's ConfigEditore::numeroTroppoLungo.
  bool numerico = false;
  QString messaggio = {};
  QWidget* fuoco = nullptr;
};

// A refused save: the warning and the control that receives the focus.
struct Rifiuto {
  QString messaggio;
  QWidget* fuoco = nullptr;
};

// Texts that a save's preparation computed for controls; written into them
// only once every check has passed, so a refused save leaves the fields as typed.
using ValoriCalcolati = std::vector<std::pair<QWidget*, QString>>;

// The editor's own preparation of a save: fills the values it computed and
// returns false when it stopped the save itself (with its own message);
// throwing gives the archive-access message. A preparation that takes no
// values writes its controls itself.
class Preparazione {
 public:
  Preparazione() = default;
  template <class F>
    requires std::is_invocable_r_v<bool, F&, ValoriCalcolati&>
  Preparazione(F f) : f_(std::move(f)) {}
  template <class F>
    requires(std::is_invocable_r_v<bool, F&> && !std::is_invocable_r_v<bool, F&, ValoriCalcolati&>)
  Preparazione(F f) : f_([g = std::move(f)](ValoriCalcolati&) mutable { return g(); }) {}
  explicit operator bool() const { return bool(f_); }
  bool operator()(ValoriCalcolati& v) const { return f_(v); }

 private:
  std::function<bool(ValoriCalcolati&)> f_;
};

// A field the save requires: empty after trimming stops the save with
// messaggio (a warning) and puts the focus on fuoco (the control itself when null).
struct Obbligatorio {
  QWidget* controllo;
  QString messaggio;
  QWidget* fuoco = nullptr;
};

// The icon of the archive-access message, per command.
struct IconeArchivio {
  Icona primo, indietro, avanti, ultimo, salva, duplica, nuovo;
};
inline constexpr IconeArchivio kIconeArticolo{Icona::Avviso, Icona::Avviso, Icona::Avviso, Icona::Avviso,
                                              Icona::Avviso, Icona::Avviso, Icona::Avviso};
inline constexpr IconeArchivio kIconeAnagrafiche{Icona::Errore, Icona::Errore, Icona::Errore, Icona::Errore,
                                                 Icona::Errore, Icona::Errore, Icona::Errore};
inline constexpr IconeArchivio kIconeMovimenti{Icona::Errore, Icona::Errore, Icona::Errore, Icona::Errore,
                                               Icona::Errore, Icona::Avviso, Icona::Errore};
inline constexpr IconeArchivio kIconeDocumenti{Icona::Avviso, Icona::Errore, Icona::Errore, Icona::Errore,
                                               Icona::Avviso, Icona::Avviso, Icona::Errore};

struct Suggerimento {
  QWidget* controllo;
  QString frase;
};

// Hint sentences of the shared commands on the cards (article, client,
// supplier, goods-in, goods-out).
namespace FrasiSchede {
inline const QString Nuovo = QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.");
inline const QString Duplica =
    QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");
inline const QString Salva = QStringLiteral("Salva la scheda corrente in archivio.");
inline const QString File = QStringLiteral("Allega file alla scheda corrente.");
inline const QString Trova = QStringLiteral("Trova una scheda in archivio.");
inline const QString Stampa = QStringLiteral("Stampa la scheda corrente.");
inline const QString Anteprima = QStringLiteral("Visualizza l'anteprima di stampa.");
inline const QString PDF = QStringLiteral("Esporta la scheda in formato PDF.");
inline const QString Esporta = QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.");
inline const QString Guida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
inline const QString Esci = QStringLiteral("Esci da questa schermata di lavoro.");
inline const QString Primo = QStringLiteral("Visualizza la prima scheda in archivio.");
inline const QString Indietro = QStringLiteral("Visualizza la scheda precedente in archivio.");
inline const QString Avanti = QStringLiteral("Visualizza la scheda successiva in archivio.");
inline const QString Ultimo = QStringLiteral("Visualizza l'ultima scheda in archivio.");
}  // namespace FrasiSchede

inline const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kSalvataggioAggiornato =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kSalvataggioInserito = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kDuplicaNonSalvata = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
inline const QString kDuplicaPronta = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
inline const QString kProntoNuovaScheda = QStringLiteral("Pronto per archiviare una nuova scheda...");

struct ConfigEditore {
  const core::Tracciato* tracciato = nullptr;
  std::function<QString()> percorso;       // the archive's path, read at each command
  std::vector<Legame> campi;               // every field of the record
  // Texts that new puts into controls; every other bound control is emptied
  // (check boxes cleared).
  std::vector<std::pair<QWidget*, QString>> predefiniti;
  QWidget* primoCampo = nullptr;           // focus after new and duplicate
  // The save, in steps: primaDegliObbligatori (the movement total, the
  // document calculation: false when it stopped the save, throwing gives the
  // archive-access message), the required fields in order, prepara, the
  // refusal of numbers that would be cut, the write, then dopoSalvataggio.
  std::function<bool()> primaDegliObbligatori;
  std::vector<Obbligatorio> obbligatori;   // in the order the save tests them
  QString chiave;                          // key word for the search and attachments screens
  // Attachment labels (none on the document editors); duplicate empties them
  // and the further labels in altriAllegati.
  std::array<QLabel*, 3> file{};
  std::array<QLabel*, 3> desc{};
  std::vector<QWidget*> altriAllegati;
  IconeArchivio icone = kIconeArticolo;
  QLabel* lblPosizione = nullptr;
  QLabel* panInfo = nullptr;
  Preparazione prepara;
  Rifiuto numeroTroppoLungo;               // for the numeric Legami without their own
  std::function<void()> dopoSalvataggio;   // after a stored record, before its notice
  std::vector<Suggerimento> suggerimenti;  // hint bar sentences
  std::vector<QWidget*> sfondo;            // background that empties the hint bar
  // Enter order; the last leads to the first. Edits and combo boxes; an
  // editor wires any further Enter of its own with Edit::setInvioVerso.
  std::vector<QWidget*> catenaInvio;
};

// The help window: title and paragraphs.
template <class G>
void mostraGuida(G* g, const QString& titolo, const QString& testo) {
  g->lblTitolo->setText(titolo);
  g->txtGuida->setPlainText(testo);
  mostraPerUso(g);
}

class Editore {
 public:
  // Wires the hint bar, the background and the Enter chain.
  void configura(ConfigEditore c);
  const ConfigEditore& config() const { return c_; }

  void primo();
  void indietro();
  void avanti();
  void ultimo();
  void nuovo();
  void salva();
  void duplica();

  // The one full load of a record: every bound field into its control, and
  // lblPosizione set to numero. Searches and lists load through it.
  void mostra(const core::Scheda& s, qint64 numero);
  void mostra(const core::RecordGrezzo& r, qint64 numero);
  // The record buffer filled from the controls.
  core::Scheda componi() const;
  void svuotaSuggerimento();

  // Search or list screen that takes the editor's key word in its lblMemory.
  template <class T>
  void mostraConChiave(T* f) {
    f->lblMemory->setText(c_.chiave);
    mostraPerUso(f);
  }
  // The attachments dialog: the key word and the six attachment labels, trimmed.
  template <class T>
  void mostraAllegati(T* f) {
    f->lblMemory->setText(c_.chiave);
    f->txtFile01->setText(core::Trim(c_.file[0]->text()));
    f->txtDesc01->setText(core::Trim(c_.desc[0]->text()));
    f->txtFile02->setText(core::Trim(c_.file[1]->text()));
    f->txtDesc02->setText(core::Trim(c_.desc[1]->text()));
    f->txtFile03->setText(core::Trim(c_.file[2]->text()));
    f->txtDesc03->setText(core::Trim(c_.desc[2]->text()));
    mostraPerUso(f);
  }

  // The control writer and reader of ui/Controlli, under the editor's names.
  static QString testo(QWidget* w) { return LeggiControllo(w); }
  static void impostaTesto(QWidget* w, const QString& t) { ScriviControllo(w, t); }

  // Runs f on the open archive (created when missing) and closes it; a failure
  // shows the archive message (or the one for a file another copy is saving)
  // with icona and gives false. For an editor's own commands over its file,
  // such as a new document that takes the next number.
  bool conArchivio(Icona icona, const std::function<void(core::Archivio&)>& f);

 private:
  // The archive message, or the one for a file another copy is saving.
  void notifica(Icona icona, const std::exception& e);
  void carica(core::Archivio& a, qint64 numero);
  void mettiFuoco(QWidget* w);
  // The first numeric field whose value would be cut, or null.
  const Legame* numeroTagliato(const ValoriCalcolati& v) const;

  ConfigEditore c_;
};

}  // namespace ui
