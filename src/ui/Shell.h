#pragma once
// Hands a file, a web address or a mail link to the desktop, without waiting.
#include <QString>
#include <QUrl>
#include <functional>

namespace ui {

struct Shell {
  // Removes surrounding double quotes; a local path goes through QUrl::fromLocalFile,
  // once fileDaConsegnare accepts it. False when the desktop reports that it
  // could not hand the target on (no opener installed, none for the kind of
  // file), for a file refused, or for "".
  static bool open(const QString& target);
  // What open hands to the desktop: http, https and mailto targets as addresses,
  // "www." as an http address, anything else as a local file. Empty for "".
  static QUrl url(const QString& target);
  // Tests record the calls instead of opening anything, and answer for the
  // desktop; nullptr restores the desktop.
  static void setHook(std::function<bool(const QString&)> hook);
};

// Whether the file at path may go to the desktop's opener: only a file the
// program itself would open (a regular file, its links followed, that the
// gate opens for reading). Otherwise the user gets a notice naming it (the
// gate's own for a pipe, a device, a socket or a link that leads nowhere; one
// for a missing file, a folder or a file this user may not read) and false:
// the opener would wait on a pipe or show nothing at all.
bool fileDaConsegnare(const QString& path);

// Opens a file the program has just written (a PDF, a spreadsheet) with the
// desktop's opener, without waiting for it; when the opener cannot be started
// or reports at once that it could not open the file, a plain notice names the
// file and its folder (a failure after a viewer was shown gives none). A name
// fileDaConsegnare refuses gets its notice instead and goes nowhere. Tests'
// hook (Shell::setHook) answers for the desktop here too.
void apriFileScritto(const QString& path);

struct TMisc {
  static void Open(const QString& sCommand) { Shell::open(sCommand); }
};

}  // namespace ui
