// The company-logo dialog, reached from a document editor and from its year
// menu: the built-in picture, a chosen one, the blank one and a failed save.
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cerrno>
#include <optional>

#include "core/Cartella.h"
#include "ddt/DdtTest.h"
#include "ddt/StampaDDT.h"
#include "documents/Logo.h"
#include "guasti/Guasti.h"
#include "support/DiscoSenzaSpazio.h"
#include "support/Illeggibile.h"
#include "ui/ReportScheda.h"

namespace zt {
namespace {

// A picture of one colour, as a file of that format holds it.
QByteArray Immagine(int w, int h, Qt::GlobalColor colore, const char* formato) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(colore);
  QByteArray dati;
  QBuffer b(&dati);
  b.open(QIODevice::WriteOnly);
  i.save(&b, formato);
  return dati;
}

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
  scriviFile("foto.jpg", Immagine(60, 40, Qt::red, "JPG"));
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
  EXPECT_EQ(dlg.testi().mid(3),
            QStringList{AvvisoLimite(QStringLiteral("Attenzione: il sistema non permette di salvare il logo."),
                                     dir + "Logo.bmp")});
  EXPECT_EQ(leggiFile("Logo.bmp"), prima);
}

// A logo is a picture file: a pipe, whose open would wait for a writer for
// ever, and a device are refused at once with a notice and the picture on show
// stays; a link to a picture is the picture.
TEST_F(DdtTest, LogoSoloDaUnFileNormale) {
  apri();
  scriviFile("foto.jpg", Immagine(60, 40, Qt::red, "JPG"));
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

// A picked file the dialog cannot read: the notice names it and says what
// stands in the way, and the picture on show stays.
TEST_F(DdtTest, LogoSceltoIlleggibileNominatoConIlMotivo) {
  apri();
  scriviFile("foto.jpg", Immagine(60, 40, Qt::red, "JPG"));
  scriviFile("privata/foto.jpg", Immagine(60, 40, Qt::red, "JPG"));
  const QString privata = dir + "privata";
  ASSERT_EQ(::chmod(QFile::encodeName(privata).constData(), 0700), 0);
  const struct {
    const char* caso;
    QString scelto;
    bool guasto;     // the disk fails its reads
    bool daNobody;   // privata is another user's
    QString perche;  // %1 the file
  } casi[] = {
      {"non c'è più", dir + "sparita.jpg", false, false,
       "Il file %1 non si trova più al suo posto: nel frattempo è stato spostato, rinominato o eliminato.\n\r\n\r"
       "Controllare dove si trova ora il file e sceglierlo di nuovo."},
      {"errore del disco", dir + "foto.jpg", true, false,
       "Il sistema non riesce a leggere il file %1: il disco ha dato un errore.\n\r\n\rControllare il disco; se si "
       "possiede una copia di sicurezza del file, rimetterla al suo posto."},
      // Last: where nobody cannot be had, the test skips from here.
      {"in una cartella di un altro utente", privata + "/foto.jpg", false, true,
       "Questo utente del computer non ha il permesso di entrare nella cartella " + privata +
           ", quindi non può raggiungere il file %1.\n\r\n\rChiedere a chi gestisce il computer di dare a questo "
           "utente il permesso di aprire la cartella " +
           privata + ", oppure usare il programma con l'utente a cui la cartella appartiene."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    dlg.boxes.clear();
    dlg.file.push_back(c.scelto);
    std::optional<Guasto> g;
    if (c.guasto) g.emplace(Chiamata::Lettura, QFileInfo(c.scelto).canonicalFilePath(), EIO);
    std::optional<SenzaRoot> nobody;
    if (c.daNobody) {
      nobody.emplace(QStringList{dir});
      if (nobody->fallito()) GTEST_SKIP() << nobody->errore();
      if (!nobody->attivo()) GTEST_SKIP() << "solo root può agire come un altro utente";
    }
    modali.push_back([&](ui::Form* f) {
      auto* l = qobject_cast<TfrmLogo*>(f);
      ASSERT_TRUE(l);
      clic(l->btnCancLogo);
      clic(l->btnSfoglia);
      EXPECT_EQ(l->immagine().size(), QSize(2, 2));
      clic(l->btnAnnulla);
    });
    clic(ddt->btnLogo);
    nobody.reset();
    EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il logo della Ditta in formato Jpeg o Bitmap.",
                                        "Attenzione: il sistema non permette di leggere il file scelto.\n\r\n\r" +
                                            c.perche.arg(c.scelto)}));
    EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
    if (g) {
      EXPECT_GE(g->falliti(), 1);
    }
  }
  EXPECT_FALSE(esisteFile("Logo.bmp"));
}

const QString kParagrafo = QStringLiteral("\n\r\n\r");
const QString kNonSalvato = QStringLiteral("Attenzione: il sistema non permette di salvare il logo.") + kParagrafo;

