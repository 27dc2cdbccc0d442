// What the DDT and the invoice editors share, checked on both: the client
// block that the client lookup fills, the issuer block written back on close,
// the hints of the shared commands and the dialogs that answer their opener.
#include <map>

#include "core/Numerazione.h"
#include "core/SchedaAnagrafica.h"
#include "core/SchedaArticolo.h"
#include "core/SchedaDDT.h"
#include "core/SchedaFattura.h"
#include "ddt/DDT.h"
#include "ddt/DatiTrasporto.h"
#include "ddt/ExpDDT.h"
#include "ddt/SospesiDDT.h"
#include "ddt/TrovaDDT.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "invoices/DatiFattura.h"
#include "invoices/ExpFatture.h"
#include "invoices/Fatture.h"
#include "invoices/ImportaDDT.h"
#include "invoices/RiepFatture.h"
#include "invoices/SospeseFat.h"
#include "invoices/TrovaFatture.h"
#include "registries/TrovaClienti.h"
#include "ui/Esportazione.h"
#include "ui/ImportaArticolo.h"
#include "support/Support.h"
#include "ui/Documento.h"
#include "ui/Report.h"
#include "ui/Ricerca.h"

namespace zt {
namespace {

using C = core::TSchedaCliente;

// Runs the same checks on the DDT editor and the invoice editor, mostly through their common base
// documents::FormDocumento, so a difference in their shared behaviour shows up as a failure for
// one of them. Three tests follow the issuer block from Numerazione.ini to the screen and back on
// close, with or without a second writer. The last two open more editors beside the fixture's pair
// and check that dialogs, lists and previews serve their opener. The fixture's editors are created
// first, which is what makes them the start-up instances frmDDT and frmFatture.
class Editori : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ddt = new TfrmDDT;
    fat = new TfrmFatture;
  }
  // The editors are destroyed before the base fixture is taken down, in the reverse of the order
  // in SetUp.
  void TearDown() override {
    delete fat;
    delete ddt;
    ScreenTest::TearDown();
  }
  TfrmDDT* ddt = nullptr;
  TfrmFatture* fat = nullptr;
};

TEST_F(Editori, IlClienteSceltoRiempieSoloIlBloccoDelCliente) {
  // Each field gets a different value, so a value copied into the wrong control would be noticed.
  core::Scheda c(C::tracciato());
  for (const auto& [campo, testo] : std::initializer_list<std::pair<int, const char*>>{
           {C::Cognome, "Rossi"}, {C::Nome, "Mario"}, {C::Ditta, "Alfa Srl"}, {C::Recapito, "333 1"},
           {C::IndirizzoRes, "Via Roma 1"}, {C::CapRes, "80100"}, {C::ComuneRes, "Napoli"}, {C::ProvRes, "NA"},
           {C::PartitaIva, "01234567890"}, {C::CodFisc, "RSSMRA80A01H501U"}})
    c.scrivi(campo, QString::fromLatin1(testo));
  scriviFile("Clienti.pro", c.bytes());
  // The key put in lblMemory goes with the kind of editor that receives the client, so each editor
  // is paired with its own.
  for (auto [e, chiave] : {std::pair<documents::FormDocumento*, const char*>{ddt, "ddt"}, {fat, "fatture"}}) {
    // The same word goes into the fields that must change and into those that must not, so an
    // untouched field still shows "prima" and a filled one cannot.
    for (ui::Edit* w : {e->txtCliente, e->txtViaCliente, e->txtCapCliente, e->txtCittaCliente, e->txtIvaCliente,
                        e->txtCodFiscCliente, e->txtRiferimenti, e->txtNumFatt})
      w->setText("prima");
    e->txtProvCliente->setEditText("prima");
    e->lblPosizione->setText("7");
    TfrmTrovaClienti t(e);
    t.lblMemory->setText(chiave);
    t.show();
    clic(t.btnCerca);
    t.lstRecords->seleziona(0);
    t.lstRecordsDblClick();
    // The client's name is put together from company, surname and first name, in this order and
    // with single blanks: "Alfa Srl", "Rossi" and "Mario".
    EXPECT_EQ(e->txtCliente->text(), "Alfa Srl Rossi Mario") << chiave;
    EXPECT_EQ(e->txtViaCliente->text(), "Via Roma 1");
    EXPECT_EQ(e->txtCapCliente->text(), "80100");
    EXPECT_EQ(e->txtCittaCliente->text(), "Napoli");
    EXPECT_EQ(e->txtProvCliente->currentText(), "NA");
    EXPECT_EQ(e->txtIvaCliente->text(), "01234567890");
    EXPECT_EQ(e->txtCodFiscCliente->text(), "RSSMRA80A01H501U");
    // The document keeps its references, number and place in the file.
    EXPECT_EQ(e->txtRiferimenti->text(), "prima");
    EXPECT_EQ(e->txtNumFatt->text(), "prima");
    EXPECT_EQ(e->lblPosizione->text(), "7");
  }
}

