#include "documents/Logo.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/Apertura.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Immagine.h"
#include "shell/Comuni.h"
#include "ui/Artwork.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"

TfrmLogo* frmLogo = nullptr;

namespace documents {

namespace {
const QString kLogoNonLetto = QStringLiteral(
    "Attenzione: il sistema non permette di leggere il logo; il file resta com'è finché non si sceglie un nuovo "
    "logo.");
const QString kImmagineNonLetta = QStringLiteral("Attenzione: il sistema non permette di leggere il file scelto.");
const QString kLogoNonSalvato = QStringLiteral(
    "Attenzione: il sistema non permette di salvare il logo.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}  // namespace

QString FileLogo() { return core::FileProgramma(QStringLiteral("Logo.bmp")); }

QImage LogoPredefinito() {
  // Drawn once: the logo dialog and the document screens show the same picture.
  static const QImage logo = [] {
    QImage img(297, 184, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(170);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1E, 0x4B, 0xB4));
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("€"));
    p.end();
    return img;
  }();
  return logo;
}

std::optional<QImage> LeggiLogo(const QString& path, const QByteArray& formato) {
  // Read whole first: a read that fails, even part way, is told, never
  // decoded as a picture that is not one.
  std::optional<QByteArray> dati;
  try {
    dati = core::LeggiFile(path, core::kByteMassimiImmagine);
  } catch (const core::ErroreFileTroppoGrande&) {
    return QImage();  // larger than any picture within the limit
  }
  if (!dati) return std::nullopt;
  QBuffer b(&*dati);
  b.open(QIODevice::ReadOnly);
  return core::LeggiImmagine(&b, formato, core::kLatoMassimoLogo);
}

QImage LogoDaStampare(bool* dalFile) {
  if (dalFile) *dalFile = false;
  // Only a logo that is not there is no logo: one that cannot be read is told.
  // The format is told by the content, whatever the name says.
  const std::optional<QImage> letta = LeggiLogo(FileLogo(), QByteArray());
  if (!letta || letta->isNull()) return LogoPredefinito();
  if (dalFile) *dalFile = true;
  return *letta;
}

}  // namespace documents

