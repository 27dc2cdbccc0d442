#include "ddt/DocumentoDDT.h"

#include "core/Testo.h"
#include "ddt/DDT.h"
#include "ui/Controlli.h"

namespace {
using T = ui::OggettoReport::Tipo;
using ui::AllineaO;
using ui::AllineaV;
using ui::OggettoModello;

const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kArancio(0xFF, 0xA5, 0x00);

OggettoModello Memo(const char* nome, double x, double y, double w, double h, double punti, bool grassetto = false,
                    AllineaO ao = AllineaO::Sinistra, const char* testo = nullptr) {
  OggettoModello o = ui::Oggetto(T::Testo, nome, x, y, w, h);
  o.punti = punti;
  o.grassetto = grassetto;
  o.allineaO = ao;
  o.testo = testo;
  return o;
}
OggettoModello Fisso(const char* nome, double x, double y, double w, double h, double punti, const char* testo) {
  return Memo(nome, x, y, w, h, punti, false, AllineaO::Sinistra, testo);
}
OggettoModello Riquadro(const char* nome, double x, double y, double w, double h, QColor sfondo = QColor()) {
  OggettoModello o = ui::Oggetto(T::Rettangolo, nome, x, y, w, h);
  o.sfondo = sfondo;
  return o;
}
OggettoModello Orizzontale(const char* nome, double x, double y, double w) { return ui::Oggetto(T::Linea, nome, x, y, w, 0); }
OggettoModello Verticale(const char* nome, double x, double y, double h) { return ui::Oggetto(T::Linea, nome, x, y, 0, h); }

// The six columns of the item grid: head, cell name, left, width, cell alignment.
struct Colonna {
  const char* titolo;
  const char* testa;
  const char* cella;
  double x, w;
  AllineaO allinea;
};
const Colonna kColonne[] = {
    {"titQuant", "Quant.", "txtQuant", 15.12, 49.13, AllineaO::Centro},
    {"titCodice", "Codice art.", "txtCodice", 71.81, 147.40, AllineaO::Sinistra},
    {"titDesc", "Descrizione", "txtDesc", 226.77, 283.46, AllineaO::Sinistra},
    {"titPrezzo", "Prezzo", "txtPrezzo", 517.80, 64.25, AllineaO::Destra},
    {"titPercSconto", "% Sc.", "txtPercSconto", 589.61, 41.57, AllineaO::Centro},
    {"titImporto", "Imp. tot.", "txtImporto", 638.74, 65.01, AllineaO::Destra},
};

// The names of the 180 cells, kept for the life of the program (the table holds char pointers).
const std::vector<QByteArray>& NomiCelle() {
  static const std::vector<QByteArray> nomi = [] {
    std::vector<QByteArray> v;
    for (const Colonna& c : kColonne)
      for (int k = 1; k <= 30; ++k) v.push_back(QByteArray(c.cella) + QByteArray::number(k).rightJustified(2, '0'));
    return v;
  }();
  return nomi;
}

ui::ModelloDocumento Costruisci() {
  ui::ModelloDocumento m;
  m.nome = QStringLiteral("Documento di Trasporto");
  m.unita = ui::Unita::Report;
  m.margine = 10;
  auto& o = m.oggetti;
  o = {
      Riquadro("shpGabbia", 3.78, 3.78, 710.55, 1039.37),
      ui::Oggetto(T::Immagine, "imgLogo", 11.34, 15.12, 291.02, 143.62),
      Riquadro("shpNumFatt", 317.48, 11.34, 389.29, 45.35, kLavanda),
      Riquadro("shpBanca", 317.48, 219.21, 389.29, 64.25, kLavanda),
      Orizzontale("linNote", 11.34, 283.46, 306.14),
      Riquadro("shpArticoli", 11.34, 308.03, 695.43, 593.39),
      Riquadro("shpRiepilogo", 11.34, 907.09, 695.43, 35.91),
      Riquadro("shpDatiVeicolo", 11.34, 948.66, 695.43, 77.10),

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
  size_t n = 0;
  for (const Colonna& c : kColonne) {
    o.push_back(Memo(c.titolo, c.x, 311.81, c.w, 15.12, 8, true, AllineaO::Centro, c.testa));
    for (int k = 1; k <= 30; ++k)
      o.push_back(Memo(NomiCelle()[n++].constData(), c.x, 332.60 + 18.90 * (k - 1), c.w, 17.01, 8, false, c.allinea));
  }
  o.push_back(Orizzontale("linSepara01", 11.34, 328.82, 695.43));
  for (auto [nome, x] : {std::pair{"linSepara06", 68.03}, {"linSepara05", 222.99}, {"linSepara07", 514.02},
                         {"linSepara09", 585.83}, {"linSepara08", 634.96}})
    o.push_back(Verticale(nome, x, 308.03, 593.39));

  // Totals row.
  o.push_back(Orizzontale("linSepara02", 11.34, 924.09, 695.43));
  for (auto [nome, x] : {std::pair{"linSepara10", 132.28}, {"linSepara11", 216.19}, {"linSepara12", 338.65},
                         {"linSepara13", 463.37}, {"linSepara14", 585.83}})
    o.push_back(Verticale(nome, x, 907.09, 36.28));
  struct Totale {
    const char *titolo, *testo;
    double x, w;
    const char* valore;
    double vx, vy, vw;
    AllineaO allinea;
  };
  const Totale totali[] = {
      {"titTotImponibile", "TOT. IMPONIBILE", 12.09, 119.43, "txtTotImponibile", 15.12, 927.50, 111.87, AllineaO::Destra},
      {"titPercIva", "% IVA", 133.04, 81.64, "txtPercIva", 135.31, 925.98, 77.48, AllineaO::Centro},
      {"titTotImposta", "TOT. IMPOSTA", 216.94, 120.19, "txtTotImposta", 219.97, 927.50, 111.87, AllineaO::Destra},
      {"titTotIva", "TOT. IVA INCLUSA", 339.40, 122.46, "txtTotIva", 343.94, 927.50, 111.87, AllineaO::Destra},
      {"titTotEsente", "TOT. ESENTE", 464.13, 120.19, "txtTotEsente", 467.91, 927.50, 111.87, AllineaO::Destra},
      {"titTotFattura", "TOT. DDT", 586.58, 120.19, "txtTotFattura", 589.61, 927.50, 111.87, AllineaO::Destra},
  };
  for (const Totale& t : totali) {
    const bool ultimo = &t == &totali[5];
    OggettoModello tit = Memo(t.titolo, t.x, 907.46, t.w, 15.87, 8, ultimo, AllineaO::Centro, t.testo);
    tit.sfondo = ultimo ? kArancio : kLavanda;
    o.push_back(tit);
    o.push_back(Memo(t.valore, t.vx, t.vy, t.vw, 14.36, 8, ultimo, t.allinea));
  }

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

QString V(const QString& s) { return core::Trim(s); }
}  // namespace

const ui::ModelloDocumento& ModelloDDT() {
  static const ui::ModelloDocumento m = Costruisci();
  return m;
}

ui::Report RiempiDDT(const QImage& logo) {
  ui::Report r = ui::CostruisciDocumento(ModelloDDT());
  r.orizzontale = false;
  r.oggetto(QStringLiteral("imgLogo")).immagine = logo;
  TfrmDDT* e = frmDDT;
  if (!e) return r;
  auto memo = [&r](const char* nome, const QString& testo) { ui::ImpostaMemo(r, QString::fromLatin1(nome), testo); };
  auto citta = [](ui::Edit* cap, ui::Edit* citta, QComboBox* prov) {
    return V(cap->text()) + QLatin1Char(' ') + V(citta->text()) + QLatin1Char(' ') + V(prov->currentText());
  };
  auto seNonVuoto = [](const QString& prefisso, const QString& v) { return v.isEmpty() ? QString() : prefisso + v; };
  memo("txtNumFatt", QStringLiteral("Documento di Trasporto n. ") + V(e->txtNumFatt->text()));
  memo("txtData", QStringLiteral("Data emissione:  ") + V(e->txtData->text()));
  memo("txtDitta", V(e->txtDitta->text()));
  memo("txtViaDitta", V(e->txtViaDitta->text()));
  memo("txtCittaDitta", citta(e->txtCapDitta, e->txtCittaDitta, e->txtProvDitta));
  memo("txtIvaDitta", QStringLiteral("P.IVA: ") + V(e->txtIvaDitta->text()) + QStringLiteral("  C.F. ") +
                          V(e->txtCodFiscDitta->text()));
  memo("txtLibero01", V(e->txtLibero01->text()));
  memo("txtLibero02", V(e->txtLibero02->text()));
  memo("txtCliente", V(e->txtCliente->text()));
  memo("txtViaCliente", V(e->txtViaCliente->text()));
  memo("txtCittaCliente", citta(e->txtCapCliente, e->txtCittaCliente, e->txtProvCliente));
  memo("txtCodFiscCliente", seNonVuoto(QStringLiteral("C.F. "), V(e->txtCodFiscCliente->text())));
  memo("txtIvaCliente", seNonVuoto(QStringLiteral("P.IVA: "), V(e->txtIvaCliente->text())));
  memo("txtRiferimenti", V(e->txtRiferimenti->text()));
  memo("txtPagamento", QStringLiteral("Pagamento: ") + V(e->txtPagamento->text()));
  memo("txtBanca", QStringLiteral("Banca d'appoggio: ") + V(e->txtBanca->text()));
  memo("txtIban", QStringLiteral("IBAN: ") + V(e->txtIban->text()));
  memo("txtNote", QStringLiteral("Note: ") + V(e->txtNote->text()));
  // The rows as displayed, column by column; names as the editor's.
  for (const auto* colonna : {&e->txtQuant, &e->txtCodice, &e->txtDesc, &e->txtPrezzo, &e->txtPercSconto})
    for (ui::Edit* c : *colonna) ui::ImpostaMemo(r, c->objectName(), V(c->text()));
  for (QLabel* c : e->txtImporto) ui::ImpostaMemo(r, c->objectName(), V(c->text()));
  memo("txtTotImponibile", V(e->txtTotImponibile->text()));
  memo("txtPercIva", V(e->txtPercIva->text()));
  memo("txtTotImposta", V(e->txtTotImposta->text()));
  memo("txtTotIva", V(e->txtTotIva->text()));
  memo("txtTotEsente", V(e->txtTotEsente->text()));
  memo("txtTotFattura", V(e->txtTotFattura->text()));
  memo("txtVettore", QStringLiteral("Vettore:  ") + V(e->memVettore->text()));
  memo("txtDestinazione", QStringLiteral("Destinazione merce:  ") + V(e->memDestinazione->text()));
  memo("txtCausale", QStringLiteral("Causale del trasporto:  ") + V(e->memCausale->text()));
  memo("txtAspetto", QStringLiteral("Aspetto esteriore dei beni:  ") + V(e->memAspetto->text()));
  memo("txtOraPartenza", QStringLiteral("Inizio trasporto:  ") + V(e->memOraPartenza->text()));
  memo("txtOraConsegna", QStringLiteral("Consegna:  ") + V(e->memOraConsegna->text()));
  memo("txtPorto", QStringLiteral("Porto:  ") + V(e->memPorto->text()));
  return r;
}

core::InfoPdf InfoPdfDDT() {
  core::InfoPdf info;
  info.titolo = QStringLiteral("DDT");
  info.soggetto = QStringLiteral("DDT");
  info.autore = QStringLiteral("FastReport");
  info.creatore = QStringLiteral("Corvinet");
  return info;
}
