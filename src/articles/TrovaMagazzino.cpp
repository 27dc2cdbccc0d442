#include "articles/TrovaMagazzino.h"

#include "articles/Magazzino.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;

namespace {
using A = core::TSchedaArticolo;

ui::DescrizioneRicerca Descrizione() {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova articoli in magazzino");
  d.archivio = [] { return core::FileMagazzino(); };
  d.tracciato = &A::tracciato();
  d.criteri = {
      {QStringLiteral("Codice articolo:"), QStringLiteral("txtCodice"), QStringLiteral("effCodice"), A::Codice},
      {QStringLiteral("Tipologia:"), QStringLiteral("txtTipologia"), QStringLiteral("effTipologia"), A::Tipologia},
      {QStringLiteral("Marca:"), QStringLiteral("txtMarca"), QStringLiteral("effMarca"), A::Marca},
      {QStringLiteral("Modello:"), QStringLiteral("txtModello"), QStringLiteral("effModello"), A::Modello},
      {QStringLiteral("Descrizione:"), QStringLiteral("txtDescrizione"), QStringLiteral("effDescrizione"),
       A::Descrizione},
      {QStringLiteral("Accessori:"), QStringLiteral("txtAccessori"), QStringLiteral("effAccessori"), A::Accessori},
      {QStringLiteral("Fornitore:"), QStringLiteral("txtFornitore"), QStringLiteral("effFornitore"), A::Fornitore},
      {QStringLiteral("Estremi documento di acquisto:"), QStringLiteral("txtDocumento"),
       QStringLiteral("effDocumento"), A::Documento},
      {QStringLiteral("Collocazione in magazzino:"), QStringLiteral("txtCollocazione"),
       QStringLiteral("effCollocazione"), A::Collocazione},
      {QStringLiteral("Note:"), QStringLiteral("txtNote"), QStringLiteral("effNote"), A::Note},
  };
  d.riga = RigaArticolo;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo articoli in magazzino");
  d.ordinata = true;
  d.carica = [](const QString& chiave, const ui::RecordGrezzo& r, qint64 numero) {
    if (chiave != QLatin1String("magazzino")) return false;
    CaricaArticolo(frmMagazzino, r, numero);
    return true;
  };
  return d;
}
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner) : ui::SchermoRicerca(owner, Descrizione()) {
  txtCodice = criteri[0];
  txtTipologia = criteri[1];
  txtMarca = criteri[2];
  txtModello = criteri[3];
  txtDescrizione = criteri[4];
  txtAccessori = criteri[5];
  txtFornitore = criteri[6];
  txtDocumento = criteri[7];
  txtCollocazione = criteri[8];
  txtNote = criteri[9];
}

void RigaArticoloCon(const ui::RecordGrezzo& r, QByteArray& s, QByteArrayView costo, QByteArrayView etichettaUltimo,
                     int ultimo) {
  ui::AccodaColonna(s, r.testo1252(A::Codice), 30);
  s += "  ";
  ui::AccodaColonnaDoppia(s, r.testo1252(A::Marca), r.testo1252(A::Modello), 40);
  s += costo;
  ui::AccodaColonna(s, r.testo1252(A::Costo), 12);
  s += "  Giacenza: ";
  ui::AccodaColonna(s, r.testo1252(A::Giacenza), 12);
  s += etichettaUltimo;
  ui::Accoda(s, r.testo1252(ultimo));
}

void RigaArticolo(const ui::RecordGrezzo& r, QByteArray& riga) { RigaArticoloCon(r, riga, "  Costo: ", "  Note: ", A::Note); }

void CaricaArticolo(TfrmMagazzino* f, const ui::RecordGrezzo& r, qint64 numero) {
  if (f) f->editore().mostra(r, numero);
}
