// The code-check dialogs, the attachments dialog and the date picker, driven
// as a user would.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "core/Cartella.h"
#include "shell/AllegaCartella.h"
#include "shell/Calendario.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"
#include "support/DiscoSenzaSpazio.h"
#include "support/Support.h"

namespace {

// A per-use screen for one test, destroyed at the end unless it already is.
template <class T>
struct Schermo {
  explicit Schermo(QWidget* apritore = nullptr) : p(new T(apritore)) {}
  QPointer<T> p;
  ~Schermo() { delete p.data(); }
  T* operator->() const { return p.data(); }
  T* get() const { return p.data(); }
};

// The peak of resident memory (VmHWM), in MiB, since the last AzzeraPicco.
long PiccoMiB() {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& riga : f.readAll().split('\n'))
    if (riga.startsWith("VmHWM:")) return riga.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
  return -1;
}
// Starts the peak again from what is resident now.
bool AzzeraPicco() {
  QFile f("/proc/self/clear_refs");
  return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

const QStringList kEtichette = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

// A stand-in for a later screen that takes a result: the six attachment
// labels and a date field, and the writers it registers for the time of one test.
class Destinatario {
 public:
  Destinatario() : form_(new ui::Form) {
    for (const QString& n : kEtichette) {
      auto* l = new QLabel(form_);
      l->setObjectName(n);
    }
    txtData = new QLineEdit(form_);
  }
  ~Destinatario() { delete form_; }
  // Takes the attachments handed over under chiave into the labels.
  void allegati(const QString& chiave) {
    TfrmAllegaCartella::destinazioni().registra(chiave, form_, [this](const TfrmAllegaCartella::Allegati& a) {
      for (size_t k = 0; k < 3; ++k) {
        etichetta(kEtichette[int(2 * k)])->setText(a.file[k]);
        etichetta(kEtichette[int(2 * k + 1)])->setText(a.desc[k]);
      }
    });
  }
  // Takes the date handed over under chiave into txtData.
  void data(const QString& chiave) {
    TfrmCalendario::destinazioni().registra(chiave, form_, [this](const QString& d) { txtData->setText(d); });
  }
  QLabel* etichetta(const QString& n) const { return form_->findChild<QLabel*>(n); }
  ui::Form* form() const { return form_; }
  QLineEdit* txtData;

 private:
  ui::Form* form_;
};

}  // namespace

// ---------------------------------------------------------------- code checks

class ControlloCodici : public zt::ScreenTest {
 protected:
  // Writes text into the dialog's edit as the caller does, shows it and
  // presses "Controlla"; returns the texts of the boxes shown.
  template <class T>
  QStringList controlla(T* f, ui::Edit* edit, const QString& testo) {
    edit->setText(testo);
    f->show();
    zt::clic(f->btnControlla);
    return dlg.testi();
  }
  ui::Icona ultimaIcona() const { return dlg.boxes.empty() ? ui::Icona::Nessuna : dlg.boxes.back().icona; }
};

TEST_F(ControlloCodici, CodiceFiscaleVerdetti) {
  const struct {
    const char* testo;
    const char* messaggio;
    ui::Icona icona;
    bool restaAperto;
  } casi[] = {
      {"rssmra80a01h501u", "Il codice fiscale digitato è VALIDO.", ui::Icona::Informazione, false},
      {"RSSMRA80A01H501V", "Attenzione: il codice fiscale digitato è ERRATO.", ui::Icona::Avviso, false},
      {"RSSMRA80A:1H501U", "Attenzione: il codice fiscale digitato è ERRATO.", ui::Icona::Avviso, false},
      {"RSSMRÀ80A01H501U", "Attenzione: il codice fiscale digitato è ERRATO.", ui::Icona::Avviso, false},
      {"RSSMRA80A01H5-1U", "Attenzione: il codice fiscale digitato è ERRATO.", ui::Icona::Avviso, false},
      {"RSSMRA80A01H501", "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.",
       ui::Icona::Avviso, true},
      {"RSSMRA80A01H501UX", "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.",
       ui::Icona::Avviso, true},
  };
  for (const auto& c : casi) {
    dlg.boxes.clear();
    Schermo<TfrmCodFisc> f;
    EXPECT_EQ(controlla(f.get(), f->txtCodFisc, QString::fromUtf8(c.testo)),
              QStringList{QString::fromUtf8(c.messaggio)})
        << c.testo;
    EXPECT_EQ(ultimaIcona(), c.icona) << c.testo;
    EXPECT_EQ(f->isVisible(), c.restaAperto) << c.testo;
    if (c.restaAperto) {
      EXPECT_EQ(QApplication::focusWidget(), f->txtCodFisc) << c.testo;
    }
  }
}

TEST_F(ControlloCodici, CodiceFiscaleDigitato) {
  Schermo<TfrmCodFisc> f;
  EXPECT_EQ(f->caption(), " Controllo codice fiscale");
  EXPECT_EQ(f->lblTitolo->text(), "Immettere il codice fiscale e premere il pulsante di controllo.");
  f->show();
  zt::digita(f->txtCodFisc, " rssmra80a01h501uxyz");
  // Upper-cased and trimmed as typed; typing stops at 16.
  EXPECT_EQ(f->txtCodFisc->text(), "RSSMRA80A01H501U");
  // Enter only moves the focus to "Controlla".
  zt::premi(f->txtCodFisc, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->btnControlla);
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_TRUE(f->isVisible());
  zt::clic(f->btnChiudi);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(dlg.boxes.empty());
}

