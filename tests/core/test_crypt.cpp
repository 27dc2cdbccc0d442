/*
 * Pins the exact text CryptEncode produces, two upper-case hex digits per character, and checks
 * that CryptDecode reverses it, accepts lower case and throws on anything not hexadecimal.
 */
#include <gtest/gtest.h>

#include "core/Crypt.h"
#include "core/Errori.h"

using namespace core;

TEST(Crypt, ValoreDellaPasswordIniziale) {
  EXPECT_EQ(CryptEncode(QStringLiteral("PAROLAINIZIALE")), QStringLiteral("74C85CE4FA2E9AF5123FF0B5C8ED"));
  EXPECT_EQ(CryptDecode(QStringLiteral("74C85CE4FA2E9AF5123FF0B5C8ED")), QStringLiteral("PAROLAINIZIALE"));
  EXPECT_EQ(CryptDecode(QStringLiteral("74c85ce4fa2e9af5123ff0b5c8ed")), QStringLiteral("PAROLAINIZIALE"));
}

TEST(Crypt, Bordi) {
  EXPECT_EQ(CryptEncode(QString()), QString());
  EXPECT_EQ(CryptDecode(QString()), QString());
  EXPECT_EQ(CryptDecode(QStringLiteral("7")), QString());
  // A last unpaired digit is ignored.
  EXPECT_EQ(CryptDecode(QStringLiteral("74C85CE4FA2E9AF5123FF0B5C8EDA")), QStringLiteral("PAROLAINIZIALE"));

  QString lungo;
  // Runs through the codes 0 to 255 and starts again, so a zero character in the middle must
  // survive the round trip too.
  for (int i = 0; i < 300; ++i) lungo += QChar(char16_t(i % 256));
  const QString h = CryptEncode(lungo);
  ASSERT_EQ(h.size(), 600);
  for (QChar c : h) EXPECT_TRUE(QStringLiteral("0123456789ABCDEF").contains(c));
  EXPECT_EQ(CryptDecode(h), lungo);
}

// The bad character sits in the first or second digit of a pair, or in the very last pair, so the
// whole text has to be checked.
TEST(Crypt, CoppiaNonEsadecimale) {
  for (const char* s : {"7G", "G7", " 74C8", "74-8", "74C85CE4FA2E9AF5123FF0B5C8EZ"})
    EXPECT_THROW(CryptDecode(QString::fromLatin1(s)), ErroreConversione) << s;
}
