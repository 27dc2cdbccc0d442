#pragma once
// What every test shares: a fresh program folder, recorded message boxes with
// scripted answers, recorded shell opens, scripted modal screens, and helpers
// that act on widgets as a user would.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "core/Errori.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

// Readable failures: the texts, not their bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) *os << "\n  \"" << s.toStdString() << '"';
  *os << " }";
}

class QAbstractButton;
class QWidget;

namespace ui {
class ListaRecords;
}

namespace zt {

struct Box {
  enum Tipo { Notifica, Messaggio, Domanda, Input, ApriFile, Stampa } tipo;
  ui::Icona icona = ui::Icona::Nessuna;
  QString testo;
};

// Records every box; answers questions, input queries, file and print dialogs
// from queues (an empty queue answers Yes / cancel / "" / false).
class ScriptedDialogs : public ui::Dialogs {
 public:
  std::vector<Box> boxes;
  std::deque<bool> risposte;                      // domanda: true = Yes
  std::deque<std::optional<QString>> input;       // inputQuery: nullopt = cancel
  std::deque<QString> file;                       // apriFile: "" = cancel
  std::deque<bool> stampe;                        // stampa: false = cancel
  // stampa: sees the printer as the dialog receives it (its copies, its output).
  std::function<void(QPrinter&)> suStampa;

  void notifica(ui::Icona icona, const QString& testo) override;
  void messaggio(const QString& testo) override;
  bool domanda(const QString& testo, ui::Icona icona) override;
  bool inputQuery(const QString& titolo, const QString& prompt, QString& valore) override;
  QString apriFile(QWidget* owner, const QString& titolo, const QString& filtro, const QString& cartella) override;
  bool stampa(QWidget* owner, QPrinter& printer) override;
  // The texts of all boxes, in order.
  QStringList testi() const;
};

// Base fixture for tests that touch files or screens.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString dir;                 // the program folder, with a trailing "/"
  ScriptedDialogs dlg;
  QStringList aperti;          // every Shell::open target, as given
  bool apertura = true;        // what the desktop answers to each of them
  // Actions for the next showModal calls, in order; with none left a modal
  // screen is closed at once.
  std::deque<std::function<void(ui::Form*)>> modali;
  std::vector<QString> modaliMostrati;  // class names of the screens shown modally

  QByteArray leggiFile(const QString& nome) const;
  void scriviFile(const QString& nome, const QByteArray& dati) const;
  bool esisteFile(const QString& nome) const;

 private:
  std::unique_ptr<QTemporaryDir> tmp_;
};

// The launcher the work areas return to, until the test ends (nullptr: none).
void ImpostaLanciatore(ui::Form* lanciatore);

// Acting as a user: give the focus, type, press keys, click.
void fuoco(QWidget* w);
void digita(QWidget* w, const QString& testo);        // focuses w, then types
void premi(QWidget* w, int tasto, Qt::KeyboardModifiers mod = Qt::NoModifier);
void clic(QWidget* w);                                 // mouse click in the middle
void doppioClic(QWidget* w);
// A click on line i of a result list (shown first), a double-click when asked.
void clicRiga(ui::ListaRecords* l, int i, bool doppio = false);
// A search screen t: "Cerca" with the criteria as they are, then the first
// line loaded as a double click loads it.
template <class T>
void cercaEScegliPrimo(T* t) {
  clic(t->btnCerca);
  t->lstRecords->seleziona(0);
  t->lstRecordsDblClick();
}
// The pointer enters w.
void sopra(QWidget* w);

// The notice a screen gives when a folder stands where file should be: the
// screen's own first line, then the folder named as the obstacle.
inline QString AvvisoCartellaAlPosto(const QString& avvisoSchermo, const QString& file) {
  return core::AvvisoErrore(core::ErroreFileImpedito({core::Impedimento::Cartella, file, true, {}}), avvisoSchermo);
}

// What a write that DiscoPieno below stops is told (the system says EFBIG,
// the file outgrew the size allowed): the screen's own first line, then the
// file and the system's error.
inline QString AvvisoLimite(const QString& avvisoSchermo, const QString& file) {
  return core::AvvisoImpedimento({core::Impedimento::Sistema, file, true, {}, EFBIG}, avvisoSchermo);
}

// Runs f with a disk that takes no more than a few bytes per file.
template <class F>
void DiscoPieno(F f) {
  rlimit vecchio{};
  getrlimit(RLIMIT_FSIZE, &vecchio);
  auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  rlimit stretto = vecchio;
  stretto.rlim_cur = 8;
  setrlimit(RLIMIT_FSIZE, &stretto);
  f();
  setrlimit(RLIMIT_FSIZE, &vecchio);
  std::signal(SIGXFSZ, segnale);
}

// While it lives, watches for the progress window of a print or a PDF and
// presses its "Annulla" as a user would, once it shows at least pagina pages
// done. The job is then expected to have done exactly fatte pages.
class FermaStampa {
 public:
  explicit FermaStampa(int pagina);
  bool vista = false;  // the window showed up
  int fatte = -1;      // pages done when "Annulla" was pressed
  QString testo;       // the window's text at that moment

 private:
  QTimer timer_;
};

// The page count of a PDF file as pdfinfo reads it; -1 when it cannot.
int PaginePdf(const QString& pdf);

// Runs an external program (one minute at most) and gives back its output
// and errors together; rc receives its exit code.
QString EseguiProgramma(const QString& prog, const QStringList& argomenti, int* rc = nullptr);

// The rows of a spreadsheet file as LibreOffice (soffice, headless) reads it,
// converted to CSV inside cartella; empty when the conversion fails, errore
// then holding its output (else the CSV text).
std::vector<QStringList> LeggiConLibreOffice(const QString& soffice, const QString& file, const QString& cartella,
                                             QString* errore = nullptr);

// What a spreadsheet export is expected to hold: its opening bytes for the
// sheet foglio, a heading row of (title, width) cells, a row of plain cells.
QByteArray XlsTesta(const QByteArray& foglio);
QByteArray XlsTitoli(const std::vector<std::pair<const char*, int>>& titoli);
QByteArray XlsRiga(const std::vector<QByteArray>& celle);

// Page 1 of a PDF file rendered by pdftoppm at 72 pixels an inch; null when it fails.
QImage PaginaPdf(const QString& pdf);
// Whether the pixel of such a page at (xMm, yMm) from its top left corner is near the colour.
bool ColoreA(const QImage& pagina, double xMm, double yMm, const QColor& atteso);

// While it lives every file write of the process fails (permissions do not stop root).
class ScritturaBloccata {
 public:
  ScritturaBloccata();
  ~ScritturaBloccata();
  ScritturaBloccata(const ScritturaBloccata&) = delete;
  ScritturaBloccata& operator=(const ScritturaBloccata&) = delete;

 private:
  rlimit vecchio_{};
  void (*segnale_)(int);
};

// A named pipe at path, with a writer standing by for as long as it lives:
// code that opens the pipe to read, which would wait for a writer for ever,
// gets one that leaves at once, so it reads an empty pipe and the test
// fails instead of hanging. letture() counts those opens.
class TuboSorvegliato {
 public:
  explicit TuboSorvegliato(const QString& path);
  ~TuboSorvegliato();
  TuboSorvegliato(const TuboSorvegliato&) = delete;
  TuboSorvegliato& operator=(const TuboSorvegliato&) = delete;
  bool creato() const { return creato_; }
  int letture() const { return letture_; }

 private:
  QByteArray path_;
  bool creato_ = false;
  std::atomic<bool> fine_{false};
  std::atomic<int> letture_{0};
  std::thread scrittore_;
};

}  // namespace zt
