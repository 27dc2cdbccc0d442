// Filling the invoice on screen from a stored DDT.
#include <QDate>

#include "FattureTest.h"
#include "core/SchedaAnagrafica.h"
#include "core/SchedaDDT.h"
#include "invoices/ImportaDDT.h"
#include "registries/TrovaClienti.h"
#include "ui/Ricerca.h"

namespace zt {
namespace {

using D = core::TSchedaDDT;

class ImportaDDT : public FattureTest {
 protected:
  void SetUp() override {
    FattureTest::SetUp();
    apri();
  }
  static QByteArray ddt(const QString& num, const QString& cliente, const QString& note) {
    core::Scheda s(D::tracciato());
    for (const auto& [c, t] : std::initializer_list<std::pair<int, QString>>{
             {D::NumDDT, num}, {D::Data, "02/02/2021"}, {D::Cliente, cliente}, {D::ProvCliente, "RM"},
             {D::IvaCliente, "01234567890"}, {D::Riferimenti, "Ordine 9"}, {D::Note, note}, {D::Quant + 2, "4"},
             {D::Importo + 2, "40,00"}, {D::Esente + 2, "Sì"}, {D::Esente + 3, "No"}, {D::PercIva, "22"},
             {D::TotDDT, "99,99"}, {D::Ditta, "Altra ditta"}, {D::Consegnato, "Sì"}})
      s.scrivi(c, t);
    return s.bytes();
  }
};

TEST_F(ImportaDDT, AnnoRicercaECopiaSopraUnaFatturaSalvata) {
  scriviFile("2021.ddt", ddt("3", "ROSSI MARIO", "prima") + ddt("3", "ROSSI MARIO", "seconda") + ddt("4", "Bianchi", ""));
  // A stored invoice on screen: number, date, issuer, paid flag and position stay.
  scriviFile(anno(), record({{F::NumFatt, "5"}, {F::Data, "01/01/2024"}, {F::Ditta, "Mia ditta"}, {F::Saldata, "Sì"},
                             {F::Vettore, "Corriere"}}));
  clic(fat->cmdPrimo);
  ASSERT_EQ(fat->lblPosizione->text(), "1");
  fat->chkEs[3]->setChecked(true);
  fat->chkEs[4]->setChecked(true);
  modali.push_back([this](ui::Form* f) {
    auto* d = static_cast<TfrmImportaDDT*>(f);
    EXPECT_EQ(d->caption(), " Importa dati da DDT");
    EXPECT_TRUE(d->panAnno->isVisible());
    EXPECT_FALSE(d->panAvvio->isVisible());
    EXPECT_EQ(d->txtAnno->text(), QDate::currentDate().toString("yyyy"));
    for (const QString& sbagliato : {QStringLiteral("202"), QStringLiteral("20a1")}) {
      d->txtAnno->setText(sbagliato);
      clic(d->btnApri);
      EXPECT_EQ(dlg.boxes.back().testo, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
      EXPECT_TRUE(d->panAnno->isVisible());
    }
    d->txtAnno->setText("2021");
    clic(d->btnApri);
    EXPECT_EQ(d->lblFile->text(), dir + "2021.ddt");
    EXPECT_TRUE(d->panAvvio->isVisible());
    digita(d->criteri[2], "rossi");
    clic(d->btnCerca);
    EXPECT_EQ(d->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    ASSERT_EQ(d->lstRecords->conta(), 2);
    EXPECT_TRUE(d->lstRecords->riga(0).startsWith("DDT n. 3 del 02/02/2021"));
    clicRiga(d->lstRecords, 0, true);
  });
  clic(fat->cmdImpDDT);
  EXPECT_EQ(fat->txtCliente->text(), "ROSSI MARIO");
  EXPECT_EQ(fat->txtProvCliente->currentText(), "RM");
  EXPECT_EQ(fat->txtRiferimenti->text(), "DDT n. 3 del 02/02/2021");
  EXPECT_EQ(fat->txtNote->text(), "seconda");  // the later twin wins
  EXPECT_EQ(fat->txtQuant[2]->text(), "4");
  EXPECT_EQ(fat->txtImporto[2]->text(), "40,00");
  EXPECT_TRUE(fat->chkEs[2]->isChecked());
  EXPECT_FALSE(fat->chkEs[3]->isChecked());
  EXPECT_TRUE(fat->chkEs[4]->isChecked());  // empty flag: left as it was
  EXPECT_EQ(fat->txtTotFattura->text(), "99,99");
  EXPECT_EQ(fat->txtNumFatt->text(), "5");
  EXPECT_EQ(fat->txtData->text(), "01/01/2024");
  EXPECT_EQ(fat->txtDitta->text(), "Mia ditta");
  EXPECT_EQ(fat->memMarca->text(), "Corriere");
  EXPECT_TRUE(fat->chkSaldata->isChecked());
  EXPECT_EQ(fat->lblPosizione->text(), "1");

  // The next save overwrites the stored invoice.
  clic(fat->cmdSalva);
  EXPECT_EQ(conta(), 1);
  EXPECT_EQ(campo(1, F::Cliente), "ROSSI MARIO");
  EXPECT_EQ(campo(1, F::NumFatt), "5");
  EXPECT_EQ(campo(1, F::Saldata), "Sì");
}

// What a field draws: its text's first character at its left edge, and a
// text too long to end inside it (else there is nothing to tell).
testing::AssertionResult MostraLInizio(QLineEdit* e) {
  e->grab();  // a paint, where the field scrolls to its cursor
  const int y = e->height() / 2;
  const int primo = e->cursorPositionAt(QPoint(0, y));
  const int ultimo = e->cursorPositionAt(QPoint(e->width() - 1, y));
  const std::string nome = e->objectName().toStdString();
  if (primo != 0)
    return testing::AssertionFailure() << nome << " shows \"" << e->text().mid(primo, ultimo - primo).toStdString()
                                       << "\"";
  if (ultimo >= e->text().size()) return testing::AssertionFailure() << nome << " shows all of its text";
  return testing::AssertionSuccess();
}

// Every path that writes the header shows a long text from its start, also
// when it writes the text a field already holds after the user went through
// it (Qt then leaves the cursor, and the view, at the end).
TEST_F(ImportaDDT, TestiScrittiSiVedonoDallInizio) {
  const QString ditta = "FERRAMENTA ROSSI & FIGLI IMPIANTI E FORNITURE SRL";
  const QString banca = "Banca Popolare del Mezzogiorno Società Cooperativa";
  const QString pagamento = "Bonifico bancario a 30 giorni data fattura fine mese";
  const QString cliente = "MANZONI GIUSEPPINA IMPIANTI ELETTRICI INDUSTRIALI";
  const QString via = "VIA ALESSANDRO MANZONI 128, SCALA B, INTERNO 14";
  // Closed first: closing writes the issuer block back.
  clic(fat->cmdEsci);
  scriviFile("Numerazione.ini", ("[Ditta Emittente]\r\nNome=" + ditta + "\r\nPagamento=" + pagamento +
                                 "\r\nBanca Appoggio=" + banca + "\r\nIban=IT60X0542811101000000123456\r\n")
                                    .toLatin1());
  using C = core::TSchedaCliente;
  core::Scheda c(C::tracciato());
  c.scrivi(C::Ditta, cliente);
  c.scrivi(C::IndirizzoRes, via);
  scriviFile("Clienti.pro", c.bytes());
  scriviFile(anno(), record({{F::NumFatt, "5"}, {F::Data, "01/01/2024"}, {F::Ditta, ditta}, {F::Cliente, cliente},
                             {F::ViaCliente, via}, {F::Pagamento, pagamento}, {F::Banca, banca}}));
  core::Scheda d(D::tracciato());
  for (const auto& [k, t] : std::initializer_list<std::pair<int, QString>>{
           {D::NumDDT, "3"}, {D::Cliente, cliente}, {D::ViaCliente, via}, {D::Pagamento, pagamento}, {D::Banca, banca}})
    d.scrivi(k, t);
  scriviFile("2021.ddt", d.bytes());
  // At the least screen the program is used on.
  auto apri1366 = [this] {
    apri();
    fat->setWindowState(Qt::WindowNoState);
    fat->setGeometry(0, 24, 1366, 744);
  };
  auto riapri = [this, apri1366] {
    clic(fat->cmdEsci);
    apri1366();
  };

  // Each path and the long texts it writes (or leaves on show, for "Nuovo").
  struct Passo {
    const char* nome;
    std::function<void()> fai;
    std::vector<QLineEdit*> campi;
  };
  const std::vector<QLineEdit*> ditta3{fat->txtDitta, fat->txtPagamento, fat->txtBanca};
  const std::vector<QLineEdit*> cliente2{fat->txtCliente, fat->txtViaCliente};
  const Passo passi[] = {
      {"ditta emittente", apri1366, ditta3},
      {"scorrimento", [this] { clic(fat->cmdPrimo); },
       {fat->txtDitta, fat->txtCliente, fat->txtViaCliente, fat->txtPagamento, fat->txtBanca}},
      {"ricerca del cliente",
       [this] {
         modali.push_back([](ui::Form* f) {
           cercaEScegliPrimo(qobject_cast<TfrmTrovaClienti*>(f));
         });
         clic(fat->impCliente);
       },
       cliente2},
      {"importa DDT",
       [this] {
         modali.push_back([](ui::Form* f) {
           auto* i = static_cast<TfrmImportaDDT*>(f);
           i->txtAnno->setText("2021");
           clic(i->btnApri);
           clic(i->btnCerca);
           clicRiga(i->lstRecords, 0, true);
         });
         clic(fat->cmdImpDDT);
       },
       {fat->txtCliente, fat->txtViaCliente, fat->txtPagamento, fat->txtBanca}},
      {"nuovo", [this] { clic(fat->cmdNuovo); }, ditta3},
      {"ditta emittente di nuovo", riapri, ditta3},
  };
  for (const Passo& p : passi) {
    // The user has been through the header with Enter: the cursor left at
    // each end, the last field still in hand.
    if (fat->isVisible()) percorriAnello();
    p.fai();
    QApplication::processEvents();
    for (QLineEdit* e : p.campi) EXPECT_TRUE(MostraLInizio(e)) << p.nome;
  }
  EXPECT_EQ(fat->txtBanca->text(), banca);
  EXPECT_EQ(fat->txtDitta->text(), ditta);
}

TEST_F(ImportaDDT, AnnoSenzaFileListaVuota) {
  fat->txtCliente->setText("resta");
  modali.push_back([](ui::Form* f) {
    auto* d = static_cast<TfrmImportaDDT*>(f);
    d->txtAnno->setText("1999");
    clic(d->btnApri);
    clic(d->btnCerca);
    EXPECT_EQ(d->lblTrovate->text(), "Il presente elenco contiene 0 schede.");
    d->lstRecordsDblClick();
  });
  clic(fat->cmdImpDDT);
  EXPECT_TRUE(esisteFile("1999.ddt"));
  EXPECT_EQ(fat->txtCliente->text(), "resta");
}


TEST_F(ImportaDDT, TabellaDiCopia) {
  // Every copied field with a text of its own; the DDT's row 30 empty.
  core::Scheda s(D::tracciato());
  for (int c = D::Cliente; c <= D::Note; ++c)
    if (c != D::ProvCliente && (c < D::Esente || c >= D::Esente + 30) && c != D::Quant + 29 && c != D::Codice + 29 &&
        c != D::Descrizione + 29 && c != D::Prezzo + 29 && c != D::PercSconto + 29 && c != D::Importo + 29)
      s.scrivi(c, QString::number(c));
  s.scrivi(D::NumDDT, "12");
  s.scrivi(D::Data, "03/04/2021");
  s.scrivi(D::ProvCliente, "TO");
  for (int k = 0; k < 29; ++k) s.scrivi(D::Esente + k, k % 2 ? "No" : "Sì");
  // Row 30 of the invoice filled before: the empty DDT row empties it, its flag stays.
  fat->txtQuant[29]->setText("9");
  fat->txtDesc[29]->setText("vecchia");
  fat->chkEs[29]->setChecked(true);
  const QByteArray b = s.bytes();
  invoices::CopiaDDTInFattura(core::RecordGrezzo(D::tracciato(), b.constData()), *fat);

  auto testo = [](QWidget* w) { return w->property("text").toString(); };
  const std::pair<int, QWidget*> campi[] = {
      {D::Cliente, fat->txtCliente},         {D::ViaCliente, fat->txtViaCliente},
      {D::CapCliente, fat->txtCapCliente},   {D::CittaCliente, fat->txtCittaCliente},
      {D::IvaCliente, fat->txtIvaCliente},   {D::CodFiscCliente, fat->txtCodFiscCliente},
      {D::Pagamento, fat->txtPagamento},     {D::Banca, fat->txtBanca},
      {D::Iban, fat->txtIban},               {D::Note, fat->txtNote},
      {D::TotImponibile, fat->txtTotImponibile}, {D::PercIva, fat->txtPercIva},
      {D::TotImposta, fat->txtTotImposta},   {D::TotIva, fat->txtTotIva},
      {D::TotEsente, fat->txtTotEsente},     {D::TotDDT, fat->txtTotFattura},
  };
  for (const auto& [c, w] : campi) EXPECT_EQ(testo(w), QString::number(c)) << w->objectName().toStdString();
  EXPECT_EQ(fat->txtProvCliente->currentText(), "TO");
  EXPECT_EQ(fat->txtRiferimenti->text(), "DDT n. 12 del 03/04/2021");  // not the DDT's own references
  for (int k = 0; k < 30; ++k) {
    const size_t i = size_t(k);
    const std::pair<int, QWidget*> riga[] = {{D::Quant, fat->txtQuant[i]},       {D::Codice, fat->txtCodice[i]},
                                             {D::Descrizione, fat->txtDesc[i]},   {D::Prezzo, fat->txtPrezzo[i]},
                                             {D::PercSconto, fat->txtPercSconto[i]}, {D::Importo, fat->txtImporto[i]}};
    for (const auto& [primo, w] : riga)
      EXPECT_EQ(testo(w), k < 29 ? QString::number(primo + k) : QString()) << w->objectName().toStdString();
    EXPECT_EQ(fat->chkEs[i]->isChecked(), k == 29 || k % 2 == 0) << k;
  }
}

}  // namespace
}  // namespace zt
