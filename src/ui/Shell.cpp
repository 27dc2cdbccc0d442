#include "ui/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ui {

namespace {
std::function<void(const QString&)>& aggancio() {
  static std::function<void(const QString&)> h;
  return h;
}

bool eIndirizzo(const QString& t) {
  return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}
}  // namespace

void Shell::setHook(std::function<void(const QString&)> hook) { aggancio() = std::move(hook); }

void Shell::open(const QString& target) {
  if (aggancio()) {
    aggancio()(target);
    return;
  }
  QUrl u = url(target);
  // Never waits and reports nothing: a missing file or program gives whatever the desktop does.
  if (!u.isEmpty()) QDesktopServices::openUrl(u);
}

QUrl Shell::url(const QString& target) {
  QString t = target.trimmed();
  if (t.startsWith(QLatin1Char('"'))) t.remove(0, 1);
  if (t.endsWith(QLatin1Char('"'))) t.chop(1);
  if (t.isEmpty()) return QUrl();
  // Blanks and accented letters of a search or a mail link are encoded by QUrl itself;
  // a mail link keeps its query as given.
  if (eIndirizzo(t)) return QUrl(t, QUrl::TolerantMode);
  if (t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
    return QUrl(QStringLiteral("http://") + t, QUrl::TolerantMode);
  return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
}

}  // namespace ui
