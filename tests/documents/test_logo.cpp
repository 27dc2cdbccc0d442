// The company-logo dialog, reached from a document editor and from its year
// menu: the built-in picture, a chosen one, the blank one and a failed save.
#include <QBuffer>
#include <QFile>
#include <QImage>

#include "ddt/DdtTest.h"
#include "documents/Logo.h"

namespace zt {
namespace {

TEST_F(DdtTest, LogoSalvaUnaBitmap) {
  apri();
  // No Logo.bmp: the built-in picture, written at its own size.
  modali.push_back([](ui::Form* f) {
    auto* l = qobject_cast<TfrmLogo*>(f);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->immagine().size(), QSize(297, 184));
    clic(l->btnApplica);
  });
  clic(ddt->btnLogo);
  QImage salvata;
  ASSERT_TRUE(salvata.loadFromData(leggiFile("Logo.bmp"), "BMP"));
  EXPECT_EQ(salvata.size(), QSize(297, 184));
  EXPECT_EQ(leggiFile("Logo.bmp").left(2), "BM");

  // A chosen JPEG; a text named like a picture changes nothing; the eraser gives 2 x 2 white.
  QImage jpeg(60, 40, QImage::Format_RGB32);
  jpeg.fill(Qt::red);
  QByteArray dati;
  QBuffer b(&dati);
  b.open(QIODevice::WriteOnly);
  jpeg.save(&b, "JPG");
  scriviFile("foto.jpg", dati);
  scriviFile("falso.jpg", "non sono una foto");
  // 118 bytes declaring a 5000 x 5000 picture: refused like a file that does not decode.
  QByteArray enorme(118, '\0');
  enorme.replace(0, 30, QByteArray::fromHex("424d76000000000000007600000028000000881300008813000001000100"));
  scriviFile("enorme.bmp", enorme);
  dlg.file = {dir + "foto.jpg", dir + "falso.jpg", dir + "enorme.bmp"};
  modali.push_back([](ui::Form* f) {
    auto* l = qobject_cast<TfrmLogo*>(f);
    clic(l->btnSfoglia);
    EXPECT_EQ(l->immagine().size(), QSize(60, 40));
    clic(l->btnSfoglia);
    EXPECT_EQ(l->immagine().size(), QSize(60, 40));
    clic(l->btnSfoglia);
    EXPECT_EQ(l->immagine().size(), QSize(60, 40));
    clic(l->btnApplica);
  });
  clic(ddt->btnLogo);
  ASSERT_TRUE(salvata.loadFromData(leggiFile("Logo.bmp"), "BMP"));
  EXPECT_EQ(salvata.size(), QSize(60, 40));
  modali.push_back([](ui::Form* f) {
    auto* l = qobject_cast<TfrmLogo*>(f);
    EXPECT_EQ(l->immagine().size(), QSize(60, 40));  // the saved logo shows
    clic(l->btnCancLogo);
    clic(l->btnApplica);
  });
  clic(ddt->btnLogo);
  ASSERT_TRUE(salvata.loadFromData(leggiFile("Logo.bmp"), "BMP"));
  EXPECT_EQ(salvata.size(), QSize(2, 2));
  EXPECT_EQ(salvata.pixel(1, 1), QColor(Qt::white).rgb());

  // A failed save warns, keeps the old file whole and closes all the same.
  const QByteArray prima = leggiFile("Logo.bmp");
  bool aperto = true;
  modali.push_back([&](ui::Form* f) {
    auto* l = qobject_cast<TfrmLogo*>(f);
    clic(l->imgEuro);
    DiscoPieno([&] { clic(l->btnApplica); });
    aperto = l->isVisible();
  });
  clic(menu->lnkWeb);  // the year menu opens the same dialog
  EXPECT_FALSE(aperto);
  EXPECT_EQ(dlg.testi().mid(3), QStringList{QString::fromUtf8(
                             "Attenzione: il sistema non permette di salvare il logo.\n\r\n\rAccertarsi di possedere i "
                             "privilegi di scrittura nella cartella di installazione del programma.")});
  EXPECT_EQ(leggiFile("Logo.bmp"), prima);
}

// A logo is a picture file: a pipe, whose open would wait for a writer for
// ever, and a device are refused at once with a notice and the picture on show
// stays; a link to a picture is the picture.
TEST_F(DdtTest, LogoSoloDaUnFileNormale) {
  apri();
  QImage jpeg(60, 40, QImage::Format_RGB32);
  jpeg.fill(Qt::red);
  ASSERT_TRUE(jpeg.save(dir + "foto.jpg", "JPG"));
  ASSERT_TRUE(QFile::link(dir + "foto.jpg", dir + "collegamento.jpg"));
  TuboSorvegliato tubo(dir + "tubo.jpg");
  ASSERT_TRUE(tubo.creato());
  const QString rifiutati[] = {dir + "tubo.jpg", "/dev/null", "/dev/zero"};
  modali.push_back([&](ui::Form* f) {
    auto* l = qobject_cast<TfrmLogo*>(f);
    ASSERT_TRUE(l);
    clic(l->btnCancLogo);
    for (const QString& scelto : rifiutati) {
      SCOPED_TRACE(scelto.toStdString());
      dlg.boxes.clear();
      dlg.file.push_back(scelto);
      clic(l->btnSfoglia);
      EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il logo della Ditta in formato Jpeg o Bitmap.",
                                          "Attenzione: il file " + scelto +
                                              " non è un file normale e non può essere usato come logo."}));
      EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
      EXPECT_EQ(l->immagine().size(), QSize(2, 2));
    }
    dlg.boxes.clear();
    dlg.file.push_back(dir + "collegamento.jpg");
    clic(l->btnSfoglia);
    EXPECT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(l->immagine().size(), QSize(60, 40));
    clic(l->btnAnnulla);
  });
  clic(ddt->btnLogo);
  EXPECT_EQ(tubo.letture(), 0);
}

}  // namespace
}  // namespace zt
