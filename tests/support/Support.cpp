/*
 * Drives the program's screens from tests and looks at what they leave behind. ScreenTest::SetUp
 * gives each test an empty temporary folder and puts hooks in place of dialogs, modal forms and
 * external opening; the screens then record what they asked in the test's lists and take scripted
 * answers from the front of its queues, until TearDown removes the hooks. Free functions send key
 * and mouse events to widgets, run outside programs to read PDFs and spreadsheets back, and build
 * HTML tables for a spreadsheet. Two guard objects make writes fail or watch a file for readers
 * for as long as they live.
 */
#include "support/Support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Cartella.h"
#include "ui/Destinazioni.h"
#include "ui/Ricerca.h"
#include "ui/Shell.h"

namespace zt {

void ScriptedDialogs::notifica(ui::Icona icona, const QString& testo) {
  boxes.push_back({Box::Notifica, icona, testo});
}

void ScriptedDialogs::messaggio(const QString& testo) {
  boxes.push_back({Box::Messaggio, ui::Icona::Nessuna, testo});
}

bool ScriptedDialogs::domanda(const QString& testo, ui::Icona icona) {
  boxes.push_back({Box::Domanda, icona, testo});
  // With no answer queued a question gets yes, while inputQuery, apriFile and stampa act as if the
  // user cancelled.
  if (risposte.empty()) return true;
  bool r = risposte.front();
  risposte.pop_front();
  return r;
}

bool ScriptedDialogs::inputQuery(const QString& titolo, const QString& prompt, QString& valore) {
  boxes.push_back({Box::Input, ui::Icona::Nessuna, prompt});
  if (input.empty()) return false;
  std::optional<QString> r = input.front();
  input.pop_front();
  // An empty optional in the queue is a scripted cancel: it is used up, and valore keeps what the
  // caller had put there.
  if (!r) return false;
  valore = *r;
  return true;
}

QString ScriptedDialogs::apriFile(QWidget*, const QString& titolo, const QString&, const QString&) {
  boxes.push_back({Box::ApriFile, ui::Icona::Nessuna, titolo});
  if (file.empty()) return QString();
  QString r = file.front();
  file.pop_front();
  return r;
}

bool ScriptedDialogs::stampa(QWidget*, QPrinter& printer) {
  boxes.push_back({Box::Stampa, ui::Icona::Nessuna, QString()});
  // Runs before the answer is looked up, so the test meets the printer even when the print is then
  // refused.
  if (suStampa) suStampa(printer);
  if (stampe.empty()) return false;
  bool r = stampe.front();
  stampe.pop_front();
  return r;
}

QStringList ScriptedDialogs::testi() const {
  QStringList l;
  for (const Box& b : boxes) l << b.testo;
  return l;
}

void ScreenTest::SetUp() {
  tmp_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(tmp_->isValid());
  // The closing slash matters: the file helpers just append the name to dir.
  dir = QDir(tmp_->path()).absolutePath() + "/";
  core::ImpostaCartellaProgramma(dir);
  ui::setDialogs(&dlg);
  ui::Shell::setHook([this](const QString& t) {
    aperti << t;
    return apertura;
  });
  ui::setModalHook([this](ui::Form* f) {
    modaliMostrati.push_back(QString::fromLatin1(f->metaObject()->className()));
    if (modali.empty()) return;
    // Taken off the queue before it runs, as the action may open another modal form: that one
    // comes back into this hook and must find the next action, not this one.
    auto azione = std::move(modali.front());
    modali.pop_front();
    azione(f);
  });
}

// The order counts. The hooks go first, as they hold this test's address; windows are then hidden
// and pending deletions carried out while the folder still exists; the folder itself goes last.
void ScreenTest::TearDown() {
  ui::impostaLanciatore(nullptr);
  ui::setModalHook(nullptr);
  ui::Shell::setHook(nullptr);
  ui::setDialogs(nullptr);
  // Windows a test left open would steal the focus from the next one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->hide();
  QApplication::processEvents();
  // processEvents() may leave deleteLater() requests waiting, so they are delivered by name here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  core::ImpostaCartellaProgramma(QString());
  tmp_.reset();
}

// A file that cannot be opened gives the same empty array as an empty one; esisteFile tells a
// missing file apart.
QByteArray ScreenTest::leggiFile(const QString& nome) const {
  QFile f(dir + nome);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

void ScreenTest::scriviFile(const QString& nome, const QByteArray& dati) const {
  QString p = dir + nome;
  QDir().mkpath(QFileInfo(p).absolutePath());
  QFile f(p);
  // A failed ASSERT leaves only this function: the calling test goes on unless it checks for the
  // failure itself.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p.toStdString();
  ASSERT_EQ(f.write(dati), dati.size());
}

bool ScreenTest::esisteFile(const QString& nome) const { return QFileInfo::exists(dir + nome); }

void ImpostaLanciatore(ui::Form* lanciatore) {
  // The QPointer turns null when the form is destroyed, so the launcher then answers null instead
  // of a dangling pointer.
  QPointer<ui::Form> l(lanciatore);
  ui::impostaLanciatore([l]() -> ui::Form* { return l.data(); });
}

static void rendiVisibile(QWidget* w) {
  QWidget* top = w->window();
  if (!top->isVisible()) top->show();
  top->activateWindow();
  // activateWindow() only asks the window system; this makes the window active for Qt at once, and
  // keyboard focus needs an active window.
  QApplication::setActiveWindow(top);
}

void fuoco(QWidget* w) {
  rendiVisibile(w);
  w->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

void digita(QWidget* w, const QString& testo) {
  fuoco(w);
  for (QChar c : testo) {
    if (c.unicode() < 128) {
      QTest::keyClick(w, c.toLatin1());
    } else {
      // QTest knows only ASCII keys: other characters come as their text.
      int k = c.toUpper().unicode() <= 0xFF ? c.toUpper().unicode() : int(Qt::Key_unknown);
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(k), QString(c), Qt::NoModifier);
    }
  }
}

void premi(QWidget* w, int tasto, Qt::KeyboardModifiers mod) {
  QTest::keyClick(w, static_cast<Qt::Key>(tasto), mod);
}

FermaStampa::FermaStampa(int pagina) {
  // A zero timer runs in every turn the job gives the user, so the press
  // lands between two pages, where a real click would.
  QObject::connect(&timer_, &QTimer::timeout, [this, pagina] {
    auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    vista = true;
    // With pagina 3, values below 3 are let pass and the first turn that sees 3 or more presses.
    // From then on fatte is not negative, which prevents a second press; it is set before the
    // click for the same reason.
    if (fatte >= 0 || d->value() < pagina) return;
    fatte = d->value();
    testo = d->labelText();
    for (QPushButton* b : d->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("Annulla")) clic(b);
  });
  timer_.start(0);
}

// Gives -1 when the output has no page count, as when pdfinfo cannot be started.
int PaginePdf(const QString& pdf) {
  const QString info = EseguiProgramma(QStringLiteral("pdfinfo"), {pdf});
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void clic(QWidget* w) {
  rendiVisibile(w);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void doppioClic(QWidget* w) {
  rendiVisibile(w);
  QPoint p = w->rect().center();
  // A double click as Qt sees it: press, release, double-click, release.
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

// Leaves table, body and html open for the rows to follow. The sheet name goes in unescaped, and
// text added later must be in windows-1252, as the header declares.
QByteArray XlsTesta(const QByteArray& foglio) {
  return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
         "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
         "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>" +
         foglio +
         "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3"
         "</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False"
         "</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
         "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
}

QByteArray XlsTitoli(const std::vector<std::pair<const char*, int>>& titoli) {
  QByteArray b = "<tr>";
  for (const auto& [t, w] : titoli)
    b += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(w) + ">" + t + "</td>";
  return b + "</tr>";
}

QByteArray XlsRiga(const std::vector<QByteArray>& celle) {
  QByteArray b = "<tr>";
  for (const QByteArray& c : celle) b += "<td style=\"text-align: left;\">" + c + "</td>";
  return b + "</tr>";
}

// Standard error is merged into the returned text, so a program's complaints are found there too.
// The wait ends after 60 seconds at most.
QString EseguiProgramma(const QString& prog, const QStringList& argomenti, int* rc) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(prog, argomenti);
  p.waitForFinished(60000);
  if (rc) *rc = p.exitCode();
  return QString::fromUtf8(p.readAll());
}

QImage PaginaPdf(const QString& pdf) {
  const QString radice = pdf + QStringLiteral("-pag");
  // Without this, a failed conversion would hand back the image of an earlier run; now it gives a
  // null QImage.
  QFile::remove(radice + QStringLiteral("-1.png"));
  EseguiProgramma(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), pdf, radice});
  return QImage(radice + QStringLiteral("-1.png"));
}

bool ColoreA(const QImage& pagina, double xMm, double yMm, const QColor& atteso) {
  // At 72 dots per inch, 100 mm is 100 * 72 / 25.4 = 283.46, so pixel 283. Each channel may be up
  // to 23 away from the expected one: 200 accepts 177 to 223. The point must lie inside the page.
  const QRgb c = pagina.pixel(int(xMm * 72 / 25.4), int(yMm * 72 / 25.4));
  return std::abs(qRed(c) - atteso.red()) < 24 && std::abs(qGreen(c) - atteso.green()) < 24 &&
         std::abs(qBlue(c) - atteso.blue()) < 24;
}

// A CSV file as LibreOffice writes it: "," between cells, quotes around cells that need them.
static std::vector<QStringList> LeggiCsv(const QString& testo) {
  std::vector<QStringList> righe;
  QStringList riga;
  QString cella;
  bool virgolette = false;
  for (qsizetype i = 0; i < testo.size(); ++i) {
    const QChar c = testo[i];
    if (virgolette) {
      // Inside quotes a doubled quote stands for one, and commas and line ends are plain text: "a
      // ""b"", c",d gives the two cells a "b", c and d.
      if (c == '"' && i + 1 < testo.size() && testo[i + 1] == '"') {
        cella += '"';
        ++i;
      } else if (c == '"') {
        virgolette = false;
      } else {
        cella += c;
      }
    } else if (c == '"') {
      virgolette = true;
    } else if (c == ',') {
      riga << cella;
      cella.clear();
    } else if (c == '\n') {
      riga << cella;
      cella.clear();
      righe.push_back(riga);
      riga.clear();
    } else if (c != '\r') {
      cella += c;
    }
  }
  // Keeps a last row with no line end; a text that ends in one adds no empty row.
  if (!cella.isEmpty() || !riga.isEmpty()) righe.push_back(riga << cella);
  return righe;
}

std::vector<QStringList> LeggiConLibreOffice(const QString& soffice, const QString& file, const QString& cartella,
                                             QString* errore) {
  // A home and a profile of its own, so no user's settings or running instance interfere.
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), cartella + QStringLiteral("casa"));
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  // cartella must be absolute and end in a slash, as it is joined to a file URL and to folder
  // names. 44 and 34 are the character codes of the comma and the quote LeggiCsv splits on.
  p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + cartella + QStringLiteral("profilo"),
                    QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                    QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                    cartella + QStringLiteral("csv"), file});
  const bool finito = p.waitForFinished(180000);
  QFile csv(cartella + QStringLiteral("csv/") + QFileInfo(file).completeBaseName() + QStringLiteral(".csv"));
  // An exit code of 0 is not enough: the CSV must be there too. On failure errore receives the
  // program's output, on success the raw CSV.
  if (!finito || p.exitCode() != 0 || !csv.open(QIODevice::ReadOnly)) {
    if (errore) *errore = QString::fromUtf8(p.readAll());
    return {};
  }
  const QString testo = QString::fromUtf8(csv.readAll());
  if (errore) *errore = testo;
  return LeggiCsv(testo);
}

