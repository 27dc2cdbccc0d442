// The editor over the record and its save: the pairing of fields and
// controls, the calculation and the checks before a save, and the issuer block
// kept in Numerazione.ini.
#include "documents/Documento.h"

#include <algorithm>

#include "core/Errori.h"
#include "core/Numerazione.h"
#include "core/Testo.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"
#include "ui/RigheDocumento.h"

namespace documents {

namespace {

const QString kValoriNonValidi = QStringLiteral(
    "Attenzione: valori non validi.\n\r\n\r"
    "Inserire correttamente quantità, prezzi, sconti e aliquota IVA prima di premere il pulsante Salva.");
const QString kImportiElevati = QStringLiteral(
    "Attenzione: importi troppo elevati.\n\r\n\r"
    "Ridurre quantità, prezzi o aliquota IVA prima di premere il pulsante Salva.");
const QString kChiudereSenzaSalvare = QStringLiteral(
    "Le modifiche ai dati della ditta emittente non possono essere salvate.\n\r\n\r"
    "Si vuole chiudere senza salvarle?");

}  // namespace

void FormDocumento::configuraDocumento(const core::Tracciato& t, int primoTotale, const QString& mancaNumero,
                                       const QString& mancaData, std::function<bool()> primaDegliObbligatori) {
  ui::ConfigEditore c;
  c.tracciato = &t;
  c.percorso = [this] { return core::Trim(lblFile->text()); };
  int campo = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{
           txtNumFatt,    txtData,        txtDitta,        txtViaDitta,    txtCapDitta,   txtCittaDitta,
           txtProvDitta,  txtIvaDitta,    txtCodFiscDitta, txtLibero01,    txtLibero02,   txtCliente,
           txtViaCliente, txtCapCliente,  txtCittaCliente, txtProvCliente, txtIvaCliente, txtCodFiscCliente,
           txtRiferimenti, txtPagamento,  txtBanca,        txtIban})
    c.campi.push_back({campo++, w});
  for (const Trasporto& t : trasporto_) c.campi.push_back({campo++, t.etichetta});
  for (const ui::Legame& r : righe_->legami(t)) c.campi.push_back(r);
  campo = primoTotale;
  for (QWidget* w : std::initializer_list<QWidget*>{txtTotImponibile, txtPercIva, txtTotImposta, txtTotIva, txtTotEsente,
                                                    txtTotFattura, txtNote, chkSaldata})
    c.campi.push_back({campo++, w});
  c.primoCampo = txtCliente;
  c.obbligatori = {
      {txtCliente,
       QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.")},
      {txtNumFatt, mancaNumero},
      {txtData, mancaData},
  };
  c.chiave = chiave_;
  c.icone = ui::kIconeDocumenti;
  c.lblPosizione = lblPosizione;
  c.panInfo = panInfo;
  c.primaDegliObbligatori = [this, prima = std::move(primaDegliObbligatori)] { return dittaPerSalvare() && prima(); };
  c.prepara = [this] { return prepara(); };
  c.suggerimenti = suggerimenti_;
  c.sfondo.push_back(this);
  for (QFrame* f : findChildren<QFrame*>()) {
    const QString n = f->objectName();
    // The row pages give their own background.
    if ((n.startsWith(QLatin1String("pan")) || n.startsWith(QLatin1String("shp"))) && !righe_->pagine()->isAncestorOf(f))
      c.sfondo.push_back(f);
  }
  for (QWidget* w : righe_->sfondo()) c.sfondo.push_back(w);
  c.catenaInvio = {txtDitta,        txtViaDitta,    txtCapDitta,   txtCittaDitta,     txtProvDitta,   txtIvaDitta,
                   txtCodFiscDitta, txtLibero01,    txtLibero02,   txtCliente,        txtViaCliente,  txtCapCliente,
                   txtCittaCliente, txtProvCliente, txtIvaCliente, txtCodFiscCliente, txtRiferimenti, txtNumFatt,
                   txtData,         txtPagamento,   txtBanca,      txtIban,           txtNote};
  editore_.configura(std::move(c));
}

std::array<QWidget*, core::kVociDitta> FormDocumento::ditta() const {
  return {txtDitta,    txtViaDitta, txtCapDitta,  txtCittaDitta, txtProvDitta, txtIvaDitta, txtCodFiscDitta,
          txtLibero01, txtLibero02, txtPagamento, txtBanca,      txtIban,      txtPercIva};
}

bool FormDocumento::mostraDitta() {
  const auto c = ditta();
  core::DatiDitta d;
  try {
    d = core::LeggiDitta(&dittaCompleta_);
  } catch (const core::ErroreFile& e) {
    ui::avviso(core::AvvisoLetturaImpostazioni(e));
    // The fields keep what they hold, not an empty block passed off as the
    // stored one; as the shown block they make the close write only what the
    // user types, and that only once it has read the file.
    if (!dittaMostrata_) {
      core::DatiDitta tenuta;
      for (size_t i = 0; i < c.size(); ++i) tenuta[i] = ui::Editore::testo(c[i]);
      dittaMostrata_ = tenuta;
    }
    dittaLetta_ = false;
    dittaCompleta_ = false;
    return false;
  }
  core::DatiDitta mostrata;
  for (size_t i = 0; i < c.size(); ++i) {
    // Read at last after a failed read: what the user typed meanwhile stays,
    // and counts as a change of this copy's.
    if (!dittaLetta_ && dittaMostrata_ && ui::Editore::testo(c[i]) != (*dittaMostrata_)[i]) {
      mostrata[i] = d[i];
      continue;
    }
    ui::Editore::impostaTesto(c[i], d[i]);
    // As the control holds it, so that a value nobody touched compares equal on close.
    mostrata[i] = ui::Editore::testo(c[i]);
  }
  dittaMostrata_ = mostrata;
  dittaLetta_ = true;
  return true;
}

bool FormDocumento::dittaPerSalvare() {
  // A new document takes the issuer block the settings hold; a stored one
  // brought its own.
  if (dittaLetta_ || !core::Trim(lblPosizione->text()).isEmpty()) return true;
  return mostraDitta();
}

bool FormDocumento::salvaDitta() {
  if (!dittaMostrata_) return true;  // never shown: nothing of ours to write
  const auto c = ditta();
  core::DatiDitta d;
  std::array<bool, core::kVociDitta> cambiate{};
  for (size_t i = 0; i < c.size(); ++i) {
    d[i] = ui::Editore::testo(c[i]);
    cambiate[i] = d[i] != (*dittaMostrata_)[i];
  }
  // Another copy may have saved the block since it was shown: a key this
  // editor did not change keeps what the file holds now.
  try {
    core::ScriviDitta(d, cambiate, dittaCompleta_);
  } catch (const core::ErroreFile& e) {
    ui::avviso(core::AvvisoErrore(e, core::kMessaggioImpostazioni));
    // Whatever stopped the save, the user may leave: what was typed in the
    // block goes only if the user says so. Another copy's save ends in a
    // moment, then "No" and a new close save it; a copy that never lets go
    // (a machine frozen on the network) does not keep the editor open.
    if (std::find(cambiate.begin(), cambiate.end(), true) != cambiate.end()) return ui::domanda(kChiudereSenzaSalvare);
    return true;
  }
  return true;
}

void FormDocumento::scriviAliquota(const QString& t) {
  // The program's own normal form of the rate is no change of this copy's,
  // so it does not count as one on close.
  if (dittaMostrata_ && txtPercIva->text() == dittaMostrata_->back()) dittaMostrata_->back() = t;
  txtPercIva->scrivi(t);
}

core::Calcolo FormDocumento::calcola() {
  std::array<core::RigaCalcolo, core::kRigheDocumento> righe;
  for (size_t k = 0; k < righe.size(); ++k)
    righe[k] = {txtQuant[k]->text(), txtPrezzo[k]->text(), txtPercSconto[k]->text(), txtImporto[k]->text(),
                chkEs[k]->isChecked()};
  const core::Calcolo r = core::CalcolaDocumento(righe, txtPercIva->text());
  // Most of these already hold their text: such a field is left as it is.
  for (size_t k = 0; k < righe.size(); ++k) {
    txtQuant[k]->scrivi(r.righe[k].quant);
    txtPrezzo[k]->scrivi(r.righe[k].prezzo);
    txtImporto[k]->setText(r.righe[k].importo);
  }
  scriviAliquota(r.percIva);
  const std::array<QString, 5> totali{r.totImponibile, r.totImposta, r.totIva, r.totEsente, r.totFattura};
  for (size_t i = 0; i < totali.size(); ++i) etichetteTotali()[i]->setText(totali[i]);
  return r;
}

bool FormDocumento::calcoloPerSalvare() {
  const core::Calcolo r = calcola();
  if (r.errore == core::PuntoErrore::Nessuno) return true;
  // A save never stores the totals of a failed calculation.
  ui::avviso(kValoriNonValidi);
  if (r.errore == core::PuntoErrore::Aliquota) {
    fuocoSu(txtPercIva);
  } else {
    const size_t k = size_t(r.rigaErrore);
    QWidget* campo = r.errore == core::PuntoErrore::Sconto   ? static_cast<QWidget*>(txtPercSconto[k])
                     : r.errore == core::PuntoErrore::Prezzo ? static_cast<QWidget*>(txtPrezzo[k])
                                                             : static_cast<QWidget*>(txtQuant[k]);
    fuocoSu(campo);
  }
  return false;
}

bool FormDocumento::numeriSenzaTagli() {
  // The first field that would lose digits before the comma (or part of an
  // exponent form) stops the save; a row's amount stops at its quantity.
  auto perde = [](const QString& t, int capacita) { return core::TaglioPerdeValore(t, capacita); };
  QWidget* fermo = nullptr;
  for (size_t i = 0; i < txtQuant.size() && !fermo; ++i) {
    if (perde(txtQuant[i]->text(), 6) || perde(txtImporto[i]->text(), 10)) fermo = txtQuant[i];
    else if (perde(txtPrezzo[i]->text(), 10)) fermo = txtPrezzo[i];
    else if (perde(txtPercSconto[i]->text(), 6)) fermo = txtPercSconto[i];
  }
  if (!fermo && perde(txtPercIva->text(), 10)) fermo = txtPercIva;
  for (QLabel* l : etichetteTotali())
    if (!fermo && perde(l->text(), 10)) fermo = txtPercIva;
  if (!fermo) return true;
  ui::avviso(kImportiElevati);
  fuocoSu(fermo);
  return false;
}

bool FormDocumento::prepara() {
  if (!core::DataValida(txtData->text())) {
    ui::avviso(QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                              "necessario indicare una data valida nel formato gg/mm/anno."));
    fuocoSu(txtData);
    return false;
  }
  return numeriSenzaTagli();
}

}  // namespace documents
