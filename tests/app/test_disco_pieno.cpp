// A new record saved on a disk that is really full, in every archive's
// editor, as the user meets it: "Nuovo", the fields, "Salva". The save is
// refused, the notice names the archive file (a file opened from its
// descriptor forgets its name, so the archive keeps it), and nothing of the
// record stays behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

#include "app/Istanze.h"
#include "articles/Magazzino.h"
#include "core/Cartella.h"
#include "ddt/DDT.h"
#include "guasti/Guasti.h"
#include "invoices/Fatture.h"
#include "movements/Carichi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "support/DiscoSenzaSpazio.h"
#include "support/Support.h"

namespace {

class DiscoPienoTest : public zt::ScreenTest {
 protected:
  void TearDown() override {
    app::DistruggiIstanze();
    zt::ScreenTest::TearDown();
  }
};

// An editor shown on its archive, with its two buttons.
struct Editore {
  QWidget* schermo;
  QWidget* nuovo;
  QWidget* salva;
};

struct Archivio {
  const char* file;
  std::function<Editore(const QString& dir)> editore;
  // The fields a save asks for.
  std::function<void()> compila;
};

template <class T>
Editore Mostrato(T* e, const QString& lblFile = QString()) {
  if constexpr (requires { e->lblFile; }) e->lblFile->setText(lblFile);
  e->show();
  return {e, e->cmdNuovo, e->cmdSalva};
}

// A goods-in or goods-out card's fields a save asks for.
void CompilaMovimento(movements::EditoreMovimenti* e, const char* documento, const char* controparte) {
  zt::digita(e->txtNumDoc, documento);
  zt::digita(e->txtFornitore, controparte);
  zt::digita(e->txtCodice, "A1");
  zt::digita(e->txtTipologia, "Viteria");
  zt::digita(e->txtDescrizione, "Vite M6");
  e->txtQuant->setText("3");
}

// The seven editors, each on its archive.
std::vector<Archivio> Archivi() {
  return {
      {"Clienti.pro", [](const QString&) { return Mostrato(frmClienti); },
       [] {
         zt::digita(frmClienti->txtCognome, "Rossi");
         zt::digita(frmClienti->txtNome, "Anna");
       }},
      {"Fornitori.pro", [](const QString&) { return Mostrato(frmFornitori); },
       [] { zt::digita(frmFornitori->txtDitta, "Alfa Srl"); }},
      {"Magazzino.pro", [](const QString&) { return Mostrato(frmMagazzino); },
       [] {
         zt::digita(frmMagazzino->txtCodice, "A1");
         zt::digita(frmMagazzino->txtDescrizione, "Vite M6");
       }},
      {"2024.odc", [](const QString& d) { return Mostrato(frmCarichi, d + "2024.odc"); },
       [] { CompilaMovimento(frmCarichi, "F 12", "Alfa Srl"); }},
      {"2024.ods", [](const QString& d) { return Mostrato(frmScarichi, d + "2024.ods"); },
       [] { CompilaMovimento(frmScarichi, "R 7", "Rossi Anna"); }},
      {"2024.ddt", [](const QString& d) { return Mostrato(frmDDT, d + "2024.ddt"); },
       [] {
         zt::digita(frmDDT->txtCliente, "Rossi Anna");
         frmDDT->txtNumFatt->setText("1");
       }},
      {"2024.fat", [](const QString& d) { return Mostrato(frmFatture, d + "2024.fat"); },
       [] {
         zt::digita(frmFatture->txtCliente, "Rossi Anna");
         frmFatture->txtNumFatt->setText("1");
       }},
  };
}

}  // namespace

// Each archive on the full disk itself, then each a link in the program
// folder to a file on the full disk: the notice names the file on the disk,
// and the link.
TEST_F(DiscoPienoTest, UnaSchedaNuovaRifiutataNominaIlFileDellArchivio) {
  const QString pieno = dir + "pieno/";
  ASSERT_TRUE(QDir().mkdir(pieno));
  zt::DiscoSenzaSpazio disco(pieno);
  if (disco.fallito()) GTEST_SKIP() << disco.errore();
  app::CreaIstanze();
  const std::vector<Archivio> archivi = Archivi();
  for (const bool collegato : {false, true}) {
    const QString programma = collegato ? dir : pieno;
    core::ImpostaCartellaProgramma(programma);
    disco.svuota();
    if (collegato)
      for (const Archivio& a : archivi) {
        scriviFile(QStringLiteral("pieno/") + a.file, QByteArray());
        ASSERT_TRUE(QFile::link(pieno + a.file, dir + a.file));
      }
    disco.riempi();
    for (const Archivio& a : archivi) {
      SCOPED_TRACE(std::string(a.file) + (collegato ? ", collegamento" : ""));
      const Editore e = a.editore(programma);
      zt::clic(e.nuovo);
      a.compila();
      dlg.boxes.clear();
      zt::clic(e.salva);
      const QString testo = dlg.testi().join("\n---\n");
      const QString atteso =
          collegato ? pieno + a.file + ", a cui porta il collegamento " + dir + a.file + "," : pieno + a.file;
      EXPECT_TRUE(testo.contains("Il disco su cui si trova il file " + atteso + " è pieno")) << testo.toStdString();
      EXPECT_EQ(QFileInfo(pieno + a.file).size(), 0);  // nothing of the record left behind
      e.schermo->hide();
    }
  }
}

// A network folder tells a failed write-back only when the save syncs: the
// save is refused with the notice naming the archive and the disk's error,
// nothing says it is stored, and nothing of the record stays behind. The
// next save, once the disk takes it, is stored as ever.
TEST_F(DiscoPienoTest, UnaSchedaCheIlSistemaNonConservaERifiutata) {
  app::CreaIstanze();
  core::ImpostaCartellaProgramma(dir);
  for (const Archivio& a : Archivi()) {
    SCOPED_TRACE(a.file);
    const QString archivio = dir + a.file;
    scriviFile(a.file, QByteArray());
    const Editore e = a.editore(dir);
    zt::clic(e.nuovo);
    a.compila();
    dlg.boxes.clear();
    {
      const zt::Guasto g(zt::Chiamata::Sincronia, archivio, EIO);
      zt::clic(e.salva);
      EXPECT_GE(g.falliti(), 1);
    }
    const QString testo = dlg.testi().join("\n---\n");
    EXPECT_TRUE(testo.contains("Il sistema non riesce a scrivere il file " + archivio + ": il disco ha dato un errore"))
        << testo.toStdString();
    EXPECT_FALSE(testo.contains("inserita")) << testo.toStdString();
    EXPECT_EQ(QFileInfo(archivio).size(), 0);
    dlg.boxes.clear();
    zt::clic(e.salva);
    EXPECT_EQ(dlg.testi(), QStringList{ui::kSalvataggioInserito});
    EXPECT_GT(QFileInfo(archivio).size(), 0);
    e.schermo->hide();
  }
}