TEST_F(ControlloCodici, PartitaIva) {
  const QString errata =
      "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
      "informazioni relative all'Ufficio IVA che lo ha rilasciato.";
  const QString valida =
      "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ";
  const struct {
    QString testo;
    QString messaggio;
    bool restaAperto;
  } casi[] = {
      {"00000001206", valida + "Bologna 2.", false},
      {"00000000158", valida + "Milano 1.", false},
      {"00000001032", valida + ".", false},  // office code not in the table
      {"01234560125", errata, false},
      {"0123456012A", errata, false},        // a letter is not a length error
      {"0123456012", "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.", true},
  };
  for (const auto& c : casi) {
    dlg.boxes.clear();
    Schermo<TfrmPartitaIva> f;
    EXPECT_EQ(controlla(f.get(), f->txtPartitaIva, c.testo), QStringList{c.messaggio}) << c.testo.toStdString();
    EXPECT_EQ(f->isVisible(), c.restaAperto) << c.testo.toStdString();
  }
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);

  Schermo<TfrmPartitaIva> f;
  f->show();
  zt::digita(f->txtPartitaIva, "0a1,2 3-4567890123");
  EXPECT_EQ(f->txtPartitaIva->text(), "01234567890");
  zt::premi(f->txtPartitaIva, Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), f->btnControlla);
}

TEST_F(ControlloCodici, CartaDiCredito) {
  auto valida = [](const QString& numero, const QString& tipo) {
    return "Il numero di carta di credito " + numero + " risulta valido.\r\n\r\nLa carta di credito è del tipo " +
           tipo + ".";
  };
  const QString errata =
      "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire informazioni relative al "
      "tipo di carta di credito.";
  const struct {
    QString testo;
    QStringList messaggi;
  } casi[] = {
      {"4111111111111111", {valida("4111111111111111", "Visa")}},
      {"4111 1111 1111 1111  ", {valida("4111 1111 1111 1111", "Visa")}},
      // Leading blanks take room among the 20 characters that are read.
      {"  4111 1111 1111 1111", {errata}},
      {"5555555555554444", {valida("5555555555554444", "MasterCard")}},
      {"6011111111111117", {valida("6011111111111117", "Discover")}},
      {"378282246310005", {valida("378282246310005", "American Express")}},
      {"30569309025904", {valida("30569309025904", "Diner's Club / Carte Blanche")}},
      {"3530111333300000", {valida("3530111333300000", "JCB")}},
      {"3200000000000002", {}},  // issuer unknown: closes without a word
      {"2223000048400011", {errata}},
      {"7000000000000005", {errata}},
      {"4111111111111112", {errata}},
  };
  for (const auto& c : casi) {
    dlg.boxes.clear();
    Schermo<TfrmCarta> f;
    EXPECT_EQ(controlla(f.get(), f->txtNumero, c.testo), c.messaggi) << c.testo.toStdString();
    EXPECT_FALSE(f->isVisible()) << c.testo.toStdString();
  }

  dlg.boxes.clear();
  Schermo<TfrmCarta> f;
  EXPECT_EQ(controlla(f.get(), f->txtNumero, "   "),
            QStringList{"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."});
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), f->txtNumero);
}

TEST_F(ControlloCodici, Iban) {
  const QString valido = "L'IBAN digitato è VALIDO.";
  const QString errato = "Attenzione: l'IBAN digitato è ERRATO!";
  const QString lunghezza = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
  const struct {
    QString testo;
    QString messaggio;
    bool restaAperto;
  } casi[] = {
      {"IT60X0542811101000000123456", valido, false},
      {" it60x0542811101000000123456 ", valido, false},
      {"GB82 WEST 1234 5698 7654 32", valido, false},  // 27 with the blanks
      {"IBAN GB82WEST12345698765432", valido, false},
      {"IT60X0542811101000000-23456", errato, false},
      {"IT60X0542811101000000123457", errato, false},
      {"IT60X054281110100000012345", lunghezza, true},
      {"IT60 X054 2811 1010 0000 0123 456", lunghezza, true},
  };
  for (const auto& c : casi) {
    dlg.boxes.clear();
    Schermo<TfrmIban> f;
    EXPECT_EQ(controlla(f.get(), f->txtIban, c.testo), QStringList{c.messaggio}) << c.testo.toStdString();
    EXPECT_EQ(f->isVisible(), c.restaAperto) << c.testo.toStdString();
  }
}

// ---------------------------------------------------------------- attachments