// Whether a notice opens with prima and names the file and what stands in the way.
void Nomina(const QString& testo, const QString& prima, const QString& path, const char* ostacolo) {
  SCOPED_TRACE(testo.toStdString());
  EXPECT_TRUE(testo.startsWith(prima));
  EXPECT_TRUE(testo.contains(path));
  EXPECT_TRUE(testo.contains(QString::fromUtf8(ostacolo)));
  EXPECT_FALSE(testo.contains(QStringLiteral("privilegi")));
}

// Logo.bmp there but unreadable, or its read failing (part way too: a cut
// bitmap is no "not a picture"). The dialog says so, shows the built-in
// picture, and "Applica e chiudi" leaves the file as it is; a picture the user
// chooses is saved over it, or its save names the obstacle. The print screens
// go on with the built-in logo and say why, "Crea PDF" before its success.
// Once mended, the logo shows; a picture chosen that meets the same obstacle
// is told, and the logo on show stays.
TEST_F(DdtTest, LogoIlleggibileDettoENonSostituito) {
  apri();
  const QByteArray logo = Immagine(50, 50, Qt::green, "BMP");
  const QString path = dir + "Logo.bmp";
  const QImage predefinito = documents::LogoPredefinito();
  const QString kNonLetto = QStringLiteral(
      "Attenzione: il sistema non permette di leggere il logo; il file resta com'è finché non si sceglie un nuovo "
      "logo.");
  const QString kNonLettoStampa =
      QStringLiteral("Attenzione: il sistema non permette di leggere il logo; il documento userà il logo predefinito.");
  const QString kNonLetta = QStringLiteral("Attenzione: il sistema non permette di leggere il file scelto.");
  for (const FileIlleggibile& k : kFileIlleggibili) {
    SCOPED_TRACE(k.nome);
    scriviFile("Logo.bmp", logo);
    k.rompi(path);
    const QStringList prima = Stato(dir);
    std::string perche;
    auto come = [&](const std::function<void()>& f) {
      dlg.boxes.clear();
      return Come(k, dir, perche, f);
    };

    modali.push_back([&](ui::Form* f) {
      auto* l = qobject_cast<TfrmLogo*>(f);
      ASSERT_TRUE(l);
      EXPECT_EQ(l->immagine(), predefinito);
      clic(l->btnApplica);
    });
    if (!come([&] { clic(ddt->btnLogo); })) GTEST_SKIP() << perche;
    ASSERT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
    Nomina(dlg.boxes[0].testo, kNonLetto + kParagrafo, path, k.lettura);
    EXPECT_EQ(Stato(dir), prima);  // nothing written, created or removed

    modali.push_back([&](ui::Form* f) {
      auto* s = static_cast<TfrmStampaDDT*>(f);
      EXPECT_EQ(s->logo(), predefinito);
      clic(s->btnAnnulla);
    });
    ASSERT_TRUE(come([&] { clic(ddt->cmdStampa); }));
    ASSERT_EQ(dlg.boxes.size(), 1u);
    Nomina(dlg.boxes[0].testo, kNonLettoStampa + kParagrafo, path, k.lettura);

    // "No" to opening the PDF; nobody may not write the folder, so root does.
    dlg.risposte.push_back(false);
    modali.push_back([&](ui::Form* f) {
      auto* s = static_cast<TfrmCrea_PDF_DDT*>(f);
      {
        const ComeRoot root;
        clic(s->btnStampa);
      }
      clic(s->btnAnnulla);
    });
    ASSERT_TRUE(come([&] { clic(ddt->cmdPDF); }));
    ASSERT_EQ(dlg.boxes.size(), 2u);
    Nomina(dlg.boxes[0].testo, kNonLettoStampa + kParagrafo, path, k.lettura);
    EXPECT_EQ(dlg.boxes[1].testo, ui::kPdfTerminato);
    EXPECT_TRUE(QFile::remove(dir + "DDT.pdf"));
    EXPECT_EQ(Stato(dir), prima);

    // The built-in picture chosen: the save is tried, and names the obstacle;
    // a file whose reads alone fail takes it.
    modali.push_back([&](ui::Form* f) {
      auto* l = qobject_cast<TfrmLogo*>(f);
      clic(l->imgEuro);
      clic(l->btnApplica);
    });
    ASSERT_TRUE(come([&] { clic(ddt->btnLogo); }));
    if (k.scrittura) {
      ASSERT_EQ(dlg.boxes.size(), 2u);
      Nomina(dlg.boxes[1].testo, kNonSalvato, path, k.scrittura);
      EXPECT_EQ(Stato(dir), prima);
    } else {
      EXPECT_EQ(dlg.boxes.size(), 1u);
      QImage salvata;
      ASSERT_TRUE(salvata.loadFromData(leggiFile("Logo.bmp"), "BMP"));
      EXPECT_EQ(salvata.size(), predefinito.size());
    }

    k.ripara(path, logo);
    scriviFile("scelta.jpg", Immagine(60, 40, Qt::red, "JPG"));
    k.rompi(dir + "scelta.jpg");
    dlg.file.push_back(dir + "scelta.jpg");
    modali.push_back([&](ui::Form* f) {
      auto* l = qobject_cast<TfrmLogo*>(f);
      EXPECT_EQ(l->immagine().size(), QSize(50, 50));
      clic(l->btnSfoglia);
      EXPECT_EQ(l->immagine().size(), QSize(50, 50));
      clic(l->btnApplica);
    });
    ASSERT_TRUE(come([&] { clic(ddt->btnLogo); }));
    ASSERT_EQ(dlg.boxes.size(), 2u) << dlg.testi().join("\n").toStdString();
    EXPECT_EQ(dlg.boxes[0].tipo, Box::ApriFile);  // the mended logo opened without a word
    Nomina(dlg.boxes[1].testo, kNonLetta + kParagrafo, dir + "scelta.jpg", k.lettura);
    EXPECT_EQ(leggiFile("Logo.bmp"), logo);
    k.ripara(dir + "scelta.jpg", {});
    EXPECT_TRUE(QFile::remove(dir + "scelta.jpg"));
  }
}

