#include "invoices/TrovaFatture.h"

#include "core/SchedaFattura.h"
#include "core/Testo.h"
#include "ddt/ElencoDDT.h"
#include "invoices/Fatture.h"

TfrmTrovaFatture* frmTrovaFatture = nullptr;

namespace {
using F = core::TSchedaFattura;

ui::DescrizioneRicerca Descrizione() {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova fatture in archivio");
  d.archivio = FileFatture;
  d.tracciato = &F::tracciato();
  auto c = [](const QString& did, const char* nome, int campo) {
    return ui::CriterioRicerca{did, QStringLiteral("txt") + QLatin1String(nome),
                               QStringLiteral("eff") + QLatin1String(nome), campo};
  };
  d.criteri = {c(QStringLiteral("Fattura Proforma n."), "NumFatt", F::NumFatt),
               c(QStringLiteral("Data emissione (gg/mm/aaaa):"), "Data", F::Data),
               c(QStringLiteral("Cliente:"), "Cliente", F::Cliente),
               c(QStringLiteral("Via e numero civico:"), "ViaCliente", F::ViaCliente),
               c(QStringLiteral("Città:"), "CittaCliente", F::CittaCliente),
               c(QStringLiteral("Pagamento:"), "Pagamento", F::Pagamento),
               c(QStringLiteral("Partita IVA:"), "IvaCliente", F::IvaCliente),
               c(QStringLiteral("Codice fiscale:"), "CodFiscCliente", F::CodFiscCliente),
               c(QStringLiteral("Riferimenti:"), "Riferimenti", F::Riferimenti),
               c(QStringLiteral("Note:"), "Note", F::Note)};
  d.riga = RigaFattura;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo fatture emesse");
  d.ordinata = false;
  d.carica = [](const QString& chiave, const ui::RecordGrezzo& r, qint64 numero) {
    if (chiave != QLatin1String("fatture")) return false;
    CaricaFattura(r, numero);
    return true;
  };
  return d;
}
}  // namespace

QString FileFatture() { return frmFatture ? core::Trim(frmFatture->lblFile->text()) : QString(); }

void RigaFattura(const ui::RecordGrezzo& r, QByteArray& s) {
  static constexpr CampiRigaDocumento kCampi{F::NumFatt, F::Data,        F::Cliente,
                                             F::IvaCliente, F::Riferimenti, F::TotFattura};
  RigaDocumento(r, "Fatt. n. ", kCampi, s);
}

void CaricaFattura(const ui::RecordGrezzo& r, qint64 numero) {
  if (frmFatture) frmFatture->editore().mostra(r, numero);
}

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : ui::SchermoRicerca(owner, Descrizione()) {
  ui::Edit** campi[] = {&txtNumFatt,   &txtData,       &txtCliente,        &txtViaCliente,  &txtCittaCliente,
                        &txtPagamento, &txtIvaCliente, &txtCodFiscCliente, &txtRiferimenti, &txtNote};
  for (size_t i = 0; i < criteri.size(); ++i) *campi[i] = criteri[i];
}
