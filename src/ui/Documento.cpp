/*
 * Turns a text template into a report and runs the screen that prints it, previews it or saves it
 * as PDF. LeggiModello parses the lines and expands the repeated rows at the end;
 * CostruisciDocumento then scales the objects to millimetres and puts the fills ahead of them.
 * SchermoDocumento loads the logo into logo_ in FormShow, and btnStampaClick hands it to
 * d_.riempi, so the form must be shown before it prints. A malformed template raises
 * std::invalid_argument.
 */
#include "ui/Documento.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/Apertura.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/ReportScheda.h"
#include "ui/Shell.h"

namespace ui {

namespace {
const QString kLogoNonLettoStampa =
    QStringLiteral("Attenzione: il sistema non permette di leggere il logo; il documento userà il logo predefinito.");

// An object repeated righe times, passo lower each time, from line n of the template.
struct Ripetuto {
  size_t dove;  // its place among the objects
  OggettoModello o;
  double righe, passo;
  // The line number, from 0, and the line itself wait here because the row count is checked only
  // after the whole template is read, and the error must still name them.
  qsizetype n;
  QString riga;
};
}  // namespace

ModelloDocumento LeggiModello(const QString& testo) {
  using T = OggettoReport::Tipo;
  ModelloDocumento m;
  std::vector<Ripetuto> ripetuti;
  const QStringList righe = testo.split(QLatin1Char('\n'));
  for (qsizetype n = 0; n < righe.size(); ++n) {
    QString riga = righe[n];
    if (riga.trimmed().startsWith(QLatin1Char('#'))) continue;
    auto guasto = [&] {
      throw std::invalid_argument(QStringLiteral("modello, riga %1: %2").arg(n + 1).arg(riga).toStdString());
    };
    // A fixed text runs from the first double quote to the last.
    QString fisso;
    if (const qsizetype q = riga.indexOf(QLatin1Char('"')); q >= 0) {
      const qsizetype f = riga.lastIndexOf(QLatin1Char('"'));
      if (f == q) guasto();
      fisso = riga.mid(q + 1, f - q - 1);
      // Options must stand before the text, since what follows the last quote is dropped. Inner
      // quotes survive: "Il "nuovo" listino" gives Il "nuovo" listino. Later errors on this line
      // show only the part left in riga.
      riga = riga.left(q);
    }
    const QStringList t = riga.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (t.isEmpty()) continue;
    if (t[0] == QLatin1String("nome")) {
      m.nome = t.mid(1).join(QLatin1Char(' '));
      continue;
    }
    // With a wrong number of words this falls through to the type lookup below, which rejects it;
    // margine does the same. Either may follow the objects, since coordinates are kept as written
    // and scaled only in CostruisciDocumento.
    if (t[0] == QLatin1String("unita") && t.size() == 2) {
      if (t[1] != QLatin1String("mm") && t[1] != QLatin1String("report")) guasto();
      m.unita = t[1] == QLatin1String("mm") ? Unita::Millimetri : Unita::Report;
      continue;
    }
    bool ok = true;
    auto numero = [&](const QString& s) {
      bool buono = false;
      const double v = s.toDouble(&buono);
      ok = ok && buono;
      return v;
    };
    auto colore = [&](const QString& s) {
      const QColor c(s);
      ok = ok && c.isValid();
      return c;
    };
    if (t[0] == QLatin1String("margine") && t.size() == 2) {
      m.margine = numero(t[1]);
      if (!ok) guasto();
      continue;
    }
    // In the order of OggettoReport::Tipo.
    static const QStringList kTipi{QStringLiteral("testo"), QStringLiteral("linea"), QStringLiteral("immagine"),
                                   QStringLiteral("cornice")};
    const qsizetype tipo = kTipi.indexOf(t[0]);
    if (tipo < 0 || t.size() < 6) guasto();
    OggettoModello o;
    o.tipo = T(tipo);
    o.nome = t[1];
    o.x = numero(t[2]);
    o.y = numero(t[3]);
    o.w = numero(t[4]);
    o.h = numero(t[5]);
    o.testo = fisso;
    std::optional<double> ripeti;
    double passo = 0;
    // Options come in any order, but a size in points counts only as the seventh word of a testo:
    // in "testo lblNome 10 20 50 8 12 grassetto" t[6] is 12, while the same number after grassetto
    // is an error.
    for (qsizetype i = 6; i < t.size(); ++i) {
      const QString& v = t[i];
      if (v == QLatin1String("grassetto")) o.grassetto = true;
      else if (v == QLatin1String("centro")) o.allineaO = AllineaO::Centro;
      else if (v == QLatin1String("destra")) o.allineaO = AllineaO::Destra;
      else if (v == QLatin1String("vcentro")) o.allineaV = AllineaV::Centro;
      else if (v.startsWith(QLatin1String("sfondo="))) o.sfondo = colore(v.mid(7));
      else if (v.startsWith(QLatin1String("righe="))) ripeti = numero(v.mid(6));
      else if (v.startsWith(QLatin1String("passo="))) passo = numero(v.mid(6));
      else if (i == 6 && o.tipo == T::Testo) o.punti = numero(v);
      else guasto();
    }
    if (!ok) guasto();
    if (!ripeti) {
      // A ## without righe= would stay in the object's name, and righe= without ## would give
      // several objects one name, so each demands the other.
      if (o.nome.contains(QLatin1String("##"))) guasto();
      m.oggetti.push_back(o);
      continue;
    }
    if (!o.nome.contains(QLatin1String("##"))) guasto();
    // Laid out at the end, once the page's units and margin are known.
    ripetuti.push_back({m.oggetti.size(), o, *ripeti, passo, n, riga});
  }
  // The rows a page holds: numbered with the two digits of "##", the last
  // one's foot within the printable height, each one lower than the one
  // before. A count beyond that prints off the page, and a huge one would
  // build millions of objects.
  const double altezza = (297 - 2 * m.margine) / (m.unita == Unita::Report ? UnitaInMm(1) : 1.0);
  // Going backwards also keeps two repeated lines with the same dove in template order: the second
  // goes in first, and the first then lands ahead of it.
  for (auto r = ripetuti.rbegin(); r != ripetuti.rend(); ++r) {
    const bool intero = r->righe >= 1 && r->righe <= 99 && r->righe == std::floor(r->righe);
    // With margine 10 and millimetres altezza is 277: a row at y 100, 6 high, with passo 8 fits 22
    // times (100 + 168 + 6 = 274), while 23 would end at 282. A single row skips this test and
    // needs no passo.
    const bool entra = r->righe == 1 || (r->passo > 0 && r->o.y + r->passo * (r->righe - 1) + r->o.h <= altezza);
    if (!intero || !entra)
      throw std::invalid_argument(QStringLiteral("modello, riga %1: %2").arg(r->n + 1).arg(r->riga).toStdString());
    std::vector<OggettoModello> serie;
    for (int k = 1; k <= int(r->righe); ++k) {
      OggettoModello o = r->o;
      // For k = 7 a name such as riga## becomes riga07; with y 40 and passo 5 the third copy lies
      // at 50.
      o.nome.replace(QLatin1String("##"), QString::number(k).rightJustified(2, QLatin1Char('0')));
      o.y = r->o.y + r->passo * (k - 1);
      serie.push_back(std::move(o));
    }
    // From the last to the first, so the places of those before stay good.
    m.oggetti.insert(m.oggetti.begin() + qsizetype(r->dove), serie.begin(), serie.end());
  }
  return m;
}

ModelloDocumento ModelloDaFile(const QString& path) {
  const std::optional<QByteArray> testo = core::LeggiFile(path);
  if (!testo) throw std::invalid_argument("modello mancante: " + path.toStdString());
  return LeggiModello(QString::fromUtf8(*testo));
}

Report CostruisciDocumento(const ModelloDocumento& m) {
  Report r;
  r.nome = m.nome;
  r.orizzontale = false;
  // The margin is copied unscaled: it is in millimetres even when unita is report, and the height
  // check in LeggiModello takes it so too.
  r.margine = m.margine;
  r.anteprimaMassimizzata = true;
  const double k = m.unita == Unita::Report ? UnitaInMm(1) : 1.0;
  using T = OggettoReport::Tipo;
  // Fills first, so nothing drawn after them is covered.
  for (const OggettoModello& v : m.oggetti) {
    if (!v.sfondo.isValid()) continue;
    OggettoReport f = OggettoReport::Crea(T::Rettangolo, v.nome + QStringLiteral(".sfondo"),
                                          v.x * k, v.y * k, v.w * k, v.h * k);
    f.sfondo = v.sfondo;
    r.oggetti.push_back(std::move(f));
  }
  for (const OggettoModello& v : m.oggetti) {
    OggettoReport o = OggettoReport::Crea(v.tipo, v.nome, v.x * k, v.y * k, v.w * k, v.h * k);
    o.famiglia = m.famiglia;
    switch (v.tipo) {
      case T::Rettangolo:
        o.cornice = Qt::black;
        break;
      case T::Linea:
        o.cornice = Qt::black;
        o.spessore = 0.5;
        break;
      case T::Immagine:
        o.proporzioni = true;
        break;
      case T::Testo:
        if (v.punti > 0) o.punti = v.punti;
        o.grassetto = v.grassetto;
        o.allineaO = v.allineaO;
        o.allineaV = v.allineaV;
        if (!v.testo.isEmpty()) o.setText(SuUnaRiga(v.testo));
        break;
    }
    r.oggetti.push_back(std::move(o));
  }
  return r;
}

void ImpostaMemo(Report& r, const QString& nome, const QString& testo) {
  OggettoReport& o = r.oggetto(nome);
  // A memo with no text at all still has its one (empty) line.
  o.righe = QStringList{SuUnaRiga(testo)};
}

QImage IllustrazioneDocumento(QSize dimensione, const QString& titolo, const QStringList& frasi, const QString& figura) {
  QImage img(dimensione, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const int lato = 56;
  p.drawPixmap(8, 8, Artwork::immagine(figura, QSize(lato, lato)));
  QFont f = FontSchermo(Famiglia::Verdana, 15, true);
  p.setFont(f);
  p.setPen(QColor(0x1F, 0x3A, 0x5F));
  p.drawText(QRect(lato + 18, 8, dimensione.width() - lato - 26, lato), Qt::AlignVCenter | Qt::TextWordWrap, titolo);
  f.setPixelSize(11);
  f.setBold(false);
  p.setFont(f);
  p.setPen(QColor(0x33, 0x33, 0x33));
  int y = lato + 18;
  for (const QString& frase : frasi) {
    const QRect area(8, y, dimensione.width() - 16, dimensione.height() - y - 4);
    const QRect usata = p.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, frase);
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, frase);
    // bottom() is the last pixel row: a phrase 28 high from y 74 ends at 101 and the next starts
    // at 111, nine clear rows below.
    y = usata.bottom() + 10;
  }
  return img;
}

