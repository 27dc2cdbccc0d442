#pragma once
// A document editor (DDT or invoice) over a fresh program folder, reached from
// its year menu; R is the record layout, E the editor, M its year menu.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QFileInfo>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Archivio.h"
#include "core/Esporta.h"
#include "core/Numerazione.h"
#include "core/Errori.h"
#include "core/SchedaArticolo.h"
#include "documents/NumerazioneDocumento.h"
#include "shell/Guida.h"
#include "support/DiscoSenzaSpazio.h"
#include "support/Illeggibile.h"
#include "support/SenzaRoot.h"
#include "support/Support.h"
#include "ui/Documento.h"
#include "ui/Form.h"
#include "ui/Report.h"

namespace zt {

inline const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kAggiornata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kAccesso = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kImpostazioni = QStringLiteral(
    "Attenzione: il sistema non permette di salvare le impostazioni.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kNonValidi = QStringLiteral(
    "Attenzione: valori non validi.\n\r\n\r"
    "Inserire correttamente quantità, prezzi, sconti e aliquota IVA prima di premere il pulsante Salva.");
inline const QString kChiudereSenzaSalvare = QStringLiteral(
    "Le modifiche ai dati della ditta emittente non possono essere salvate.\n\r\n\rSi vuole chiudere senza salvarle?");
inline const QString kDataInesistente = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");

template <class R, class E, class M>
class DocumentoTest : public ScreenTest {
 protected:
  DocumentoTest(QString classeEditore, QString classeMenu, QString file)
      : classeEditore_(std::move(classeEditore)), classeMenu_(std::move(classeMenu)), file_(std::move(file)) {}

  void SetUp() override {
    ScreenTest::SetUp();
    avvio = new ui::Form;
    ImpostaLanciatore(avvio);
    editore = new E;
    ui::registraIstanza(classeEditore_, editore);
    menu = new M;
    ui::registraIstanza(classeMenu_, menu);
  }
  void TearDown() override {
    ui::registraIstanza(classeMenu_, nullptr);
    ui::registraIstanza(classeEditore_, nullptr);
    delete menu;
    delete editore;
    delete avvio;
    ScreenTest::TearDown();
  }

  // The year menu, a year typed, "Apri".
  void apriDa(QWidget* campoAnno, QWidget* apri, const QString& anno) {
    menu->show();
    QApplication::processEvents();
    if (auto* e = qobject_cast<QLineEdit*>(campoAnno)) e->selectAll();
    digita(campoAnno, anno);
    clic(apri);
    QApplication::processEvents();
  }
  QString anno() const { return file_; }

  // Replaces a field's text as a user would: select all, type.
  static void riscrivi(QLineEdit* e, const QString& t) {
    fuoco(e);
    e->selectAll();
    premi(e, Qt::Key_Backspace);
    if (!t.isEmpty()) digita(e, t);
  }

