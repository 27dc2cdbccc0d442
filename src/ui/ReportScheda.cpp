/*
 * Builds a one-page card of up to 24 caption and content pairs, and prints, previews or exports
 * it. ModelloScheda places everything directly on the page, without bands, so prepara yields a
 * single page. ReportScheda fills that template by object name, and each of the three actions at
 * the end builds its own report, prepares it and only then hands it on.
 */
#include "ui/ReportScheda.h"

#include <QPainter>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Shell.h"

namespace ui {
namespace {

const QColor kArancioScuro(0xFF, 0x8C, 0x00);
const QColor kTurchese(0x00, 0x80, 0x80);

// The fixed picture of the card: three stacked crates.
QImage Logo() {
  // Drawn once, at the first call; later calls return the same picture.
  static const QImage logo = [] {
    QImage img(170, 130, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x10), 4));
    const QRectF casse[] = {{10, 66, 72, 56}, {88, 66, 72, 56}, {49, 8, 72, 56}};
    const QColor colori[] = {kArancioScuro, kTurchese, kArancioScuro.lighter(120)};
    for (int i = 0; i < 3; ++i) {
      p.setBrush(colori[i]);
      p.drawRect(casse[i]);
      p.drawLine(casse[i].topLeft(), casse[i].bottomRight());
      p.drawLine(casse[i].bottomLeft(), casse[i].topRight());
    }
    return img;
  }();
  return logo;
}

OggettoReport Testo(const QString& nome, double x, double y, double w, double h, double punti) {
  OggettoReport o = OggettoReport::Crea(OggettoReport::Tipo::Testo, nome, x, y, w, h);
  o.punti = punti;
  o.allineaV = AllineaV::Centro;
  return o;
}

// Title and footer: white on dark orange, centred both ways.
OggettoReport Fascia(const QString& nome, double x, double y, double w, double h, double punti,
                     const QString& testo) {
  OggettoReport o = Testo(nome, x, y, w, h, punti);
  o.colore = Qt::white;
  o.sfondo = kArancioScuro;
  o.allineaO = AllineaO::Centro;
  o.setText(testo);
  return o;
}

OggettoReport Linea(const QString& nome, double x, double y, double lunghezza) {
  OggettoReport o = OggettoReport::Crea(OggettoReport::Tipo::Linea, nome, x, y, lunghezza, 0);
  // A line takes its colour from cornice, not from colore.
  o.cornice = Qt::black;
  return o;
}

// The template as designed: every text shows its design text until filled.
Report ModelloScheda() {
  Report r;
  r.nome = QStringLiteral("Scheda informativa");
  // The picture is stretched to its box: 170 x 130 pixels on 17 x 13 mm are 10 pixels a millimetre
  // both ways, so it keeps its shape.
  OggettoReport logo = OggettoReport::Crea(OggettoReport::Tipo::Immagine, QStringLiteral("imgLogo"), 3, 3, 17, 13);
  logo.immagine = Logo();
  r.oggetti.push_back(logo);

  r.oggetti.push_back(Fascia(QStringLiteral("txtTitolo"), 23, 3, 165, 9, 16, QStringLiteral("Titolo Scheda")));
  r.oggetti.push_back(Linea(QStringLiteral("linSepara01"), 23, 16, 165));

  for (int k = 1; k <= 24; ++k) {
    // Two digits, 01 to 24. ReportScheda builds the same names to find the fields, so both must
    // change together.
    QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    // One row every 10 mm: the first starts at 24, the last at 254 and ends at 260, above the
    // closing line at 265.
    double y = 24 + 10 * (k - 1);
    OggettoReport tit = Testo(QStringLiteral("titCampo") + nn, 3, y, 52, 6, 9);
    tit.colore = Qt::white;
    tit.sfondo = kTurchese;
    tit.setText(QStringLiteral("Campo %1").arg(k));
    r.oggetti.push_back(tit);
    OggettoReport txt = Testo(QStringLiteral("txtCampo") + nn, 60, y, 128, 6, 10);
    txt.setText(QStringLiteral("Campo %1").arg(k));
    r.oggetti.push_back(txt);
  }

  r.oggetti.push_back(Linea(QStringLiteral("linSepara02"), 3, 265, 185));
  r.oggetti.push_back(Fascia(QStringLiteral("txtCalce"), 3, 269, 185, 6, 10, QStringLiteral("Termine scheda")));
  return r;
}

}  // namespace

Report ReportScheda(const QString& titolo, const RigheScheda& righe, const QDateTime& quando) {
  Report r = ModelloScheda();
  r.orizzontale = false;
  r.oggetto(QStringLiteral("txtTitolo")).setText(SuUnaRiga(titolo));
  for (int k = 1; k <= 24; ++k) {
    QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    QString didascalia, contenuto;
    // Rows beyond the 24th are not printed. Fields without a row get an empty text, which removes
    // the design text but keeps the coloured caption box.
    if (size_t(k) <= righe.size()) {
      didascalia = righe[size_t(k - 1)].first;
      contenuto = righe[size_t(k - 1)].second;
    }
    // A text of several lines would be laid out by its line step, regardless of the 6 mm box, and
    // run into the rows below; on one line it is cut at the edge instead.
    r.oggetto(QStringLiteral("titCampo") + nn).setText(SuUnaRiga(didascalia));
    r.oggetto(QStringLiteral("txtCampo") + nn).setText(SuUnaRiga(contenuto));
  }
  r.oggetto(QStringLiteral("txtCalce"))
      .setText(QStringLiteral("Stampa eseguita in data ") + quando.date().toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral(" alle ore ") + quando.time().toString(QStringLiteral("HH:mm:ss")));
  return r;
}

core::InfoPdf InfoPdfScheda() {
  core::InfoPdf info;
  info.titolo = QStringLiteral("Scheda informativa");
  info.soggetto = QStringLiteral("Scheda informativa");
  info.autore = QStringLiteral("Corvinet");
  info.creatore = QStringLiteral("Corvinet");
  return info;
}

void StampaScheda(QWidget* owner, const QString& titolo, const RigheScheda& righe) {
  guard([&] {
    Report r = ReportScheda(titolo, righe);
    r.prepara();
    r.stampa(owner);
  });
}

void AnteprimaScheda(QWidget* owner, const QString& titolo, const RigheScheda& righe) {
  guard([&] {
    Report r = ReportScheda(titolo, righe);
    // The report is a local of this block; that is enough, as anteprima returns only after its
    // window has closed.
    r.prepara();
    r.anteprima(owner);
  });
}

void PdfScheda(QWidget* owner, const QString& titolo, const RigheScheda& righe, const QString& nomeFile) {
  guard([&] {
    Report r = ReportScheda(titolo, righe);
    r.prepara();
    const QString path = core::FileProgramma(nomeFile);
    // A file error gets its own notice here; any other exception is left to guard. After a stop or
    // an error the question below is not asked, so only a file written in full is offered for
    // opening.
    try {
      if (!r.esportaPdf(path, InfoPdfScheda())) return;  // stopped by the user
    } catch (const core::ErroreFile& e) {
      avviso(core::AvvisoErrore(e, kPdfNonCreato));
      return;
    }
    if (domanda(kPdfTerminato)) apriFileScritto(path);
  });
}

}  // namespace ui
