// The editor frame on a small stand-in card: the field table binds fields to
// the record, the command table wires handlers and hints, the browse bar loads.
#include <QApplication>
#include <QEnterEvent>
#include <QTest>

#include "core/Cartella.h"
#include "support/Support.h"
#include "ui/SchermoEditore.h"

namespace zt {
namespace {

const core::Tracciato& tracciato() {
  // The editor's configuration keeps a pointer to this layout, so it must outlive every Prova; a
  // function static does. Its records take 9 + 5 + 7 = 21 bytes, one more than the capacity for
  // each field.
  static const core::Tracciato t{{"Nome", 8}, {"Quant", 4}, {"Prezzo", 6}};
  return t;
}

class Prova : public ui::SchermoEditore {
 public:
  Prova() {
    auto* corpo = creaCorpo();
    QFrame* sezione = ui::creaSezione(panContainer, "shpDati", "Dati");
    corpo->addWidget(sezione, 1);
    using T = ui::TipoCampo;
    // The member pointers have no value until the tables fill them through the addresses given
    // here, so nothing may use them earlier.
    creaCampi<Prova>(this, {sezione},
                     {{&Prova::txtNome, &Prova::effNome, "Nome", "Nome:", 0, 0},
                      {&Prova::txtQuant, &Prova::effQuant, "Quant", "Quantità:", 0, 1, T::Intero},
                      {&Prova::txtPrezzo, &Prova::effPrezzo, "Prezzo", "Prezzo:", 0, 2, T::Importo,
                       &Prova::txtPrezzoExit}});
    corpo->addWidget(creaColonnaComandi<Prova>(
        this, panContainer,
        {{&Prova::cmdSalva, "cmdSalva", "Salva", "salva", "salva la scheda", &Prova::cmdSalvaClick},
         {&Prova::cmdConta, "cmdConta", "Conta", "calcola", "conta", &Prova::cmdContaClick},
         {&Prova::cmdEsci, "cmdEsci", "Esci", "esci", "esci", &Prova::cmdEsciClick}}));
    ui::ConfigEditore c;
    c.tracciato = &tracciato();
    // Passed as a function, so the path is worked out when it is called and not while the form is
    // being built.
    c.percorso = [] { return core::FileProgramma("Prova.pro"); };
    c.numeroTroppoLungo = {"troppo lungo", nullptr};
    configuraEditore(std::move(c));
  }
  void cmdContaClick() { ++clic; }
  void txtPrezzoExit() { ++uscite; }
  ui::Edit *txtNome, *txtQuant, *txtPrezzo;
  QFrame *effNome, *effQuant, *effPrezzo;
  ui::Comando *cmdSalva, *cmdConta, *cmdEsci;
  int clic = 0, uscite = 0;
};

using SchermoEditore = ScreenTest;

TEST_F(SchermoEditore, TheTablesMakeABoundWiredCard) {
  Prova f;
  f.show();
  QApplication::setActiveWindow(&f);
  EXPECT_EQ(f.findChild<ui::Edit*>("txtQuant"), f.txtQuant);
  // The field table gives no capacity: the 4 comes from the layout's entry of the same name.
  EXPECT_EQ(f.txtQuant->lunghezzaMassima(), 4);
  EXPECT_EQ(f.findChild<QLabel*>("lblQuant")->text(), QString::fromUtf8("Quantità:"));

  f.cmdNuovoClick();  // defaults by kind, focus on nothing given
  EXPECT_EQ(f.txtQuant->text(), "0");
  EXPECT_EQ(f.txtPrezzo->text(), "0,00");

  clic(f.cmdConta);
  EXPECT_EQ(f.clic, 1);
  for (auto [w, frase] : {std::pair<QWidget*, QString>{f.cmdConta, "conta"}, {f.cmdPrimo, ui::FrasiSchede::Primo}}) {
    // sendEvent delivers at once, so the event can live on the stack and the hint can be read on
    // the next line.
    QEnterEvent sopra(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &sopra);
    EXPECT_EQ(f.panInfo->text(), frase);
  }

  fuoco(f.txtPrezzo);  // Enter chain in table order, Exit handler wired
  premi(f.txtPrezzo, Qt::Key_Return);
  // txtPrezzo is the last entry, so Enter wraps round to the first, and leaving it runs its Exit
  // handler once.
  EXPECT_EQ(QApplication::focusWidget(), f.txtNome);
  EXPECT_EQ(f.uscite, 1);

  // Numbers are never stored cut; text fields are cut to their capacity.
  f.txtNome->setText("nome lunghissimo");
  f.txtQuant->setText("12345");
  clic(f.cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{"troppo lungo"});
  EXPECT_FALSE(esisteFile("Prova.pro"));
  f.txtQuant->setText("1234");
  clic(f.cmdSalva);
  // Each field is a length byte, its text and zeros up to capacity. The size is explicit because
  // of those zeros, and the literal is split after \x04 so the digits don't join the escape.
  EXPECT_EQ(leggiFile("Prova.pro"), QByteArray("\x08nome lun\x04" "1234\x04" "0,00\0\0", 21));
  EXPECT_EQ(f.lblPosizione->text(), "1");

  f.cmdNuovoClick();
  clic(f.cmdAvanti);
  // With a single card on file, going forward from a new one loads card 1.
  EXPECT_EQ(f.txtQuant->text(), "1234");
  EXPECT_EQ(f.lblPosizione->text(), "1");
}

}  // namespace
}  // namespace zt
