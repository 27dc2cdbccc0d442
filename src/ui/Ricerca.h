#pragma once
// The machinery shared by every list screen (find-in-list, print, the result
// list) and by every search screen (criteria, matching, load by rebuilt line).
#include <QAbstractButton>
#include <QAbstractListModel>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/Archivio.h"
#include "core/Errori.h"
#include "core/RecordGrezzo.h"
#include "ui/Controlli.h"
#include "ui/Form.h"
#include "ui/RigheElenco.h"

namespace ui {

// Sorts lines in core::ConfrontaTesti order (equal lines keep their order).
// Lines are Windows-1252 text, as every list line is.
void OrdinaRighe(QStringList& righe);

// Appends the list line of a record to riga as Windows-1252 bytes, with
// core::AccodaColonna and its kin. riga may already hold other lines: a builder
// only appends, and measures from where it started.
using CostruisciRiga = std::function<void(const core::RecordGrezzo&, QByteArray& riga)>;

// The lines of a result list. Sorted mode keeps them in core::ConfrontaTesti order.
class ModelloRighe : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ModelloRighe(QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  void imposta(QStringList righe, bool ordina);
  void imposta(RigheElenco righe, bool ordina);
  void aggiungi(const QString& riga, bool ordina);
  void svuota();
  const RigheElenco& righe() const { return righe_; }
  void setLarghezza(int w);
  // A line's size once its width is set (the item width of the list).
  QSize dimensioneVoce() const { return larghezza_ > 0 ? QSize(larghezza_, altezza_) : QSize(); }

 private:
  RigheElenco righe_;
  int larghezza_ = 0;
  int altezza_ = 0;
};

// lstRecords: one line per record in Courier New 12, black, scrolling sideways.
class ListaRecords : public QListView {
  Q_OBJECT
 public:
  explicit ListaRecords(QWidget* parent, const QString& nome = QStringLiteral("lstRecords"));
  void setOrdinata(bool on) { ordinata_ = on; }
  bool ordinata() const { return ordinata_; }
  void svuota();
  void aggiungi(const QString& riga);
  // Replaces every line at once (sorted first in sorted mode).
  void imposta(QStringList righe);
  void imposta(RigheElenco righe);
  int conta() const;
  QString riga(int i) const;
  QStringList righe() const;
  int selezionata() const;  // -1 when no line is selected
  void seleziona(int i);    // -1 clears the selection
  QString testoSelezionato() const;
  // The item width (1600 on every list): lines wider than the list scroll sideways.
  void setLarghezzaVoci(int w);
  ModelloRighe* modello() const { return modello_; }