  static QByteArray record(std::initializer_list<std::pair<int, QString>> campi) {
    core::Scheda s(R::tracciato());
    for (const auto& [c, t] : campi) s.scrivi(c, t);
    return s.bytes();
  }
  QByteArray file() const { return leggiFile(anno()); }
  qint64 conta() const { return file().size() / R::Dimensione; }
  // Field c of record n (1-based) as stored.
  QString campo(qint64 n, int c) const {
    const QByteArray r = file().mid((n - 1) * R::Dimensione, R::Dimensione);
    if (r.size() != R::Dimensione) return QStringLiteral("<manca>");
    return core::Scheda(R::tracciato(), r).leggi(c);
  }
  // Length byte and capacity of field c of record n, at the offset read from the layout.
  QByteArray byte(qint64 n, int c) const {
    const int o = int((n - 1) * R::Dimensione) + R::tracciato().offset(c);
    return file().mid(o, 1 + R::tracciato().capacita(c));
  }
  // A document typed for printing, unsaved: number, date, an issuer with
  // blanks around its name, no partita IVA and no post code, a client with a
  // partita IVA and no codice fiscale, a quantity in row 1.
  void riempiPerStampa(const QString& numero, const QString& cliente) {
    editore->txtNumFatt->setText(numero);
    editore->txtData->setText(QStringLiteral(" 05/03/2024 "));
    editore->txtDitta->setText(QStringLiteral("  Ditta Emittente  "));
    editore->txtIvaDitta->clear();
    editore->txtCodFiscDitta->setText(QStringLiteral("RSSMRA80A01H501U"));
    editore->txtCapDitta->clear();
    editore->txtCittaDitta->setText(QStringLiteral("Roma"));
    editore->txtCliente->setText(cliente);
    editore->txtIvaCliente->setText(QStringLiteral("01234567890"));
    editore->txtCodFiscCliente->clear();
    editore->txtQuant[0]->setText(QStringLiteral("3"));
  }
  // Logo.bmp in the program folder: a picture of one colour.
  void scriviLogo(QSize dimensione, const QColor& colore) {
    QImage img(dimensione, QImage::Format_RGB32);
    img.fill(colore);
    ASSERT_TRUE(img.save(dir + QStringLiteral("Logo.bmp"), "BMP"));
  }
  // 118 bytes of bitmap headers declaring a 1-bit picture of 5000 x 5000,
  // stored top-down (a negative height) or bottom-up, and no pixels: decoded,
  // a logo of 25 million pixels on every page.
  static QByteArray logoEnorme(bool dallAlto) {
    QByteArray b = QByteArray::fromHex("424d76000000000000007600000028000000881300008813000001000100");
    if (dallAlto) b.replace(22, 4, QByteArray::fromHex("78ecffff"));
    b.resize(118, '\0');
    return b;
  }
  // "Crea PDF" pressed once on the screen of the editor's PDF command.
  void creaPdf() {
    modali.push_back([](ui::Form* f) { clic(qobject_cast<ui::SchermoDocumento*>(f)->btnStampa); });
    clic(editore->cmdPDF);
  }
  // The pages the preview screen opened by the editor's preview command shows;
  // the screen closes after showing them.
  std::vector<ui::PaginaReport> anteprima() {
    std::vector<ui::PaginaReport> viste;
    ui::Report::setHookAnteprima([&](ui::Report& r) {
      viste = r.pagine();
      EXPECT_TRUE(r.anteprimaMassimizzata);
    });
    modali.push_back([](ui::Form* f) {
      auto* s = qobject_cast<ui::SchermoDocumento*>(f);
      ASSERT_TRUE(s);
      EXPECT_EQ(s->caption(), QStringLiteral(" Anteprima di stampa"));
      EXPECT_EQ(s->size(), QSize(364, 287));
      clic(s->btnStampa);
      EXPECT_FALSE(s->isVisible());
    });
    clic(editore->cmdAnteprima);
    ui::Report::setHookAnteprima(nullptr);
    return viste;
  }
  static QString oggi() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

  // The header's Enter ring: issuer, client, number, date, payment, bank, IBAN, notes.
  std::vector<QWidget*> anelloIntestazione() const {
    const E* e = editore;
    return {e->txtDitta,       e->txtViaDitta,     e->txtCapDitta,       e->txtCittaDitta,  e->txtProvDitta,
            e->txtIvaDitta,    e->txtCodFiscDitta, e->txtLibero01,       e->txtLibero02,    e->txtCliente,
            e->txtViaCliente,  e->txtCapCliente,   e->txtCittaCliente,   e->txtProvCliente, e->txtIvaCliente,
            e->txtCodFiscCliente, e->txtRiferimenti, e->txtNumFatt,      e->txtData,        e->txtPagamento,
            e->txtBanca,       e->txtIban,         e->txtNote};
  }

  // Enter from the issuer's name runs the header's ring and comes back.
  void percorriAnello() {
    const std::vector<QWidget*> anello = anelloIntestazione();
    fuoco(editore->txtDitta);
    for (size_t i = 0; i < anello.size(); ++i) {
      QWidget* f = QApplication::focusWidget();
      EXPECT_TRUE(f == anello[i] || anello[i]->isAncestorOf(f)) << i;
      premi(f, Qt::Key_Return);
    }
    EXPECT_TRUE(editore->txtDitta->hasFocus());
  }
  // The client's province is upper-cased again on leaving; the issuer's is not.
  void provinceAllUscita() {
    editore->txtProvCliente->setEditText("mi");
    editore->txtProvDitta->setEditText("to");
    fuoco(editore->txtProvCliente);
    fuoco(editore->txtProvDitta);
    fuoco(editore->txtNote);
    EXPECT_EQ(editore->txtProvCliente->currentText(), "MI");
    EXPECT_EQ(editore->txtProvDitta->currentText(), "to");
  }

