#include "ui/Documento.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "ui/Artwork.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/ReportScheda.h"
#include "ui/Shell.h"

namespace ui {

OggettoModello Oggetto(OggettoReport::Tipo tipo, const char* nome, double x, double y, double w, double h) {
  OggettoModello o;
  o.tipo = tipo;
  o.nome = nome;
  o.x = x;
  o.y = y;
  o.w = w;
  o.h = h;
  return o;
}

OggettoModello Memo(const char* nome, double x, double y, double w, double h, double punti, bool grassetto, AllineaO ao,
                    const char* testo) {
  OggettoModello o = Oggetto(OggettoReport::Tipo::Testo, nome, x, y, w, h);
  o.punti = punti;
  o.grassetto = grassetto;
  o.allineaO = ao;
  o.testo = testo;
  return o;
}

OggettoModello Fisso(const char* nome, double x, double y, double w, double h, double punti, const char* testo) {
  return Memo(nome, x, y, w, h, punti, false, AllineaO::Sinistra, testo);
}

OggettoModello Cornice(const char* nome, double x, double y, double w, double h, QColor sfondo) {
  OggettoModello o = Oggetto(OggettoReport::Tipo::Rettangolo, nome, x, y, w, h);
  o.sfondo = sfondo;
  return o;
}

OggettoModello Orizzontale(const char* nome, double x, double y, double w) {
  return Oggetto(OggettoReport::Tipo::Linea, nome, x, y, w, 0);
}

OggettoModello Verticale(const char* nome, double x, double y, double h) {
  return Oggetto(OggettoReport::Tipo::Linea, nome, x, y, 0, h);
}

Report CostruisciDocumento(const ModelloDocumento& m) {
  Report r;
  r.nome = m.nome;
  r.orizzontale = false;
  r.margine = m.margine;
  r.anteprimaMassimizzata = true;
  const double k = m.unita == Unita::Report ? UnitaInMm(1) : 1.0;
  using T = OggettoReport::Tipo;
  // Fills first, so nothing drawn after them is covered.
  for (const OggettoModello& v : m.oggetti) {
    if (!v.sfondo.isValid()) continue;
    OggettoReport f = OggettoReport::Crea(T::Rettangolo, QString::fromLatin1(v.nome) + QStringLiteral(".sfondo"),
                                          v.x * k, v.y * k, v.w * k, v.h * k);
    f.sfondo = v.sfondo;
    r.oggetti.push_back(std::move(f));
  }
  for (const OggettoModello& v : m.oggetti) {
    OggettoReport o = OggettoReport::Crea(v.tipo, QString::fromLatin1(v.nome), v.x * k, v.y * k, v.w * k, v.h * k);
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
        if (v.testo) o.setText(SuUnaRiga(QString::fromUtf8(v.testo)));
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
  QFont f(QStringLiteral("Verdana"));
  f.setPixelSize(15);
  f.setBold(true);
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
    y = usata.bottom() + 10;
  }
  return img;
}

SchermoDocumento::SchermoDocumento(QWidget* owner, DescrizioneDocumento d) : Form(owner), d_(std::move(d)) {
  setCaption(d_.caption);
  setDimensioneFissa(d_.dimensione.width(), d_.dimensione.height());
  setSenzaChiusura(true);
  setCentratura(Centratura::Chiamante);
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet(QStringLiteral("ui--SchermoDocumento { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                               "stop:0 #427AA8, stop:1 white); }"));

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
  if (d_.logoPredefinito) imgTemp->setPixmap(QPixmap::fromImage(d_.logoPredefinito()));

  btnAnnulla = creaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
  btnStampa = creaPulsante(this, QStringLiteral("btnStampa"), d_.azione);
  for (QPushButton* b : {btnAnnulla, btnStampa}) {
    QFont f(QStringLiteral("Verdana"));
    b->setFont(f);
    b->setCursor(Qt::PointingHandCursor);
  }
  btnAnnulla->setGeometry(d_.annulla);
  btnStampa->setGeometry(d_.stampa);
  setTabOrder(btnAnnulla, btnStampa);

  connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
  connect(btnStampa, &QPushButton::clicked, this, [this] { guard([this] { btnStampaClick(); }); });
}

void SchermoDocumento::FormShow() {
  // Any failure (no file, not a picture, no access) prints the built-in logo.
  QImage letta;
  if (!d_.fileLogo.isEmpty()) letta = QImage(core::FileProgramma(d_.fileLogo));
  logo_ = !letta.isNull() ? letta : (d_.logoPredefinito ? d_.logoPredefinito() : QImage());
  imgLogo->setPixmap(QPixmap::fromImage(logo_));
}

void SchermoDocumento::btnAnnullaClick() { close(); }

void SchermoDocumento::btnStampaClick() {
  switch (d_.uscita) {
    case Uscita::Stampa:
    case Uscita::Anteprima: {
      // Printed or cancelled, the screen closes; a report failure gets an error notice first.
      bool riuscita = false;
      guard([this, &riuscita] {
        Report r = d_.riempi(logo_);
        r.prepara();
        if (d_.uscita == Uscita::Stampa) r.stampa(this);
        else r.anteprima(this);
        riuscita = true;
      });
      if (riuscita || d_.chiudeDopoErrore) close();
      return;
    }
    case Uscita::Pdf: {
      const QString path = core::FileProgramma(d_.filePdf);
      Report r = d_.riempi(logo_);
      r.prepara();
      try {
        r.esportaPdf(path, d_.info);
      } catch (const core::ErroreFile&) {
        // The older file stays whole; the user may try again or cancel.
        avviso(kPdfNonCreato);
        return;
      }
      if (!domanda(kPdfTerminato)) return;
      TMisc::Open(QStringLiteral("\"") + path + QStringLiteral("\""));
      close();
      return;
    }
  }
}

}  // namespace ui
