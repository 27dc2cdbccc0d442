#pragma once
// The item rows of a document editor: thirty rows of controls made from a
// column table, on six pages of five with their page arrows, with the focus
// rectangles, each row's Enter chain and the pairing with the record's series.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "core/Archivio.h"
#include "ui/Controlli.h"
#include "ui/Editore.h"

class QToolButton;

namespace ui {

// One column of the rows. Controls are named prefisso + the row in two digits
// (txtQuant01 .. txtQuant30); an edit's focus rectangle takes "eff" in place
// of "txt" (effQuant01).
struct ColonnaRighe {
  enum Tipo { Testo, Importo, Spunta, Pulsante };
  const char* prefisso;
  Tipo tipo = Testo;            // an edit, an amount label on its rectangle, a check box, a picture button
  const char* serie = nullptr;  // the record series the column is stored in (none for a button)
  QString titolo{};             // column title on every page ("Quant.")
  int larghezza = 60;
  int capacita = 0;  // what the user may type into an edit; 0 no limit
  Filtro filtro = Filtro::Nessuno;
  Qt::Alignment allineamento = Qt::AlignLeft;
  bool tabNelCampo = false;  // Tab stays in the edit instead of moving the focus
  bool invio = true;         // the column is a step of its row's Enter chain
  QString suggerimento{};    // hint-bar sentence of the control ("" none)
  QString icona{};           // a button's picture (an artwork key)
  bool numerico = false;     // a number the save must never cut (see Legame)
  QString piuLargo{};        // the widest text an edit shows whole, widening it where needed ("" none)
};

// Lives as long as the screen it is built on (a child of it).
class RigheDocumento : public QObject {
 public:
  static constexpr int kRighe = 30;
  static constexpr int kPerPagina = 5;
  static constexpr int kPagine = kRighe / kPerPagina;

  struct Testi {
    QString avanti;        // hint of the next-page arrows
    QString indietro;      // hint of the previous-page arrows
    QString intestazione;  // the words of the pages' title picture
  };

  // Builds the six pages (grpPage01 .. grpPage06, page 1 shown) as children of
  // parent; put pagine() into the screen's layout.
  RigheDocumento(QWidget* parent, std::vector<ColonnaRighe> tabella, const Testi& testi);

  QWidget* pagine() const { return contenitore_; }
  int colonne() const { return int(colonne_.size()); }
  // The control of column c (in table order) for row k (1 to 30).
  QWidget* controllo(int c, int k) const { return controlli_[size_t(c)][size_t(k - 1)]; }
  Edit* edit(int c, int k) const;
  QLabel* etichetta(int c, int k) const;
  QCheckBox* spunta(int c, int k) const;
  QToolButton* pulsante(int c, int k) const;
  QLabel* numero(int k) const { return numeri_[size_t(k - 1)]; }           // lblNumNN, "1." .. "30."
  QWidget* pagina(int p) const { return pagine_[size_t(p - 1)]; }          // grpPage01 ..
  QToolButton* avanti(int p) const { return avanti_[size_t(p - 1)]; }      // imgAvanti_A ..
  QToolButton* indietro(int p) const { return indietro_[size_t(p - 1)]; }  // imgIndietro_A ..
  // A column title on page p (titQuant_A ..; none for a column without title),
  // for an editor whose titles are named otherwise.
  QLabel* titolo(int c, int p) const { return titoli_[size_t(c)][size_t(p - 1)]; }

  static int paginaDi(int k) { return (k + kPerPagina - 1) / kPerPagina; }
  int paginaVisibile() const;
  // Shows page p alone; the focus stays where it is.
  void mostraPagina(int p);
  // What a page arrow does: shows page p and gives the focus to its first row's first edit.
  void vaiAPagina(int p);

  // The record field of every control that has a series, row by row.
  std::vector<Legame> legami(const core::Tracciato& t) const;
  // Hint sentences of the columns and arrows, and the background that empties the bar.
  std::vector<Suggerimento> suggerimenti() const;
  std::vector<QWidget*> sfondo() const;

  // Runs f with column c's button row k when it is clicked.
  void suPulsante(int c, std::function<void(int k)> f);

 private:
  void costruisciPagina(int p, const Testi& testi);

  std::vector<ColonnaRighe> colonne_;
  QWidget* contenitore_;
  std::vector<std::array<QWidget*, kRighe>> controlli_;
  std::vector<std::array<QLabel*, kPagine>> titoli_;
  std::vector<std::array<QFrame*, kRighe>> rettangoli_;  // the amount labels' rectangles
  std::array<QLabel*, kRighe> numeri_{};
  std::array<QWidget*, kPagine> pagine_{};
  std::array<QToolButton*, kPagine> avanti_{}, indietro_{};
  std::array<QFrame*, kPagine> shpAvanti_{}, shpIndietro_{};
  std::array<QLabel*, kPagine> intestazioni_{};
  Testi testi_;
};

}  // namespace ui
