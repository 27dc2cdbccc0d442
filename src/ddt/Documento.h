#pragma once
// What the two sales-document editors (DDT and proforma invoice) share beyond
// the editor frame: the issuer block in Numerazione.ini, the calculation over
// the rows on screen, the save's checks of that calculation and of numbers cut
// to their fields, and the code-check buttons. Each editor names its controls once.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <array>
#include <functional>

#include "core/CalcoloDocumento.h"
#include "core/Numerazione.h"
#include "ui/Controlli.h"
#include "ui/Form.h"

struct ControlliDocumento {
  // The thirteen issuer controls in the order of their keys (name ... VAT rate).
  std::array<QWidget*, core::kVociDitta> ditta{};
  std::array<ui::Edit*, core::kRigheDocumento> quant{}, prezzo{}, sconto{};
  std::array<QLabel*, core::kRigheDocumento> importo{};
  std::array<QCheckBox*, core::kRigheDocumento> esente{};
  ui::Edit* percIva = nullptr;
  // Taxable, tax, with VAT, exempt, grand total.
  std::array<QLabel*, 5> totali{};
  // Gives the focus to a field, showing its row page first.
  std::function<void(QWidget*)> fuocoSu;
};

// The issuer block from Numerazione.ini into the controls, as read.
void MostraDitta(const ControlliDocumento& c);
// The issuer block from the controls, trimmed; a file that cannot be written
// gives the settings warning and keeps its old block.
void SalvaDitta(const ControlliDocumento& c);
// Empties the nine issuer fields (not payment, bank, IBAN, rate) and focuses the name.
void SvuotaDitta(const ControlliDocumento& c);

// The calculation of the rows' amounts and the totals, written on screen.
core::Calcolo CalcolaDocumento(const ControlliDocumento& c);
// The save's first step: the calculation; false, with the warning and the
// failing field focused, when it stopped on a text that is not a number.
bool CalcoloPerSalvare(const ControlliDocumento& c);
// False, with the warning and the field focused, when storing a number cut to
// its field would lose part of its value.
bool NumeriSenzaTagli(const ControlliDocumento& c);

// The check buttons beside the partita IVA and codice fiscale fields.
void ControllaPartitaIva(QWidget* owner, ui::Edit* campo);
void ControllaCodiceFiscale(QWidget* owner, ui::Edit* campo);

// The band under the rows (the four totals, the VAT rate with "%", "Calcola",
// the grand total with its caption) and the bottom band (hint bar, notes, the
// document's flag box), built alike for both editors.
struct BandeDocumento {
  QGridLayout* totali;
  QHBoxLayout* fondo;  // an editor may insert its own controls after the hint bar (index 1)
  QLabel *txtTotImponibile, *txtTotImposta, *txtTotIva, *txtTotEsente, *txtTotFattura;
  ui::Edit* txtPercIva;
  QPushButton* cmdCalcola;
  QLabel* panInfo;
  ui::Edit* txtNote;
  QCheckBox* chkSaldata;
};
// A framed panel styled by name only, so its children keep their own look.
QFrame* Riquadro(QWidget* parent, const QString& nome, const QString& stile);
// A caption the pointer passes through.
QLabel* Titolo(QWidget* parent, const QString& nome, const QString& testo, bool nero = false);
// The editor window's gradient and its centred container panContainer.
QFrame* CreaContenitore(ui::Form* finestra, const QString& classe, QSize massimo);
QFont FontCampiDocumento();
// A header edit in its holder with the focus rectangle; the holder goes in the layout.
ui::Campo CampoDocumento(QWidget* parent, const QString& nome, int max, int larghezza = 0);

BandeDocumento CreaBande(QWidget* parent, const QFont& campi, const QString& titoloTotale, const QString& spunta);
