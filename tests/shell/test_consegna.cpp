// What the desktop's opener is handed, from every screen that hands it a
// file: only a file the program would open itself. Any other name gets its
// notice, naming it, and no call reaches the opener.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstring>
#include <functional>
#include <optional>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "registries/Clienti.h"
#include "shell/AccessoFixture.h"
#include "shell/AllegaCartella.h"
#include "shell/Guida.h"
#include "support/SenzaRoot.h"
#include "ui/ReportScheda.h"

namespace {

// Answers like the recorded dialogs, after running prima: the name written
// a moment ago can change while the user reads "open it?".
struct DialoghiConAttesa : zt::ScriptedDialogs {
  std::function<void()> prima;
  bool domanda(const QString& testo, ui::Icona icona) override {
    if (prima) prima();
    return ScriptedDialogs::domanda(testo, icona);
  }
};

const QString kMancante = QStringLiteral(
    "Attenzione: il file %1 non esiste, quindi non può essere aperto.\n\r\n\rControllare che il file sia al suo posto "
    "(ad esempio collegando l'unità su cui si trova).");

struct Tipo {
  const char* nome;
  std::optional<core::Inadatto> motivo;  // none: nothing by that name, or another user's file
  bool altroUtente = false;              // an ordinary file of root's, mode 0600, met as nobody
  bool cartella = false;                 // a folder in the file's place
};
const Tipo kTipi[] = {
    {"pipe", core::Inadatto::Pipe},
    {"dispositivo", core::Inadatto::Dispositivo},
    {"socket", core::Inadatto::Socket},
    {"collegamento a nulla", core::Inadatto::CollegamentoInterrotto},
    {"collegamenti in cerchio", core::Inadatto::Anello},
    {"catena troppo lunga", core::Inadatto::CatenaLunga},
    {"mancante", std::nullopt},
    {"file di un altro utente", std::nullopt, true},
    {"cartella", std::nullopt, false, true},
};

// Another user's file that this user may not read: made with root's rights
// whoever acts at the moment.
void CreaDiUnAltroUtente(const QString& path) {
  const zt::ComeRoot root;
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4\n");
  f.close();
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
}

// Makes path the kind t; the file a link leads to, for the notice.
QString Crea(core::Inadatto t, const QString& path) {
  const QString cartella = QFileInfo(path).absolutePath() + "/";
  const QString nome = QFileInfo(path).fileName();
  switch (t) {
    case core::Inadatto::Pipe: EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); return QString();
    case core::Inadatto::Dispositivo: EXPECT_TRUE(QFile::link("/dev/zero", path)); return QStringLiteral("/dev/zero");
    case core::Inadatto::Socket: {
      sockaddr_un a{};
      a.sun_family = AF_UNIX;
      const QByteArray p = QFile::encodeName(path);
      EXPECT_LT(size_t(p.size()), sizeof(a.sun_path));
      std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
      const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
      EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
      ::close(s);  // the name stays
      return QString();
    }
    case core::Inadatto::CollegamentoInterrotto:
      // Where a drive that is not mounted would be.
      EXPECT_TRUE(QFile::link(cartella + "unità/sparito.pdf", path));
      return cartella + "unità/sparito.pdf";
    case core::Inadatto::Anello:
      EXPECT_TRUE(QFile::link("giro", path));
      EXPECT_TRUE(QFile::link(nome, cartella + "giro"));
      return QString();
    case core::Inadatto::CatenaLunga:
      // Forty-one links before a file that is there: one more than the system follows.
      EXPECT_TRUE(QFile::link("catena2", path));
      for (int i = 2; i <= 41; ++i)
        EXPECT_TRUE(QFile::link(i == 41 ? QStringLiteral("vero") : QStringLiteral("catena%1").arg(i + 1),
                                cartella + QStringLiteral("catena%1").arg(i)));
      {
        QFile vero(cartella + "vero");
        EXPECT_TRUE(vero.open(QIODevice::WriteOnly));
      }
      return QString();
  }
  return QString();
}

class Consegna : public AccessoTest {
 protected:
  void SetUp() override {
    AccessoTest::SetUp();
    ui::setDialogs(&dialoghi);
    frmAvvio->show();
  }

