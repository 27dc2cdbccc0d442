/*
 * Fills the list from the archive at each showing and empties it at closing, so no lines are kept
 * between showings. d_ supplies the condition, the line builder and the loader; a double-click
 * hands CaricaPerRiga the same riga that built the lines, together with the selected text.
 */
#include "ui/Elenco.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/Guard.h"

namespace ui {

ElencoSubito::ElencoSubito(QWidget* owner, DescrizioneElenco d) : SchermoElenco(owner), d_(std::move(d)) {
  setCaption(d_.caption);
  setDimensioneFissa(862, 560);
  setSenzaChiusura(true);
  lstRecords->setOrdinata(d_.ordinata);
  btnChiudi = creaPulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
  txtTrova->setInvioVerso(btnTrova);

  auto* v = new QVBoxLayout(this);
  disponiTrova(v);
  v->addWidget(lblRigo03);
  auto* basso = new QHBoxLayout;
  basso->addStretch(1);
  basso->addWidget(btnStampa);
  basso->addWidget(btnChiudi);
  v->addLayout(basso);

  collega(btnChiudi, this, [this] { close(); });
  collega(lstRecords, &ListaRecords::doppioClic, this, &ElencoSubito::lstRecordsDblClick);
}

void ElencoSubito::FormShow() {
  azzeraTrova();
  // A failure keeps the lines read so far, without a message.
  if (!riempi(d_.archivio(), *d_.tracciato, [this](const core::RecordGrezzo& r, QByteArray& riga) {
        // Tested before the line is built, so riga runs only for records that are listed.
        if (!d_.condizione(r)) return false;
        d_.riga(r, riga);
        return true;
      }))
    return;
  txtTrova->setFocus();
}

void ElencoSubito::FormClose() { lstRecords->svuota(); }

void ElencoSubito::lstRecordsDblClick() {
  try {
    if (lstRecords->selezionata() >= 0)
      CaricaPerRiga(d_.archivio(), *d_.tracciato, lstRecords->testoSelezionato(), d_.riga, d_.carica);
  } catch (...) {
  }
  // Reached with no selection or after a failed load too: the screen closes either way, without a
  // message.
  close();
}

}  // namespace ui
