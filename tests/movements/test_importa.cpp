// The article pickers: the search, the click, the two imports with and
// without the stock update, and the bytes of Magazzino.pro; the picker and the
// card print answer the editor that opened them.
#include <QPrinter>

#include "MovimentiTest.h"
#include "movements/ImportaMagazzino.h"
#include "movements/StampaCarico.h"

namespace zt {
namespace {

class Importa : public MovimentiTest {
 protected:
  // Opens the side's picker from its editor and acts on it.
  void apri(movements::EditoreMovimenti* e, std::function<void(ui::SchermoImportaArticolo*)> azione) {
    // The editor is shown first and the handler queued before the click that opens the picker. The
    // action is captured by value, so the queued handler owns its copy.
    e->show();
    modali.push_back([azione](ui::Form* f) { azione(static_cast<ui::SchermoImportaArticolo*>(f)); });
    clic(e->btnImpEsame);
  }
  // One fixed article whose stock, and if needed cost, vary by test. Valore starts as "x", which
  // no calculation gives, so a record the update left alone can be told from one whose value was
  // rewritten.
  static QByteArray vite(const QString& giacenza, const QString& costo = "1,50") {
    return articolo({{A::Codice, "A12"}, {A::Descrizione, "Vite M6"}, {A::Marca, "Acme"}, {A::Modello, ""},
                     {A::Tipologia, "Viteria"}, {A::Fornitore, "Rossi"}, {A::Recapiti, "051"},
                     {A::Costo, costo}, {A::Prezzo, "2,00"}, {A::Giacenza, giacenza}, {A::Valore, "x"}});
  }
  // The archive after an update: only Giacenza and Valore of that record differ.
  static QByteArray aggiornato(const QByteArray& r, const QString& giacenza, const QString& valore) {
    // Starts from the original record bytes and overwrites two fields, so comparing the result
    // with the file also proves that the other fields kept their bytes.
    core::Scheda s(A::tracciato(), r);
    s.scrivi(A::Giacenza, giacenza);
    s.scrivi(A::Valore, valore);
    return s.bytes();
  }
};

TEST_F(Importa, CaricoAggiornaGiacenzaERiempieLaScheda) {
  // B1 is written ahead of A12, so the file order differs from the list order: A12 is row 0 of the
  // list, yet its position label must read 2.
  const QByteArray altro = articolo({{A::Codice, "B1"}, {A::Giacenza, "5"}});
  scriviFile("Magazzino.pro", altro + vite("10"));
  carichi->show();
  carichi->txtQuant->setText("3");
  // A value that 3 x 1,50 = 4,50 could not produce, so a recalculated total would show up at the
  // end.
  carichi->txtCostoTot->setText("99,00");
  apri(carichi, [this](ui::SchermoImportaArticolo* p) {
    EXPECT_EQ(p->lblMemory->text(), "carichi");
    EXPECT_EQ(p->txtQuant->text(), "3");
    EXPECT_EQ(p->titQuant->text(), "Quantità da caricare:");
    clic(p->btnCerca);
    ASSERT_EQ(p->lstRecords->conta(), 2);
    EXPECT_EQ(p->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    // The columns are padded to fixed widths: 3 + 27 = 30 characters for the code, 7 + 38 = 45 for
    // the description and 4 + 11 = 15 for the price. The stock comes last and has no padding.
    EXPECT_EQ(p->lstRecords->riga(0), QString("A12") + QString(27, ' ') + "  Vite M6" + QString(38, ' ') +
                                          "  Prezzo: 2,00" + QString(11, ' ') + "  Giacenza: 10");
    clicRiga(p->lstRecords, 0);
    EXPECT_EQ(p->lblCodice->text(), "A12");
    EXPECT_EQ(p->lblGiacenza->text(), "10");
    EXPECT_EQ(p->lblPosizione->text(), "2");
    clic(p->btnAggiorna);
    EXPECT_FALSE(p->isVisible());
  });
  // Stock 10 + 3 = 13, and value 13 x 1,50 = 19,50. The record in front of it must stay byte for
  // byte the same.
  EXPECT_EQ(leggiFile("Magazzino.pro"), altro + aggiornato(vite("10"), "13", "19,50"));
  EXPECT_EQ(carichi->txtFornitore->text(), "Rossi");
  EXPECT_EQ(carichi->txtRecapiti->text(), "051");
  EXPECT_EQ(carichi->txtMarca->text(), "Acme ");  // brand, one blank, no model
  EXPECT_EQ(carichi->txtCostoUni->text(), "1,50");
  EXPECT_EQ(carichi->txtQuant->text(), "3");
  EXPECT_EQ(carichi->txtCostoTot->text(), "99,00");  // not recomputed
}

TEST_F(Importa, ScaricoSottraeSenzaControlloETieneIlCliente) {
  scriviFile("Magazzino.pro", vite("2"));
  scarichi->show();
  scarichi->txtFornitore->setText("Cliente X");
  scarichi->txtQuant->setText("5");
  apri(scarichi, [](ui::SchermoImportaArticolo* p) {
    EXPECT_EQ(p->titQuant->text(), "Quantità da scaricare:");
    clic(p->btnCerca);
    clicRiga(p->lstRecords, 0);
    clic(p->btnAggiorna);
  });
  // Taking 5 from a stock of 2 is accepted and leaves -3. The value is still worked out on the
  // cost, -3 x 1,50 = -4,50, while the editor below receives the sale price.
  EXPECT_EQ(leggiFile("Magazzino.pro"), aggiornato(vite("2"), "-3", "-4,50"));
  EXPECT_EQ(scarichi->txtFornitore->text(), "Cliente X");
  EXPECT_EQ(scarichi->txtCostoUni->text(), "2,00");  // the sale price
}

// Runs each case through the same steps and checks four results: the archive bytes, whether the
// picker stays open, the message, and whether the editor was filled. The rows are positional, so
// their values must follow the order of the fields in Caso.
TEST_F(Importa, RifiutiEGuasti) {
  struct Caso {
    const char* nome;
    QByteArray archivio;
    QString quant;
    bool clicca;
    bool aggiorna;
    QByteArray atteso;      // Magazzino.pro afterwards
    const char* messaggio;  // nullptr: none
    bool resta;             // the picker stays open
    bool riempie;           // the editor gets the article
  };
  const QString lungo = "Attenzione: la nuova giacenza o il nuovo valore dell'articolo supera i 15 caratteri che "
                        "l'archivio può contenere.\r\n\r\nIndicare una quantità inferiore oppure utilizzare il "
                        "pulsante per importare l'articolo senza aggiornare la giacenza.";
  const QString nessuno =
      "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.";
  // In "too long" the sum 99999999999999,5 has 16 characters, one over the limit, so nothing is
  // written. An empty stock makes the update close without a message and without filling the
  // editor, while the import without update fills it. A cost that is not a number counts as zero:
  // 4 + 2 = 6, value 0,00. Adding 0 to "007" still rewrites it as 7, with value 7 x 1,50 = 10,50.
  const Caso casi[] = {
      {"no line", vite("1"), "1", false, true, vite("1"), "nessuno", true, false},
      {"too long", vite("99999999999999"), "0,5", true, true, vite("99999999999999"), "lungo", true, false},
      {"empty stock", vite(""), "1", true, true, vite(""), nullptr, false, false},
      {"empty stock, no update", vite(""), "1", true, false, vite(""), nullptr, false, true},
      {"cost not a number", vite("4", "abc"), "2", true, true, aggiornato(vite("4", "abc"), "6", "0,00"), nullptr,
       false, true},
      {"quantity 0 rewrites the stock", vite("007"), "0", true, true, aggiornato(vite("007"), "7", "10,50"), nullptr,
       false, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The recorded boxes outlive a case, so they are cleared here for the count below to concern
    // this case alone.
    dlg.boxes.clear();
    scriviFile("Magazzino.pro", c.archivio);
    carichi->show();
    // Starts from a new record, so that a code filled in by the previous case cannot pass for the
    // result of this one. The quantity is set afterwards.
    carichi->editore().nuovo();
    carichi->txtQuant->setText(c.quant);
    bool aperto = false;
    apri(carichi, [&](ui::SchermoImportaArticolo* p) {
      clic(p->btnCerca);
      if (c.clicca) clicRiga(p->lstRecords, 0);
      clic(c.aggiorna ? p->btnAggiorna : p->btnNonAggiornare);
      // Read inside the handler, while the picker is at hand; the outer flag carries the answer to
      // the checks after the click.
      aperto = p->isVisible();
      // The labels keep the clicked article's texts when the picker stays open.
      if (c.clicca && c.resta) {
        EXPECT_EQ(p->lblGiacenza->text(), core::Scheda(A::tracciato(), c.archivio).leggi(A::Giacenza));
      }
    });
    EXPECT_EQ(leggiFile("Magazzino.pro"), c.atteso);
    EXPECT_EQ(aperto, c.resta);
    if (c.messaggio != nullptr) {
      ASSERT_EQ(dlg.boxes.size(), 1u);
      EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
      // The table holds short keys instead of the full texts: "lungo" selects the length warning
      // and any other key the one about the missing selection.
      EXPECT_EQ(dlg.boxes[0].testo, QString(c.messaggio) == "lungo" ? lungo : nessuno);
    } else {
      EXPECT_TRUE(dlg.boxes.empty());
    }
    EXPECT_EQ(carichi->txtCodice->text(), c.riempie ? "A12" : "");
  }
}

TEST_F(Importa, RigheUgualiUsanoLUltimaEChiaveSconosciutaNonRiempie) {
  const QByteArray primo = vite("1");
  scriviFile("Magazzino.pro", primo + vite("1"));
  carichi->show();
  carichi->txtQuant->setText("2");
  carichi->show();
  modali.push_back([](ui::Form* f) {
    auto* p = static_cast<ui::SchermoImportaArticolo*>(f);
    // Replaces the key that names the destination editor. The stock update still goes through, 1 +
    // 2 = 3 and 3 x 1,50 = 4,50, but the editor stays empty.
    p->lblMemory->setText("altro");
    clic(p->btnCerca);
    // The two records give identical lines, so the position label and the untouched first record
    // are what show that the second one was updated.
    clicRiga(p->lstRecords, 1);
    EXPECT_EQ(p->lblPosizione->text(), "2");
    clic(p->btnAggiorna);
  });
  clic(carichi->btnImpEsame);
  EXPECT_EQ(leggiFile("Magazzino.pro"), primo + aggiornato(vite("1"), "3", "4,50"));
  EXPECT_TRUE(carichi->txtCodice->text().isEmpty());
}

TEST_F(Importa, QuantitaNormalizzataAllUscita) {
  // Text that does not parse, such as "1,,5", and an empty field both become 0. Leading zeros go,
  // and so does the letter in "a7".
  const struct {
    const char *digitato, *atteso;
  } casi[] = {{"2,5", "2,5"}, {"1,23456", "1,2345"} /* six characters at most */, {"007", "7"}, {"1,,5", "0"}, {"", "0"}, {"a7", "7"}};
  carichi->show();
  for (const auto& c : casi) {
    modali.push_back([&c](ui::Form* f) {
      auto* p = static_cast<ui::SchermoImportaArticolo*>(f);
      clic(p->btnCerca);
      p->txtQuant->clear();
      digita(p->txtQuant, c.digitato);
      // Moving the focus to another field is what triggers the normalization, so the text has to
      // be checked after this step.
      fuoco(p->txtTrova);
      EXPECT_EQ(p->txtQuant->text(), c.atteso) << c.digitato;
    });
    clic(carichi->btnImpEsame);
  }
}

// A second editor of each side, not the start-up instance: the picker fills it
// and the print shows its fields, leaving the start-up one as it was.
TEST_F(Importa, PickerEStampaDellEditoreCheLiHaAperti) {
  scriviFile("Magazzino.pro", vite("10"));
  TfrmCarichi altroCarico;
  TfrmScarichi altroScarico;
  const std::pair<movements::EditoreMovimenti*, movements::EditoreMovimenti*> coppie[] = {
      {carichi, &altroCarico}, {scarichi, &altroScarico}};
  const QString pdf = dir + "scheda.pdf";
  for (const auto& [avvio, altro] : coppie) {
    SCOPED_TRACE(altro->lato().parola.toStdString());
    avvio->show();
    altro->show();
    // A marker in the start-up editor: if the picker or the print used the wrong instance, this
    // word would be lost here or turn up in the PDF.
    avvio->txtDescrizione->setText("Bullone");
    apri(altro, [](ui::SchermoImportaArticolo* p) {
      clic(p->btnCerca);
      clicRiga(p->lstRecords, 0);
      clic(p->btnNonAggiornare);
    });
    EXPECT_EQ(altro->txtDescrizione->text(), "Vite M6");
    EXPECT_EQ(avvio->txtDescrizione->text(), "Bullone");
    EXPECT_TRUE(avvio->txtCodice->text().isEmpty());

    // Both sides print to the same path, so the old file is removed; otherwise the second round
    // could read the first round's page.
    QFile::remove(pdf);
    // Sends the print to a PDF file whose text can be read back. The hook is reset after the click
    // so that it does not reach later prints.
    dlg.suStampa = [pdf](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
    };
    dlg.stampe.push_back(true);
    modali.push_back([](ui::Form* f) { clic(static_cast<movements::StampaMovimento*>(f)->btnStampa); });
    clic(altro->cmdStampa);
    dlg.suStampa = nullptr;
    // Needs the pdftotext program on the machine running the tests; the final "-" makes it write
    // the text to standard output.
    const QString testo = EseguiProgramma("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(testo.contains("Vite M6")) << testo.toStdString();
    EXPECT_FALSE(testo.contains("Bullone"));
  }
}

}  // namespace
}  // namespace zt
