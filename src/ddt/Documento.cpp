#include "ddt/Documento.h"

#include <QComboBox>

#include "core/Errori.h"
#include "core/Testo.h"
#include "shell/CodFisc.h"
#include "shell/PartitaIva.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"

namespace {

const QString kValoriNonValidi = QStringLiteral(
    "Attenzione: valori non validi.\n\r\n\r"
    "Inserire correttamente quantità, prezzi, sconti e aliquota IVA prima di premere il pulsante Salva.");
const QString kImportiElevati = QStringLiteral(
    "Attenzione: importi troppo elevati.\n\r\n\r"
    "Ridurre quantità, prezzi o aliquota IVA prima di premere il pulsante Salva.");

}  // namespace

void MostraDitta(const ControlliDocumento& c) {
  const core::DatiDitta d = core::LeggiDitta();
  for (size_t i = 0; i < c.ditta.size(); ++i) ui::Editore::impostaTesto(c.ditta[i], d[i]);
}

void SalvaDitta(const ControlliDocumento& c) {
  core::DatiDitta d;
  for (size_t i = 0; i < c.ditta.size(); ++i) d[i] = ui::Editore::testo(c.ditta[i]);
  try {
    core::ScriviDitta(d);
  } catch (const core::ErroreFile&) {
    // The user still leaves the editor; the settings file keeps its old block.
    ui::avviso(core::kMessaggioImpostazioni);
  }
}

void SvuotaDitta(const ControlliDocumento& c) {
  for (size_t i = 0; i < 9; ++i) {
    if (auto* co = qobject_cast<QComboBox*>(c.ditta[i])) co->setEditText(QString());
    else ui::Editore::impostaTesto(c.ditta[i], QString());
  }
  c.ditta[0]->setFocus();
}

core::Calcolo CalcolaDocumento(const ControlliDocumento& c) {
  std::array<core::RigaCalcolo, core::kRigheDocumento> righe;
  for (size_t k = 0; k < righe.size(); ++k)
    righe[k] = {c.quant[k]->text(), c.prezzo[k]->text(), c.sconto[k]->text(), c.importo[k]->text(),
                c.esente[k]->isChecked()};
  const core::Calcolo r = core::CalcolaDocumento(righe, c.percIva->text());
  for (size_t k = 0; k < righe.size(); ++k) {
    c.quant[k]->setText(r.righe[k].quant);
    c.prezzo[k]->setText(r.righe[k].prezzo);
    c.importo[k]->setText(r.righe[k].importo);
  }
  c.percIva->setText(r.percIva);
  const std::array<QString, 5> totali{r.totImponibile, r.totImposta, r.totIva, r.totEsente, r.totFattura};
  for (size_t i = 0; i < totali.size(); ++i) c.totali[i]->setText(totali[i]);
  return r;
}

bool CalcoloPerSalvare(const ControlliDocumento& c) {
  const core::Calcolo r = CalcolaDocumento(c);
  if (r.errore == core::PuntoErrore::Nessuno) return true;
  // A save never stores the totals of a failed calculation.
  ui::avviso(kValoriNonValidi);
  if (r.errore == core::PuntoErrore::Aliquota) {
    c.fuocoSu(c.percIva);
  } else {
    const size_t k = size_t(r.rigaErrore);
    QWidget* campo = r.errore == core::PuntoErrore::Sconto   ? static_cast<QWidget*>(c.sconto[k])
                     : r.errore == core::PuntoErrore::Prezzo ? static_cast<QWidget*>(c.prezzo[k])
                                                             : static_cast<QWidget*>(c.quant[k]);
    c.fuocoSu(campo);
  }
  return false;
}

bool NumeriSenzaTagli(const ControlliDocumento& c) {
  // The first field that would lose digits before the comma (or part of an
  // exponent form) stops the save; a row's amount stops at its quantity.
  auto perde = [](const QString& t, int capacita) { return core::TaglioPerdeValore(t, capacita); };
  QWidget* fermo = nullptr;
  for (size_t i = 0; i < c.quant.size() && !fermo; ++i) {
    if (perde(c.quant[i]->text(), 6) || perde(c.importo[i]->text(), 10)) fermo = c.quant[i];
    else if (perde(c.prezzo[i]->text(), 10)) fermo = c.prezzo[i];
    else if (perde(c.sconto[i]->text(), 6)) fermo = c.sconto[i];
  }
  if (!fermo && perde(c.percIva->text(), 10)) fermo = c.percIva;
  for (size_t i = 0; i < c.totali.size() && !fermo; ++i)
    if (perde(c.totali[i]->text(), 10)) fermo = c.percIva;
  if (!fermo) return true;
  ui::avviso(kImportiElevati);
  c.fuocoSu(fermo);
  return false;
}

void ControllaPartitaIva(QWidget* owner, ui::Edit* campo) {
  auto* f = new TfrmPartitaIva(owner);
  f->txtPartitaIva->setText(core::Trim(campo->text()));
  ui::mostraPerUso(f);
}

void ControllaCodiceFiscale(QWidget* owner, ui::Edit* campo) {
  const QString s = core::Trim(campo->text());
  // A codice fiscale made of digits only is a partita IVA.
  if (!s.isEmpty() && core::SoloCifre(s)) {
    ControllaPartitaIva(owner, campo);
    return;
  }
  auto* f = new TfrmCodFisc(owner);
  f->txtCodFisc->setText(s);
  ui::mostraPerUso(f);
}
