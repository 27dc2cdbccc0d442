#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include "core/Archivio.h"
#include "core/Errori.h"
#include "core/RecordGrezzo.h"
#include "core/SchedaArticolo.h"
#include "guasti/Guasti.h"

using namespace core;
using A = TSchedaArticolo;

namespace {

constexpr int S = A::Dimensione;

class Archivi : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  QString path() const { return tmp.filePath(QStringLiteral("Magazzino.pro")); }
  void scrivi(const QByteArray& b) const {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
  }
  QByteArray leggi() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A record whose every byte is 0xAA, with the given fields set.
  static QByteArray Record(std::initializer_list<std::pair<int, const char*>> campi) {
    Scheda s(A::tracciato(), QByteArray(S, char(0xAA)));
    for (auto& [c, t] : campi) s.scrivi(c, QString::fromUtf8(t));
    return s.bytes();
  }
  static int Off(int campo) { return A::tracciato().offset(campo); }
};

}  // namespace

TEST_F(Archivi, TracciatoArticolo) {
  const Tracciato& t = A::tracciato();
  EXPECT_EQ(t.dimensione(), 4874);
  EXPECT_EQ(t.numeroCampi(), int(A::NumeroCampi));
  const std::pair<int, int> offset[] = {{A::Codice, 0},       {A::Tipologia, 31},   {A::Recapiti, 1537},
                                        {A::Costo, 1639},     {A::Valore, 1655},    {A::PercIva, 2189},
                                        {A::Giacenza, 2459},  {A::Altezza, 2491},   {A::Note, 2615},
                                        {A::File01, 2866},    {A::CartellaDesc, 4623}};
  for (auto [c, o] : offset) EXPECT_EQ(t.offset(c), o) << t.nome(c);
  EXPECT_EQ(t.indice("Giacenza"), int(A::Giacenza));
  EXPECT_EQ(t.indice("Nessuno"), -1);
}

// A layout with series, checked against a hand-computed table.
TEST(Tracciato, SerieNomiEOffset) {
  static constexpr VoceTracciato voci[] = {{"Numero", 10}, Serie("Quant", 3, 5), {"Note", 2}, Serie("Prezzo", 12, 4)};
  static_assert(NumeroCampiDi(voci) == 17);
  static_assert(DimensioneDi(voci) == 11 + 3 * 6 + 3 + 12 * 5);
  const Tracciato t(voci);
  EXPECT_EQ(t.dimensione(), 92);
  ASSERT_EQ(t.numeroCampi(), 17);
  const struct {
    int i;
    const char* nome;
    int offset, capacita;
  } attesi[] = {{0, "Numero", 0, 10},   {1, "Quant01", 11, 5},  {2, "Quant02", 17, 5},   {3, "Quant03", 23, 5},
                {4, "Note", 29, 2},     {5, "Prezzo01", 32, 4}, {13, "Prezzo09", 72, 4}, {14, "Prezzo10", 77, 4},
                {16, "Prezzo12", 87, 4}};
  for (const auto& a : attesi) {
    EXPECT_STREQ(t.nome(a.i), a.nome);
    EXPECT_EQ(t.offset(a.i), a.offset) << a.nome;
    EXPECT_EQ(t.capacita(a.i), a.capacita) << a.nome;
    EXPECT_EQ(t.indice(a.nome), a.i);
  }
  EXPECT_EQ(t.indice("Quant", 1), 1);
  EXPECT_EQ(t.indice("Quant", 3), 3);
  EXPECT_EQ(t.indice("Prezzo", 10), 14);
  EXPECT_EQ(Tracciato::elemento(5, 10), 14);
  for (int k : {0, 4, -1, 100}) EXPECT_EQ(t.indice("Quant", k), -1) << k;
  EXPECT_EQ(t.indice("Numero", 1), -1);  // not a series
  EXPECT_EQ(t.indice("Quant"), -1);      // a series has no field of its bare name

  // A record of that layout reads and writes its series elements in place.
  Scheda s(t);
  s.scrivi(t.indice("Quant", 2), QStringLiteral("12345678"));
  EXPECT_EQ(s.bytes().mid(17, 6), QByteArray("\x05" "12345"));
  EXPECT_EQ(s.leggi(t.indice("Quant", 2)), QStringLiteral("12345"));
  EXPECT_EQ(s.leggi(t.indice("Quant", 3)), QString());
}