class Allegati : public zt::ScreenTest {
 protected:
  void SetUp() override {
    zt::ScreenTest::SetUp();
    QDir().mkpath(dir + "origine");
    scriviFile("origine/contratto.pdf", "nuovo contratto");
  }
  QString origine(const QString& nome) const { return dir + "origine/" + nome; }
  QByteArray allegato(const QString& nome) const { return leggiFile("Documenti_Allegati/" + nome); }
  // A large source made in an instant: holes between a head and a tail.
  void grande(const QString& nome, qint64 mib) const {
    QFile f(origine(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("testa");
    ASSERT_TRUE(f.resize(mib << 20));
    ASSERT_TRUE(f.seek((mib << 20) - 4));
    f.write("coda");
  }
  // The head and the tail of a stored copy.
  QByteArray estremi(const QString& nome) const {
    QFile f(dir + "Documenti_Allegati/" + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray t = f.read(5);
    f.seek(f.size() - 4);
    return t + f.read(4);
  }
  QStringList nellaCartella() const {
    return QDir(dir + "Documenti_Allegati").entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  const QString kFallita = "Attenzione: il sistema non permette di copiare il file nella cartella dei documenti allegati.";
  const QString kNomeRifiutato =
      "Attenzione: il nome del file non può essere memorizzato nella scheda.\n\r\n\rRinominare il file con un nome più "
      "breve e senza caratteri speciali prima di allegarlo.";
  const QString kSovrascrivi =
      "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\nSi vuole "
      "sovrascrivere il file esistente?";
  // "Sfoglia..." answered with origine(nome) over a field holding
  // "precedente.doc": the copy is refused with avviso; the field shows again
  // what it held.
  void sceltaRifiutata(const QString& nome, const QString& avviso) {
    dlg.boxes.clear();
    Schermo<TfrmAllegaCartella> f;
    f->txtFile01->setText("precedente.doc");
    f->show();
    dlg.file.push_back(origine(nome));
    zt::clic(f->btnSfoglia01);
    EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il file da allegare:", avviso}));
    EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
    EXPECT_EQ(f->txtFile01->text(), "precedente.doc");
  }
  // The same with the copy's own first line, then perche.
  void copiaRifiutata(const QString& nome, const QString& perche) {
    sceltaRifiutata(nome, kFallita + "\n\r\n\r" + perche);
  }
};

TEST_F(Allegati, SfogliaCopiaIlFile) {
  Schermo<TfrmAllegaCartella> f;
  EXPECT_EQ(f->caption(), " Allega file");
  f->show();
  EXPECT_FALSE(f->btnApri01->isEnabled());
  dlg.file.push_back(origine("contratto.pdf"));
  zt::clic(f->btnSfoglia01);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, zt::Box::ApriFile);
  EXPECT_EQ(dlg.boxes[0].testo, "Selezionare il file da allegare:");
  EXPECT_EQ(f->dlgFile.filtro, "Tutti i file (*.*) (*)");
  EXPECT_EQ(f->txtFile01->text(), "contratto.pdf");
  EXPECT_TRUE(f->btnApri01->isEnabled());
  EXPECT_EQ(allegato("contratto.pdf"), "nuovo contratto");
  EXPECT_TRUE(esisteFile("origine/contratto.pdf"));

  zt::clic(f->btnApri01);
  EXPECT_EQ(aperti, QStringList{"\"" + dir + "Documenti_Allegati/contratto.pdf\""});
}

TEST_F(Allegati, SovrascritturaChiesta) {
  scriviFile("Documenti_Allegati/contratto.pdf", "vecchio");
  Schermo<TfrmAllegaCartella> f;
  f->show();
  // No: the stored file stays, the field shows the name.
  dlg.file.push_back(origine("contratto.pdf"));
  dlg.risposte.push_back(false);
  zt::clic(f->btnSfoglia02);
  EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il file da allegare:", kSovrascrivi}));
  EXPECT_EQ(f->txtFile02->text(), "contratto.pdf");
  EXPECT_EQ(allegato("contratto.pdf"), "vecchio");
  // Yes: replaced.
  dlg.file.push_back(origine("contratto.pdf"));
  dlg.risposte.push_back(true);
  zt::clic(f->btnSfoglia02);
  EXPECT_EQ(allegato("contratto.pdf"), "nuovo contratto");
  EXPECT_EQ(dlg.boxes.back().testo, kSovrascrivi);
}

TEST_F(Allegati, FileGiaNellaCartellaRestaIntatto) {
  scriviFile("Documenti_Allegati/listino.xls", "listino memorizzato");
  for (bool risposta : {true, false}) {
    dlg.boxes.clear();
    Schermo<TfrmAllegaCartella> f;
    f->show();
    dlg.file.push_back(dir + "Documenti_Allegati/../Documenti_Allegati/listino.xls");
    dlg.risposte.push_back(risposta);
    zt::clic(f->btnSfoglia03);
    EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il file da allegare:", kSovrascrivi}));
    EXPECT_EQ(allegato("listino.xls"), "listino memorizzato");
    EXPECT_EQ(f->txtFile03->text(), "listino.xls");
  }
}

TEST_F(Allegati, DialogoAnnullatoNonCopiaNulla) {
  // A file in the working folder with the name already in the field must not
  // be taken for a pick.
  scriviFile("Documenti_Allegati/foto.jpg", "memorizzata");
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir + "origine");
  scriviFile("origine/foto.jpg", "altra foto");
  Schermo<TfrmAllegaCartella> f;
  f->txtFile01->setText("foto.jpg");
  f->show();
  zt::clic(f->btnSfoglia01);
  QDir::setCurrent(cwd);
  EXPECT_EQ(dlg.testi(), QStringList{"Selezionare il file da allegare:"});
  EXPECT_EQ(f->txtFile01->text(), "foto.jpg");
  EXPECT_EQ(allegato("foto.jpg"), "memorizzata");
}

TEST_F(Allegati, DialogoAnnullatoCreaLaCartella) {
  Schermo<TfrmAllegaCartella> f;
  f->show();
  zt::clic(f->btnSfoglia01);
  EXPECT_TRUE(QFileInfo(dir + "Documenti_Allegati").isDir());
  EXPECT_TRUE(QDir(dir + "Documenti_Allegati").entryList(QDir::Files).isEmpty());
  EXPECT_EQ(f->txtFile01->text(), "");
}

TEST_F(Allegati, CopiaFallitaRimetteIlNome) {
  Schermo<TfrmAllegaCartella> f;
  f->txtFile01->setText("precedente.doc");
  f->show();
  // The picked file is gone by the time it is copied.
  dlg.file.push_back(origine("sparito.pdf"));
  zt::clic(f->btnSfoglia01);
  EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il file da allegare:",
                                      kFallita + "\n\r\n\rIl file " + origine("sparito.pdf") +
                                          " non si trova più al suo posto: nel frattempo è stato spostato, rinominato "
                                          "o eliminato.\n\r\n\rControllare dove si trova ora il file e sceglierlo di "
                                          "nuovo."}));
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
  EXPECT_EQ(f->txtFile01->text(), "precedente.doc");
  EXPECT_FALSE(esisteFile("Documenti_Allegati/sparito.pdf"));

  // The folder cannot be made: a file stands in its place.
  Schermo<TfrmAllegaCartella> g;
  g->show();
  QDir(dir).rmdir("Documenti_Allegati");
  scriviFile("Documenti_Allegati", "non una cartella");
  dlg.boxes.clear();
  dlg.file.push_back(origine("contratto.pdf"));
  zt::clic(g->btnSfoglia02);
  const QString cartella = dir + "Documenti_Allegati";
  EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il file da allegare:",
                                      kFallita + "\n\r\n\rAl posto della cartella " + cartella +
                                          " c'è un file con lo stesso nome, quindi il file " + cartella +
                                          "/contratto.pdf non vi può essere salvato.\n\r\n\rSpostare, rinominare o "
                                          "eliminare ciò che si trova al posto della cartella " +
                                          cartella + ", poi riprovare."}));
  EXPECT_EQ(g->txtFile02->text(), "");
  EXPECT_FALSE(g->btnApri02->isEnabled());
  EXPECT_EQ(leggiFile("Documenti_Allegati"), "non una cartella");
}

