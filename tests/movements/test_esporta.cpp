// The movement exports: the grid over the editor's year and the bytes of the file.
#include <QTableView>

#include "MovimentiTest.h"
#include "movements/ExpCarichi.h"

namespace zt {
namespace {

// The expected header row as bytes, where carico picks the captions of one side or the other. The
// accented letter is the single byte E0, and the space after it also ends the hex escape; without
// that space the next letters "ca" would be read as more hex digits.
QByteArray Titoli(bool carico) {
  return XlsTitoli({
      {"Documento n.", 250}, {"Data emissione", 200}, {carico ? "Fornitore" : "Cliente", 250},
      {carico ? "Recapito preferenziale" : "Telefono preferenziale", 250}, {carico ? "Data carico" : "Data scarico", 200},
      {"Codice articolo", 250}, {"Tipologia", 250}, {"Marca e modello", 250}, {"Descrizione", 400},
      {carico ? "Costo unitario" : "Prezzo unitario", 200},
      {carico ? "Quantit\xE0 caricata" : "Quantit\xE0 scaricata", 200}, {carico ? "Costo totale" : "Prezzo totale", 200},
      {"Note", 400}, {"Conto da saldare", 200}});
}

class Esporta : public MovimentiTest {};

TEST_F(Esporta, AnnoConOperazioniECellaRiscritta) {
  // The ampersand tests the escaping to "&amp;", and the accented "Sì" must come out with the
  // single byte EC.
  anno("2024.ods", {movimento({{M::NumDoc, "1"}, {M::Fornitore, "A & B"}, {M::DaSaldare, "Sì"}}),
                    movimento({{M::NumDoc, "2"}, {M::Codice, "X"}}), movimento({{M::NumDoc, "3"}})});
  const QByteArray prima = leggiFile("2024.ods");
  scarichi->show();
  // Queued before the click, because the handler has to act on the export screen while that click
  // is being served.
  modali.push_back([](ui::Form* f) {
    auto* e = static_cast<TfrmExpScarichi*>(f);
    EXPECT_EQ(e->caption(), " Esporta archivio operazioni di scarico in Microsoft Excel");
    auto* m = e->grdRecords->model();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(1, 0).data().toString(), "2");
    // Date, code, category and brand are read-only; the note may be retyped.
    EXPECT_FALSE(m->flags(m->index(0, 6)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 13)) & Qt::ItemIsEditable);
    // The note sits in grid column 13 but is expected in cell 12 of the sheet row below, so the
    // two column orders must not be mixed up.
    m->setData(m->index(2, 13), "ritoccata");
    clic(e->cmdEsporta);
  });
  clic(scarichi->cmdEsporta);
  const QByteArray xls = leggiFile("Operazioni_Scarico.xls");
  EXPECT_TRUE(xls.contains("<x:Name>Operazioni Scarico</x:Name>"));
  const std::vector<QByteArray> vuote(14);
  auto riga = [&](std::initializer_list<std::pair<int, QByteArray>> celle) {
    std::vector<QByteArray> r = vuote;
    for (const auto& [c, t] : celle) r[size_t(c)] = t;
    return XlsRiga(r);
  };
  // One unbroken string from the titles to the closing tag, so an extra, missing or reordered row
  // fails the test.
  EXPECT_TRUE(xls.contains(Titoli(false) + riga({{0, "1"}, {2, "A &amp; B"}, {13, "S\xEC"}}) +
                           riga({{0, "2"}, {5, "X"}}) + riga({{0, "3"}, {12, "ritoccata"}}) + "</table>"));
  EXPECT_EQ(leggiFile("2024.ods"), prima);  // never written
  EXPECT_FALSE(esisteFile("2024.odc"));
}

TEST_F(Esporta, AnnoVuotoDieciRigheVuote) {
  carichi->show();
  modali.push_back([](ui::Form* f) { clic(static_cast<TfrmExpCarichi*>(f)->cmdEsporta); });
  clic(carichi->cmdEsporta);
  QByteArray righe;
  // With no movements the sheet still carries ten rows of fourteen empty cells, directly followed
  // by the end of the table.
  for (int i = 0; i < 10; ++i) righe += XlsRiga(std::vector<QByteArray>(14));
  EXPECT_TRUE(leggiFile("Operazioni_Carico.xls").contains(Titoli(true) + righe + "</table>"));
}

}  // namespace
}  // namespace zt