TEST_F(Archivi, AperturaCreaENonTronca) {
  {
    Archivio a(path(), S);
    EXPECT_EQ(a.conta(), 0);
  }
  ASSERT_TRUE(QFile::exists(path()));
  EXPECT_EQ(QFile(path()).size(), 0);

  const QByteArray dati = Record({{A::Codice, "X1"}}) + QByteArray(100, 'z');
  scrivi(dati);
  { Archivio a(path(), S); EXPECT_EQ(a.conta(), 1); }
  EXPECT_EQ(leggi(), dati);

  EXPECT_THROW(Archivio(tmp.path(), S), ErroreArchivio);                      // a folder
  EXPECT_THROW(Archivio(tmp.filePath("manca/Magazzino.pro"), S), ErroreArchivio);
  EXPECT_THROW(Archivio(QString(), S), ErroreArchivio);
  if (::geteuid() != 0) {
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    EXPECT_THROW(Archivio(path(), S), ErroreArchivio);
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

TEST_F(Archivi, FrammentoEAccodamento) {
  QByteArray dati;
  for (const char* c : {"A", "B", "C"}) dati += Record({{A::Codice, c}});
  dati += QByteArray(100, 'f');  // not a record
  scrivi(dati);

  Archivio a(path(), S);
  ASSERT_EQ(a.conta(), 3);
  EXPECT_EQ(a.leggi(2, A::tracciato()).leggi(A::Codice), QStringLiteral("C"));
  EXPECT_THROW(a.leggi(3), ErroreArchivio);   // the fragment is never read
  EXPECT_THROW(a.leggi(-1), ErroreArchivio);

  const QByteArray nuovo = Record({{A::Codice, "D"}});
  EXPECT_EQ(a.accoda(Scheda(A::tracciato(), nuovo)), 4);
  a.chiudi();
  const QByteArray dopo = leggi();
  ASSERT_EQ(dopo.size(), 19496);
  EXPECT_EQ(dopo.left(14622), dati.left(14622));
  EXPECT_EQ(dopo.mid(14622), nuovo);
}

TEST_F(Archivi, SovrascritturaEScritturaOltreLaFine) {
  QByteArray dati = Record({{A::Codice, "A"}}) + Record({{A::Codice, "B"}}) + Record({{A::Codice, "C"}});
  scrivi(dati);
  const QByteArray nuovo = Record({{A::Codice, "NUOVO"}});
  {
    Archivio a(path(), S);
    a.scrivi(1, nuovo);                                        // record number 2
    EXPECT_THROW(a.scrivi(4, nuovo), ErroreArchivio);          // beyond the end
    EXPECT_THROW(a.scrivi(-1, nuovo), ErroreArchivio);
    EXPECT_THROW(a.scrivi(0, nuovo.left(S - 1)), ErroreArchivio);  // wrong size
  }
  dati.replace(S, S, nuovo);
  EXPECT_EQ(leggi(), dati);  // bytes 4874 to 9747 only, size unchanged
  EXPECT_THROW(Scheda(A::tracciato(), QByteArray(10, 0)), ErroreArchivio);
}

TEST_F(Archivi, CodificaDeiCampi) {
  const Tracciato& t = A::tracciato();
  Scheda s(t, QByteArray(S, 'x'));
  s.scrivi(A::Codice, QStringLiteral("  AB-12  "));
  s.scrivi(A::Descrizione, QString::fromUtf8("àèìòù€"));
  s.scrivi(A::Note, QString::fromUtf8("a中b"));
  s.scrivi(A::Altezza, QString(40, QLatin1Char('h')));
  {
    Archivio a(path(), S);
    a.accoda(s);
  }
  const QByteArray b = leggi();
  EXPECT_EQ(b.mid(Off(A::Codice), 7), QByteArray("\x05" "AB-12x"));  // bytes after the text left as they were
  EXPECT_EQ(b.mid(Off(A::Descrizione), 7), QByteArray("\x06\xe0\xe8\xec\xf2\xf9\x80"));
  EXPECT_EQ(b.mid(Off(A::Note), 4), QByteArray("\x03" "a?b"));
  EXPECT_EQ(b.at(Off(A::Altezza)), char(30));
  EXPECT_EQ(b.mid(Off(A::Altezza) + 1, 31), QByteArray(30, 'h') + "x");  // then the next field's untouched length byte

  Archivio a(path(), S);
  const Scheda r = a.leggi(0, t);
  EXPECT_EQ(r.leggi(A::Codice), QStringLiteral("AB-12"));
  EXPECT_EQ(r.leggi(A::Descrizione), QString::fromUtf8("àèìòù€"));
  EXPECT_EQ(r.leggi(A::Altezza), QString(30, QLatin1Char('h')));
}

TEST_F(Archivi, LetturaDeiCampi) {
  QByteArray rec(S, '\0');
  auto metti = [&](int campo, const QByteArray& v) { rec.replace(Off(campo), v.size(), v); };
  metti(A::Codice, QByteArray("\x03" "ABCDEF"));                 // older text after the length
  metti(A::PercIva, QByteArray("\xff" "22") + "\x05" "Luogo");   // length above the capacity of 2
  metti(A::Tipologia, QByteArray("\x04" " x\t "));               // trimmed again when read
  metti(A::File01, QByteArray("\x02" "S\xec"));
  metti(A::File02, QByteArray("\x02" "No"));
  metti(A::File03, QByteArray("\x02" "Si"));
  const Scheda s(A::tracciato(), rec);
  EXPECT_EQ(s.leggi(A::Codice), QStringLiteral("ABC"));
  EXPECT_EQ(s.leggi(A::PercIva), QStringLiteral("22"));
  EXPECT_EQ(s.leggi(A::Prezzo_con_Iva), QStringLiteral("Luogo"));
  EXPECT_EQ(s.leggi(A::Tipologia), QStringLiteral("x"));
  EXPECT_EQ(s.leggiFlag(A::File01), 1);
  EXPECT_EQ(s.leggiFlag(A::File02), 0);
  EXPECT_EQ(s.leggiFlag(A::File03), -1);
  EXPECT_EQ(s.leggiFlag(A::Desc01), -1);  // empty

  Scheda f(A::tracciato());
  f.scriviFlag(A::File01, true);
  f.scriviFlag(A::File02, false);
  EXPECT_EQ(f.bytes().mid(Off(A::File01), 3), QByteArray("\x02" "S\xec"));
  EXPECT_EQ(f.bytes().mid(Off(A::File02), 3), QByteArray("\x02" "No"));
}

// A full disk stops an append part way: the error is told and the file goes
// back to its old length, a fragment from an earlier crash included.
TEST_F(Archivi, ScritturaFallitaSegnalata) {
  for (const QByteArray& frammento : {QByteArray(), QByteArray(100, 'f')}) {
    const QByteArray prima = Record({{A::Codice, "A"}}) + frammento;
    scrivi(prima);
    Archivio a(path(), S);
    struct rlimit vecchio;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
    auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit stretto = vecchio;
    stretto.rlim_cur = S + 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);
    bool lanciato = false;
    try {
      a.accoda(Scheda(A::tracciato()));
    } catch (const ErroreArchivio&) {
      lanciato = true;
    }
    setrlimit(RLIMIT_FSIZE, &vecchio);
    std::signal(SIGXFSZ, segnale);
    EXPECT_TRUE(lanciato);
    EXPECT_EQ(a.conta(), 1);
    EXPECT_EQ(leggi().size(), prima.size());
    EXPECT_EQ(leggi().left(S), prima.left(S));
  }
}

// A save is done once the system has the record: one sync of the file a
// save, and of the folder when the save made the file. A write, sync or
// close the system fails is a refusal naming the file, and the file holds
// what it held: an append taken back, a rewrite's old record put back.
TEST_F(Archivi, UnSalvataggioEFattoQuandoIlSistemaHaIByte) {
  const QByteArray primo = Record({{A::Codice, "A"}});
  {
    zt::Guasto sincronie(zt::Chiamata::Sincronia, path(), EIO, 1000);
    Archivio a(path(), S);
    a.accoda(Scheda(A::tracciato()));
    a.scrivi(0, primo);
    a.chiudi();
    EXPECT_EQ(sincronie.chiamate(), 2);
  }
  for (const bool nuovo : {true, false}) {
    if (nuovo) QFile::remove(path());
    zt::Guasto cartella(zt::Chiamata::Sincronia, tmp.path(), EIO, 1000);
    Archivio a(path(), S);
    a.accoda(Scheda(A::tracciato()));
    a.accoda(Scheda(A::tracciato()));
    EXPECT_EQ(cartella.chiamate(), nuovo ? 1 : 0) << nuovo;
  }

  const QByteArray nuovo = Record({{A::Codice, "B"}});
  const struct {
    const char* caso;
    zt::Chiamata chiamata;
    int errore;
    Impedimento motivo;
    qint64 dove;  // the record written: 1 appends
  } casi[] = {
      {"sync, append", zt::Chiamata::Sincronia, EIO, Impedimento::ErroreDisco, 1},
      {"sync, rewrite", zt::Chiamata::Sincronia, EIO, Impedimento::ErroreDisco, 0},
      {"sync of a network folder", zt::Chiamata::Sincronia, EDQUOT, Impedimento::DiscoPieno, 1},
      {"short write", zt::Chiamata::Scrittura, ENOSPC, Impedimento::DiscoPieno, 1},
      {"close", zt::Chiamata::Chiusura, EIO, Impedimento::ErroreDisco, 1},
      // Not another copy holding it: the system's own refusal.
      {"lock", zt::Chiamata::Blocco, EIO, Impedimento::ErroreDisco, 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    scrivi(primo);
    std::optional<FileImpedito> rifiuto;
    {
      Archivio a(path(), S);
      zt::Guasto g = c.chiamata == zt::Chiamata::Scrittura ? zt::Guasto::DopoByte(c.chiamata, path(), c.errore, 100)
                                                           : zt::Guasto(c.chiamata, path(), c.errore);
      try {
        a.scrivi(c.dove, nuovo);
        a.chiudi();
      } catch (const FileImpedito& f) {
        rifiuto = f;
      }
      EXPECT_GE(g.falliti(), 1);
    }
    ASSERT_TRUE(rifiuto);
    EXPECT_EQ(rifiuto->motivo, c.motivo);
    EXPECT_EQ(rifiuto->path, path());
    EXPECT_TRUE(rifiuto->scrittura);
    // A close fails once the record is synced: it is there, whole.
    EXPECT_EQ(leggi(), c.chiamata == zt::Chiamata::Chiusura ? primo + nuovo : primo);
  }
}

namespace {
struct CasoGiacenza {
  const char* giacenza;
  const char* costo;
  double delta;
  const char* nuovaGiacenza;
  const char* valore;
};
}  // namespace

TEST_F(Archivi, RiscriviGiacenza) {
  const CasoGiacenza casi[] = {
      {"10", "2,5", -3.5, "6,5", "16,25"}, {"0", "1,005", 1, "1", "1,00"},  {"-2", "3", 1, "-1", "-3,00"},
      {"1", "0,1", 2, "3", "0,30"},        {"5", "0,00", 5, "10", "0,00"},  {"0,1", "1", 0.2, "0,3", "0,30"},
      {"3", "2,675", -2, "1", "2,67"},     {"2", "1,2345", 0, "2", "2,47"},
      // The value is of the new stock as stored, not of the unrounded sum.
      {"999999,69", "999999,55", -12.3, "999987,39", "999986940005,68"},
      {"999999999999995", "2,28", 2.5, "999999999999998", "2,28E15"},
  };
  for (const CasoGiacenza& c : casi) {
    const QByteArray primo = Record({{A::Codice, "P"}});
    const QByteArray r = Record({{A::Codice, "ART"}, {A::Giacenza, c.giacenza}, {A::Costo, c.costo},
                                 {A::Valore, "vecchio"}, {A::Note, "note"}});
    scrivi(primo + r + QByteArray(7, 'f'));
    RiscriviGiacenza(path(), 2, c.delta);

    QByteArray atteso = r;
    Scheda s(A::tracciato(), atteso);
    s.scrivi(A::Giacenza, QString::fromUtf8(c.nuovaGiacenza));
    s.scrivi(A::Valore, QString::fromUtf8(c.valore));
    EXPECT_EQ(leggi(), primo + s.bytes() + QByteArray(7, 'f')) << c.giacenza << " " << c.costo;
    EXPECT_EQ(Archivio(path(), S).leggi(1, A::tracciato()).leggi(A::Giacenza), QString::fromUtf8(c.nuovaGiacenza));
  }
}

TEST_F(Archivi, RiscriviGiacenzaNonDanneggia) {
  // A cost that is not a number values the new stock at nothing.
  const QByteArray senzaCosto = Record({{A::Giacenza, "4"}, {A::Costo, "1.5"}, {A::Valore, "9,99"}});
  scrivi(senzaCosto);
  const NuovaGiacenza n = RiscriviGiacenza(path(), 1, 2);
  EXPECT_EQ(n.giacenza, "6");
  EXPECT_EQ(n.valore, "0,00");
  Scheda atteso(A::tracciato(), senzaCosto);
  atteso.scrivi(A::Giacenza, "6");
  atteso.scrivi(A::Valore, "0,00");
  EXPECT_EQ(leggi(), atteso.bytes());

  // A stock that is not a number and a result too long for its field are told apart.
  const struct {
    const char* giacenza;
    const char* costo;
    double delta;
    bool lungo;
  } numeri[] = {{"abc", "1", 1, false},           {"", "1", 1, false},      {"12345678901", "1234,5678", 0, true},
                {"1E300", "1E300", 0, true},      {"99999999999999", "", 0.5, true}};
  for (const auto& c : numeri) {
    const QByteArray dati = Record({{A::Giacenza, c.giacenza}, {A::Costo, c.costo}, {A::Valore, "9,99"}});
    scrivi(dati);
    if (c.lungo)
      EXPECT_THROW(RiscriviGiacenza(path(), 1, c.delta), ErroreCapacita) << c.giacenza << " " << c.costo;
    else
      EXPECT_THROW(RiscriviGiacenza(path(), 1, c.delta), ErroreConversione) << c.giacenza << " " << c.costo;
    EXPECT_EQ(leggi(), dati);
  }
  const QByteArray dati = Record({{A::Giacenza, "1"}, {A::Costo, "1"}});
  scrivi(dati);
  EXPECT_THROW(RiscriviGiacenza(path(), 2, 1), ErroreArchivio);
  EXPECT_THROW(RiscriviGiacenza(path(), 0, 1), ErroreArchivio);
  EXPECT_EQ(leggi(), dati);
  EXPECT_THROW(RiscriviGiacenza(tmp.filePath("Altro.pro"), 1, 1), ErroreArchivio);
  EXPECT_EQ(QFile(tmp.filePath("Altro.pro")).size(), 0);
}

// The scan reads in blocks: records across several blocks, a trailing
// fragment that is not a record, and a file that cannot be read.
TEST_F(Archivi, ScorriArchivioABlocchi) {
  const int n = 1000;  // more than one block of 4874-byte records
  QByteArray b;
  for (int i = 0; i < n; ++i) b += Record({{A::Codice, qPrintable(QString::number(i))}, {A::Giacenza, " 2,5 "}});
  scrivi(b + QByteArray(100, 'x'));
  qint64 attesi = 1;
  ScorriArchivio(path(), A::tracciato(), [&](const RecordGrezzo& r, qint64 numero) {
    ASSERT_EQ(numero, attesi++);
    ASSERT_EQ(r.testo(A::Codice), QString::number(numero - 1));
    double g = 0;
    ASSERT_TRUE(r.numero(A::Giacenza, g));
    ASSERT_EQ(g, 2.5);
  });
  EXPECT_EQ(attesi, n + 1);

  const QString manca = tmp.filePath(QStringLiteral("Nuovo.pro"));
  ScorriArchivio(manca, A::tracciato(), [](const RecordGrezzo&, qint64) { FAIL(); });
  EXPECT_TRUE(QFile::exists(manca));  // created empty, as every opening does

  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("Cartella.pro")));
  EXPECT_THROW(ScorriArchivio(tmp.filePath(QStringLiteral("Cartella.pro")), A::tracciato(),
                              [](const RecordGrezzo&, qint64) {}),
               ErroreArchivio);
}

