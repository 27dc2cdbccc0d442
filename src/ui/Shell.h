#pragma once
// Hands a file, a web address or a mail link to the desktop, without waiting.
#include <QString>
#include <QUrl>
#include <functional>

namespace ui {

struct Shell {
  // Removes surrounding double quotes; a local path goes through QUrl::fromLocalFile.
  static void open(const QString& target);
  // What open hands to the desktop: http, https and mailto targets as addresses,
  // "www." as an http address, anything else as a local file. Empty for "".
  static QUrl url(const QString& target);
  // Tests record the calls instead of opening anything; nullptr restores the desktop.
  static void setHook(std::function<void(const QString&)> hook);
};

}  // namespace ui

struct TMisc {
  static void Open(const QString& sCommand) { ui::Shell::open(sCommand); }
};