TEST_F(Allegati, CopiaFallitaNonToccaIlFileMemorizzato) {
  // A folder of the same name where the copy should go: the copy fails and
  // nothing is lost.
  QDir().mkpath(dir + "Documenti_Allegati/contratto.pdf");
  Schermo<TfrmAllegaCartella> f;
  f->show();
  dlg.file.push_back(origine("contratto.pdf"));
  dlg.risposte.push_back(true);
  zt::clic(f->btnSfoglia01);
  ASSERT_EQ(dlg.boxes.size(), 3u);
  EXPECT_EQ(dlg.boxes[2].testo, kFallita + "\n\r\n\rAl posto del file " + dir +
                                    "Documenti_Allegati/contratto.pdf c'è una cartella con lo stesso nome.\n\r\n\r"
                                    "Spostare o rinominare la cartella " +
                                    dir +
                                    "Documenti_Allegati/contratto.pdf (se si possiede una copia di sicurezza del "
                                    "file, rimetterla al suo posto).");
  EXPECT_EQ(f->txtFile01->text(), "");
  EXPECT_TRUE(QFileInfo(dir + "Documenti_Allegati/contratto.pdf").isDir());
}

// A full disk stops the copy part way: the notice names it, the stored copy
// stays whole, nothing is left behind, and with room made the copy goes through.
TEST_F(Allegati, DiscoPienoNominatoEIlFileMemorizzatoResta) {
  QDir().mkpath(dir + "Documenti_Allegati");
  zt::DiscoSenzaSpazio disco(dir + "Documenti_Allegati");
  if (disco.fallito()) GTEST_SKIP() << disco.errore();
  scriviFile("Documenti_Allegati/manuale.pdf", "vecchio manuale");
  scriviFile("origine/manuale.pdf", QByteArray(64 * 1024, 'x'));
  disco.riempi();
  Schermo<TfrmAllegaCartella> f;
  f->txtFile02->setText("prima.doc");
  f->show();
  dlg.file.push_back(origine("manuale.pdf"));
  dlg.risposte.push_back(true);
  zt::clic(f->btnSfoglia02);
  ASSERT_EQ(dlg.boxes.size(), 3u);
  const QString& testo = dlg.boxes[2].testo;
  EXPECT_TRUE(testo.startsWith(kFallita + "\n\r\n\rIl disco su cui si trova il file " + dir +
                               "Documenti_Allegati/manuale.pdf è pieno"))
      << testo.toStdString();
  EXPECT_EQ(dlg.boxes[2].icona, ui::Icona::Avviso);
  EXPECT_EQ(f->txtFile02->text(), "prima.doc");
  EXPECT_EQ(allegato("manuale.pdf"), "vecchio manuale");
  EXPECT_EQ(nellaCartella(), (QStringList{".riempimento", "manuale.pdf"}));

  disco.svuota();
  dlg.file.push_back(origine("manuale.pdf"));
  dlg.risposte.push_back(true);
  zt::clic(f->btnSfoglia02);
  EXPECT_EQ(allegato("manuale.pdf"), QByteArray(64 * 1024, 'x'));
  EXPECT_EQ(f->txtFile02->text(), "manuale.pdf");
}

// The attachments folder a link to a folder on a full disk: the notice
// names the file where it would really be, and the path that leads there.
TEST_F(Allegati, CartellaCollegataAUnDiscoPienoNominaIlFileVero) {
  QDir(dir).rmdir("Documenti_Allegati");
  const QString altrove = dir + "altrove";
  ASSERT_TRUE(QDir().mkdir(altrove));
  zt::DiscoSenzaSpazio disco(altrove);
  if (disco.fallito()) GTEST_SKIP() << disco.errore();
  ASSERT_TRUE(QFile::link(altrove, dir + "Documenti_Allegati"));
  scriviFile("origine/manuale.pdf", QByteArray(64 * 1024, 'x'));
  disco.riempi();
  Schermo<TfrmAllegaCartella> f;
  f->show();
  dlg.file.push_back(origine("manuale.pdf"));
  zt::clic(f->btnSfoglia01);
  ASSERT_EQ(dlg.boxes.size(), 2u);
  EXPECT_TRUE(dlg.boxes[1].testo.startsWith(kFallita + "\n\r\n\rIl disco su cui si trova il file " + altrove +
                                            "/manuale.pdf, a cui porta il percorso " + dir +
                                            "Documenti_Allegati/manuale.pdf, è pieno"))
      << dlg.boxes[1].testo.toStdString();
  EXPECT_EQ(QDir(altrove).entryList(QDir::Files | QDir::Hidden), QStringList{".riempimento"});
}