  // The title and text of the help window a click on b opens.
  std::pair<QString, QString> guidaDa(QWidget* b) {
    std::pair<QString, QString> r;
    modali.push_back([&r](ui::Form* f) {
      auto* g = qobject_cast<TfrmGuida*>(f);
      ASSERT_TRUE(g);
      r = {g->lblTitolo->text(), g->txtGuida->toPlainText()};
    });
    clic(b);
    return r;
  }

  // A stock card for the article picker; a byte past the notes' text must stay as it is.
  static QByteArray articolo(const QString& codice, const QString& giacenza, const QString& costo) {
    using A = core::TSchedaArticolo;
    core::Scheda s(A::tracciato());
    s.scrivi(A::Codice, codice);
    s.scrivi(A::Descrizione, QString::fromUtf8("Vite è ") + codice);
    s.scrivi(A::Prezzo, "0,25");
    s.scrivi(A::Costo, costo);
    s.scrivi(A::Giacenza, giacenza);
    s.scrivi(A::Note, "resta");
    QByteArray b = s.bytes();
    b[A::tracciato().offset(A::Note) + 20] = 'z';
    return b;
  }

  // A Numerazione.ini the program does not open (a link to no file, a pipe)
  // never holds the editor: closing it, by "Esci" or by the window's own
  // close, says why the issuer block cannot be saved; with nothing changed
  // the editor goes, with a change the user is asked first. Nothing is
  // created where the link points, and the pipe stays a pipe.
  template <class Apri>
  void chiusuraConNumerazioneNonAdatta(Apri apri) {
    const QString ini = dir + QStringLiteral("Numerazione.ini"), bersaglio = dir + QStringLiteral("sparito.ini");
    const QString collegamento =
        QStringLiteral("Attenzione: il file ") + ini + QStringLiteral(" è un collegamento al file ") + bersaglio +
        QStringLiteral(", che non esiste: il programma non può né leggerlo né salvarlo.\n\r\n\rRipristinare il file ") +
        bersaglio + QStringLiteral(" (ad esempio collegando l'unità su cui si trova), oppure eliminare il collegamento.");
    const QString pipe = QStringLiteral("Attenzione: il file ") + ini +
                         QStringLiteral(" non è un file normale ma una pipe con nome: il programma non la apre, perché "
                                        "resterebbe in attesa senza fine.\n\r\n\rRinominare o eliminare ") +
                         ini + QStringLiteral(" (se si possiede una copia di sicurezza del file, rimetterla al suo posto).");
    const QString domanda = QStringLiteral(
        "Le modifiche ai dati della ditta emittente non possono essere salvate.\n\r\n\rSi vuole chiudere senza "
        "salvarle?");
    enum class Modifica { Nessuna, TieneIlTesto, EsceSenzaSalvare };
    for (const bool comePipe : {false, true})
      for (const bool conEsci : {true, false})
        for (const Modifica m : {Modifica::Nessuna, Modifica::TieneIlTesto, Modifica::EsceSenzaSalvare}) {
          SCOPED_TRACE(std::string(comePipe ? "pipe" : "collegamento") + (conEsci ? ", Esci" : ", chiusura finestra") +
                       ", modifica " + std::to_string(int(m)));
          if (comePipe) ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
          else ASSERT_TRUE(QFile::link(bersaglio, ini));
          const QString avviso = comePipe ? pipe : collegamento;
          // The block could not be read, so the fields keep what the last
          // case left: emptied here, the typing below is a change.
          editore->txtDitta->clear();
          // A freeze fails the run instead of hanging it.
          ::alarm(60);
          apri();
          EXPECT_EQ(dlg.testi(), QStringList{avviso});  // the block could not be read either
          dlg.boxes.clear();
          if (m != Modifica::Nessuna) riscrivi(editore->txtDitta, QStringLiteral("Bianchi"));
          if (m != Modifica::Nessuna) dlg.risposte.push_back(m == Modifica::EsceSenzaSalvare);
          if (conEsci) clic(editore->cmdEsci);
          else editore->close();
          ::alarm(0);
          EXPECT_EQ(dlg.testi(), (m == Modifica::Nessuna ? QStringList{avviso} : QStringList{avviso, domanda}));
          EXPECT_EQ(editore->isVisible(), m == Modifica::TieneIlTesto);
          EXPECT_EQ(avvio->isVisible(), m != Modifica::TieneIlTesto);
          struct stat st {};
          ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &st), 0);
          EXPECT_TRUE(comePipe ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
          EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                    QStringList{QStringLiteral("Numerazione.ini")});
          ASSERT_TRUE(QFile::remove(ini));
          if (m == Modifica::TieneIlTesto) {
            // The name mended, the same close writes what was typed.
            EXPECT_EQ(editore->txtDitta->text(), QStringLiteral("Bianchi"));
            clic(editore->cmdEsci);
            EXPECT_FALSE(editore->isVisible());
            EXPECT_EQ(core::LeggiDitta()[0], QStringLiteral("Bianchi"));
            ASSERT_TRUE(QFile::remove(ini));
          }
          dlg.boxes.clear();
          avvio->hide();
        }
  }

  // A Numerazione.ini that is there but that this user cannot read or write,
  // or whose read the system fails (part way too: never a shorter file),
  // met by every role of the editor that reads or writes it: each says which
  // file and what stands in the way, creates and changes nothing, keeps what
  // was typed, proposes no number, stores no document without the issuer
  // block, asks before a close drops a changed block; and once mended, the
  // same action works. sezione: the editor's numbering section.
  template <class Apri>
  void numerazioneImpedita(Apri apri, const QString& sezione) {
    enum class Ruolo {
      Apertura,
      Nuovo,
      NumerazioneApri,
      NumerazioneApplica,
      Salva,
      ChiudiSi,
      ChiudiNo,
      ChiudiInvariata
    };
    // Each way the file cannot be read; then, met by writes only, a full disk
    // (no kind) and a file nobody may only read.
    std::vector<const FileIlleggibile*> ostacoli;
    for (const FileIlleggibile& k : kFileIlleggibili) ostacoli.push_back(&k);
    ostacoli.insert(ostacoli.end(), {nullptr, &kFileSolaLettura});
    const char* nomiRuoli[] = {"apertura", "Nuovo", "numerazione aperta", "numerazione applicata", "Salva",
                               "chiusura, Sì", "chiusura, No", "chiusura senza modifiche"};
    const QString ini = dir + QStringLiteral("Numerazione.ini");
    const QByteArray buono = "[" + sezione.toLatin1() + "]\r\nInizio=1001\r\n[Ditta Emittente]\r\nNome=Rossi\r\n";
    const QString lettura = core::kLetturaImpostazioni;
    const QString salvataggio = QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni.");
    const QString domanda = QStringLiteral(
        "Le modifiche ai dati della ditta emittente non possono essere salvate.\n\r\n\rSi vuole chiudere senza "
        "salvarle?");
    auto svuotaCartella = [&] {
      for (const QFileInfo& i : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!i.isSymLink() && i.isDir()) EXPECT_TRUE(QDir(i.filePath()).removeRecursively());
        else EXPECT_TRUE(QFile::remove(i.filePath()));
      }
    };
    std::string saltate;
    for (const FileIlleggibile* k : ostacoli)
      for (const Ruolo r : {Ruolo::Apertura, Ruolo::Nuovo, Ruolo::NumerazioneApri, Ruolo::NumerazioneApplica,
                            Ruolo::Salva, Ruolo::ChiudiSi, Ruolo::ChiudiNo, Ruolo::ChiudiInvariata}) {
        const bool soloScrittura = !k || k == &kFileSolaLettura;
        const bool scrive = r >= Ruolo::NumerazioneApplica && r != Ruolo::Salva;
        if (soloScrittura && !scrive) continue;
        SCOPED_TRACE(std::string(k ? k->nome : "disco pieno") + ", " + nomiRuoli[int(r)]);
        std::optional<DiscoSenzaSpazio> disco;
        Intralcio intralcio;
        if (!k) {
          disco.emplace(dir);
          if (disco->fallito()) {
            saltate += disco->errore() + "; ";
            continue;
          }
        }
        scriviFile(anno(), record({{R::Data, "01/03/2024"}}));
        scriviFile(QStringLiteral("Numerazione.ini"), buono);
        bool saltata = false;
        QStringList attesi;
        QStringList prima;
        // Makes the obstacle and notes the folder as root sees it then.
        auto impedisci = [&] {
          if (k)
            k->rompi(ini);
          else
            disco->riempi();
          prima = Stato(dir);
          std::string perche;
          if (k && !Diventa(*k, dir, intralcio, perche)) {
            saltate += perche + "; ";
            saltata = true;
          }
        };
        auto ripara = [&] {
          intralcio.reset();
          if (k)
            k->ripara(ini, buono);
          else
            disco->svuota();
        };
        // The notice for the obstacle, after a screen's first line. A write
        // reads the file first, and a failed read stops it there.
        auto avviso = [&](const QString& primaRiga, bool scrittura) {
          const core::Impedimento m = !k            ? core::Impedimento::DiscoPieno
                                      : k->guasto   ? core::Impedimento::ErroreDisco
                                      : k->daNobody ? core::Impedimento::Permesso
                                                    : core::Impedimento::Cartella;
          return core::AvvisoImpedimento({m, ini, scrittura && !(k && k->guasto), {}}, primaRiga);
        };
        // The refused action done: nothing created or changed, as root sees it.
        auto nienteCambiato = [&] {
          intralcio.reset();
          EXPECT_EQ(Stato(dir), prima);
        };
        dlg.boxes.clear();
        switch (r) {
          case Ruolo::Apertura:
          case Ruolo::Salva:
            impedisci();
            if (saltata) break;
            editore->txtDitta->setText(QStringLiteral("Da prima"));  // as the last use left it
            apri();
            attesi << avviso(lettura, false);
            // Not emptied as if the file held no issuer.
            EXPECT_EQ(editore->txtDitta->text(), "Da prima");
            if (r == Ruolo::Apertura) {
              nienteCambiato();
              editore->hide();
              ripara();
              apri();
              EXPECT_EQ(editore->txtDitta->text(), "Rossi");
              break;
            }
            // A new document is stored only with the issuer block the settings hold.
            digita(editore->txtCliente, "Alfa");
            editore->txtNumFatt->setText("5");
            editore->txtData->setText("05/03/2024");
            clic(editore->cmdSalva);
            attesi << avviso(lettura, false);
            nienteCambiato();
            EXPECT_EQ(editore->txtCliente->text(), "Alfa");
            EXPECT_EQ(editore->lblPosizione->text(), "");
            ripara();
            clic(editore->cmdSalva);
            attesi << kInserita;
            EXPECT_EQ(editore->txtDitta->text(), "Rossi");
            EXPECT_EQ(campo(2, R::Ditta), "Rossi");
            EXPECT_EQ(campo(2, R::Cliente), "Alfa");
            break;
          case Ruolo::Nuovo:
            apri();
            impedisci();
            if (saltata) break;
            digita(editore->txtCliente, "resta");
            clic(editore->cmdNuovo);
            attesi << avviso(lettura, false);
            nienteCambiato();
            EXPECT_EQ(editore->txtNumFatt->text(), "");
            EXPECT_EQ(editore->txtCliente->text(), "resta");
            ripara();
            clic(editore->cmdNuovo);
            EXPECT_EQ(editore->txtNumFatt->text(), "1002");
            EXPECT_EQ(editore->txtCliente->text(), "");
            break;
          case Ruolo::NumerazioneApri:
          case Ruolo::NumerazioneApplica: {
            apri();
            const bool applica = r == Ruolo::NumerazioneApplica;
            if (!applica) {
              impedisci();
              if (saltata) break;
            }
            modali.push_back([&](ui::Form* f) {
              auto* n = qobject_cast<documents::NumerazioneDocumento*>(f);
              ASSERT_TRUE(n);
              if (applica) {
                EXPECT_EQ(n->txtInizio->text(), "1001");
                impedisci();
                if (saltata) return;
                n->txtInizio->setText("77");
                clic(n->btnApplica);
                attesi << avviso(salvataggio, true);
                EXPECT_TRUE(n->isVisible());
                nienteCambiato();
                ripara();
                clic(n->btnApplica);
                EXPECT_FALSE(n->isVisible());
                return;
              }
              // No start is shown that the file may not hold, and none can be applied.
              attesi << avviso(lettura, false);
              EXPECT_EQ(n->txtInizio->text(), "");
              EXPECT_FALSE(n->btnApplica->isEnabled());
              clic(n->btnAnnulla);
            });
            clic(editore->cmdNumerazione);
            if (saltata) break;
            if (applica) {
              EXPECT_EQ(core::LeggiNumerazione(sezione, core::kChiaveInizio), "77");
              break;
            }
            nienteCambiato();
            ripara();
            modali.push_back([](ui::Form* f) {
              auto* n = qobject_cast<documents::NumerazioneDocumento*>(f);
              ASSERT_TRUE(n);
              EXPECT_EQ(n->txtInizio->text(), "1001");
              EXPECT_TRUE(n->btnApplica->isEnabled());
              clic(n->btnAnnulla);
            });
            clic(editore->cmdNumerazione);
            break;
          }
          case Ruolo::ChiudiSi:
          case Ruolo::ChiudiNo:
          case Ruolo::ChiudiInvariata: {
            apri();
            const bool cambia = r != Ruolo::ChiudiInvariata;
            if (cambia) riscrivi(editore->txtDitta, QStringLiteral("Bianchi"));
            impedisci();
            if (saltata) break;
            if (cambia) dlg.risposte.push_back(r == Ruolo::ChiudiSi);
            clic(editore->cmdEsci);
            // The unchanged block is read first, to learn what the file lacks.
            attesi << avviso(salvataggio, cambia || soloScrittura);
            if (cambia) attesi << domanda;
            const bool resta = r == Ruolo::ChiudiNo;
            EXPECT_EQ(editore->isVisible(), resta);
            EXPECT_EQ(avvio->isVisible(), !resta);
            nienteCambiato();
            ripara();
            if (!resta) break;
            EXPECT_EQ(editore->txtDitta->text(), "Bianchi");
            clic(editore->cmdEsci);
            EXPECT_FALSE(editore->isVisible());
            EXPECT_EQ(core::LeggiDitta()[0], "Bianchi");
            break;
          }
        }
        if (!saltata) {
          EXPECT_EQ(dlg.testi().join("\n--\n").toStdString(), attesi.join("\n--\n").toStdString());
          for (const QString& t : attesi)
            if (t != domanda && t != kInserita) {
              EXPECT_TRUE(t.contains(ini)) << t.toStdString();
              EXPECT_FALSE(t.contains(QStringLiteral("privilegi"))) << t.toStdString();
            }
        }
        // The next case starts from an empty folder and a closed editor.
        intralcio.reset();
        editore->hide();
        avvio->hide();
        dlg.risposte.clear();
        modali.clear();
        disco.reset();
        svuotaCartella();
      }
    if (!saltate.empty()) GTEST_SKIP() << "in parte saltato: " << saltate;
  }

  ui::Form* avvio = nullptr;
  E* editore = nullptr;
  M* menu = nullptr;

 private:
  QString classeEditore_, classeMenu_, file_;
};