  DialoghiConAttesa dialoghi;
};

TEST_F(Consegna, OgniRuoloAvvisaDelNomeENonConsegnaNulla) {
  TfrmClienti clienti;
  clienti.show();
  struct Ruolo {
    const char* nome;
    QString file;             // in the program folder
    QStringList primaAvviso;  // the boxes the role shows before the notice
    std::function<void(const std::function<void()>& crea)> azione;
  };
  const std::vector<Ruolo> ruoli = {
      {"allegato, Apri",
       "Documenti_Allegati/allegato.pdf",
       {},
       [](const std::function<void()>& crea) {
         crea();
         TfrmAllegaCartella f;
         f.show();
         f.txtFile02->setText("allegato.pdf");
         zt::clic(f.btnApri02);
       }},
      {"guida in PDF",
       "Guida.pdf",
       {},
       [this](const std::function<void()>& crea) {
         crea();
         modali.push_back([](ui::Form* f) { zt::clic(static_cast<TfrmGuida*>(f)->imgPDF); });
         zt::clic(frmAvvio->imgGuida);
       }},
      {"LEGGIMI.txt",
       "LEGGIMI.txt",
       {},
       [this](const std::function<void()>& crea) {
         crea();
         zt::clic(frmAvvio->icoSito);
       }},
      {"dopo Crea PDF",
       "Cliente.pdf",
       {ui::kPdfTerminato},
       [&](const std::function<void()>& crea) {
         // Written, then replaced while the question is on screen.
         dialoghi.prima = [&] {
           ASSERT_TRUE(QFile::remove(core::FileProgramma("Cliente.pdf")));
           crea();
         };
         dialoghi.risposte = {true};
         zt::clic(clienti.cmdPDF);
         dialoghi.prima = nullptr;
       }},
  };
  int caso = 0;
  for (const Ruolo& r : ruoli)
    for (const Tipo& t : kTipi) {
      SCOPED_TRACE(std::string(r.nome) + ", " + t.nome);
      // Each case in a folder of its own.
      const QString cartella = dir + QString::number(++caso) + "/";
      ASSERT_TRUE(QDir().mkpath(cartella + "Documenti_Allegati"));
      core::ImpostaCartellaProgramma(cartella);
      const QString path = cartella + r.file;
      QString fine;
      std::optional<zt::SenzaRoot> nobody;
      if (t.altroUtente) {
        // The folder is the shared one: this user writes the PDF there.
        ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 0777), 0);
        nobody.emplace(QStringList{dir, cartella, cartella + "Documenti_Allegati"});
        if (nobody->fallito()) GTEST_SKIP() << nobody->errore();
      }
      r.azione([&] {
        if (t.motivo) fine = Crea(*t.motivo, path);
        if (t.altroUtente) CreaDiUnAltroUtente(path);
        if (t.cartella) {
          ASSERT_TRUE(QDir().mkdir(path));
        }
      });
      nobody.reset();
      const QString avviso =
          t.motivo ? core::AvvisoNomeNonAdatto({*t.motivo, path, fine})
          : t.altroUtente
              ? "Attenzione: il sistema non permette di aprire il file " + path + ".\n\r\n\rIl file " + path +
                    " c'è, ma questo utente del computer non ha il permesso di leggerlo.\n\r\n\rChiedere a chi "
                    "gestisce il computer di dare a questo utente il permesso di leggere e scrivere il file " +
                    path + ", oppure usare il programma con l'utente a cui il file appartiene."
          : t.cartella
              ? "Attenzione: " + path + " non è un file ma una cartella, quindi non può essere aperto come file."
              : kMancante.arg(path);
      EXPECT_EQ(dialoghi.testi(), r.primaAvviso + QStringList{avviso});
      if (!dialoghi.boxes.empty()) {
        EXPECT_EQ(dialoghi.boxes.back().icona, ui::Icona::Avviso);
      }
      EXPECT_TRUE(aperti.isEmpty()) << aperti.join(", ").toStdString();
      dialoghi.boxes.clear();
      aperti.clear();
    }
}

}  // namespace