TEST_F(Allegati, ScritturaInterrottaNonSostituisceIlFileMemorizzato) {
  // A file-size limit makes the write fail part way, as a full disk would.
  scriviFile("Documenti_Allegati/manuale.pdf", "vecchio manuale");
  scriviFile("origine/manuale.pdf", QByteArray(8 * 1024, 'x'));
  Schermo<TfrmAllegaCartella> f;
  f->txtFile02->setText("prima.doc");
  f->show();
  dlg.file.push_back(origine("manuale.pdf"));
  dlg.risposte.push_back(true);
  rlimit prima{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
  rlimit stretto = prima;
  stretto.rlim_cur = 1024;
  auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);
  zt::clic(f->btnSfoglia02);
  setrlimit(RLIMIT_FSIZE, &prima);
  std::signal(SIGXFSZ, segnale);
  EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il file da allegare:", kSovrascrivi,
                                      zt::AvvisoLimite(kFallita, dir + "Documenti_Allegati/manuale.pdf")}));
  EXPECT_EQ(f->txtFile02->text(), "prima.doc");
  EXPECT_EQ(allegato("manuale.pdf"), "vecchio manuale");
  EXPECT_EQ(QDir(dir + "Documenti_Allegati").entryList(QDir::Files | QDir::Hidden), QStringList{"manuale.pdf"});
}

// A large file goes a block at a time: memory does not grow with it.
TEST_F(Allegati, FileGrandeCopiatoABlocchi) {
  const qint64 mib = 128;
  grande("archivio.zip", mib);
  Schermo<TfrmAllegaCartella> f;
  f->show();
  dlg.file.push_back(origine("archivio.zip"));
  ASSERT_TRUE(AzzeraPicco());
  const long prima = PiccoMiB();
  zt::clic(f->btnSfoglia01);
  const long crescita = PiccoMiB() - prima;
  EXPECT_LT(crescita, mib / 4);
  EXPECT_EQ(dlg.testi(), QStringList{"Selezionare il file da allegare:"});
  EXPECT_EQ(f->txtFile01->text(), "archivio.zip");
  EXPECT_EQ(QFileInfo(dir + "Documenti_Allegati/archivio.zip").size(), mib << 20);
  EXPECT_EQ(estremi("archivio.zip"), "testacoda");
  EXPECT_EQ(nellaCartella(), QStringList{"archivio.zip"});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Annulla" in the progress window stops the copy: no file is left, a stored
// one stays as it was, and the card keeps what it had.
TEST_F(Allegati, CopiaAnnullataNonLasciaNulla) {
  grande("archivio.zip", 96);
  for (bool memorizzato : {false, true}) {
    SCOPED_TRACE(memorizzato);
    dlg.boxes.clear();
    if (memorizzato) scriviFile("Documenti_Allegati/archivio.zip", "vecchio archivio");
    Destinatario scheda;
    scheda.allegati("clienti");
    scheda.etichetta("lblFile01")->setText("precedente.doc");
    Schermo<TfrmAllegaCartella> f;
    f->lblMemory->setText("clienti");
    f->txtFile01->setText("precedente.doc");
    f->show();
    dlg.file.push_back(origine("archivio.zip"));
    if (memorizzato) dlg.risposte.push_back(true);
    {
      zt::FermaStampa ferma(2);
      zt::clic(f->btnSfoglia01);
      ASSERT_TRUE(ferma.vista);
      EXPECT_EQ(ferma.testo, QString("Copia del file in corso: %1 di 96 MB.").arg(ferma.fatte + 1));
    }
    QStringList attesi{"Selezionare il file da allegare:"};
    if (memorizzato) attesi << kSovrascrivi;
    EXPECT_EQ(dlg.testi(), attesi);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(f->txtFile01->text(), "precedente.doc");
    EXPECT_EQ(nellaCartella(), memorizzato ? QStringList{"archivio.zip"} : QStringList{});
    if (memorizzato) {
      EXPECT_EQ(allegato("archivio.zip"), "vecchio archivio");
    }
    zt::clic(f->btnApplica);
    EXPECT_EQ(scheda.etichetta("lblFile01")->text(), "precedente.doc");
  }
}

// A copy that fails after it has begun, on reading or on writing, leaves no
// file behind and warns.
TEST_F(Allegati, CopiaInterrottaNonLasciaNulla) {
  grande("archivio.zip", 16);
  const struct {
    QString sorgente;
    bool discoPieno;
    QString dopo;  // what the notice says after its first line, naming the obstacle
  } casi[] = {
      // The kernel refuses to read this file once it is open: a read error,
      // at the file the name leads to.
      {"/proc/self/mem", false,
       QStringLiteral("\n\r\n\rIl sistema non riesce a leggere il file /proc/%1/mem, a cui porta il percorso "
                      "/proc/self/mem: il disco ha dato un errore.")
           .arg(::getpid())},
      // The disk fills after a few blocks (a size limit: the system's error, at the copy).
      {origine("archivio.zip"), true,
       QStringLiteral("\n\r\n\rIl sistema non riesce a scrivere il file ") + dir +
           "Documenti_Allegati/archivio.zip: il file supera la dimensione massima consentita (errore di sistema 27)."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.sorgente.toStdString());
    dlg.boxes.clear();
    Schermo<TfrmAllegaCartella> f;
    f->txtFile01->setText("precedente.doc");
    f->show();
    dlg.file.push_back(c.sorgente);
    if (c.discoPieno) {
      rlimit prima{};
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
      rlimit stretto = prima;
      stretto.rlim_cur = 3 << 20;
      auto segnale = std::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &stretto), 0);
      zt::clic(f->btnSfoglia01);
      setrlimit(RLIMIT_FSIZE, &prima);
      std::signal(SIGXFSZ, segnale);
    } else {
      zt::clic(f->btnSfoglia01);
    }
    ASSERT_EQ(dlg.boxes.size(), 2u);
    const QString& testo = dlg.boxes[1].testo;
    EXPECT_TRUE(testo.startsWith(kFallita + c.dopo)) << testo.toStdString();
    EXPECT_EQ(f->txtFile01->text(), "precedente.doc");
    EXPECT_EQ(nellaCartella(), QStringList{});
  }
}