// Two copies on one folder: closing an editor writes back only the issuer
// values its own user changed, so a value the other copy saved meanwhile stays.
TEST_F(Editori, LaChiusuraNonAnnullaLaDittaDiUnAltraCopia) {
  // The list type is written out because ddt and fat are pointers to different classes, from which
  // no common element type could be deduced.
  for (documents::FormDocumento* e : std::initializer_list<documents::FormDocumento*>{ddt, fat}) {
    SCOPED_TRACE(e->metaObject()->className());
    // Blanks around a value and a province outside the list, shown as read: not changes.
    scriviFile("Numerazione.ini", "[Ditta Emittente]\r\nNome=Rossi\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=mi\r\n"
                                  "Partita IVA=\r\nCodice Fiscale=\r\nCampo Libero 1=\r\nCampo Libero 2=\r\nPagamento=\r\n"
                                  "Banca Appoggio= Banca Uno \r\nIban=IT00VECCHIO\r\nAliquota Iva=22\r\n");
    // Writes one key straight to the file while the editor is open, as a second running copy
    // would, without the editor being told.
    auto altraCopia = [](const char* iban) {
      core::ScriviNumerazione(core::kSezioneDitta, {{QStringLiteral("Iban"), QString::fromLatin1(iban)}});
    };
    e->show();
    altraCopia("IT99NUOVO");
    // Taken after the other copy's write and compared as bytes, so the close may not even tidy the
    // blanks around "Banca Uno" or rewrite the province "mi".
    const QByteArray suo = leggiFile("Numerazione.ini");
    e->close();
    EXPECT_EQ(leggiFile("Numerazione.ini"), suo);

    // This copy's user changes the bank, the other copy the IBAN.
    e->show();
    // Showing the editor again reads the file again, so the IBAN of the other copy becomes the
    // value this copy starts from.
    EXPECT_EQ(e->txtIban->text(), "IT99NUOVO");
    altraCopia("IT77ALTRO");
    // The field is focused and typed into like a user would, because only what the user changes is
    // to be written back.
    fuoco(e->txtBanca);
    e->txtBanca->selectAll();
    digita(e->txtBanca, "Banca Due");
    e->close();
    // The array follows the order of the keys in the file, counted from 0: 0 is Nome, 4 Provincia,
    // 10 Banca Appoggio, 11 Iban and 12 Aliquota Iva. The first two, the province and the rate
    // show that untouched keys kept their values.
    const core::DatiDitta d = core::LeggiDitta();
    EXPECT_EQ(d[10], "Banca Due");
    EXPECT_EQ(d[11], "IT77ALTRO");
    EXPECT_EQ(d[0], "Rossi");
    EXPECT_EQ(d[4], "mi");
    EXPECT_EQ(d[12], "22");
  }
  EXPECT_TRUE(dlg.boxes.empty());
}

