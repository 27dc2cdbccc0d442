/*
 * Builds the list print on the report engine and sends it to the printer. ModelloElenco sets up a
 * title band, one divisible data band and a footer band; ReportElenco takes a fresh copy, looks
 * the objects up by name and fills them. StampaElenco then prepares and prints the result, in that
 * order, because printing works on the prepared pages.
 */
#include "ui/ReportElenco.h"

#include "ui/Guard.h"

namespace ui {
namespace {

const QColor kGrigioArdesia(0x70, 0x80, 0x90);
constexpr double kRiga = 12.822;  // report units a list line

// Positions in report units.
OggettoReport Testo(const QString& nome, double x, double y, double w, double h, const QString& famiglia,
                    double punti, bool grassetto) {
  OggettoReport o = OggettoReport::Crea(OggettoReport::Tipo::Testo, nome, UnitaInMm(x), UnitaInMm(y), UnitaInMm(w),
                                        UnitaInMm(h));
  o.famiglia = famiglia;
  o.punti = punti;
  o.grassetto = grassetto;
  return o;
}

// Title and footer: Verdana bold, white on slate grey, centred.
OggettoReport Fascia(const QString& nome, double x, double y, double w, double h, double punti) {
  OggettoReport o = Testo(nome, x, y, w, h, QStringLiteral("Verdana"), punti, true);
  o.colore = Qt::white;
  o.sfondo = kGrigioArdesia;
  o.allineaO = AllineaO::Centro;
  o.allineaV = AllineaV::Centro;
  return o;
}

Report ModelloElenco() {
  Report r;
  r.nome = QStringLiteral("Riepilogo dati");
  r.orizzontale = true;

  BandaReport titolo;
  titolo.tipo = BandaReport::Tipo::Titolo;
  titolo.nome = QStringLiteral("ReportTitle");
  titolo.altezza = UnitaInMm(30.24);
  titolo.oggetti.push_back(Fascia(QStringLiteral("txtTitolo"), 7.56, 3.78, 1031.81, 18.9, 9));
  r.bande.push_back(titolo);

  BandaReport dati;
  dati.tipo = BandaReport::Tipo::Dati;
  dati.nome = QStringLiteral("MasterData");
  dati.divisibile = true;
  dati.altezza = UnitaInMm(10);
  // The height stays 0 until ReportElenco knows how many lines there are.
  OggettoReport m = Testo(QStringLiteral("txtRiepilogo"), 11.34, 0, 1031.81, 0, QStringLiteral("Courier New"), 8, false);
  m.passoRiga = UnitaInMm(kRiga);
  dati.oggetti.push_back(m);
  r.bande.push_back(dati);

  BandaReport piede;
  piede.tipo = BandaReport::Tipo::Piede;
  piede.nome = QStringLiteral("Footer");
  piede.altezza = UnitaInMm(30.24);
  OggettoReport p = Fascia(QStringLiteral("txtPagina"), 11.34, 7.56, 1028.03, 18.9, 8);
  p.setText(QStringLiteral("Stampa eseguita in data [DATE]"));
  piede.oggetti.push_back(p);
  r.bande.push_back(piede);
  return r;
}

}  // namespace

Report ReportElenco(const QString& titolo, const QStringList& righe, const QDate& data) {
  Report r = ModelloElenco();
  r.orizzontale = true;
  OggettoReport& t = r.oggetto(QStringLiteral("txtTitolo"));
  t.righe = QStringList{titolo};
  OggettoReport& m = r.oggetto(QStringLiteral("txtRiepilogo"));
  // Assigned directly, not through setText, so each entry stays one printed line and the count
  // behind the height is right.
  m.righe = righe;
  m.h = UnitaInMm(righe.size() * kRiga);
  // The band must reach past its last line, or lines starting beyond its end would be dropped. 100
  // lines take 1282.2 units, about 339.2 mm, and the band about 341.9 mm; an empty list leaves
  // just the 10 units.
  r.banda(QStringLiteral("MasterData")).altezza = m.h + UnitaInMm(10);
  r.oggetto(QStringLiteral("txtPagina"))
      .setText(QStringLiteral("Stampa eseguita in data ") + data.toString(QStringLiteral("dd/MM/yyyy")));
  return r;
}

void StampaElenco(QWidget* owner, const QString& titolo, const QStringList& righe) {
  guard([&] {
    Report r = ReportElenco(titolo, righe);
    r.prepara();
    r.stampa(owner);
  });
}

}  // namespace ui
