#include "ui/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <memory>
#include <unistd.h>

#include "core/Apertura.h"
#include "core/Errori.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"

namespace ui {

namespace {
std::function<bool(const QString&)>& aggancio() {
  static std::function<bool(const QString&)> h;
  return h;
}

bool eIndirizzo(const QString& t) {
  return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// The target without the double quotes around it.
QString senzaVirgolette(const QString& target) {
  QString t = target.trimmed();
  if (t.startsWith(QLatin1Char('"'))) t.remove(0, 1);
  if (t.endsWith(QLatin1Char('"'))) t.chop(1);
  return t;
}

bool eFile(const QString& t) {
  return !t.isEmpty() && !eIndirizzo(t) && !t.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}
}  // namespace

bool fileDaConsegnare(const QString& path) {
  // Opened to read as the program would, and closed: what the gate refuses,
  // a folder or a file this user may not read would reach a viewer that
  // waits, shows nothing or fails on its own.
  try {
    const int fd = core::ApriFile(path, core::Apertura::Lettura);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    const int err = errno;
    if (err == ENOENT) {
      avviso(QStringLiteral("Attenzione: il file ") + path +
             QStringLiteral(" non esiste, quindi non può essere aperto.\n\r\n\rControllare che il file sia al suo "
                            "posto (ad esempio collegando l'unità su cui si trova)."));
      return false;
    }
    if (err == EISDIR) {
      avviso(QStringLiteral("Attenzione: ") + path +
             QStringLiteral(" non è un file ma una cartella, quindi non può essere aperto come file."));
      return false;
    }
    core::LanciaErroreFile(path, err, false);
  } catch (const std::exception& e) {
    // The gate's own notice for a name it refuses, else the obstacle.
    avviso(core::AvvisoErrore(
        e, QStringLiteral("Attenzione: il sistema non permette di aprire il file ") + path + QLatin1Char('.')));
  }
  return false;
}

void Shell::setHook(std::function<bool(const QString&)> hook) { aggancio() = std::move(hook); }

bool Shell::open(const QString& target) {
  // Looked at before the tests' hook too: what is refused reaches no opener.
  const QString t = senzaVirgolette(target);
  if (eFile(t) && !fileDaConsegnare(t)) return false;
  if (aggancio()) return aggancio()(target);
  QUrl u = url(target);
  // Never waits: the desktop's opener runs on its own, and what it then does
  // with a missing file is its own affair. Only a failure to start it is known here.
  return !u.isEmpty() && QDesktopServices::openUrl(u);
}

namespace {
// Without a desktop the opener runs the viewer in the foreground and passes
// on the viewer's failure when it ends, after the file was shown: a failure
// after this long is the viewer's. "No method available" is the opener's own
// word that nothing took the file, however long it tried the browsers first.
constexpr qint64 kAperturaFallitaMs = 2000;
constexpr int kNessunProgramma = 3;

void nonAperto(const QString& path) {
  const QFileInfo f(path);
  messaggio(QStringLiteral("Il sistema non ha trovato un programma per aprire il file ") + f.fileName() +
            QStringLiteral(".\n\r\n\rIl file si trova nella cartella ") +
            QDir::toNativeSeparators(f.absolutePath()) + QStringLiteral("."));
}
}  // namespace

void apriFileScritto(const QString& path) {
  // Written a moment ago, but the name may have been replaced since.
  if (!fileDaConsegnare(path)) return;
  if (aggancio()) {
    if (!aggancio()(QLatin1Char('"') + path + QLatin1Char('"'))) nonAperto(path);
    return;
  }
  // The desktop's opener tells by its exit status whether a program took the
  // file ("no method available" is a status, not a failure to start it): it
  // runs as a child whose end is read from the event loop, and the child is
  // reaped then. No parent: the program ending must not kill a viewer that
  // the opener waits for.
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    nonAperto(path);
    return;
  }
  auto* p = new QProcess;
  p->setProgram(opener);
  p->setArguments({QFileInfo(path).absoluteFilePath()});
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  p->setStandardInputFile(QProcess::nullDevice());
  // Monotonic: a change of the clock must not turn a late failure into a quick one.
  auto durata = std::make_shared<QElapsedTimer>();
  collega(p, &QProcess::finished, p, [p, path, durata](int codice, QProcess::ExitStatus stato) {
    p->deleteLater();
    const bool normale = stato == QProcess::NormalExit;
    if (normale && codice == kNessunProgramma) nonAperto(path);
    else if ((!normale || codice != 0) && durata->elapsed() < kAperturaFallitaMs) nonAperto(path);
  });
  collega(p, &QProcess::errorOccurred, p, [p, path](QProcess::ProcessError errore) {
    // Any other error comes with a finished signal, or changes nothing.
    if (errore != QProcess::FailedToStart) return;
    p->deleteLater();
    nonAperto(path);
  });
  durata->start();
  p->start();
}

QUrl Shell::url(const QString& target) {
  const QString t = senzaVirgolette(target);
  if (t.isEmpty()) return QUrl();
  // Blanks and accented letters of a search or a mail link are encoded by QUrl itself;
  // a mail link keeps its query as given.
  if (eIndirizzo(t)) return QUrl(t, QUrl::TolerantMode);
  if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
    return QUrl(QStringLiteral("http://") + t, QUrl::TolerantMode);
  return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
}

}  // namespace ui