// One copy alone: a close writes the whole block in the keys' order, an empty
// field as an empty value, creating what the file lacks, as a block written
// in one go reads; other sections keep their lines.
TEST_F(Editori, LaChiusuraScriveLeTrediciVociNelLoroOrdine) {
  // The thirteen keys in their fixed order, with only the name and the rate filled in. Comparing
  // the whole file with it catches a missing key, a wrong order and a stray line.
  auto blocco = [](const char* nome, const char* aliquota) {
    return QByteArray("[Ditta Emittente]\r\nNome=") + nome +
           "\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=\r\nPartita IVA=\r\nCodice Fiscale=\r\n"
           "Campo Libero 1=\r\nCampo Libero 2=\r\nPagamento=\r\nBanca Appoggio=\r\nIban=\r\nAliquota Iva=" +
           aliquota + "\r\n";
  };
  // The cases go from no file at all to a section that holds only some keys. The blanks typed
  // around " Rossi Srl " are not saved, and a section between two others is completed in place,
  // leaving its neighbours before and after it.
  const struct {
    const char* caso;
    const char* prima;  // nullptr: no file
    const char* nome;   // typed into the name and the rate, unless nullptr
    const char* aliquota;
    QByteArray attesa;
  } casi[] = {
      {"senza file, nulla toccato", nullptr, nullptr, nullptr, blocco("", "")},
      {"senza file, nome e aliquota", nullptr, " Rossi Srl ", "22", blocco("Rossi Srl", "22")},
      {"due voci tra altre sezioni",
       "[Numerazione Fatture]\r\nInizio=5\r\n[Ditta Emittente]\r\nNome=Rossi\r\nAliquota Iva=10\r\n[Altro]\r\nx=1\r\n",
       nullptr, nullptr, "[Numerazione Fatture]\r\nInizio=5\r\n" + blocco("Rossi", "10") + "[Altro]\r\nx=1\r\n"},
      {"una voce, nome digitato", "[Ditta Emittente]\r\nBanca Appoggio=B1\r\n", "Verdi", "",
       blocco("Verdi", "").replace("Banca Appoggio=", "Banca Appoggio=B1")},
  };
  for (documents::FormDocumento* e : std::initializer_list<documents::FormDocumento*>{ddt, fat}) {
    for (const auto& c : casi) {
      SCOPED_TRACE(std::string(e->metaObject()->className()) + ": " + c.caso);
      // The file left by the previous case is removed first, so a case whose prima is nullptr
      // really starts without one.
      QFile::remove(dir + "Numerazione.ini");
      if (c.prima) scriviFile("Numerazione.ini", c.prima);
      e->show();
      // A case without a name closes the editor untouched, and the missing keys must be written
      // all the same.
      if (c.nome) {
        fuoco(e->txtDitta);
        e->txtDitta->selectAll();
        digita(e->txtDitta, QString::fromUtf8(c.nome));
        fuoco(e->txtPercIva);
        e->txtPercIva->selectAll();
        digita(e->txtPercIva, QString::fromUtf8(c.aliquota));
      }
      e->close();
      EXPECT_FALSE(e->isVisible());
      EXPECT_EQ(leggiFile("Numerazione.ini"), c.attesa);
    }
  }
  EXPECT_TRUE(dlg.boxes.empty());
}

