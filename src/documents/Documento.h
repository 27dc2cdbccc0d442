#pragma once
// What the two sales-document editors (DDT and proforma invoice) share: their
// base window (below) with the issuer block in Numerazione.ini, the calculation
// over the rows on screen and the save's checks, and the pieces their screens
// and transport data dialogs are built from.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/CalcoloDocumento.h"
#include "core/Numerazione.h"
#include "ui/Controlli.h"
#include "ui/Editore.h"
#include "ui/Form.h"

namespace ui {
class RigheDocumento;
class SchermoImportaArticolo;
}

namespace documents {

class NumerazioneDocumento;

// How the hints of the shared commands name the document: its name in the
// singular and the plural, and whether it takes the feminine article.
struct NomeDocumento {
  QString singolare, plurale;
  bool femminile;
};

// The band under the rows and the bottom band, for the window's layout.
struct BandeDocumento {
  QGridLayout* totali;
  QHBoxLayout* fondo;  // an editor may insert its own controls after the hint bar (index 1)
};
// A framed panel styled by name only, so its children keep their own look.
QFrame* Riquadro(QWidget* parent, const QString& nome, const QString& stile);
// A caption the pointer passes through.
QLabel* Titolo(QWidget* parent, const QString& nome, const QString& testo, bool nero = false);
// The face of the header fields.
QFont FontCampiDocumento();
// A header edit in its holder with the focus rectangle; the holder goes in the
// layout. Tab always leaves a header field.
ui::Campo CampoDocumento(QWidget* parent, const QString& nome, int max, int larghezza = 0);
// The header panels' grid; a field takes two grid rows, its caption over its holder.
QGridLayout* GrigliaPannello(QFrame* f);
void RigaPannello(QGridLayout* g, int r, int c, QLabel* titolo, QWidget* holder, int span = 1);
// The holder with small buttons (or a picture) on its right, in one widget.
QWidget* Accanto(QWidget* holder, std::initializer_list<QWidget*> altri);
// A hidden label that carries a value, with its first text.
QLabel* Nascosta(QWidget* parent, const char* nome, const char* testo = "");

// The frame of the editors' transport data dialogs: the gradient window with
// no close box, the instructions, lblMemory, the two buttons and the fields' font.
struct CorniceDati {
  QFont font;
  QLabel* istruzioni;
  QLabel* memory;
  QPushButton *annulla, *applica;
};
CorniceDati CreaCorniceDati(ui::Form* f, const QString& caption);
// A field of those dialogs, named txt + nome, in its holder.
ui::Campo CampoDati(QWidget* parent, const QString& nome, int max, const QFont& font);
// A caption of those dialogs.
QLabel* TitoloDati(QWidget* parent, const char* nome, const char* testo);

// The command bar: white blocks filled left to right.
class BarraComandi {
 public:
  BarraComandi(QWidget* parent, int margine);
  // Starts the block named nome.
  void blocco(const char* nome);
  ui::Comando* comando(const char* nome, const char* icona, const QString& didascalia = QString());
  // A widget of the current block's.
  QWidget* pezzo() const { return blocco_; }
  void aggiungi(QWidget* w) { h_->addWidget(w); }
  QHBoxLayout* layout;

 private:
  QWidget* parent_;
  int margine_;
  QFrame* blocco_ = nullptr;
  QHBoxLayout* h_ = nullptr;
};

// The window both sales-document editors are: the common blocks of the command
// bar, the issuer and client panels, the number panel, thirty item rows,
// totals and bottom band, their pairing with the record, and the handlers that
// work alike on both. An editor adds its own commands, hidden transport labels
// and texts, building in the order of the steps below.
class FormDocumento : public ui::Form {
  Q_OBJECT
 public:
  static constexpr int kRighe = 30;
  static constexpr int kPagine = 6;

  // Command bar.
  ui::Comando *cmdNuovo, *cmdSalva, *cmdTrova, *cmdSospese;
  ui::Comando *cmdAnteprima, *cmdStampa, *cmdPDF;
  ui::Comando *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
  ui::Comando *cmdNumerazione, *cmdEsporta, *cmdGuida, *cmdEsci;
  QLabel* lblPosizione;
  QLabel *lblFile, *lblAnno, *lblInizio;

  QFrame *panContainer, *panDitta, *panCliente, *panNumFattura;

  // Issuer.
  ui::Edit *txtDitta, *txtViaDitta, *txtCapDitta, *txtCittaDitta;
  ui::ComboProvincia* txtProvDitta;
  ui::Edit *txtIvaDitta, *txtCodFiscDitta, *txtLibero01, *txtLibero02;
  ui::Comando *btnLogo, *btnCancDitta, *btnIvaDitta, *btnCodFiscDitta;

  // Client.
  ui::Edit *txtCliente, *txtViaCliente, *txtCapCliente, *txtCittaCliente;
  ui::ComboProvincia* txtProvCliente;
  ui::Edit *txtIvaCliente, *txtCodFiscCliente, *txtRiferimenti;
  ui::Comando *impCliente, *btnIvaCliente, *btnCodFiscCliente;