 signals:
  // Any double-click on the list, also on its empty part.
  void doppioClic();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  ModelloRighe* modello_;
  bool ordinata_ = false;
};

// Find-in-list over lista with the text as typed; ultima is the screen class's
// last find text, updated. Returns false only when the list has no line (the
// caller shows its notice).
bool TrovaInLista(ListaRecords* lista, const QString& testo, QString& ultima);

inline const QString kRicercaNonApplicabile =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
inline const QString kRigo01 = QStringLiteral(
    "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova.");
inline const QString kRigo02 = QStringLiteral(
    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.");
inline const QString kRigo03 = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");

// What every list screen has: the find box, the list, print and close.
class SchermoElenco : public Form {
  Q_OBJECT
 public:
  explicit SchermoElenco(QWidget* owner);

  Edit* txtTrova;
  QPushButton* btnTrova;
  ListaRecords* lstRecords;
  QPushButton* btnStampa;
  QLabel* lblRigo01;
  QLabel* lblRigo02;
  QLabel* lblRigo03;

  void btnTrovaClick();
  virtual void btnStampaClick();

  // What the list print prints.
  virtual QString titoloStampa() const = 0;
  virtual QStringList righeStampa() const { return lstRecords->righe(); }

 protected:
  // The last find text of the screen's class: one variable per class (told
  // apart by its Q_OBJECT), shared by all its instances.
  virtual QString& ultimaRicerca();
  // The empty-list notice of find-in-list (plain by default).
  virtual void avvisoListaVuota();
  // Empties the last find text and the find box, selects the first line.
  void azzeraTrova();
  // Fills the list from a record file: riga appends the line of a record to
  // the array it is given and returns true, or returns false to list none. On a read failure the lines
  // so far stay and false comes back; on success the item width is set. A
  // file name the program does not open (core::ApriFile) gets its notice
  // here, and avvisato() is then true until the next fill.
  bool riempi(const QString& path, const core::Tracciato& t,
              const std::function<bool(const core::RecordGrezzo&, QByteArray& riga)>& riga);
  bool avvisato() const { return avvisato_; }
  // A screen's own notice for a failed fill, its first line followed by what
  // stood in the way when that was a file there but not to be read or
  // written (a folder in its place, a missing permission).
  QString avvisoLettura(const QString& proprio) const;
  // The find block every list shows: lblRigo01, lblRigo02, the find box with
  // its button, and the list, which takes the spare height.
  void disponiTrova(QVBoxLayout* v);

 private:
  bool avvisato_ = false;
  std::optional<core::FileImpedito> impedimento_;
};

// One search criterion: caption, edit and focus-rectangle names, record field.
struct CriterioRicerca {
  QString didascalia;
  QString edit;
  QString effetto;
  int campo;
};

// The criteria of a table of core::CriterioCampo (txt and eff + nome).
std::vector<CriterioRicerca> Criteri(std::span<const core::CriterioCampo> tabella);

// What a member search supplies.
struct DescrizioneRicerca {
  QString caption;
  std::function<QString()> archivio;  // the record file's path
  const core::Tracciato* tracciato = nullptr;
  std::vector<CriterioRicerca> criteri;
  CostruisciRiga riga;
  std::function<QString(int)> conteggio;  // the count wording for n lines
  QString titoloStampa;
  bool ordinata = true;
  // Copies the record into the target of key; false when the key is unknown.
  // Left empty by a screen that loads on a click of its own (the article
  // pickers): the double-click then does nothing.
  std::function<bool(const QString& chiave, const core::RecordGrezzo&, qint64 numero)> carica;
};

// Matching rule: how many of the criteria (as typed, lower-cased A-Z; an empty
// one matches nothing) occur in their field as stored.
int CriteriSoddisfatti(const std::vector<QString>& aghi, const std::vector<int>& campi, const core::RecordGrezzo& r);
// The same with the criteria already made Windows-1252 bytes (Ago1252).
int CriteriSoddisfatti(const std::vector<QByteArray>& aghi, const std::vector<int>& campi, const core::RecordGrezzo& r);
// A needle as Windows-1252 bytes lower-cased A-Z; empty when it is empty or
// holds a character no stored text can hold (then it matches nothing).
QByteArray Ago1252(const QString& testo);

// A search screen: criteria panel, then the result panel for good.
class SchermoRicerca : public SchermoElenco {
  Q_OBJECT
 public:
  SchermoRicerca(QWidget* owner, DescrizioneRicerca d);

  QFrame* panAvvio;
  QFrame* panContainer;
  std::vector<Edit*> criteri;       // in screen order (txtCodice ... on the article search)
  std::vector<QLabel*> didascalie;  // lblCampo01 ...
  QPushButton* btnCerca;
  QPushButton* btnAnnulla;
  QPushButton* btnChiudi;
  QLabel* lblConta;
  QLabel* lblMemory;
  QLabel* lblAttendere;
  QLabel* lblTrovate;
  QLabel* lblRigo04;
  QLabel* lblRigo05;
  QLabel* lblRigo06;
  // Rows that a picker or a lookup adds to the result panel (selected record,
  // quantity, import buttons), between the list and the count; its widgets go
  // into panContainer.
  QVBoxLayout* pannelloRisultato;

  void btnCercaMouseDown();
  void btnCercaClick();
  void lstRecordsDblClick();

 public:
  QString titoloStampa() const override { return d_.titoloStampa; }

 protected:
  void FormShow() override;
  void FormClose() override;
  const DescrizioneRicerca& descrizione() const { return d_; }

 private:
  DescrizioneRicerca d_;
};

// Load by rebuilt line: every record whose line, trimmed, equals testo trimmed
// goes to carica in file order, so the last equal one is what the target shows.
// Throws core::ErroreArchivio when the file cannot be read.
void CaricaPerRiga(const QString& path, const core::Tracciato& t, const QString& testo, const CostruisciRiga& riga,
                   const std::function<void(const core::RecordGrezzo&, qint64 numero)>& carica);

}  // namespace ui