// The rate the editor puts into its normal form by itself ("" made "0" by the
// calculation, "22,0" made "22" on leaving the field) is no change of this
// copy's: the rate the other copy saved meanwhile survives the close.
TEST_F(Editori, LAliquotaRiscrittaDallEditoreNonECambiata) {
  for (documents::FormDocumento* e : std::initializer_list<documents::FormDocumento*>{ddt, fat}) {
    // Each start value takes a different path to its normal form: the empty rate is changed by the
    // calculation, "22,0" by leaving the field.
    for (const char* prima : {"", "22,0"}) {
      SCOPED_TRACE(std::string(e->metaObject()->className()) + ": '" + prima + "'");
      // Everything up to the rate is kept apart, so each expected file is this text plus the rate
      // alone.
      const QByteArray tutte = "[Ditta Emittente]\r\nNome=Rossi\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=\r\n"
                               "Partita IVA=\r\nCodice Fiscale=\r\nCampo Libero 1=\r\nCampo Libero 2=\r\nPagamento=\r\n"
                               "Banca Appoggio=\r\nIban=\r\nAliquota Iva=";
      scriviFile("Numerazione.ini", tutte + prima + "\r\n");
      e->show();
      // Moving the focus to the rate and then to the notes makes the editor leave the field
      // without typing; the calculation then runs on the result.
      fuoco(e->txtPercIva);
      fuoco(e->txtNote);
      clic(e->cmdCalcola);
      // *prima is the first character, which is zero for the empty string: "" is expected to show
      // "0", and "22,0" to show "22".
      EXPECT_EQ(e->txtPercIva->text(), *prima ? "22" : "0");
      // Written after the editor has changed its own text and before it closes, the moment when
      // that text could overwrite the new rate.
      core::ScriviNumerazione(core::kSezioneDitta, {{QStringLiteral("Aliquota Iva"), QStringLiteral("10")}});
      e->close();
      EXPECT_EQ(leggiFile("Numerazione.ini"), tutte + "10\r\n");
      // Alone, the file keeps its own equivalent text.
      scriviFile("Numerazione.ini", tutte + prima + "\r\n");
      e->show();
      fuoco(e->txtPercIva);
      fuoco(e->txtNote);
      clic(e->cmdCalcola);
      // No other copy has written here, so the shown "0" or "22" differs from the stored text by
      // form alone, and the file must keep "" or "22,0".
      e->close();
      EXPECT_EQ(leggiFile("Numerazione.ini"), tutte + prima + "\r\n");
      // What the user types over it is a change, even when it reads the same.
      e->show();
      fuoco(e->txtPercIva);
      e->txtPercIva->selectAll();
      // With the empty start value this is the same "0" that the calculation would show by itself.
      // Typed by the user it must reach the file, so the text alone cannot decide what counts as a
      // change.
      digita(e->txtPercIva, "0");
      fuoco(e->txtNote);
      e->close();
      EXPECT_EQ(core::LeggiDitta()[12], "0");
    }
  }
  EXPECT_TRUE(dlg.boxes.empty());
}

// The hint of every control that has one, by object name.
std::map<QString, QString> Suggerimenti(documents::FormDocumento* e) {
  // Keyed by object name, so the table below can be checked against either editor.
  std::map<QString, QString> m;
  for (const ui::Suggerimento& s : e->editore().config().suggerimenti) {
    // A second hint for the same control would silently replace the first in the map, so it is
    // reported here.
    EXPECT_EQ(m.count(s.controllo->objectName()), 0u) << s.controllo->objectName().toStdString();
    m[s.controllo->objectName()] = s.frase;
  }
  return m;
}