SchermoDocumento::SchermoDocumento(QWidget* owner, DescrizioneDocumento d) : Form(owner), d_(std::move(d)) {
  setCaption(d_.caption);
  setDimensioneFissa(d_.dimensione.width(), d_.dimensione.height());
  setSenzaChiusura(true);
  setCentratura(Centratura::Chiamante);
  setSfondoSfumato(QColor(0x42, 0x7A, 0xA8), Qt::white);

  shpSfondo = new QLabel(this);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setGeometry(d_.sfondo);
  shpSfondo->setStyleSheet(QStringLiteral("background: white; border: 1px solid white;"));
  imgLogo02 = new QLabel(this);
  imgLogo02->setObjectName(QStringLiteral("imgLogo02"));
  imgLogo02->setGeometry(d_.illustrazione);
  imgLogo02->setPixmap(QPixmap::fromImage(IllustrazioneDocumento(d_.illustrazione.size(), d_.titolo, d_.frasi, d_.figura)));
  imgLogo = creaEtichettaNascosta(this, QStringLiteral("imgLogo"));
  imgTemp = creaEtichettaNascosta(this, QStringLiteral("imgTemp"));
  // logo and logoPredefinito may be unset and are tested before each call; riempi is called
  // without a test, so it must be set.
  if (d_.logoPredefinito) imgTemp->setPixmap(QPixmap::fromImage(d_.logoPredefinito()));

  btnAnnulla = creaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
  btnStampa = creaPulsante(this, QStringLiteral("btnStampa"), d_.azione);
  for (QPushButton* b : {btnAnnulla, btnStampa}) {
    b->setFont(FontSchermo(Famiglia::Verdana, 12));
    b->setCursor(Qt::PointingHandCursor);
  }
  btnAnnulla->setGeometry(d_.annulla);
  btnStampa->setGeometry(d_.stampa);
  setTabOrder(btnAnnulla, btnStampa);

  collega(btnAnnulla, this, &SchermoDocumento::btnAnnullaClick);
  collega(btnStampa, this, &SchermoDocumento::btnStampaClick);
}