// An attachment is a document: a pipe, whose open would wait for a writer for
// ever, and a device, endless or empty, are refused at once with a notice,
// the field and the folder as they were. A link to a document is the
// document, and a file whose size reads 0 while it holds bytes (as under
// /proc) is copied whole.
TEST_F(Allegati, SoloUnFileNormaleVieneAllegato) {
  zt::TuboSorvegliato tubo(origine("tubo.pdf"));
  ASSERT_TRUE(tubo.creato());
  ASSERT_TRUE(QFile::link(origine("contratto.pdf"), origine("collegamento.pdf")));
  QFile proc("/proc/self/cmdline");
  ASSERT_TRUE(proc.open(QIODevice::ReadOnly));
  ASSERT_EQ(proc.size(), 0);
  const QByteArray argomenti = proc.readAll();
  ASSERT_FALSE(argomenti.isEmpty());
  const struct {
    QString sorgente;
    QByteArray copia;  // null: refused
  } casi[] = {
      {origine("tubo.pdf"), {}},
      {"/dev/null", {}},
      {"/dev/zero", {}},
      {origine("collegamento.pdf"), "nuovo contratto"},
      {"/proc/self/cmdline", argomenti},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.sorgente.toStdString());
    const bool rifiutato = c.copia.isNull();
    QDir(dir + "Documenti_Allegati").removeRecursively();
    dlg.boxes.clear();
    Schermo<TfrmAllegaCartella> f;
    f->txtFile01->setText("precedente.doc");
    f->show();
    dlg.file.push_back(c.sorgente);
    {
      // A device read after all fails at its first block, not when the disk is full.
      std::optional<zt::ScritturaBloccata> blocco;
      if (rifiutato) blocco.emplace();
      zt::clic(f->btnSfoglia01);
    }
    if (rifiutato) {
      EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il file da allegare:",
                                          "Attenzione: il file " + c.sorgente +
                                              " non è un file normale e non può essere allegato."}));
      EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
      EXPECT_EQ(f->txtFile01->text(), "precedente.doc");
      EXPECT_FALSE(QFileInfo::exists(dir + "Documenti_Allegati"));
    } else {
      const QString nome = QFileInfo(c.sorgente).fileName();
      EXPECT_EQ(dlg.testi(), QStringList{"Selezionare il file da allegare:"});
      EXPECT_EQ(f->txtFile01->text(), nome);
      EXPECT_EQ(allegato(nome), c.copia);
    }
  }
  EXPECT_EQ(tubo.letture(), 0);
}

// A name the card could not store as it is would leave the card pointing at no
// copy: it is refused before anything is copied.
TEST_F(Allegati, NomiCheLaSchedaNonPuoMemorizzare) {
  const QString nomi[] = {"文件.pdf", "😀.jpg", " prima.pdf", "dopo.pdf ", "fine\x01", "a\\b.pdf",
                          QString(251, 'n')};
  for (const QString& nome : nomi) {
    SCOPED_TRACE(nome.toStdString());
    ASSERT_TRUE(QFile(origine(nome)).open(QIODevice::WriteOnly));
    sceltaRifiutata(nome, kNomeRifiutato);
    EXPECT_TRUE(QDir(dir + "Documenti_Allegati").entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
}

// A copy named like a save's temporary would be removed at the next start: it
// is refused. A name that only resembles one is attached and stays.
TEST_F(Allegati, NomeDiUnTemporaneoRifiutato) {
  scriviFile("origine/.zoz.fattur", "fattura");
  scriviFile("origine/.zoz.fattù", "fattura accentata");
  Schermo<TfrmAllegaCartella> f;
  f->txtFile01->setText("precedente.doc");
  f->show();
  dlg.file = {origine(".zoz.fattur"), origine(".zoz.fattù")};
  zt::clic(f->btnSfoglia01);
  EXPECT_EQ(dlg.testi(), (QStringList{"Selezionare il file da allegare:",
                                      "Attenzione: il nome del file .zoz.fattur è riservato ai file temporanei del "
                                      "programma.\n\r\n\rRinominare il file prima di allegarlo."}));
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
  EXPECT_EQ(f->txtFile01->text(), "precedente.doc");
  EXPECT_FALSE(esisteFile("Documenti_Allegati/.zoz.fattur"));

  zt::clic(f->btnSfoglia01);
  EXPECT_EQ(f->txtFile01->text(), ".zoz.fattù");
  core::RimuoviTemporaneiOrfani(dir, "Documenti_Allegati");  // as the next start does
  EXPECT_EQ(allegato(".zoz.fattù"), "fattura accentata");
}

// Up to the card's 250 bytes a name is attached, even where the target's name
// plus a temporary suffix would pass the file system's limit.
TEST_F(Allegati, NomeLungoQuantoIlCampo) {
  const QString nome = QString(246, 'x') + ".pdf";
  scriviFile("origine/" + nome, "lungo");
  Schermo<TfrmAllegaCartella> f;
  f->show();
  dlg.file.push_back(origine(nome));
  zt::clic(f->btnSfoglia01);
  EXPECT_EQ(dlg.testi(), QStringList{"Selezionare il file da allegare:"});
  EXPECT_EQ(f->txtFile01->text(), nome);
  EXPECT_EQ(allegato(nome), "lungo");
}

// Apri opens only a plain name inside the folder, whatever the card holds; a
// link that leads out of it is told, not opened.
TEST_F(Allegati, ApriNonEsceDallaCartella) {
  scriviFile("segreto.txt", "fuori");
  scriviFile("Documenti_Allegati/buono.txt", "dentro");
  ASSERT_TRUE(QFile::link(dir + "segreto.txt", dir + "Documenti_Allegati/collegamento.txt"));
  const QString nomi[] = {"../segreto.txt", "../../../../etc/passwd", "..", ".", "sotto/buono.txt",
                          "..\\segreto.txt"};
  Schermo<TfrmAllegaCartella> f;
  f->show();
  for (const QString& nome : nomi) {
    f->txtFile01->setText(nome);
    zt::clic(f->btnApri01);
    EXPECT_TRUE(aperti.isEmpty()) << nome.toStdString();
  }
  EXPECT_TRUE(dlg.boxes.empty());

  f->txtFile01->setText("collegamento.txt");
  zt::clic(f->btnApri01);
  EXPECT_TRUE(aperti.isEmpty());
  EXPECT_EQ(dlg.testi(),
            QStringList{"Attenzione: il file allegato collegamento.txt non viene aperto, perché è un collegamento al "
                        "file " + dir + "segreto.txt, che si trova fuori dalla cartella dei documenti allegati "
                        "(Documenti_Allegati).\n\r\n\rPer aprirlo, allegare di nuovo il file con il pulsante "
                        "\"Sfoglia...\"."});
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);

  dlg.boxes.clear();
  f->txtFile01->setText(" buono.txt ");
  zt::clic(f->btnApri01);
  EXPECT_EQ(aperti, QStringList{"\"" + dir + "Documenti_Allegati/buono.txt\""});
  EXPECT_TRUE(dlg.boxes.empty());
}

// A Documenti_Allegati of another user, that this one may not enter: "Apri"
// and the copy both name the folder and the permission to enter it, not the
// file, which this user cannot even see.
TEST_F(Allegati, CartellaDiUnAltroUtenteNominataConIlPermessoDiEntrarvi) {
  const QString cartella = dir + "Documenti_Allegati";
  const QString file = cartella + "/contratto.pdf";
  scriviFile("Documenti_Allegati/contratto.pdf", "memorizzato");
  ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 0700), 0);
  const QString perche = "Questo utente del computer non ha il permesso di entrare nella cartella " + cartella +
                         ", quindi non può raggiungere il file " + file +
                         ".\n\r\n\rChiedere a chi gestisce il computer di dare a questo utente il permesso di aprire "
                         "la cartella " +
                         cartella + ", oppure usare il programma con l'utente a cui la cartella appartiene.";
  {
    zt::SenzaRoot nobody({dir, dir + "origine"});
    if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
    if (!nobody.attivo()) GTEST_SKIP() << "solo root può agire come un altro utente";
    Schermo<TfrmAllegaCartella> f;
    f->txtFile01->setText("contratto.pdf");
    f->show();
    zt::clic(f->btnApri01);
    EXPECT_TRUE(aperti.isEmpty()) << aperti.join(", ").toStdString();
    EXPECT_EQ(dlg.testi(),
              QStringList{"Attenzione: il sistema non permette di aprire il file " + file + ".\n\r\n\r" + perche});

    copiaRifiutata("contratto.pdf", perche);
  }
  EXPECT_EQ(allegato("contratto.pdf"), "memorizzato");
  EXPECT_EQ(nellaCartella(), QStringList{"contratto.pdf"});
}