ScritturaBloccata::ScritturaBloccata() {
  getrlimit(RLIMIT_FSIZE, &vecchio_);
  // Ignored before the limit drops, as this signal by default kills the process; a write past the
  // limit then fails with EFBIG. The destructor goes the opposite way: limit first, signal after.
  segnale_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit l = vecchio_;
  // Only the soft limit changes, so the old one can be restored without privileges. It holds for
  // the whole process: of ten bytes written to a new file, four go in and the rest is refused.
  l.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &l);
}

ScritturaBloccata::~ScritturaBloccata() {
  setrlimit(RLIMIT_FSIZE, &vecchio_);
  std::signal(SIGXFSZ, segnale_);
}

TuboSorvegliato::TuboSorvegliato(const QString& path) : path_(QFile::encodeName(path)) {
  creato_ = ::mkfifo(path_.constData(), 0600) == 0;
  if (!creato_) return;
  scrittore_ = std::thread([this] {
    while (!fine_) {
      // Without blocking, this open succeeds only while a reader waits in its own.
      const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        struct stat st;
        // If the pipe has been replaced by an ordinary file, the open succeeds with no reader
        // about, so only a pipe counts. Closing without writing gives the waiting reader an end of
        // file.
        if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) ++letture_;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
}

TuboSorvegliato::~TuboSorvegliato() {
  fine_ = true;
  // The thread uses this object's members, so it must end before they do; no thread exists if the
  // pipe could not be made.
  if (scrittore_.joinable()) scrittore_.join();
}

}  // namespace zt

namespace zt {

void clicRiga(ui::ListaRecords* l, int i, bool doppio) {
  l->window()->show();
  QApplication::processEvents();
  // Rows have their place only once the list is shown and laid out, hence the events above. The
  // rectangle is in viewport coordinates, so the clicks go to the viewport, and the row must be
  // scrolled into view.
  const QRect r = l->visualRect(l->model()->index(i, 0));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  if (doppio) QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void sopra(QWidget* w) {
  // The event goes straight to the widget; the real pointer does not move.
  QEnterEvent ev(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(w, &ev);
}

}  // namespace zt
