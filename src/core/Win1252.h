#pragma once
// Windows-1252: the code page of every record file, INI file and export.
#include <QByteArray>
#include <QString>

namespace core {

// A character that the code page cannot hold becomes "?".
QByteArray ToWin1252(const QString& s);
QString FromWin1252(const QByteArray& b);
QString FromWin1252(const char* data, int len);
// True when every character of s has a Windows-1252 byte.
bool RappresentabileWin1252(const QString& s);

}  // namespace core
