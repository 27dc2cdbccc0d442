/*
 * Builds the report of a sales document from a template, a logo and the controls of an open
 * editor, and describes the three screens that output it. DescrizioneUscita only stores the fill
 * as a callback; when that is called with a logo, the document's own fill function runs, which for
 * the invoice leads to RiempiDocumento and from there to ReportDocumento. Templates come in by
 * const reference and each fill starts from a newly built report, so texts of one run do not stay
 * in the template for the next.
 */
#include "documents/StampaDocumento.h"

#include <QPointer>
#include <QRect>
#include <QSize>

#include "core/Testo.h"
#include "documents/Documento.h"
#include "documents/Logo.h"

namespace documents {

// The registration has to come before the read: the path, ":/modelli/Fattura" for the invoice, can
// be opened only once its resource is known to Qt.
ui::ModelloDocumento ModelloVendita(const QString& nome, void (*registra)()) {
  registra();
  return ui::ModelloDaFile(QStringLiteral(":/modelli/") + nome);
}

ui::Report ReportDocumento(const ui::ModelloDocumento& m, const QImage& logo) {
  ui::Report r = ui::CostruisciDocumento(m);
  r.orizzontale = false;
  r.oggetto(QStringLiteral("imgLogo")).immagine = logo;
  return r;
}

// Reads the controls and not the stored record, so changes not yet saved are printed too. No
// calculation runs here: amounts and totals go out as the editor last displayed them.
ui::Report RiempiDocumento(const ui::ModelloDocumento& m, const QImage& logo, const FormDocumento* editore,
                           const char* titolo) {
  ui::Report r = ReportDocumento(m, logo);
  // Leaves before the editor is dereferenced; the memos then keep the text the template gave them.
  if (!editore) return r;
  const FormDocumento& e = *editore;
  auto V = [](const QString& s) { return core::Trim(s); };
  auto memo = [&r](const char* nome, const QString& testo) { ui::ImpostaMemo(r, QString::fromLatin1(nome), testo); };
  // Joins with fixed single spaces: "20100", "Milano" and "MI" give "20100 Milano MI", while an
  // empty postcode leaves a leading space. The province is a choice box, hence currentText().
  auto citta = [&V](const auto* cap, const auto* citta, const auto* prov) {
    return V(cap->text()) + QLatin1Char(' ') + V(citta->text()) + QLatin1Char(' ') + V(prov->currentText());
  };
  // Tests the value already trimmed by the caller, so a field holding only blanks prints no
  // caption either.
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
  // No separator is added here: the space between caption and value is the one at the end of
  // didascalia, as in "Porto:  ".
  for (const FormDocumento::Trasporto& t : e.trasporto())
    ui::ImpostaMemo(r, t.memo, t.didascalia + V(t.etichetta->text()));
  return r;
}

namespace {
// What tells the three screens apart: caption (the print screen's is the
// caller's), action button, picture frame, the picture's title, sentences and
// command picture.
struct Uscita {
  const char* caption;
  const char* azione;
  QRect illustrazione;
  const char* titolo;
  const char* frasi[2];
  const char* figura;
};
// Indexed with the integer value of ui::Uscita, so the entries must stay in the order of that
// enumeration and a new output needs its own entry here.
const Uscita kUscite[] = {
    {"", "Stampa", QRect(23, 30, 315, 195), "Stampa documento",
     {"Questa operazione provvederà a stampare su carta il documento con i dati immessi nei campi di testo.",
      "Premere il pulsante Stampa per dare avvio alla stampa su carta oppure premere Annulla per annullare "
      "l'operazione."},
     "stampa"},
    {" Anteprima di stampa", "Mostra anteprima", QRect(23, 30, 315, 191), "Anteprima di stampa",
     {"Questa operazione consente di visualizzare in anteprima i dati che appariranno in stampa.",
      "Fare clic su Mostra anteprima per visualizzare il documento sullo schermo prima di eseguire la stampa su "
      "carta."},
     "anteprima"},
    {" Esporta in PDF", "Crea PDF", QRect(23, 26, 317, 209), "Esporta in PDF",
     {"Questa operazione provvederà a esportare in formato PDF il documento con i dati immessi nei campi di testo.",
      "Premere il pulsante Crea PDF per esportare il documento in un file PDF oppure fare clic su Annulla se si "
      "desidera annullare l'operazione."},
     "pdf"},
};
}  // namespace

ui::DescrizioneDocumento DescrizioneUscita(ui::Uscita uscita, FormDocumento* editore, Riempimento riempi) {
  // The plain name is the table row declared above; the enumeration is always written ui::Uscita.
  const Uscita& u = kUscite[int(uscita)];
  ui::DescrizioneDocumento d;
  d.uscita = uscita;
  d.caption = QString::fromUtf8(u.caption);
  d.azione = QString::fromUtf8(u.azione);
  d.illustrazione = u.illustrazione;
  d.titolo = QString::fromUtf8(u.titolo);
  d.frasi = {QString::fromUtf8(u.frasi[0]), QString::fromUtf8(u.frasi[1])};
  d.figura = QString::fromUtf8(u.figura);
  d.logoPredefinito = LogoPredefinito;
  d.logo = [] { return LogoDaStampare(); };
  // The QPointer turns null when the editor is destroyed, so a screen that outlives it passes
  // nullptr to riempi instead of a dangling pointer.
  d.riempi = [e = QPointer<FormDocumento>(editore), riempi](const QImage& logo) { return riempi(e, logo); };
  // Print and preview share one arrangement; the PDF screen is a little taller.
  const bool pdf = uscita == ui::Uscita::Pdf;
  // For the PDF the window is 12 pixels taller, the background 8 taller and the buttons 11 lower;
  // a change to one of the four has to be matched in the others.
  d.dimensione = pdf ? QSize(363, 299) : QSize(364, 287);
  d.sfondo = pdf ? QRect(18, 18, 326, 223) : QRect(18, 18, 326, 215);
  d.annulla = pdf ? QRect(18, 254, 137, 28) : QRect(18, 243, 145, 28);
  d.stampa = pdf ? QRect(208, 254, 137, 28) : QRect(200, 243, 145, 28);
  return d;
}

// Only the title varies; the issuer typed in the editor does not reach these properties.
core::InfoPdf InfoPdfDocumento(const QString& titolo) {
  core::InfoPdf info;
  info.titolo = titolo;
  info.soggetto = titolo;
  info.autore = QStringLiteral("FastReport");
  info.creatore = QStringLiteral("Corvinet");
  return info;
}

}  // namespace documents