TEST_F(Editori, SuggerimentiDeiComandiComuni) {
  const struct {
    const char* controllo;
    const char* ddt;
    const char* fattura;
  } casi[] = {
      {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto.",
       "Prepara la schermata per l'emissione di una nuova fattura proforma."},
      {"cmdSalva", "Salva o aggiorna il Documento di Trasporto corrente.",
       "Salva o aggiorna la fattura proforma corrente."},
      {"cmdTrova", "Trova un Documento di Trasporto in archivio.", "Trova una fattura proforma in archivio."},
      {"cmdSospese", "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.",
       "Visualizza il riepilogo delle fatture proforma non saldate."},
      {"cmdStampa", "Stampa il Documento di Trasporto corrente.", "Stampa la fattura proforma corrente."},
      {"cmdAnteprima", "Visualizza l'anteprima di stampa del Documento di Trasporto corrente.",
       "Visualizza l'anteprima di stampa della fattura proforma corrente."},
      {"cmdPDF", "Esporta il Documento di Trasporto corrente in formato PDF.",
       "Esporta la fattura proforma corrente in formato PDF."},
      {"cmdPrimo", "Visualizza il primo Documento di Trasporto in archivio.",
       "Visualizza la prima fattura proforma in archivio."},
      {"cmdIndietro", "Visualizza il Documento di Trasporto precedente in archivio.",
       "Visualizza la fattura proforma precedente in archivio."},
      {"cmdAvanti", "Visualizza il Documento di Trasporto successivo in archivio.",
       "Visualizza la fattura proforma successiva in archivio."},
      {"cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio.",
       "Visualizza l'ultima fattura proforma in archivio."},
      {"cmdEsporta", "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel.",
       "Esporta le fatture proforma in archivio in un file di Microsoft Excel."},
      {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto.",
       "Imposta il numero iniziale per la numerazione delle fatture proforma."},
      {"chkSaldata", "Contrassegna come Documento di Trasporto in sospeso.", "Contrassegna come fattura saldata."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto.",
       "Visualizza la pagina della guida sensibile al contesto."},
      {"impCliente", "Importa i dati del cliente dall'archivio anagrafico.",
       "Importa i dati del cliente dall'archivio anagrafico."},
  };
  // The local map hides the fixture's editor of the same name, hence this->ddt.
  const std::map<QString, QString> ddt = Suggerimenti(this->ddt), fattura = Suggerimenti(fat);
  for (const auto& c : casi) {
    // at() throws when a control has no hint, so a missing one fails the test instead of comparing
    // as empty text.
    EXPECT_EQ(ddt.at(c.controllo), QString::fromUtf8(c.ddt)) << c.controllo;
    EXPECT_EQ(fattura.at(c.controllo), QString::fromUtf8(c.fattura)) << c.controllo;
  }
  const QString trasporto = QStringLiteral("Apri la finestra per l'inserimento dei dati del trasporto.");
  // The two editors give the same command different object names, so it cannot share a row of the
  // table.
  EXPECT_EQ(ddt.at("cmdDatiTrasporto"), trasporto);
  EXPECT_EQ(fattura.at("cmdDatiComputer"), trasporto);
}