TfrmLogo::TfrmLogo(QWidget* owner) : ui::Form(owner) {
  setCaption(QStringLiteral(" Impostazione logo"));
  setSenzaChiusura(true);
  setSfondoSfumato(QColor(0x46, 0x82, 0xB4), Qt::white);
  imgTitolo = new QLabel(this);
  imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
  imgTitolo->setWordWrap(true);
  imgTitolo->setStyleSheet(QStringLiteral("background: white; padding: 4px;"));
  imgTitolo->setText(QStringLiteral("<b>IMPOSTAZIONE LOGO</b><br>Caricare il logo della Ditta in formato Jpeg o Bitmap "
                                    "con dimensioni uguali a 297x184 pixel."));
  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFixedSize(297, 184);
  imgLogo->setAlignment(Qt::AlignCenter);
  imgEuro = new ui::Comando(this, QStringLiteral("imgEuro"), QString(), QStringLiteral("logo"));
  btnCancLogo = new ui::Comando(this, QStringLiteral("btnCancLogo"), QString(), QStringLiteral("nuovo"));
  for (ui::Comando* c : {imgEuro, btnCancLogo}) c->setIconSize(QSize(18, 18));
  btnAnnulla = shell::CreaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
  btnSfoglia = shell::CreaPulsante(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."));
  btnApplica = shell::CreaPulsante(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));

  auto* pannello = new QFrame(this);
  pannello->setObjectName(QStringLiteral("panLogo"));
  pannello->setStyleSheet(QStringLiteral("#panLogo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                         "stop:0 #4682B4, stop:1 white); }"));
  auto* vp = new QVBoxLayout(pannello);
  vp->addWidget(imgLogo, 0, Qt::AlignCenter);
  auto* angoli = new QHBoxLayout;
  angoli->addWidget(imgEuro);
  angoli->addStretch(1);
  angoli->addWidget(btnCancLogo);
  vp->addLayout(angoli);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(btnAnnulla);
  pulsanti->addWidget(btnSfoglia);
  pulsanti->addWidget(btnApplica);
  auto* v = new QVBoxLayout(this);
  v->addWidget(imgTitolo);
  v->addWidget(pannello);
  v->addLayout(pulsanti);
  setDimensioneFissa(362, 368);
  setTabOrder(btnApplica, btnAnnulla);
  setTabOrder(btnAnnulla, btnSfoglia);
  imposta(documents::LogoPredefinito());

  ui::collega(btnSfoglia, this, &TfrmLogo::btnSfogliaClick);
  ui::collega(btnCancLogo, this, &TfrmLogo::btnCancLogoClick);
  ui::collega(imgEuro, this, &TfrmLogo::imgEuroClick);
  ui::collega(btnApplica, this, &TfrmLogo::btnApplicaClick);
  ui::collega(btnAnnulla, this, &TfrmLogo::btnAnnullaClick);
}

void TfrmLogo::scegli(const QImage& i) {
  scelto_ = true;
  imposta(i);
}

void TfrmLogo::imposta(const QImage& i) {
  immagine_ = i;
  QPixmap pm = QPixmap::fromImage(i);
  if (pm.width() > imgLogo->width() || pm.height() > imgLogo->height())
    pm = pm.scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  imgLogo->setPixmap(pm);
}

void TfrmLogo::carica(const QString& path) {
  // The extension names the format; a file that does not decode as that, or too large a picture, changes nothing.
  const std::optional<QImage> i = documents::LeggiLogo(path, QFileInfo(path).suffix().toLower().toLatin1());
  // Picked a moment ago: gone since.
  if (!i) throw core::ErroreFileImpedito({core::Impedimento::Scomparso, path, false, {}});
  if (!i->isNull()) scegli(*i);
}

void TfrmLogo::FormShow() {
  shell::CentraSulloSchermo(this);
  scelto_ = false;
  illeggibile_ = false;
  dalFile_ = false;
  try {
    imposta(documents::LogoDaStampare(&dalFile_));
  } catch (const std::exception& e) {
    // The built-in logo shows, but the file stays: what it holds may be fine
    // once the user mends what stands in the way.
    ui::avviso(core::AvvisoErrore(e, documents::kLogoNonLetto));
    illeggibile_ = true;
    imposta(documents::LogoPredefinito());
  }
}

void TfrmLogo::btnSfogliaClick() {
  const QString scelto = ui::dialogs().apriFile(
      this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
      QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"), core::CartellaProgramma());
  if (scelto.isEmpty()) return;
  // Refused before carica opens it: a pipe would wait for a writer for ever.
  if (ui::fileSpecialeRifiutato(scelto, QStringLiteral("e non può essere usato come logo."))) return;
  try {
    carica(scelto);
  } catch (const std::exception& e) {
    // The picture on show stays.
    ui::avviso(core::AvvisoErrore(e, documents::kImmagineNonLetta));
  }
}

void TfrmLogo::btnCancLogoClick() {
  QImage bianco(2, 2, QImage::Format_RGB32);
  bianco.fill(Qt::white);
  scegli(bianco);
}

void TfrmLogo::imgEuroClick() { scegli(documents::LogoPredefinito()); }

void TfrmLogo::btnApplicaClick() {
  // Only a picture the user chose is written over a logo that could not be
  // read; and a file that already holds the picture on show needs no write,
  // which a full disk or a read-only file would refuse for nothing.
  if (!scelto_ && (illeggibile_ || dalFile_)) {
    close();
    return;
  }
  // A bitmap has no transparency: the picture lies on white.
  QImage piatta(immagine_.size(), QImage::Format_RGB32);
  piatta.fill(Qt::white);
  {
    QPainter p(&piatta);
    p.drawImage(0, 0, immagine_);
  }
  QByteArray dati;
  QBuffer b(&dati);
  b.open(QIODevice::WriteOnly);
  try {
    if (!piatta.save(&b, "BMP")) throw core::ErroreFile("codifica BMP non riuscita");
    core::ScriviFileAtomico(documents::FileLogo(), dati);
  } catch (const core::ErroreFile& e) {
    // The old file stays whole; the dialog shows the built-in logo and closes.
    imposta(documents::LogoPredefinito());
    ui::avviso(core::AvvisoErrore(e, documents::kLogoNonSalvato));
  }
  close();
}

void TfrmLogo::btnAnnullaClick() { close(); }