// "Apri" on a name the system refuses for what stands on its way: the notice
// keeps the screen's line, names the obstacle and the file, and the opener
// gets nothing.
TEST_F(Allegati, ApriDiceCosaImpedisceDiAprireIlFile) {
  const QString cartella = dir + "Documenti_Allegati";
  // A name a card made on a system that counts 255 letters, not bytes, may hold.
  const QString lungo = QString(130, QChar(0xE0)) + ".pdf";
  const struct {
    const char* caso;
    QString nome;
    bool fileAlPosto;    // else the folder is there, empty
    const char* perche;  // %1 the folder, %2 the file
  } casi[] = {
      {"un file al posto della cartella", "contratto.pdf", true,
       "Al posto della cartella %1 c'è un file con lo stesso nome, quindi il file %2 non vi può essere letto."
       "\n\r\n\rSpostare, rinominare o eliminare ciò che si trova al posto della cartella %1, poi riprovare."},
      {"un nome più lungo di quanto il sistema accetti", lungo, false,
       "Il percorso del file %2 è più lungo di quanto il sistema accetti.\n\r\n\rAccorciare il nome del file o "
       "delle cartelle che lo contengono (ad esempio spostando la cartella in una con un percorso più breve), poi "
       "riprovare."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    QFile::remove(cartella);
    QDir(cartella).removeRecursively();
    if (c.fileAlPosto) {
      scriviFile("Documenti_Allegati", "non una cartella");
    } else {
      ASSERT_TRUE(QDir().mkpath(cartella));
    }
    const QString file = cartella + "/" + c.nome;
    dlg.boxes.clear();
    Schermo<TfrmAllegaCartella> f;
    f->txtFile01->setText(c.nome);
    f->show();
    zt::clic(f->btnApri01);
    EXPECT_TRUE(aperti.isEmpty()) << aperti.join(", ").toStdString();
    EXPECT_EQ(dlg.testi(), QStringList{"Attenzione: il sistema non permette di aprire il file " + file + ".\n\r\n\r" +
                                       QString::fromUtf8(c.perche).replace("%1", cartella).replace("%2", file)});
    EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
  }
}

// A program folder so deep that the attachments folder and a save's
// temporary in it still fit the system's limit on a path, and the copy's own
// name no longer does: told as such, and nothing is left behind.
TEST_F(Allegati, CopiaOltreIlLimiteDelPercorso) {
  QString programma = dir;
  while (programma.size() < 3950) programma += QString(std::min<qsizetype>(200, 3950 - programma.size()), 'p') + "/";
  ASSERT_TRUE(QDir().mkpath(programma));
  core::ImpostaCartellaProgramma(programma);
  const QString nome = QString(196, 'n') + ".pdf";
  scriviFile("origine/" + nome, "contratto");
  const QString cartella = programma + "Documenti_Allegati";
  ASSERT_GT((cartella + "/" + nome).toUtf8().size(), 4095);
  copiaRifiutata(nome, "Il percorso del file " + cartella + "/" + nome +
                           " è più lungo di quanto il sistema accetti.\n\r\n\rAccorciare il nome del file o delle "
                           "cartelle che lo contengono (ad esempio spostando la cartella in una con un percorso più "
                           "breve), poi riprovare.");
  EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{});
}