// Each editor's dialogs hand their result to the editor that opened them, not
// to the start-up instance (here the first of each kind).
TEST_F(Editori, IDialoghiRispondonoAllEditoreCheLiHaAperti) {
  // The checks below mean something only if the global pointers name the fixture's editors: a
  // dialog that used them instead of its opener would then change ddt or fat, and be noticed.
  ASSERT_EQ(frmDDT, ddt);
  ASSERT_EQ(frmFatture, fat);
  TfrmDDT altroDdt;
  TfrmFatture altraFat;
  for (ui::Form* e : std::initializer_list<ui::Form*>{&altroDdt, &altraFat}) e->show();
  // Kept for the end of the DDT import, when the start-up invoice must still show this client.
  const QString cliente = fat->txtCliente->text();

  // The dialog shows the opener's seven values, and Applica writes back to it alone.
  auto trasporto = [](TfrmDDT* e) { return e->etichetteTrasporto(); };
  auto testi = [](const std::array<QLabel*, 7>& l) {
    QStringList t;
    for (QLabel* x : l) t << x->text();
    return t;
  };
  const QStringList avvio{"Vettore di avvio", "Via Avvio", "Vendita", "Scatole", "Ore 08:00", "Ore 09:00", "Franco"};
  const QStringList altro{"Vettore dell'altro", "Via Altra", "Reso", "Casse", "Ore 10:00", "Ore 11:00", "Assegnato"};
  // Both DDT editors get seven values with none in common, so each label shows which editor a
  // dialog read.
  for (size_t i = 0; i < 7; ++i) {
    trasporto(ddt)[i]->setText(avvio[int(i)]);
    trasporto(&altroDdt)[i]->setText(altro[int(i)]);
  }
  QStringList mostrati;
  modali.push_back([&mostrati](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiTrasporto*>(f);
    ASSERT_TRUE(d);
    // Each value is recorded before it is changed, so mostrati holds what the dialog showed on
    // opening. The added word tells the applied values from the old ones, and the comparisons also
    // require fields and labels to be in the same order.
    for (QWidget* w : d->campi()) {
      mostrati << ui::LeggiControllo(w);
      ui::ScriviControllo(w, ui::LeggiControllo(w) + " nuovo");
    }
    clic(d->btnApplica);
  });
  clic(altroDdt.cmdDatiTrasporto);
  EXPECT_EQ(mostrati, altro);
  QStringList applicati;
  for (const QString& t : altro) applicati << t + " nuovo";
  EXPECT_EQ(testi(trasporto(&altroDdt)), applicati);
  EXPECT_EQ(testi(trasporto(ddt)), avvio);
  QString mostrato;
  // The same check for the invoice's dialog, with a different text in each editor before it opens.
  fat->memMarca->setText("Marca di avvio");
  altraFat.memMarca->setText("Marca dell'altra");
  modali.push_back([&mostrato](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiFattura*>(f);
    ASSERT_TRUE(d);
    mostrato = d->txtMarca->text();
    d->txtMarca->setText("Corriere");
    clic(d->btnApplica);
  });
  clic(altraFat.cmdDatiComputer);
  EXPECT_EQ(mostrato, "Marca dell'altra");
  EXPECT_EQ(altraFat.memMarca->text(), "Corriere");
  EXPECT_EQ(fat->memMarca->text(), "Marca di avvio");

  core::Scheda d(core::TSchedaDDT::tracciato());
  d.scrivi(core::TSchedaDDT::Cliente, "Bianchi");
  // The year typed into the dialog selects this file. Opening it comes before the search, and the
  // double-click on the only row imports the client.
  scriviFile("2021.ddt", d.bytes());
  modali.push_back([](ui::Form* f) {
    auto* i = qobject_cast<TfrmImportaDDT*>(f);
    ASSERT_TRUE(i);
    i->txtAnno->setText("2021");
    clic(i->btnApri);
    clic(i->btnCerca);
    clicRiga(i->lstRecords, 0, true);
  });
  clic(altraFat.cmdImpDDT);
  EXPECT_EQ(altraFat.txtCliente->text(), "Bianchi");
  EXPECT_EQ(fat->txtCliente->text(), cliente);

  // The preview fills from the editor it was opened from.
  const std::pair<documents::FormDocumento*, QString> anteprime[] = {
      {&altroDdt, QStringLiteral("Documento di Trasporto n. ")}, {&altraFat, QStringLiteral("Fattura Proforma n. ")}};
  // The start-up editors show 11 and the openers 77, so the number in the printed title tells
  // which editor filled the page.
  ddt->txtNumFatt->setText("11");
  fat->txtNumFatt->setText("11");
  for (const auto& [e, titolo] : anteprime) {
    e->txtNumFatt->setText("77");
    QStringList testi;
    // The hook writes into a list local to this pass of the loop, so it is removed before the list
    // goes out of scope.
    ui::Report::setHookAnteprima([&testi](ui::Report& r) { testi = r.pagine().at(0).testi(); });
    // The two preview screens are reached through their common base, so one callback serves both
    // editors.
    modali.push_back([](ui::Form* f) { clic(qobject_cast<ui::SchermoDocumento*>(f)->btnStampa); });
    clic(e->cmdAnteprima);
    ui::Report::setHookAnteprima(nullptr);
    EXPECT_TRUE(testi.contains(titolo + "77")) << titolo.toStdString();
    EXPECT_FALSE(testi.contains(titolo + "11")) << titolo.toStdString();
  }
}

