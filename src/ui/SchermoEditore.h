#pragma once
// The frame every record editor shares, built once: the command column from a
// table, the browse bar with lblPosizione, the hint bar panInfo and the hidden
// attachment labels. A screen derives from it and gives only its fields, its
// command table and its handlers.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <initializer_list>
#include <vector>

#include "ui/Controlli.h"
#include "ui/Editore.h"
#include "ui/Form.h"

namespace ui {

// One push button of a screen: member, object name, caption, hint sentence, handler.
template <class F>
struct VocePulsante {
  QPushButton* F::*membro;
  const char* nome;
  QString testo;
  QString frase;
  void (F::*gestore)();
};

// One command of a screen: the member it goes into, its object name, caption
// and picture (Artwork key), its hint sentence and its handler.
template <class F>
struct VoceComando {
  Comando* F::*membro;
  const char* nome;
  QString didascalia;
  const char* icona;
  QString frase;
  void (F::*gestore)();
};

// What an edit of an editor takes: free text, a whole number, an amount.
enum class TipoCampo { Testo, Intero, Importo };

// One edit of an editor: the members it goes into, its name (txt, eff and lbl
// + nome), its caption (UTF-8), its section (index into creaCampi's sections),
// its record field, what it takes and its Exit handler.
template <class F>
struct VoceCampo {
  Edit* F::*edit;
  QFrame* F::*eff;
  const char* nome;
  const char* didascalia;
  int sezione;
  int campo;
  TipoCampo tipo = TipoCampo::Testo;
  void (F::*uscita)() = nullptr;
};

// Hint sentences of the browse arrows (the cards' by default).
struct FrasiFrecce {
  QString primo = FrasiSchede::Primo;
  QString indietro = FrasiSchede::Indietro;
  QString avanti = FrasiSchede::Avanti;
  QString ultimo = FrasiSchede::Ultimo;
};

// A titled section of fields: a rounded frame named nome, its title and a
// grid (grigliaDi) for captions and fields.
QFrame* creaSezione(QWidget* parent, const QString& nome, const QString& titolo);
QGridLayout* grigliaDi(QFrame* sezione);
// Widgets side by side in a row of their own (with a stretch after them when alSinistra).
QHBoxLayout* inFila(std::initializer_list<QWidget*> widget, bool alSinistra = false);

class SchermoEditore : public Form {
  Q_OBJECT
 public:
  explicit SchermoEditore(QWidget* owner = nullptr);

  // The editor that browses, saves and that searches and lists load through.
  Editore& editore() { return editore_; }

  QWidget* panContainer = nullptr;  // the body: fields and command column (creaCorpo)
  // Browse bar.
  QFrame* shpFrecce = nullptr;
  Comando* cmdPrimo = nullptr;
  Comando* cmdIndietro = nullptr;
  Comando* cmdAvanti = nullptr;
  Comando* cmdUltimo = nullptr;
  QLabel* lblPosizione = nullptr;  // record number on screen, empty for a new record
  QLabel* panInfo = nullptr;       // hint bar
  QFrame* panControlli = nullptr;  // the command column, when the screen has one
  // Hidden attachment labels (creaAllegati).
  QLabel* lblFile01 = nullptr;
  QLabel* lblFile02 = nullptr;
  QLabel* lblFile03 = nullptr;
  QLabel* lblDesc01 = nullptr;
  QLabel* lblDesc02 = nullptr;
  QLabel* lblDesc03 = nullptr;

  // The shared command set.
  void cmdPrimoClick() { editore_.primo(); }
  void cmdIndietroClick() { editore_.indietro(); }
  void cmdAvantiClick() { editore_.avanti(); }
  void cmdUltimoClick() { editore_.ultimo(); }
  void cmdNuovoClick() { editore_.nuovo(); }
  void cmdSalvaClick() { editore_.salva(); }
  void cmdDuplicaClick() { editore_.duplica(); }
  void cmdEsciClick() { close(); }