void SchermoDocumento::FormShow() {
  try {
    // Read again at each show, so a changed logo is picked up; without a source logo_ is a null
    // image.
    logo_ = d_.logo ? d_.logo() : QImage();
  } catch (const std::exception& e) {
    // The print goes on with the built-in logo; the user learns why, and the
    // logo file stays as it is.
    avviso(core::AvvisoErrore(e, kLogoNonLettoStampa));
    logo_ = d_.logoPredefinito ? d_.logoPredefinito() : QImage();
  }
  imgLogo->setPixmap(QPixmap::fromImage(logo_));
}

void SchermoDocumento::btnAnnullaClick() { close(); }

void SchermoDocumento::btnStampaClick() {
  switch (d_.uscita) {
    case Uscita::Stampa:
    case Uscita::Anteprima: {
      // Printed or cancelled, the screen closes; a report failure, or a file
      // that could not take the print, gets its notice first.
      bool riuscita = false;
      // An exception ends the lambda early inside guard() and leaves riuscita false, so
      // chiudeDopoErrore alone then decides whether the screen closes.
      guard([this, &riuscita] {
        Report r = d_.riempi(logo_);
        r.prepara();
        if (d_.uscita == Uscita::Stampa) {
          riuscita = r.stampa(this, d_.info);
        } else {
          r.anteprima(this, d_.info);
          riuscita = true;
        }
      });
      if (riuscita || d_.chiudeDopoErrore) close();
      return;
    }
    case Uscita::Pdf: {
      const QString path = core::FileProgramma(d_.filePdf);
      // riempi() and prepara() have no guard of their own here: what they throw, like an export
      // error other than ErroreFile, reaches the guard() that collega() put round this handler,
      // and the screen stays open.
      Report r = d_.riempi(logo_);
      r.prepara();
      try {
        if (!r.esportaPdf(path, d_.info)) return;  // stopped by the user: the screen stays, as after a failure
      } catch (const core::ErroreFile& e) {
        // The older file stays whole; the user may try again or cancel.
        avviso(core::AvvisoErrore(e, kPdfNonCreato));
        return;
      }
      // Reached only once the file is written. No leaves the screen open and the file on disk; Yes
      // opens the file, then closes the screen.
      if (!domanda(kPdfTerminato)) return;
      apriFileScritto(path);
      close();
      return;
    }
  }
}

}  // namespace ui
