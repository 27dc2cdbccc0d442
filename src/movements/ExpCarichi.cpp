/*
 * Builds the description that the generic export screen works from: title, source file, sheet,
 * target file, columns and help. One function serves both sides, and the two constructors only
 * choose the side. Each passes its editor twice, as the parent of the window and as the source of
 * the data.
 */
#include "movements/ExpCarichi.h"

#include <QPointer>

#include "core/SchedaMovimento.h"
#include "movements/Carichi.h"
#include "shell/Guida.h"
#include "ui/Editore.h"

TfrmExpCarichi* frmExpCarichi = nullptr;
TfrmExpScarichi* frmExpScarichi = nullptr;

namespace movements {

ui::DescrizioneEsportazione DescrizioneEsportaMovimenti(const LatoMovimento& lato, EditoreMovimenti* apritore) {
  using M = core::TSchedaMovimento;
  const bool c = lato.carico;
  ui::DescrizioneEsportazione d;
  d.caption = QStringLiteral(" Esporta archivio operazioni di ") + lato.parola + QStringLiteral(" in Microsoft Excel");
  // The file is asked for when this closure runs, not when the description is built. QPointer
  // turns null once the editor is destroyed, so the closure never holds a dangling pointer.
  d.archivio = [editore = QPointer<EditoreMovimenti>(apritore)] { return FileEditore(editore); };
  // Only the address is kept, so the layout has to outlive the description.
  d.tracciato = &M::tracciato();
  d.foglio = c ? QStringLiteral("Operazioni Carico") : QStringLiteral("Operazioni Scarico");
  d.file = c ? QStringLiteral("Operazioni_Carico.xls") : QStringLiteral("Operazioni_Scarico.xls");
  // Date, code, category and brand are read-only on screen; the rest may be retyped before exporting.
  auto col = [](const QString& titolo, int larghezza, int campo, bool modificabile) {
    // The one title fills the first two members of the column.
    ui::ColonnaEsportazione k{titolo, titolo, larghezza, campo};
    k.modificabile = modificabile;
    return k;
  };
  // Both sides share one record layout, so the field stays the same and only the title changes:
  // M::Fornitore is headed "Fornitore" on goods-in and "Cliente" on goods-out, M::CostoUni "Costo
  // unitario" or "Prezzo unitario".
  d.colonne = {
      col(QStringLiteral("Documento n."), 250, M::NumDoc, true),
      col(QStringLiteral("Data emissione"), 200, M::DataDoc, true),
      col(c ? QStringLiteral("Fornitore") : QStringLiteral("Cliente"), 250, M::Fornitore, true),
      col(c ? QStringLiteral("Recapito preferenziale") : QStringLiteral("Telefono preferenziale"), 250, M::Recapiti,
          true),
      col(c ? QStringLiteral("Data carico") : QStringLiteral("Data scarico"), 200, M::Data, false),
      col(QStringLiteral("Codice articolo"), 250, M::Codice, false),
      col(QStringLiteral("Tipologia"), 250, M::Tipologia, false),
      col(QStringLiteral("Marca e modello"), 250, M::Marca, false),
      col(QStringLiteral("Descrizione"), 400, M::Descrizione, true),
      col(c ? QStringLiteral("Costo unitario") : QStringLiteral("Prezzo unitario"), 200, M::CostoUni, true),
      col(c ? QStringLiteral("Quantità caricata") : QStringLiteral("Quantità scaricata"), 200, M::Quant, true),
      col(c ? QStringLiteral("Costo totale") : QStringLiteral("Prezzo totale"), 200, M::CostoTot, true),
      col(QStringLiteral("Note"), 400, M::Note, true),
      col(QStringLiteral("Conto da saldare"), 200, M::DaSaldare, true),
  };
  d.titoloGuida = lato.titoloGuidaEsporta;
  d.testoGuida = TestoGuidaEsportaMovimenti(lato);
  d.apriGuida = shell::ApriGuida;
  return d;
}

}  // namespace movements

TfrmExpCarichi::TfrmExpCarichi(movements::EditoreMovimenti* editore)
    : ui::SchermoEsportazione(editore, movements::DescrizioneEsportaMovimenti(movements::LatoCarico(), editore)) {}

TfrmExpScarichi::TfrmExpScarichi(movements::EditoreMovimenti* editore)
    : ui::SchermoEsportazione(editore, movements::DescrizioneEsportaMovimenti(movements::LatoScarico(), editore)) {}