// The header row and body of a DDT or invoice year's export for the given rows
// of 25 cells; numero, totale and flag are the titles that differ.
inline QByteArray XlsDocumenti(const QString& foglio, const char* numero, const char* totale, const char* flag,
                               const std::vector<std::vector<QByteArray>>& righe) {
  struct T : core::TabellaExcel {
    std::vector<std::vector<QByteArray>> c;
    qint64 righe() const override { return qint64(c.size()); }
    QByteArrayView cella(qint64 r, int k) const override { return c[size_t(r)][size_t(k)]; }
  } t;
  t.c = righe;
  const char* titoli[] = {numero, "Data emissione", "Ditta emittente", "Città", "Partita IVA", "Codice fiscale",
                          "Cognome e nome Cliente", "Via e numero civico", "CAP", "Città", "Prov.",
                          "Partita IVA Cliente", "Codice fiscale Cliente", "Riferimenti", "Pagamento",
                          "Banca d'appoggio", "IBAN", "Totale imponibile", "% IVA", "Totale imposta",
                          "Totale IVA inclusa", "Totale esente", totale, "Note", flag};
  const int larghezze[] = {160, 120, 250, 250, 150, 150, 250, 250, 70, 250, 50, 150, 150,
                           250, 250, 250, 250, 150, 100, 150, 150, 150, 150, 350, 100};
  std::vector<core::ColonnaExcel> colonne;
  for (int i = 0; i < 25; ++i) colonne.push_back({QString::fromUtf8(titoli[i]), larghezze[i], i >= 17 && i <= 22});
  return core::TabellaExcelInByte(foglio, colonne, t);
}

}  // namespace zt
