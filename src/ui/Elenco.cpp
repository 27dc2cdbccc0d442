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
  v->addWidget(lblRigo01);
  v->addWidget(lblRigo02);
  auto* trova = new QHBoxLayout;
  trova->addWidget(txtTrova, 1);
  trova->addWidget(btnTrova);
  v->addLayout(trova);
  v->addWidget(lstRecords, 1);
  v->addWidget(lblRigo03);
  auto* basso = new QHBoxLayout;
  basso->addStretch(1);
  basso->addWidget(btnStampa);
  basso->addWidget(btnChiudi);
  v->addLayout(basso);

  connect(btnChiudi, &QPushButton::clicked, this, [this] { close(); });
  connect(lstRecords, &ListaRecords::doppioClic, this, [this] { lstRecordsDblClick(); });
}

void ElencoSubito::FormShow() {
  azzeraTrova();
  lstRecords->svuota();
  QStringList righe;
  bool ok = true;
  try {
    ScorriArchivio(d_.archivio(), *d_.tracciato, [&](const RecordGrezzo& r, qint64) {
      if (d_.condizione(r)) righe.append(d_.riga(r));
    });
  } catch (...) {
    ok = false;  // the lines read so far stay, without a message
  }
  lstRecords->imposta(std::move(righe));
  if (!ok) return;
  lstRecords->setLarghezzaVoci(1600);
  txtTrova->setFocus();
}

void ElencoSubito::FormClose() { lstRecords->svuota(); }

void ElencoSubito::lstRecordsDblClick() {
  try {
    if (lstRecords->selezionata() >= 0)
      CaricaPerRiga(d_.archivio(), *d_.tracciato, lstRecords->testoSelezionato(), d_.riga, d_.carica);
  } catch (...) {
  }
  close();
}

}  // namespace ui
