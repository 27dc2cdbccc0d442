/*
 * Adds one tick box to the generic numbering dialog and stores it in the invoice section of the
 * numbering settings. The base class handles the starting number; LeggiAltro and ScriviAltro carry
 * the box's state from and to the settings.
 */
#include "invoices/NumerazioneFat.h"

#include <QVBoxLayout>

#include "core/Numerazione.h"

TfrmNumerazioneFat* frmNumerazioneFat = nullptr;

namespace invoices {
namespace {
// Shared by reading and writing so that the two cannot drift apart.
const QString kSi = QStringLiteral("Sì");
}  // namespace
}  // namespace invoices

TfrmNumerazioneFat::TfrmNumerazioneFat(QWidget* owner)
    : NumerazioneDocumento(owner, QStringLiteral("fatture"), core::kSezioneNumerazioneFatture) {
  chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
  chkTipo->setObjectName(QStringLiteral("chkTipo"));
  chkTipo->setStyleSheet(QStringLiteral("font-weight: bold;"));
  // Under the start, above the buttons.
  if (auto* v = qobject_cast<QVBoxLayout*>(layout())) v->insertWidget(2, chkTipo);
  setTabOrder(txtInizio, chkTipo);
  setTabOrder(chkTipo, btnAnnulla);
  setDimensioneFissa(420, 373);
}

// Anything other than exactly "Sì" leaves the box unticked.
void TfrmNumerazioneFat::LeggiAltro() {
  chkTipo->setChecked(core::LeggiNumerazione(core::kSezioneNumerazioneFatture, core::kChiaveAnnoSolare) ==
                      invoices::kSi);
}

// Adds to the list it is given, leaving the entries already there untouched.
void TfrmNumerazioneFat::ScriviAltro(std::vector<std::pair<QString, QString>>& voci) {
  voci.emplace_back(core::kChiaveAnnoSolare, chkTipo->isChecked() ? invoices::kSi : QStringLiteral("No"));
}
