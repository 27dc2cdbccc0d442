/*
 * Builds the parts that printed documents share: the row grid and the totals band as template
 * objects, the report made from a template, and the descriptions of the print, preview and PDF
 * screens. AggiungiGriglia and AggiungiTotali take the geometry from the caller and append named
 * objects to its vector. ReportDocumento turns a template into a report, and RiempiPrefissate
 * writes label texts into a report by those object names.
 */
#include "ddt/StampaDocumento.h"

#include <QByteArray>

#include "ddt/Logo.h"

namespace {
using ui::AllineaO;

const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kArancio(0xFF, 0xA5, 0x00);

// titolo names the heading object and testa is its printed text; cella is the stem that gets the
// row number. allinea applies to the cells alone, since headings are centred.
struct Colonna {
  const char* titolo;
  const char* testa;
  const char* cella;
  AllineaO allinea;
};
// The order must match g.colonne, which AggiungiGriglia pairs with this table by index.
const Colonna kColonne[] = {
    {"titQuant", "Quant.", "txtQuant", AllineaO::Centro},
    {"titCodice", "Codice art.", "txtCodice", AllineaO::Sinistra},
    {"titDesc", "Descrizione", "txtDesc", AllineaO::Sinistra},
    {"titPrezzo", "Prezzo", "txtPrezzo", AllineaO::Destra},
    {"titPercSconto", "% Sc.", "txtPercSconto", AllineaO::Centro},
    {"titImporto", "Imp. tot.", "txtImporto", AllineaO::Destra},
};

// The names of the 180 cells, kept for the life of the program (templates hold char pointers).
const std::vector<QByteArray>& NomiCelle() {
  // These strings own the bytes that constData() hands to the templates, so they must outlive
  // them. Names run column by column: txtQuant01 is entry 0, txtQuant30 is entry 29 and txtDesc05
  // is entry 2 * 30 + 4 = 64.
  static const std::vector<QByteArray> nomi = [] {
    std::vector<QByteArray> v;
    for (const Colonna& c : kColonne)
      for (int k = 1; k <= 30; ++k) v.push_back(QByteArray(c.cella) + QByteArray::number(k).rightJustified(2, '0'));
    return v;
  }();
  return nomi;
}
}  // namespace

void AggiungiGriglia(std::vector<ui::OggettoModello>& o, const GrigliaDocumento& g) {
  // n walks NomiCelle() in the order it was filled, so both places must keep the same nesting of
  // columns and rows, or cells would get each other's names.
  size_t n = 0;
  for (size_t i = 0; i < std::size(kColonne); ++i) {
    const Colonna& c = kColonne[i];
    const Tratto t = g.colonne[i];
    o.push_back(ui::Memo(c.titolo, t.x, g.yTesta, t.w, g.hTesta, 8, true, AllineaO::Centro, c.testa));
    // Row k starts at yCella + passo * (k - 1): with yCella 100 and passo 20, row 1 is at 100 and
    // row 30 at 680.
    for (int k = 1; k <= 30; ++k)
      o.push_back(ui::Memo(NomiCelle()[n++].constData(), t.x, g.yCella + g.passo * (k - 1), t.w, g.hCella, 8, false,
                           c.allinea));
  }
  o.push_back(ui::Orizzontale("linSepara01", g.sinistra, g.yRegola, g.larghezza));
  // Names pair with g.separatori by position, not by their number. The loop is bounded by the
  // separators, so there may be at most five.
  const char* nomi[] = {"linSepara06", "linSepara05", "linSepara07", "linSepara09", "linSepara08"};
  for (size_t i = 0; i < g.separatori.size(); ++i)
    o.push_back(ui::Verticale(nomi[i], g.separatori[i], g.ySeparatori, g.hSeparatori));
}

