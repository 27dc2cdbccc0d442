#pragma once
// What the client and supplier cards share: the frame (five groups of fields,
// the command column, the browse bar and the hint bar), the four check
// buttons, the e-mail button, the call-back flag and the attachment labels.
// A card gives its field table, its texts and the screens its commands open.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <functional>
#include <vector>

#include "core/RecordGrezzo.h"
#include "ui/Controlli.h"
#include "ui/Editore.h"
#include "ui/Form.h"
#include "ui/ReportScheda.h"
#include "ui/SchermoEditore.h"

namespace registries {

class SchedaAnagrafica;

// One field of a card, in Enter order.
struct CampoAnagrafica {
  ui::Edit** edit;                 // the edit, or
  ui::ComboProvincia** combo;      // the province combo
  QFrame** eff;
  const char* nome;                // control name without its prefix
  const char* didascalia;
  int sezione;                     // group 1 to 5
  int riga;                        // line inside the group
  int campo;                       // record field
  ui::Filtro filtro = ui::Filtro::Nessuno;
  const char* rifiutati = nullptr;  // UTF-8 set of refused typed characters
  ui::Trasforma trasforma = ui::Trasforma::Nessuna;
  bool ancheUscendo = false;
  QToolButton* SchedaAnagrafica::*bottone = nullptr;  // check or e-mail button at its right
  int larghezza = 0;               // preferred width in characters (0: from the capacity)
};

struct DescrizioneAnagrafica {
  QString oggetto;     // object name of the form
  QString caption;
  QString titolo;      // heading on the card
  QString icona;       // artwork key of the heading picture
  QString titoliSezioni[5];
  const core::Tracciato* tracciato = nullptr;
  std::function<QString()> percorso;
  QString chiave;      // "clienti" / "fornitori"
  ui::Momento momento = ui::Momento::Digitando;  // when the field transforms run
  int campoRicontatta;
  int campoFile01, campoDesc01;
  QString suggerimentoRicontatta;  // cmdRicontatta
  QString suggerimentoFlag;        // chkRicontatta
  // The card print: title, PDF file name.
  QString titoloStampa;
  QString filePdf;
  QString titoloGuida, testoGuida;
};

class SchedaAnagrafica : public ui::SchermoEditore {
  Q_OBJECT
 public:
  QCheckBox* chkRicontatta;

  ui::Comando* cmdNuovo;
  ui::Comando* cmdDuplica;
  ui::Comando* cmdFile;
  ui::Comando* cmdSalva;
  ui::Comando* cmdTrova;
  ui::Comando* cmdAnteprima;
  ui::Comando* cmdStampa;
  ui::Comando* cmdPDF;
  ui::Comando* cmdRicontatta;
  ui::Comando* cmdEsporta;
  ui::Comando* cmdGuida;
  ui::Comando* cmdEsci;

  QToolButton* btnCodFisc;
  QToolButton* btnPartitaIva;
  QToolButton* btnCarta;
  QToolButton* btnIban;
  QToolButton* btnEmail;
  QLabel* icoEmail;

  QFrame* shpContainer;
  QLabel* imgDecoro;
  QFrame* bkgSezione01;
  QFrame* bkgSezione02;
  QFrame* bkgSezione03;
  QFrame* bkgSezione04;
  QFrame* bkgSezione05;
  QFrame* shpSezione01;
  QFrame* shpSezione02;
  QFrame* shpSezione03;
  QFrame* shpSezione04;
  QFrame* shpSezione05;

  void cmdFileClick();
  void cmdStampaClick();
  void cmdAnteprimaClick();
  void cmdPDFClick();
  void cmdGuidaClick();
  virtual void cmdTrovaClick() = 0;
  virtual void cmdRicontattaClick() = 0;
  virtual void cmdEsportaClick() = 0;
  void btnCodFiscClick();
  void btnPartitaIvaClick();
  void btnCartaClick();
  void btnIbanClick();
  void btnEmailClick();

  // A full load by a search or a call-back list: every field, the flag, the
  // attachments and lblPosizione.
  void carica(const core::RecordGrezzo& r, qint64 numero);
  // The 24 rows of the card print, from the controls as they stand.
  virtual ui::RigheScheda righeStampa() const = 0;

 protected:
  SchedaAnagrafica(QWidget* owner, DescrizioneAnagrafica d);
  // Builds the controls of the table, then wires the editor with the field
  // that takes the focus and the required fields (built controls by then).
  void costruisci(const std::vector<CampoAnagrafica>& campi, const std::function<QWidget*()>& primoCampo,
                  const std::function<std::vector<ui::Obbligatorio>()>& obbligatori);
  void FormShow() override;
  // Trimmed text of a field control.
  static QString t(const QWidget* w);
  // Per-use screens of the card, created with the card as owner.
  template <class T>
  void apri(T* f) { ui::mostraPerUso(f); }

 private:
  void creaCornice();
  DescrizioneAnagrafica d_;
  QFrame* sezioni_[5];
  std::vector<ui::ComboProvincia*> province_;
  ui::Edit* txtCodFisc_ = nullptr;
  ui::Edit* txtPartitaIva_ = nullptr;
  ui::Edit* txtCarta_ = nullptr;
  ui::Edit* txtIban_ = nullptr;
  ui::Edit* txtEmail_ = nullptr;
};

// Refused typed characters of the client card's filtered fields: "&", "/",
// "<", ">", "€", "£", "°" and 44 accented letters; the Ditta set lets "&" in.
extern const char* const kRifiutatiCliente;
extern const char* const kRifiutatiDitta;

// "Sì" / "No" of a check box, as the card print shows it.
QString SiNo(const QCheckBox* c);

}  // namespace registries