// Searches, lists, exports, summaries and the row picker opened from a second
// editor on another year read that editor's file and fill that editor; the
// start-up editor (the first of each kind) stays as it was.
TEST_F(Editori, LeSchermateAperteDaUnSecondoEditoreUsanoQuello) {
  ASSERT_EQ(frmDDT, ddt);
  ASSERT_EQ(frmFatture, fat);
  TfrmDDT altroDdt;
  TfrmFatture altraFat;
  // The services find their records through these labels. Each editor gets its own year, so
  // reading the wrong editor's label opens the wrong file.
  ddt->lblFile->setText(dir + "2024.ddt");
  fat->lblFile->setText(dir + "2024.fat");
  fat->lblAnno->setText("2024");
  altroDdt.lblFile->setText(dir + "2023.ddt");
  altraFat.lblFile->setText(dir + "2023.fat");
  altraFat.lblAnno->setText("2023");
  // The field numbers are passed in because the two layouts have their own. The flag is set to
  // "No", which keeps the document in the lists of undelivered and unpaid ones.
  auto documento = [](const core::Tracciato& t, int cliente, int data, int flag, const char* nome, const char* quando) {
    core::Scheda s(t);
    s.scrivi(cliente, QString::fromLatin1(nome));
    s.scrivi(data, QString::fromLatin1(quando));
    s.scrivi(flag, "No");
    return s.bytes();
  };
  using D = core::TSchedaDDT;
  using F = core::TSchedaFattura;
  // Each file holds one record, "Avvio" for the start-up year and "Altro" for the other, so the
  // client alone tells which file was read.
  scriviFile("2024.ddt", documento(D::tracciato(), D::Cliente, D::Data, D::Consegnato, "Avvio", "15/03/2024"));
  scriviFile("2023.ddt", documento(D::tracciato(), D::Cliente, D::Data, D::Consegnato, "Altro", "15/03/2023"));
  scriviFile("2024.fat", documento(F::tracciato(), F::Cliente, F::Data, F::Saldata, "Avvio", "15/03/2024"));
  scriviFile("2023.fat", documento(F::tracciato(), F::Cliente, F::Data, F::Saldata, "Altro", "15/03/2023"));
  for (ui::Form* e : std::initializer_list<ui::Form*>{ddt, fat, &altroDdt, &altraFat}) e->show();
  for (documents::FormDocumento* e : std::initializer_list<documents::FormDocumento*>{ddt, fat})
    e->txtCliente->setText("di avvio");

  // A list's only line, and a double-click on it when the screen loads.
  auto lista = [](QStringList& righe, bool carica) {
    // The caller's list is captured by reference and filled while the modal screen is open; it
    // must therefore live until the click that opens the screen has returned.
    return [&righe, carica](ui::Form* f) {
      auto* l = qobject_cast<ui::SchermoElenco*>(f);
      ASSERT_TRUE(l) << f->metaObject()->className();
      // A search screen fills its list only after this click, while the other lists are left to
      // fill by themselves.
      if (auto* r = qobject_cast<ui::SchermoRicerca*>(f)) clic(r->btnCerca);
      if (auto* r = qobject_cast<invoices::RiepilogoFatture*>(f); r && r->btnVisualizza) {
        // The documents are dated 15 March. With twelve choices index 2 is March; otherwise index
        // 0 is taken, which for quarters is January to March.
        r->cboSelezione->setCurrentIndex(r->cboSelezione->count() == 12 ? 2 : 0);  // March
        clic(r->btnVisualizza);
      }
      // The lines are copied before the double-click, which may close the screen.
      righe = l->lstRecords->righe();
      if (carica && !righe.isEmpty()) clicRiga(l->lstRecords, 0, true);
      f->close();
    };
  };
  const struct {
    documents::FormDocumento* editore;
    ui::Comando* comando;
    bool carica;
  } liste[] = {{&altroDdt, altroDdt.cmdTrova, true},          {&altroDdt, altroDdt.cmdSospese, true},
               {&altraFat, altraFat.cmdTrova, true},          {&altraFat, altraFat.cmdSospese, true},
               {&altraFat, altraFat.cmdRiepAnnuale, false},   {&altraFat, altraFat.cmdRiepMensile, false},
               {&altraFat, altraFat.cmdRiepTrimestrale, false}};
  for (const auto& c : liste) {
    SCOPED_TRACE(c.comando->objectName().toStdString() + " " + c.editore->metaObject()->className());
    // Emptied before each command, so the client found afterwards comes from this load and not
    // from the previous one.
    c.editore->txtCliente->clear();
    QStringList righe;
    modali.push_back(lista(righe, c.carica));
    clic(c.comando);
    EXPECT_EQ(righe.size(), 1);
    // value(0) gives an empty string when the list is empty, so the failure is reported without
    // reading past the end.
    EXPECT_TRUE(righe.value(0).contains("Altro")) << righe.value(0).toStdString();
    if (c.carica) {
      EXPECT_EQ(c.editore->txtCliente->text(), "Altro");
    }
  }
  // None of the seven commands may have touched the start-up editors, so this is checked once
  // after them all.
  EXPECT_EQ(ddt->txtCliente->text(), "di avvio");
  EXPECT_EQ(fat->txtCliente->text(), "di avvio");

  // The export grid holds the opener's year.
  for (documents::FormDocumento* e : std::initializer_list<documents::FormDocumento*>{&altroDdt, &altraFat}) {
    QStringList celle;
    modali.push_back([&celle](ui::Form* f) {
      auto* x = qobject_cast<ui::SchermoEsportazione*>(f);
      ASSERT_TRUE(x);
      // Every cell is collected, so the check does not depend on the column in which the client
      // stands.
      for (int r = 0; r < x->griglia()->rowCount(); ++r)
        for (int k = 0; k < x->griglia()->columnCount(); ++k)
          celle << x->griglia()->data(x->griglia()->index(r, k)).toString();
      f->close();
    });
    clic(e->cmdEsporta);
    EXPECT_TRUE(celle.contains("Altro")) << e->metaObject()->className();
    EXPECT_FALSE(celle.contains("Avvio")) << e->metaObject()->className();
  }

  // The row picker fills the row of the editor that opened it.
  core::Scheda a(core::TSchedaArticolo::tracciato());
  a.scrivi(core::TSchedaArticolo::Codice, "A1");
  a.scrivi(core::TSchedaArticolo::Descrizione, "Pneumatico");
  a.scrivi(core::TSchedaArticolo::Giacenza, "10");
  scriviFile("Magazzino.pro", a.bytes());
  for (documents::FormDocumento* e : std::initializer_list<documents::FormDocumento*>{&altroDdt, &altraFat}) {
    modali.push_back([](ui::Form* f) {
      auto* p = qobject_cast<ui::SchermoImportaArticolo*>(f);
      ASSERT_TRUE(p);
      clic(p->btnCerca);
      p->lstRecords->seleziona(0);
      clic(p->btnNonAggiornare);
    });
    // Index 1 is the second article row: the picker has to remember the row as well as the editor,
    // and the same index is read in the start-up editors, where it must still be empty.
    clic(e->impMag[1]);
    EXPECT_EQ(e->txtCodice[1]->text(), "A1") << e->metaObject()->className();
    EXPECT_EQ(e->txtDesc[1]->text(), "Pneumatico");
  }
  for (documents::FormDocumento* e : std::initializer_list<documents::FormDocumento*>{ddt, fat})
    EXPECT_EQ(e->txtCodice[1]->text(), "") << e->metaObject()->className();
}

}  // namespace
}  // namespace zt
