#pragma once
// What the printed DDT and the printed proforma invoice have in common: the
// fill from the controls both editors hold under the same names, the three
// output screens and the document information of their PDFs. Each document's
// template is a data file of its own.
#include <QImage>
#include <QLabel>
#include <QString>
#include <functional>
#include <initializer_list>

#include "core/Pdf.h"
#include "core/Testo.h"
#include "ui/Documento.h"
#include "ui/Report.h"

namespace documenti {

// The template of a sales document, built into its own folder as
// ":/modelli/" + nome; registra registers that folder's resource first
// (Q_INIT_RESOURCE, which asks to be called outside any namespace).
ui::ModelloDocumento ModelloVendita(const QString& nome, void (*registra)());

// A template built for a run: portrait, with the logo in imgLogo.
ui::Report ReportDocumento(const ui::ModelloDocumento& m, const QImage& logo);

// A transport label of an editor and the memo it fills after a caption.
template <class Editore>
struct VoceTrasporto {
  const char* memo;
  const char* didascalia;
  QLabel* Editore::*etichetta;
};

// The template m filled from editor e as it stands (with no editor, only the
// logo), each value trimmed: the number after titolo, date, issuer, client,
// references, payment, note, the thirty rows, the totals and the transport
// labels after their captions. Only the client's tax lines depend on being
// empty; every other caption prints also before an empty value.
template <class Editore>
ui::Report RiempiDocumento(const ui::ModelloDocumento& m, const QImage& logo, const Editore* editore,
                           const char* titolo, std::initializer_list<VoceTrasporto<Editore>> trasporto) {
  ui::Report r = ReportDocumento(m, logo);
  if (!editore) return r;
  const Editore& e = *editore;
  auto V = [](const QString& s) { return core::Trim(s); };
  auto memo = [&r](const char* nome, const QString& testo) { ui::ImpostaMemo(r, QString::fromLatin1(nome), testo); };
  auto citta = [&V](const auto* cap, const auto* citta, const auto* prov) {
    return V(cap->text()) + QLatin1Char(' ') + V(citta->text()) + QLatin1Char(' ') + V(prov->currentText());
  };
  auto seNonVuoto = [](const QString& prefisso, const QString& v) { return v.isEmpty() ? QString() : prefisso + v; };
  memo("txtNumFatt", QString::fromUtf8(titolo) + V(e.txtNumFatt->text()));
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
  for (const VoceTrasporto<Editore>& v : trasporto)
    memo(v.memo, QString::fromUtf8(v.didascalia) + V((e.*v.etichetta)->text()));
  return r;
}

// One output screen of a sales document: its size, buttons, instruction
// picture, the logo from Logo.bmp or the built-in one, and the fill. The
// print screen's caption is the caller's; the PDF screen's file and
// information too.
ui::DescrizioneDocumento DescrizioneUscita(ui::Uscita uscita, std::function<ui::Report(const QImage&)> riempi);
// The document information of a sales document's PDF: title and subject as given.
core::InfoPdf InfoPdfDocumento(const QString& titolo);

}  // namespace documenti