 protected:
  // The edits of the table, in Enter order, each with its caption in the next
  // row of its section's grid (grigliaDi). configuraEditore binds them to
  // their fields (numbers never cut), sets their lengths from the layout and
  // their key filters, their defaults ("0", "0,00") and the Enter chain.
  template <class F>
  void creaCampi(F* f, std::initializer_list<QFrame*> sezioni, std::initializer_list<VoceCampo<F>> voci) {
    const std::vector<QFrame*> s(sezioni);
    for (const VoceCampo<F>& v : voci) {
      const Campo c = aggiungiCampo(s[size_t(v.sezione)], v.nome, v.didascalia, v.campo, v.tipo);
      f->*(v.edit) = c.edit;
      f->*(v.eff) = c.eff;
      if (v.uscita) collega(c.edit, &Edit::uscito, f, v.uscita);
    }
  }
  // The commands of the table, made in parent without a layout, wired to
  // their handlers and hints.
  template <class F>
  void creaComandi(F* f, QWidget* parent, std::initializer_list<VoceComando<F>> voci) {
    for (const VoceComando<F>& v : voci) {
      Comando* c = creaComando(parent, v.nome, v.didascalia, v.icona, v.frase);
      f->*(v.membro) = c;
      collega(c, f, v.gestore);
    }
  }
  // Push buttons of the table, made in parent without a layout.
  template <class F>
  void creaPulsanti(F* f, QWidget* parent, std::initializer_list<VocePulsante<F>> voci) {
    for (const VocePulsante<F>& v : voci) {
      QPushButton* b = creaPulsante(parent, QString::fromLatin1(v.nome), v.testo);
      f->*(v.membro) = b;
      collega(b, f, v.gestore);
      suggerimento(b, v.frase);
    }
  }
  // The command column panControlli: picture and caption side by side, all as
  // wide as the column; the last command sits at the bottom.
  template <class F>
  QFrame* creaColonnaComandi(F* f, QWidget* parent, std::initializer_list<VoceComando<F>> voci) {
    panControlli = nuovaColonna(parent);
    creaComandi(f, panControlli, voci);
    disponiColonna();
    return panControlli;
  }
  // The browse bar shpFrecce: arrows around lblPosizione.
  QFrame* creaFrecce(QWidget* parent, const FrasiFrecce& frasi = {});
  // The hint bar panInfo with its design text.
  QLabel* creaPanInfo(QWidget* parent);
  // panInfo and the browse bar side by side, as the cards show them.
  QHBoxLayout* creaFondo();
  // The cards' window: panContainer over the bottom bar (creaFondo). Returns
  // the row of panContainer, for the fields and the command column.
  QHBoxLayout* creaCorpo();
  // A title row in parent: the picture immagine (returned) and the title in white.
  QLabel* creaTestata(QWidget* parent, QBoxLayout* in, const QString& immagine, const QString& titolo);
  // lblFile01...lblFile03 and lblDesc01...lblDesc03.
  void creaAllegati();
  // A hint sentence for one of the screen's own controls.
  void suggerimento(QWidget* w, const QString& frase) { suggerimenti_.push_back({w, frase}); }

  // Completes c with the frame (the edits of creaCampi, unless c binds one
  // itself; lblPosizione, panInfo, attachment labels, hint sentences,
  // background) and configures the editor.
  void configuraEditore(ConfigEditore c);
  // Closing an editor shows the launcher again and hides the editor.
  void FormClose() override;

 private:
  Comando* creaComando(QWidget* parent, const char* nome, const QString& didascalia, const char* icona,
                       const QString& frase);
  QFrame* nuovaColonna(QWidget* parent);
  Campo aggiungiCampo(QFrame* sezione, const char* nome, const char* didascalia, int campo, TipoCampo tipo);
  void disponiColonna();

  Editore editore_;
  std::vector<Suggerimento> suggerimenti_;
  struct CampoEditore {
    Edit* edit;
    int campo;
    TipoCampo tipo;
  };
  std::vector<CampoEditore> campi_;
};

}  // namespace ui
