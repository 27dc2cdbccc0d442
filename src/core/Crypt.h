#pragma once
// The scramble of the login password kept in unins000.dll.
#include <QString>

namespace core {

QString CryptEncode(const QString& t);
// Throws ErroreConversione when a pair is not two hexadecimal digits.
QString CryptDecode(const QString& h);

}  // namespace core