void AggiungiTotali(std::vector<ui::OggettoModello>& o, const TotaliDocumento& t) {
  o.push_back(ui::Orizzontale("linSepara02", t.sinistra, t.yRegola, t.larghezza));
  const char* linee[] = {"linSepara10", "linSepara11", "linSepara12", "linSepara13", "linSepara14"};
  for (size_t i = 0; i < t.separatori.size(); ++i)
    o.push_back(ui::Verticale(linee[i], t.separatori[i], t.ySeparatori, t.hSeparatori));
  // These three arrays share one index with t.titoli, t.valori and t.yValori; a new total needs an
  // entry in each and a new loop bound.
  const char* titoli[] = {"titTotImponibile", "titPercIva", "titTotImposta", "titTotIva", "titTotEsente", "titTotFattura"};
  const char* testi[] = {"TOT. IMPONIBILE", "% IVA", "TOT. IMPOSTA", "TOT. IVA INCLUSA", "TOT. ESENTE", t.ultimoTitolo};
  const char* valori[] = {"txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};
  for (size_t i = 0; i < 6; ++i) {
    // The last total has a bold value and a bold title on orange. The other titles are bold only
    // with titoliGrassetto, and their values stay plain.
    const bool ultimo = i == 5;
    ui::OggettoModello tit = ui::Memo(titoli[i], t.titoli[i].x, t.yTitolo, t.titoli[i].w, t.hTitolo, 8,
                                      ultimo || t.titoliGrassetto, AllineaO::Centro, testi[i]);
    tit.sfondo = ultimo ? kArancio : kLavanda;
    o.push_back(tit);
    o.push_back(ui::Memo(valori[i], t.valori[i].x, t.yValori[i], t.valori[i].w, t.hValore, 8, ultimo,
                         i == 1 ? AllineaO::Centro : AllineaO::Destra));
  }
}

ui::Report ReportDocumento(const ui::ModelloDocumento& m, const QImage& logo) {
  ui::Report r = ui::CostruisciDocumento(m);
  r.orizzontale = false;
  // The logo is placed by object name, so the template must contain imgLogo.
  r.oggetto(QStringLiteral("imgLogo")).immagine = logo;
  return r;
}

void RiempiPrefissate(ui::Report& r, std::initializer_list<VocePrefissata> voci) {
  // The label is read now and trimmed before joining, while the prefix keeps its spaces: "n. " and
  // " 12 " give "n. 12". etichetta must not be null.
  for (const VocePrefissata& v : voci)
    ui::ImpostaMemo(r, QString::fromLatin1(v.memo), QString::fromUtf8(v.prefisso) + core::Trim(v.etichetta->text()));
}

ui::DescrizioneDocumento DescrizioneUscita(ui::Uscita uscita, std::function<ui::Report(const QImage&)> riempi) {
  ui::DescrizioneDocumento d;
  d.uscita = uscita;
  d.logoPredefinito = LogoPredefinito;
  d.fileLogo = QStringLiteral("Logo.bmp");
  d.riempi = std::move(riempi);
  // Print and preview share one arrangement; the PDF screen is a little taller.
  d.dimensione = QSize(364, 287);
  d.sfondo = QRect(18, 18, 326, 215);
  d.annulla = QRect(18, 243, 145, 28);
  d.stampa = QRect(200, 243, 145, 28);
  // Each case adds its texts and picture to the common values above. Print sets no caption here,
  // unlike the other two.
  switch (uscita) {
    case ui::Uscita::Stampa:
      d.azione = QStringLiteral("Stampa");
      d.illustrazione = QRect(23, 30, 315, 195);
      d.titolo = QStringLiteral("Stampa documento");
      d.frasi = {QStringLiteral("Questa operazione provvederà a stampare su carta il documento con i dati immessi nei "
                                "campi di testo."),
                 QStringLiteral("Premere il pulsante Stampa per dare avvio alla stampa su carta oppure premere Annulla "
                                "per annullare l'operazione.")};
      d.figura = QStringLiteral("stampa");
      break;
    case ui::Uscita::Anteprima:
      d.caption = QStringLiteral(" Anteprima di stampa");
      d.azione = QStringLiteral("Mostra anteprima");
      d.illustrazione = QRect(23, 30, 315, 191);
      d.titolo = QStringLiteral("Anteprima di stampa");
      d.frasi = {QStringLiteral("Questa operazione consente di visualizzare in anteprima i dati che appariranno in "
                                "stampa."),
                 QStringLiteral("Fare clic su Mostra anteprima per visualizzare il documento sullo schermo prima di "
                                "eseguire la stampa su carta.")};
      d.figura = QStringLiteral("anteprima");
      break;
    case ui::Uscita::Pdf:
      d.caption = QStringLiteral(" Esporta in PDF");
      d.azione = QStringLiteral("Crea PDF");
      // The window is 12 higher than the common 287; the background grows by 8, from 215 to 223,
      // and the buttons move down by 11, from 243 to 254.
      d.dimensione = QSize(363, 299);
      d.sfondo = QRect(18, 18, 326, 223);
      d.illustrazione = QRect(23, 26, 317, 209);
      d.annulla = QRect(18, 254, 137, 28);
      d.stampa = QRect(208, 254, 137, 28);
      d.titolo = QStringLiteral("Esporta in PDF");
      d.frasi = {QStringLiteral("Questa operazione provvederà a esportare in formato PDF il documento con i dati "
                                "immessi nei campi di testo."),
                 QStringLiteral("Premere il pulsante Crea PDF per esportare il documento in un file PDF oppure fare "
                                "clic su Annulla se si desidera annullare l'operazione.")};
      d.figura = QStringLiteral("pdf");
      break;
  }
  return d;
}

core::InfoPdf InfoPdfDocumento(const QString& titolo) {
  core::InfoPdf info;
  // One text serves as both title and subject.
  info.titolo = titolo;
  info.soggetto = titolo;
  info.autore = QStringLiteral("FastReport");
  info.creatore = QStringLiteral("Corvinet");
  return info;
}