TEST(Righe, ColonneTagliateORiempite) {
  struct Caso {
    const char* testo;
    int n;
    const char* colonna;
    const char* doppia;  // AccodaColonnaDoppia (testo, "XY", n)
  } casi[] = {
      {"abc", 5, "abc  ", "abc X"}, {"abc", 3, "abc", "abc"}, {"abcdef", 4, "abcd", "abcd"},
      {"", 3, "   ", " XY"},        {"abc", 0, "", ""},       {"ab", 4, "ab  ", "ab X"},
  };
  for (const Caso& c : casi) {
    QByteArray r("|");
    AccodaColonna(r, c.testo, c.n);
    EXPECT_EQ(r, QByteArray("|") + c.colonna) << c.testo << " " << c.n;
    QByteArray d("|");
    AccodaColonnaDoppia(d, c.testo, "XY", c.n);
    EXPECT_EQ(d, QByteArray("|") + c.doppia) << c.testo << " " << c.n;
  }
  // A piece taken from the line itself survives the line's growth.
  QByteArray r("0123456789");
  for (int i = 0; i < 12; ++i) AccodaColonna(r, QByteArrayView(r).sliced(2, 5), 8);
  EXPECT_EQ(r.size(), 10 + 12 * 8);
  EXPECT_EQ(r.sliced(r.size() - 8), QByteArray("23456   "));
  QByteArray a("abc");
  for (int i = 0; i < 10; ++i) Accoda(a, a);
  EXPECT_EQ(a.size(), 3 * 1024);
  EXPECT_TRUE(a.endsWith("abcabc"));
}
