#include "ddt/DocumentoDDT.h"

#include "core/Testo.h"
#include "ddt/DDT.h"
#include "ddt/StampaDocumento.h"
#include "ui/Controlli.h"

namespace {
using ui::AllineaO;
using ui::AllineaV;
using ui::Fisso;
using ui::Memo;
using ui::OggettoModello;
using ui::Orizzontale;
using ui::Verticale;
using T = ui::OggettoReport::Tipo;

const QColor kLavanda(0xE6, 0xE6, 0xFA);

ui::ModelloDocumento Costruisci() {
  ui::ModelloDocumento m;
  m.nome = QStringLiteral("Documento di Trasporto");
  m.unita = ui::Unita::Report;
  m.margine = 10;
  auto& o = m.oggetti;
  o = {
      ui::Cornice("shpGabbia", 3.78, 3.78, 710.55, 1039.37),
      ui::Oggetto(T::Immagine, "imgLogo", 11.34, 15.12, 291.02, 143.62),
      ui::Cornice("shpNumFatt", 317.48, 11.34, 389.29, 45.35, kLavanda),
      ui::Cornice("shpBanca", 317.48, 219.21, 389.29, 64.25, kLavanda),
      Orizzontale("linNote", 11.34, 283.46, 306.14),
      ui::Cornice("shpArticoli", 11.34, 308.03, 695.43, 593.39),
      ui::Cornice("shpRiepilogo", 11.34, 907.09, 695.43, 35.91),
      ui::Cornice("shpDatiVeicolo", 11.34, 948.66, 695.43, 77.10),

      Memo("txtNumFatt", 328.82, 17.01, 374.17, 15.12, 9, true),
      Memo("txtData", 328.82, 35.91, 374.17, 15.12, 9),
      Memo("txtDitta", 11.34, 173.86, 291.02, 18.90, 9),
      Memo("txtViaDitta", 11.34, 190.87, 291.02, 18.90, 9),
      Memo("txtCittaDitta", 11.34, 207.87, 291.02, 18.90, 9),
      Memo("txtIvaDitta", 11.34, 224.88, 291.02, 18.90, 8),
      Memo("txtLibero01", 11.34, 245.67, 291.02, 15.12, 8),
      Memo("txtLibero02", 11.34, 262.68, 291.02, 15.12, 8),
      Fisso("titSpettabile", 317.48, 64.25, 291.02, 18.90, 8, "Spettabile"),
      Memo("txtCliente", 317.48, 86.93, 389.29, 18.90, 9, true),
      Memo("txtViaCliente", 317.48, 103.94, 389.29, 18.90, 9, true),
      Memo("txtCittaCliente", 317.48, 120.94, 389.29, 18.90, 9, true),
      Memo("txtIvaCliente", 317.48, 143.62, 389.29, 18.90, 8),
      Memo("txtCodFiscCliente", 317.48, 160.63, 389.29, 18.90, 8),
      Fisso("titRiferimenti", 317.48, 181.42, 377.95, 18.90, 8, "Riferimenti:"),
      Memo("txtRiferimenti", 317.48, 198.43, 389.29, 18.90, 8),
      Memo("txtPagamento", 325.04, 226.77, 370.39, 18.90, 8),
      Memo("txtBanca", 325.04, 245.67, 370.39, 18.90, 8),
      Memo("txtIban", 325.04, 264.57, 370.39, 18.90, 8),
  };
  OggettoModello note = Memo("txtNote", 11.34, 287.24, 695.43, 15.12, 8);
  note.allineaV = AllineaV::Centro;
  o.push_back(note);

  // Item grid: heads, then the thirty cells of each column, one row every 5 mm.
  AggiungiGriglia(o, {.colonne = {{{15.12, 49.13}, {71.81, 147.40}, {226.77, 283.46}, {517.80, 64.25}, {589.61, 41.57},
                                   {638.74, 65.01}}},
                      .yTesta = 311.81,
                      .hTesta = 15.12,
                      .yCella = 332.60,
                      .passo = 18.90,
                      .hCella = 17.01,
                      .sinistra = 11.34,
                      .yRegola = 328.82,
                      .larghezza = 695.43,
                      .separatori = {68.03, 222.99, 514.02, 585.83, 634.96},
                      .ySeparatori = 308.03,
                      .hSeparatori = 593.39});

  // Totals row: only the grand total's heading is bold.
  AggiungiTotali(o, {.ultimoTitolo = "TOT. DDT",
                     .titoliGrassetto = false,
                     .titoli = {{{12.09, 119.43}, {133.04, 81.64}, {216.94, 120.19}, {339.40, 122.46}, {464.13, 120.19},
                                 {586.58, 120.19}}},
                     .yTitolo = 907.46,
                     .hTitolo = 15.87,
                     .valori = {{{15.12, 111.87}, {135.31, 77.48}, {219.97, 111.87}, {343.94, 111.87}, {467.91, 111.87},
                                 {589.61, 111.87}}},
                     .yValori = {927.50, 925.98, 927.50, 927.50, 927.50, 927.50},
                     .hValore = 14.36,
                     .sinistra = 11.34,
                     .yRegola = 924.09,
                     .larghezza = 695.43,
                     .separatori = {132.28, 216.19, 338.65, 463.37, 585.83},
                     .ySeparatori = 907.09,
                     .hSeparatori = 36.28});

  // Transport box and signatures.
  o.push_back(Verticale("linSepara15", 359.06, 948.66, 77.48));
  o.push_back(Orizzontale("linSepara03", 11.34, 967.56, 695.43));
  o.push_back(Orizzontale("linSepara04", 11.34, 987.21, 695.43));
  o.push_back(Orizzontale("Line1", 11.34, 1006.11, 347.72));
  o.push_back(Verticale("Line2", 147.40, 1006.11, 19.65));
  o.push_back(Verticale("Line3", 531.02, 987.21, 38.55));
  for (const OggettoModello& t : {
           Memo("txtVettore", 18.90, 951.31, 336.38, 12.85, 7),
           Memo("txtDestinazione", 366.61, 951.31, 336.38, 12.85, 7),
           Memo("txtCausale", 18.90, 970.58, 336.38, 12.85, 7),
           Memo("txtAspetto", 366.61, 970.58, 336.38, 12.85, 7),
           Memo("txtOraPartenza", 18.90, 990.24, 166.30, 12.09, 6),
           Memo("txtOraConsegna", 188.98, 990.24, 166.30, 12.09, 6),
           Memo("txtPorto", 18.90, 1010.65, 120.94, 12.09, 6),
           Fisso("Memo1", 151.18, 1011.40, 204.09, 12.09, 5, "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."),
           Fisso("titFirmaVettore", 366.61, 988.35, 105.83, 9.07, 4, "FIRMA VETTORE O CONDUCENTE:"),
           Fisso("titFirmaCliente", 540.47, 988.35, 105.83, 9.07, 4, "FIRMA DI CHI RITIRA LA MERCE:"),
           Fisso("titPrivacy", 7.56, 1029.54, 733.23, 11.34, 6,
                 "I dati del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente per "
                 "l'erogazione del servizio e non saranno forniti a terzi."),
       })
    o.push_back(t);
  return m;
}

}  // namespace

