#pragma once
// What the printed DDT and the printed proforma invoice have in common: the
// item grid and the totals row of their templates (same names, own places),
// the fill of the blocks both editors hold under the same names, the three
// output screens and the document information of their PDFs.
#include <QImage>
#include <QLabel>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/Pdf.h"
#include "core/Testo.h"
#include "ui/Documento.h"
#include "ui/Report.h"

// Left edge and width of a column or cell.
struct Tratto {
  double x, w;
};

// The six item columns (quantity, code, description, price, discount, amount):
// heads, thirty cells each (txtQuant01 ... txtImporto30), the rule under the
// heads and the five column separators.
struct GrigliaDocumento {
  std::array<Tratto, 6> colonne;
  double yTesta, hTesta;
  double yCella, passo, hCella;  // cell 1's top, the step from a row to the next, cell height
  double sinistra, yRegola, larghezza;  // the rule under the heads
  std::array<double, 5> separatori;  // x of linSepara06, 05, 07, 09, 08
  double ySeparatori, hSeparatori;
};
void AggiungiGriglia(std::vector<ui::OggettoModello>& o, const GrigliaDocumento& g);

// The totals row: six lavender headings (the last orange) over their values,
// the rule between them and five separators. Cells: taxable, VAT rate, tax,
// with VAT, exempt, grand total.
struct TotaliDocumento {
  const char* ultimoTitolo;  // the grand total's heading
  bool titoliGrassetto;      // all headings bold, or only the grand total's
  std::array<Tratto, 6> titoli;
  double yTitolo, hTitolo;
  std::array<Tratto, 6> valori;
  std::array<double, 6> yValori;
  double hValore;
  double sinistra, yRegola, larghezza;
  std::array<double, 5> separatori;  // x of linSepara10 ... linSepara14
  double ySeparatori, hSeparatori;
};
void AggiungiTotali(std::vector<ui::OggettoModello>& o, const TotaliDocumento& t);

// A template built for a run: portrait, with the logo in imgLogo.
ui::Report ReportDocumento(const ui::ModelloDocumento& m, const QImage& logo);

// Memos given a fixed prefix and a label's trimmed text (the transport data).
struct VocePrefissata {
  const char* memo;
  const char* prefisso;
  const QLabel* etichetta;
};
void RiempiPrefissate(ui::Report& r, std::initializer_list<VocePrefissata> voci);

// The fill of what both editors show alike, each value trimmed: date, issuer,
// client, references, payment, note, the thirty rows and the totals. Only the
// client's tax lines depend on being empty; every other prefix prints also
// before an empty value.
template <class Editore>
void RiempiComune(ui::Report& r, const Editore& e) {
  auto V = [](const QString& s) { return core::Trim(s); };
  auto memo = [&r](const char* nome, const QString& testo) { ui::ImpostaMemo(r, QString::fromLatin1(nome), testo); };
  auto citta = [&V](const auto* cap, const auto* citta, const auto* prov) {
    return V(cap->text()) + QLatin1Char(' ') + V(citta->text()) + QLatin1Char(' ') + V(prov->currentText());
  };
  auto seNonVuoto = [](const QString& prefisso, const QString& v) { return v.isEmpty() ? QString() : prefisso + v; };
  memo("txtData", QStringLiteral("Data emissione:  ") + V(e.txtData->text()));
  memo("txtDitta", V(e.txtDitta->text()));
  memo("txtViaDitta", V(e.txtViaDitta->text()));
  memo("txtCittaDitta", citta(e.txtCapDitta, e.txtCittaDitta, e.txtProvDitta));
  memo("txtIvaDitta", QStringLiteral("P.IVA: ") + V(e.txtIvaDitta->text()) + QStringLiteral("  C.F. ") +
                          V(e.txtCodFiscDitta->text()));
  memo("txtLibero01", V(e.txtLibero01->text()));
  memo("txtLibero02", V(e.txtLibero02->text()));
  memo("txtCliente", V(e.txtCliente->text()));
  memo("txtViaCliente", V(e.txtViaCliente->text()));
  memo("txtCittaCliente", citta(e.txtCapCliente, e.txtCittaCliente, e.txtProvCliente));
  memo("txtCodFiscCliente", seNonVuoto(QStringLiteral("C.F. "), V(e.txtCodFiscCliente->text())));
  memo("txtIvaCliente", seNonVuoto(QStringLiteral("P.IVA: "), V(e.txtIvaCliente->text())));
  memo("txtRiferimenti", V(e.txtRiferimenti->text()));
  memo("txtPagamento", QStringLiteral("Pagamento: ") + V(e.txtPagamento->text()));
  memo("txtBanca", QStringLiteral("Banca d'appoggio: ") + V(e.txtBanca->text()));
  memo("txtIban", QStringLiteral("IBAN: ") + V(e.txtIban->text()));
  memo("txtNote", QStringLiteral("Note: ") + V(e.txtNote->text()));
  // The rows as displayed, column by column; the cells carry the editor's names.
  for (const auto* colonna : {&e.txtQuant, &e.txtCodice, &e.txtDesc, &e.txtPrezzo, &e.txtPercSconto})
    for (const auto* c : *colonna) ui::ImpostaMemo(r, c->objectName(), V(c->text()));
  for (const auto* c : e.txtImporto) ui::ImpostaMemo(r, c->objectName(), V(c->text()));
  memo("txtTotImponibile", V(e.txtTotImponibile->text()));
  memo("txtPercIva", V(e.txtPercIva->text()));
  memo("txtTotImposta", V(e.txtTotImposta->text()));
  memo("txtTotIva", V(e.txtTotIva->text()));
  memo("txtTotEsente", V(e.txtTotEsente->text()));
  memo("txtTotFattura", V(e.txtTotFattura->text()));
}

// One output screen of a sales document: its size, buttons, instruction
// picture, the logo from Logo.bmp or the built-in one, and the fill. The
// print screen's caption is the caller's; the PDF screen's file and
// information too.
ui::DescrizioneDocumento DescrizioneUscita(ui::Uscita uscita, std::function<ui::Report(const QImage&)> riempi);
// The document information of a sales document's PDF: title and subject as given.
core::InfoPdf InfoPdfDocumento(const QString& titolo);