// The program folder on a drive that takes no writes, Documenti_Allegati not
// made yet: the drive is told, not a permission this user lacks.
TEST_F(Allegati, CartellaNonCreataSuUnDiscoDiSolaLettura) {
  const QString programma = dir + "disco";
  ASSERT_TRUE(QDir().mkdir(programma));
  zt::DiscoSenzaSpazio disco(programma);
  if (disco.fallito()) GTEST_SKIP() << disco.errore();
  {
    const zt::ComeRoot root;
    if (::mount(nullptr, QFile::encodeName(programma).constData(), nullptr,
                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0)
      GTEST_SKIP() << "il disco di prova non si può rendere di sola lettura: " << std::strerror(errno);
  }
  core::ImpostaCartellaProgramma(programma + "/");
  copiaRifiutata("contratto.pdf", "Il disco su cui si trova il file " + programma +
                                      "/Documenti_Allegati/contratto.pdf permette solo la lettura: non vi si può "
                                      "scrivere nulla.\n\r\n\rRendere scrivibile il disco, oppure spostare la "
                                      "cartella del programma su un disco scrivibile, e riprovare.");
  EXPECT_FALSE(QFileInfo::exists(programma + "/Documenti_Allegati"));
}

TEST_F(Allegati, ApplicaScriveNelleEtichetteDelChiamante) {
  Destinatario scheda;
  scheda.allegati("magazzino");
  scriviFile("Documenti_Allegati/vecchio.txt", "resta");
  scheda.etichetta("lblFile03")->setText("da togliere");
  Schermo<TfrmAllegaCartella> f(scheda.form());
  // As the caller does: key and trimmed labels written in before showing.
  f->lblMemory->setText(" magazzino ");
  f->txtFile01->setText("vecchio.txt");
  f->txtDesc01->setText("Vecchio");
  f->txtFile03->setText("da togliere");
  f->txtDesc03->setText("Terzo");
  f->show();
  EXPECT_TRUE(f->btnApri01->isEnabled());
  EXPECT_FALSE(f->btnApri02->isEnabled());
  EXPECT_TRUE(f->btnApri03->isEnabled());

  dlg.file.push_back(origine("contratto.pdf"));
  zt::clic(f->btnSfoglia02);
  zt::digita(f->txtDesc02, "  Contratto firmato ");
  zt::clic(f->imgCancella03);
  EXPECT_EQ(f->txtFile03->text(), "");
  EXPECT_FALSE(f->btnApri03->isEnabled());
  zt::clic(f->btnApplica);

  EXPECT_FALSE(f->isVisible());
  QStringList valori;
  for (const QString& n : kEtichette) valori << scheda.etichetta(n)->text();
  EXPECT_EQ(valori, (QStringList{"vecchio.txt", "Vecchio", "contratto.pdf", "Contratto firmato", "", "Terzo"}));
  EXPECT_EQ(allegato("vecchio.txt"), "resta");
  EXPECT_EQ(allegato("contratto.pdf"), "nuovo contratto");
}

TEST_F(Allegati, ChiaveSconosciutaEAnnulla) {
  Destinatario scheda;
  scheda.allegati("magazzino");
  scheda.etichetta("lblFile01")->setText("originale.pdf");
  Schermo<TfrmAllegaCartella> f(scheda.form());
  f->lblMemory->setText("Magazzino");
  f->show();
  dlg.file.push_back(origine("contratto.pdf"));
  zt::clic(f->btnSfoglia01);
  zt::clic(f->btnApplica);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(scheda.etichetta("lblFile01")->text(), "originale.pdf");
  zt::clic(f->btnAnnulla);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(scheda.etichetta("lblFile01")->text(), "originale.pdf");
  EXPECT_EQ(allegato("contratto.pdf"), "nuovo contratto");
}

// ---------------------------------------------------------------- date picker

class Calendario : public zt::ScreenTest {};

// Two screens take the same key; the date goes to the one that opened the picker.
TEST_F(Calendario, ImportaScriveOggiNelCampoDellaChiave) {
  Destinatario primo, ddt;
  for (Destinatario* d : {&primo, &ddt}) {
    d->data("dataddt");
    d->txtData->setText("01/01/2020");
  }
  Schermo<TfrmCalendario> f(ddt.form());
  EXPECT_EQ(f->caption(), " Importazione data");
  f->lblMemory->setText("dataddt");
  f->show();
  EXPECT_EQ(f->calAppuntamenti->selectedDate(), QDate::currentDate());
  zt::clic(f->btnImportaData);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(ddt.txtData->text(), QDate::currentDate().toString("dd/MM/yyyy"));
  EXPECT_EQ(primo.txtData->text(), "01/01/2020");
}

TEST_F(Calendario, ChiaveNonRiconosciutaRestaAperto) {
  Destinatario ddt;
  ddt.data("dataddt");
  ddt.txtData->setText("01/01/2020");
  // Not trimmed, case-sensitive; a screen not built in receives nothing.
  for (const char* chiave : {" dataddt", "DATADDT", "carichi_data", ""}) {
    Schermo<TfrmCalendario> f(ddt.form());
    f->lblMemory->setText(chiave);
    f->show();
    zt::clic(f->btnImportaData);
    EXPECT_TRUE(f->isVisible()) << chiave;
    zt::clic(f->btnAnnulla);
    EXPECT_FALSE(f->isVisible()) << chiave;
  }
  EXPECT_EQ(ddt.txtData->text(), "01/01/2020");
  EXPECT_TRUE(dlg.boxes.empty());
}