const ui::ModelloDocumento& ModelloDDT() {
  static const ui::ModelloDocumento m = Costruisci();
  return m;
}

ui::Report RiempiDDT(const QImage& logo) {
  ui::Report r = ReportDocumento(ModelloDDT(), logo);
  TfrmDDT* e = frmDDT;
  if (!e) return r;
  ui::ImpostaMemo(r, QStringLiteral("txtNumFatt"),
                  QStringLiteral("Documento di Trasporto n. ") + core::Trim(e->txtNumFatt->text()));
  RiempiComune(r, *e);
  RiempiPrefissate(r, {{"txtVettore", "Vettore:  ", e->memVettore},
                       {"txtDestinazione", "Destinazione merce:  ", e->memDestinazione},
                       {"txtCausale", "Causale del trasporto:  ", e->memCausale},
                       {"txtAspetto", "Aspetto esteriore dei beni:  ", e->memAspetto},
                       {"txtOraPartenza", "Inizio trasporto:  ", e->memOraPartenza},
                       {"txtOraConsegna", "Consegna:  ", e->memOraConsegna},
                       {"txtPorto", "Porto:  ", e->memPorto}});
  return r;
}

core::InfoPdf InfoPdfDDT() { return InfoPdfDocumento(QStringLiteral("DDT")); }