  // Number panel.
  QLabel* imgLente;
  ui::Edit *txtNumFatt, *txtData, *txtPagamento, *txtBanca, *txtIban;
  ui::Comando* impOggi;

  // Rows (object names carry the two-digit row: txtQuant01 ... txtQuant30).
  std::array<QWidget*, kPagine> grpPage{};
  std::array<ui::Edit*, kRighe> txtQuant{}, txtCodice{}, txtDesc{}, txtPrezzo{}, txtPercSconto{};
  std::array<QLabel*, kRighe> txtImporto{};
  std::array<QCheckBox*, kRighe> chkEs{};
  std::array<QToolButton*, kRighe> impMag{};

  // Totals and bottom band.
  QLabel *txtTotImponibile, *txtTotImposta, *txtTotIva, *txtTotEsente, *txtTotFattura;
  ui::Edit* txtPercIva;
  QPushButton* cmdCalcola;
  QLabel* panInfo;
  ui::Edit* txtNote;
  QCheckBox* chkSaldata;

  ui::Editore& editore() { return editore_; }
  // The hidden transport labels in record order, with their memo and caption.
  struct Trasporto {
    QLabel* etichetta;
    QString memo, didascalia;
  };
  const std::vector<Trasporto>& trasporto() const { return trasporto_; }
  ui::RigheDocumento& righe() { return *righe_; }

  // Handlers.
  void cmdSalvaClick() { editore_.salva(); }
  void cmdPrimoClick() { editore_.primo(); }
  void cmdIndietroClick() { editore_.indietro(); }
  void cmdAvantiClick() { editore_.avanti(); }
  void cmdUltimoClick() { editore_.ultimo(); }
  void cmdEsciClick() { close(); }
  void cmdCalcolaClick() { calcola(); }
  void PulisciScheda();
  // Empties the nine issuer fields (not payment, bank, IBAN, rate) and focuses the name.
  void btnCancDittaClick();
  void impOggiClick();
  void impClienteClick();
  void btnLogoClick();
  // The check screens of the partita IVA and codice fiscale beside the fields.
  void controllaPartitaIva(ui::Edit* campo);
  void controllaCodiceFiscale(ui::Edit* campo);
  // The commands each editor answers its own way.
  virtual void cmdNuovoClick() = 0;
  // A row's article button; riga is the row, 1 to 30.
  virtual void impMagClick(int riga) = 0;
  virtual void cmdTrovaClick() = 0;
  virtual void cmdSospeseClick() = 0;
  virtual void cmdStampaClick() = 0;
  virtual void cmdAnteprimaClick() = 0;
  virtual void cmdPDFClick() = 0;
  virtual void cmdNumerazioneClick() = 0;
  virtual void cmdEsportaClick() = 0;
  virtual void cmdGuidaClick() = 0;

 protected:
  // chiave: the word the editor's screens know it by ("ddt", "fatture");
  // oggetto and caption: the window's name and title. The window's gradient
  // and panContainer, at most massimo, are made here.
  FormDocumento(QWidget* owner, const QString& chiave, const QString& oggetto, const QString& caption, QSize massimo);
  void FormShow() override;
  bool FormCloseQuery() override;
  void FormClose() override;

  // Builds the window: the editor's controls (from the steps below), the
  // connections both editors make, the editor's own, then the editor over the
  // record. Called by the editor's constructor, once its own members exist.
  void costruisci();
  virtual void creaControlli() = 0;
  virtual void collega() = 0;
  virtual void configuraEditore() = 0;

  // 1. The command bar; conCaption gives "Stampa" and "Numerazione" their
  // captions; dopoStampa and dopoNumerazione add an editor's own blocks.
  QHBoxLayout* creaBarra(int margine, bool conCaption, const std::function<void(BarraComandi&)>& dopoStampa,
                         const std::function<void(BarraComandi&)>& dopoNumerazione);
  // 2. Issuer and client panels; the client's last line holds the references
  // and the editor's transport button, which comes back.
  QPushButton* creaAnagrafiche(const QString& titoloCliente, const QString& nomePulsante, const QString& testoPulsante);
  // 3. The hidden transport labels in the client panel, in record order: the
  // member each goes into, its name, the printed document's memo that shows
  // it after a caption, and its first text.
  struct Memoria {
    QLabel** etichetta;
    const char* nome;
    const char* memo;
    const char* didascalia;
    const char* testo = "";
  };
  void creaMemorie(std::initializer_list<Memoria> memorie);
  // 4. The number panel: on line 0 the number (caption titolo, at most max
  // characters in larghezza pixels) and the picture immagine, set on a white
  // frame of their own (riquadro) or as caption over field and picture; then
  // the date (at most maxData characters in larghezzaData pixels) with its
  // "today" button, payment, bank and IBAN.
  void creaNumero(const QString& titolo, int max, int larghezza, const QString& immagine, QSize dimensioneImmagine,
                  bool riquadro, int maxData, int larghezzaData);
  // 5. The item rows, from the one column table.
  void creaRighe(int larghezzaImporto);
  // 6. The band under the rows (the four totals, the VAT rate with "%",
  // "Calcola", the grand total with its caption) and the bottom band (hint
  // bar, notes, the document's flag box).
  BandeDocumento creaBande(const QString& titoloTotale, const QString& spunta);
  // 7. The window's layout and the field behaviours fixed at creation.
  void componi(QHBoxLayout* barra, const BandeDocumento& bande);
  // The editor's own hints, then the shared commands' (naming the document
  // as nome says), the common ones and the rows'.
  void impostaSuggerimenti(const NomeDocumento& nome, std::vector<ui::Suggerimento> propri);
  // The editor over the record t: number to IBAN are its fields 0 to 21, the
  // hidden transport labels (trasporto_) follow, then the rows, then from
  // primoTotale the totals, rate, notes and flag.
  void configuraDocumento(const core::Tracciato& t, int primoTotale, const QString& mancaNumero,
                          const QString& mancaData, std::function<bool()> primaDegliObbligatori);

