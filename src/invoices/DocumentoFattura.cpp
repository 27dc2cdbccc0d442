#include "invoices/DocumentoFattura.h"

#include "core/Testo.h"
#include "ddt/StampaDocumento.h"
#include "invoices/Fatture.h"

namespace {
using ui::AllineaO;
using ui::Cornice;
using ui::Fisso;
using ui::Memo;
using ui::OggettoModello;
using ui::Orizzontale;
using ui::Verticale;

const QColor kLavanda(0xE6, 0xE6, 0xFA);

ui::ModelloDocumento Costruisci() {
  ui::ModelloDocumento m;
  m.nome = QStringLiteral("Fattura Proforma");
  m.unita = ui::Unita::Millimetri;
  m.margine = 10;
  auto& o = m.oggetti;
  o = {
      Cornice("shpGabbia", 1.0, 1.0, 188.0, 275.0),
      ui::Oggetto(ui::OggettoReport::Tipo::Immagine, "imgLogo", 3.0, 4.0, 77.0, 38.0),
      Cornice("shpNumFatt", 84.0, 3.0, 103.0, 12.0, kLavanda),
      Memo("txtNumFatt", 87.0, 4.5, 97.0, 4.0, 9, true),
      Memo("txtData", 87.0, 9.5, 97.0, 4.0, 9),
      Fisso("titSpettabile", 84.0, 17.0, 77.0, 5.0, 8, "Spettabile"),
      Memo("txtCliente", 84.0, 23.0, 103.0, 5.0, 9, true),
      Memo("txtViaCliente", 84.0, 27.5, 103.0, 5.0, 9, true),
      Memo("txtCittaCliente", 84.0, 32.0, 103.0, 5.0, 9, true),
      Memo("txtIvaCliente", 84.0, 38.0, 103.0, 5.0, 8),
      Memo("txtCodFiscCliente", 84.0, 42.5, 103.0, 5.0, 8),
      Memo("txtDitta", 3.0, 46.0, 77.0, 5.0, 9, true),
      Memo("txtViaDitta", 3.0, 50.5, 77.0, 5.0, 9, true),
      Memo("txtCittaDitta", 3.0, 55.0, 77.0, 5.0, 9, true),
      Memo("txtIvaDitta", 3.0, 59.5, 77.0, 5.0, 8),
      Memo("txtLibero01", 3.0, 65.0, 77.0, 4.0, 8),
      Memo("txtLibero02", 3.0, 69.5, 77.0, 4.0, 8),
      Fisso("titRiferimenti", 84.0, 48.0, 100.0, 5.0, 8, "Riferimenti:"),
      Memo("txtRiferimenti", 84.0, 52.5, 103.0, 5.0, 8),
      Cornice("shpBanca", 84.0, 58.0, 103.0, 17.0, kLavanda),
      Memo("txtPagamento", 86.0, 60.0, 98.0, 5.0, 8),
      Memo("txtBanca", 86.0, 65.0, 98.0, 5.0, 8),
      Memo("txtIban", 86.0, 70.0, 98.0, 5.0, 8),
      Orizzontale("linNote", 3.0, 75.0, 81.0),
  };
  OggettoModello note = Memo("txtNote", 3.0, 76.0, 184.0, 4.0, 8);
  note.allineaV = ui::AllineaV::Centro;
  o.push_back(note);

  // Item grid: heads, then the thirty cells of each column, one row every 5 mm.
  o.push_back(Cornice("shpArticoli", 3.0, 81.5, 184.0, 157.0));
  AggiungiGriglia(o, {.colonne = {{{4.0, 13.0}, {19.0, 39.0}, {60.0, 75.0}, {137.0, 17.0}, {156.0, 11.0}, {169.0, 17.2}}},
                      .yTesta = 82.5,
                      .hTesta = 4.0,
                      .yCella = 88.0,
                      .passo = 5.0,
                      .hCella = 4.5,
                      .sinistra = 3.0,
                      .yRegola = 87.0,
                      .larghezza = 184.0,
                      .separatori = {18.0, 59.0, 136.0, 155.0, 168.0},
                      .ySeparatori = 81.5,
                      .hSeparatori = 157.0});

  // Totals box: every heading bold.
  o.push_back(Cornice("shpRiepilogo", 3.0, 240.0, 184.0, 9.5));
  AggiungiTotali(o, {.ultimoTitolo = "TOT. DOCUMENTO",
                     .titoliGrassetto = true,
                     .titoli = {{{3.0, 31.8}, {35.0, 22.0}, {57.2, 32.4}, {89.6, 32.8}, {122.6, 32.2}, {155.0, 32.0}}},
                     .yTitolo = 240.1,
                     .hTitolo = 4.4,
                     .valori = {{{4.0, 29.6}, {35.8, 20.5}, {58.2, 29.6}, {91.0, 29.6}, {123.8, 29.6}, {156.0, 29.6}}},
                     .yValori = {245.4, 245.0, 245.4, 245.4, 245.4, 245.4},
                     .hValore = 3.8,
                     .sinistra = 3.0,
                     .yRegola = 244.5,
                     .larghezza = 184.0,
                     .separatori = {35.0, 57.2, 89.6, 122.6, 155.0},
                     .ySeparatori = 240.0,
                     .hSeparatori = 9.6});

  // Transport box and the two foot lines.
  for (const OggettoModello& t : {
           Cornice("shpDatiVeicolo", 3.0, 251.0, 184.0, 17.0),
           Memo("txtVeicolo", 4.0, 252.0, 117.4, 4.0, 8),
           Verticale("Line1", 122.6, 251.0, 6.0),
           Memo("txtMarca", 123.8, 252.0, 62.2, 4.0, 8),
           Orizzontale("linSepara03", 3.0, 257.0, 184.0),
           Memo("txtColore", 4.0, 258.0, 139.0, 4.0, 8),
           Verticale("Line2", 144.0, 257.0, 11.0),
           Memo("txtImmatricolazione", 145.0, 258.0, 41.0, 4.0, 8),
           Orizzontale("linSepara04", 3.0, 262.5, 184.0),
           Memo("txtAlimentazione", 4.0, 263.4, 139.0, 4.0, 8),
           Memo("txtTarga", 145.0, 263.4, 41.0, 4.0, 8),
           Fisso("titPrivacy", 3.0, 269.0, 184.0, 3.5, 6,
                 "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy "
                 "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."),
           Fisso("titConai", 3.0, 272.5, 184.0, 3.2, 6,
                 "La presente fattura proforma non ha valore fiscale. La fattura fiscale sarà emessa contestualmente "
                 "al pagamento dei corrispettivi."),
       })
    o.push_back(t);
  return m;
}
}  // namespace

const ui::ModelloDocumento& ModelloFattura() {
  static const ui::ModelloDocumento m = Costruisci();
  return m;
}

ui::Report RiempiFattura(const QImage& logo) {
  ui::Report r = ReportDocumento(ModelloFattura(), logo);
  TfrmFatture* e = frmFatture;
  if (!e) return r;
  // The number as shown, with its year suffix if it has one.
  ui::ImpostaMemo(r, QStringLiteral("txtNumFatt"),
                  QStringLiteral("Fattura Proforma n. ") + core::Trim(e->txtNumFatt->text()));
  RiempiComune(r, *e);
  RiempiPrefissate(r, {{"txtVeicolo", "Destinazione merce:  ", e->memVeicolo},
                       {"txtMarca", "Vettore:  ", e->memMarca},
                       {"txtColore", "Aspetto esteriore dei beni:  ", e->memColore},
                       {"txtImmatricolazione", "Porto:  ", e->memImmatricolazione},
                       {"txtAlimentazione", "Causale del trasporto:  ", e->memAlimentazione},
                       {"txtTarga", "Numero colli:  ", e->memTarga}});
  return r;
}

core::InfoPdf InfoPdfFattura() { return InfoPdfDocumento(QStringLiteral("Fattura")); }
