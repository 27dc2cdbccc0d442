// Names the program does not open, met through the real screens: every file
// role answers each kind at once with that kind's notice, and nothing is
// created or changed.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "core/Errori.h"
#include "ddt/DdtTest.h"
#include "ddt/Numerazione.h"
#include "ddt/TrovaDDT.h"
#include "shell/Comuni.h"
#include "shell/Password.h"

namespace zt {
namespace {

struct Tipo {
  const char* nome;
  core::Inadatto motivo;
};
const Tipo kTipi[] = {
    {"pipe", core::Inadatto::Pipe},
    {"dispositivo", core::Inadatto::Dispositivo},
    {"collegamento a nulla", core::Inadatto::CollegamentoInterrotto},
    {"collegamenti in cerchio", core::Inadatto::Anello},
    {"catena troppo lunga", core::Inadatto::CatenaLunga},
};

class NomiNonAdatti : public DdtTest {
 protected:
  // Makes the name nome of the program folder the kind t; the file a link
  // leads to, for the notice.
  QString crea(core::Inadatto t, const QString& nome) {
    const QString path = dir + nome;
    switch (t) {
      case core::Inadatto::Pipe:
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return QString();
      case core::Inadatto::Dispositivo:
        EXPECT_TRUE(QFile::link("/dev/zero", path));
        return QStringLiteral("/dev/zero");
      case core::Inadatto::CollegamentoInterrotto:
        EXPECT_TRUE(QFile::link(dir + "sparito", path));
        return dir + "sparito";
      case core::Inadatto::Anello:
        EXPECT_TRUE(QFile::link("giro", path));
        EXPECT_TRUE(QFile::link(nome, dir + "giro"));
        return QString();
      default:
        // Forty-one links before a file that is there: one more than the system follows.
        scriviFile("vero", "dati");
        EXPECT_TRUE(QFile::link("catena2", path));
        for (int i = 2; i <= 41; ++i)
          EXPECT_TRUE(QFile::link(i == 41 ? QStringLiteral("vero") : QStringLiteral("catena%1").arg(i + 1),
                                  dir + QStringLiteral("catena%1").arg(i)));
        return QString();
    }
  }
  // Every name of the folder with what it is: its kind, size and content, or where it leads.
  QStringList stato() const {
    QStringList s;
    for (const QFileInfo& i : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
      struct stat st {};
      ::lstat(QFile::encodeName(i.filePath()).constData(), &st);
      s << i.fileName() + ' ' + QString::number(st.st_mode, 8) + ' ' +
               (S_ISLNK(st.st_mode) ? i.symLinkTarget() : S_ISREG(st.st_mode) ? QString::fromLatin1(leggiFile(i.fileName()).toHex()) : QString());
    }
    return s;
  }
};

TEST_F(NomiNonAdatti, OgniRuoloRispondeSubitoConLAvvisoDelTipo) {
  struct Ruolo {
    const char* nome;
    QString file;
    std::function<void()> azione;
  };
  const std::vector<Ruolo> ruoli = {
      {"salvataggio dell'archivio", anno(),
       [this] {
         apri();
         digita(ddt->txtCliente, "Rossi");
         ddt->txtNumFatt->setText("1");
         ddt->txtData->setText("05/03/2024");
         clic(ddt->cmdSalva);
       }},
      {"ricerca nell'archivio", anno(),
       [this] {
         apri();
         cercaNellAnno();
       }},
      {"lettura delle impostazioni", "Numerazione.ini", [this] { apri(); }},
      {"scrittura delle impostazioni", "Numerazione.ini",
       [this] {
         apri();
         modali.push_back([](ui::Form* f) {
           auto* n = qobject_cast<TfrmNumerazione*>(f);
           ASSERT_TRUE(n);
           n->txtInizio->setText("77");
           clic(n->btnApplica);
           EXPECT_TRUE(n->isVisible());  // the user may cancel or try again
           clic(n->btnAnnulla);
         });
         clic(ddt->cmdNumerazione);
       }},
      {"password", "unins000.dll",
       [] {
         shell::ImpostaTermina([] {});
         TfrmPassword login;
         login.show();
         digita(login.txtPassword, "parolainiziale");
         clic(login.cmdOK);
         EXPECT_TRUE(login.isVisible());
         shell::ImpostaTermina(nullptr);
       }},
  };
  for (const Ruolo& r : ruoli)
    for (const Tipo& t : kTipi) {
      SCOPED_TRACE(std::string(r.nome) + ", " + t.nome);
      const QString fine = crea(t.motivo, r.file);
      const QStringList prima = stato();
      const QString avviso = core::AvvisoNomeNonAdatto({t.motivo, dir + r.file, fine});
      // A wait fails the run instead of hanging it.
      ::alarm(30);
      QElapsedTimer tempo;
      tempo.start();
      r.azione();
      EXPECT_LT(tempo.elapsed(), 1000);
      ::alarm(0);
      const QStringList testi = dlg.testi();
      EXPECT_FALSE(testi.isEmpty());
      for (const QString& testo : testi) EXPECT_EQ(testo, avviso);
      EXPECT_EQ(stato(), prima);
      // The next case starts from an empty folder and a closed editor.
      ddt->hide();
      dlg.boxes.clear();
      for (const QString& n : QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        ASSERT_TRUE(QFile::remove(dir + n));
    }
}

}  // namespace
}  // namespace zt