  // "Nuovo": the screen emptied for the next number, the start in the section
  // sezione of Numerazione.ini (1 when empty) plus the documents the year file
  // holds, followed by suffisso, with today's date. A Numerazione.ini or a
  // year file that cannot be read leaves the screen as it was, with its
  // notice; a start that gives no number empties it all the same, with the
  // archive notice.
  void nuovoDocumento(const QString& sezione, const QString& suffisso = QString());
  // A key of Numerazione.ini into valore; false, with the notice that names
  // the obstacle, when the file cannot be read.
  bool leggiImpostazione(const QString& sezione, const QString& chiave, QString& valore);
  // The row picker f for row riga (1 to 30), under the key prefisso and the
  // row in two digits, with the row's quantity.
  void mostraArticoli(ui::SchermoImportaArticolo* f, const QString& prefisso, int riga);
  // The numbering dialog f for this editor's key, with its caption.
  void mostraNumerazione(NumerazioneDocumento* f, const QString& caption);

  // The calculation of the rows' amounts and the totals, written on screen.
  core::Calcolo calcola();
  // The save's first step: the calculation; false, with the warning and the
  // failing field focused, when it stopped on a text that is not a number.
  bool calcoloPerSalvare();
  // Taxable, tax, with VAT, exempt, grand total.
  std::array<QLabel*, 5> etichetteTotali() const {
    return {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura};
  }
  // Focus on w, showing its row page first.
  void fuocoSu(QWidget* w);
  void svuotaImporti(int riga);  // 0-based; -1: the totals only
  bool prepara();

  ui::Editore editore_;
  ui::RigheDocumento* righe_ = nullptr;  // a child of the screen
  std::vector<Trasporto> trasporto_;
  std::vector<ui::Suggerimento> suggerimenti_;

 private:
  // The connections both editors make.
  void collegaDocumento();
  // The thirteen issuer controls in the order of their keys (name ... VAT rate).
  std::array<QWidget*, core::kVociDitta> ditta() const;
  // The issuer block from Numerazione.ini into the controls, as read; after
  // a failed read, a field the user has typed into keeps the typing. False,
  // with the notice, when the file cannot be read: the fields then keep what
  // they hold.
  bool mostraDitta();
  // A save's first step: a new document is refused, with the notice, while
  // the issuer block cannot be read (it is tried again here).
  bool dittaPerSalvare();
  // The issuer block into Numerazione.ini, trimmed: the values that differ
  // from what mostraDitta showed and the keys the file lacks. A file that
  // cannot be read or written gives the notice that names the obstacle and
  // keeps its old block. False when another copy held the file, or when the
  // block was changed and the user, asked, keeps it on screen: the editor
  // then stays open.
  bool salvaDitta();
  // The VAT rate rewritten by the program into its normal form.
  void scriviAliquota(const QString& t);
  std::optional<core::DatiDitta> dittaMostrata_;  // the block as the controls showed it
  bool dittaCompleta_ = false;  // the file held all its keys when it was shown
  bool dittaLetta_ = false;     // the last read of the block went through
  // False, with the warning and the field focused, when storing a number cut
  // to its field would lose part of its value.
  bool numeriSenzaTagli();
  // The client lookup's pick, under the editor's key word.
  void scriviCliente(const core::RecordGrezzo& r);
  // Lines 1 to 4 of the number panel on g.
  void creaPagamento(QGridLayout* g, int maxData, int larghezzaData);
  QString chiave_;
  QPushButton* pulsanteDati_ = nullptr;  // the transport button (creaAnagrafiche)
};

// The year file open in a document editor (its lblFile, trimmed), which the
// searches, lists, summaries and exports it opens read; empty when it is gone.
QString FileDocumento(const FormDocumento* editore);
// Puts a stored document into the editor through its own loading, with its
// 1-based number in lblPosizione; nothing is recalculated, nothing when the
// editor is gone.
void CaricaDocumento(FormDocumento* editore, const core::RecordGrezzo& r, qint64 numero);

}  // namespace documents