// A full disk: the dialog only opened and closed writes nothing and says
// nothing; a picture chosen names the disk, and the old logo stays whole.
// Through a link, the file named is the one on the full disk.
TEST_F(DdtTest, LogoSuDiscoPieno) {
  apri();
  const QString cartella = dir + "disco/";
  ASSERT_TRUE(QDir().mkdir(cartella));
  DiscoSenzaSpazio disco(cartella);
  if (disco.fallito()) GTEST_SKIP() << disco.errore();
  const QByteArray prima = Immagine(50, 50, Qt::green, "BMP");
  scriviFile("disco/Logo.bmp", prima);
  disco.riempi();
  const QString pieno = cartella + "Logo.bmp";
  struct Via {
    const char* nome;
    QString programma;  // the program folder
    QString logo;       // its Logo.bmp, as the notice names it
  };
  ASSERT_TRUE(QFile::link(pieno, dir + "Logo.bmp"));
  const Via vie[] = {
      {"il file", cartella, pieno + " è pieno"},
      {"un collegamento", dir, pieno + ", a cui porta il collegamento " + dir + "Logo.bmp, è pieno"},
  };
  for (const Via& v : vie) {
    SCOPED_TRACE(v.nome);
    dlg.boxes.clear();
    core::ImpostaCartellaProgramma(v.programma);
    modali.push_back([](ui::Form* f) {
      auto* l = qobject_cast<TfrmLogo*>(f);
      EXPECT_EQ(l->immagine().size(), QSize(50, 50));
      clic(l->btnApplica);
    });
    clic(ddt->btnLogo);
    EXPECT_TRUE(dlg.boxes.empty()) << dlg.testi().join("\n").toStdString();
    modali.push_back([](ui::Form* f) {
      auto* l = qobject_cast<TfrmLogo*>(f);
      clic(l->imgEuro);
      clic(l->btnApplica);
    });
    clic(ddt->btnLogo);
    core::ImpostaCartellaProgramma(dir);
    ASSERT_EQ(dlg.boxes.size(), 1u);
    Nomina(dlg.boxes[0].testo, kNonSalvato, pieno, "è pieno");
    EXPECT_TRUE(dlg.boxes[0].testo.contains(v.logo)) << dlg.boxes[0].testo.toStdString();
    EXPECT_EQ(leggiFile("disco/Logo.bmp"), prima);
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden), (QStringList{".riempimento", "Logo.bmp"}));
  }
}

// A logo this user may read but not write: opening the dialog and leaving
// with "Applica e chiudi" writes nothing and tells nothing.
TEST_F(DdtTest, LogoDaNonScrivereLasciatoComE) {
  apri();
  const QByteArray logo = Immagine(50, 50, Qt::green, "BMP");
  scriviFile("Logo.bmp", logo);
  kFileSolaLettura.rompi(dir + "Logo.bmp");
  const QStringList prima = Stato(dir);
  modali.push_back([](ui::Form* f) {
    auto* l = qobject_cast<TfrmLogo*>(f);
    EXPECT_EQ(l->immagine().size(), QSize(50, 50));
    clic(l->btnApplica);
  });
  std::string perche;
  if (!Come(kFileSolaLettura, dir, perche, [&] { clic(ddt->btnLogo); })) GTEST_SKIP() << perche;
  EXPECT_TRUE(dlg.boxes.empty()) << dlg.testi().join("\n").toStdString();
  EXPECT_EQ(Stato(dir), prima);
}

}  // namespace
}  // namespace zt
