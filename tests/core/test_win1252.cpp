/*
 * Checks the conversion between Windows-1252 bytes and text in both directions, and the literal
 * type that converts at compile time. Each byte must map to one character and back unchanged,
 * since stored records depend on it, while a character without a byte becomes a question mark.
 * RappresentabileWin1252 tells beforehand whether that loss would occur.
 */
#include <gtest/gtest.h>

#include "core/Win1252.h"

using namespace core;

TEST(Win1252, OgniByteTornaUguale) {
  QByteArray tutti;
  // Byte 0 is included, so the conversion must go by size and not stop at a terminator.
  for (int i = 0; i < 256; ++i) tutti.append(char(i));
  const QString s = FromWin1252(tutti);
  ASSERT_EQ(s.size(), 256);
  EXPECT_TRUE(RappresentabileWin1252(s));
  EXPECT_EQ(ToWin1252(s), tutti);
}

// The five bytes without an assigned character, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, map to the code
// point of the same number, which keeps the round trip complete.
TEST(Win1252, Tabella) {
  struct Caso {
    unsigned char b;
    char16_t u;
  } const casi[] = {
      {0x41, u'A'},    {0x80, 0x20AC},  {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
      {0x90, 0x0090},  {0x92, 0x2019},  {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178},
      {0xA0, 0x00A0},  {0xE0, 0x00E0},  {0xEC, 0x00EC}, {0xFF, 0x00FF},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(FromWin1252(QByteArray(1, char(c.b))), QString(QChar(c.u))) << int(c.b);
    EXPECT_EQ(ToWin1252(QString(QChar(c.u))), QByteArray(1, char(c.b))) << int(c.b);
  }
}

TEST(Win1252, CaratteriFuoriDiventanoPuntoInterrogativo) {
  // U+0080 and U+009F have no byte (their bytes hold € and Ÿ); a pair of
  // surrogates is one character and gives one "?".
  const QString s = QString::fromUtf8("a\xc2\x80" "b€\xe4\xb8\xad\xf0\x9f\x98\x80" "c");
  // The euro sign has a byte, 0x80; the Chinese character and the emoji give one question mark
  // each.
  EXPECT_EQ(ToWin1252(s), QByteArray("a?b\x80??c"));
  EXPECT_FALSE(RappresentabileWin1252(s));
  EXPECT_FALSE(RappresentabileWin1252(QString(QChar(0xD800))));
  EXPECT_EQ(ToWin1252(QString(QChar(0xD800))), QByteArray("?"));
  EXPECT_TRUE(RappresentabileWin1252(QString::fromUtf8("àèìòù€")));
  EXPECT_EQ(ToWin1252(QString::fromUtf8("àèìòù€")), QByteArray("\xe0\xe8\xec\xf2\xf9\x80"));
}

TEST(Win1252, LetteraleConvertitoDalCompilatore) {
  // Every printable character above ASCII, as the source spells it.
  static constexpr char kUtf8[] =
      "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ¡¢£¤¥¦§¨©ª«¬®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂ"
      "ÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";
  // A constexpr object forces the conversion to happen during compilation.
  static constexpr Letterale1252 kTutti(kUtf8);
  EXPECT_EQ(QByteArrayView(kTutti), ToWin1252(QString::fromUtf8(kUtf8)));
  // The size leaves out the terminator: 27 characters in 0x80-0x9F plus 94 above, without the
  // no-break space and the soft hyphen.
  EXPECT_EQ(QByteArrayView(kTutti).size(), 121);
  static constexpr Letterale1252 kRiga("  Città: € 5");
  EXPECT_EQ(QByteArrayView(kRiga), QByteArrayView("  Citt\xE0: \x80 5"));  // the bytes on disk
  EXPECT_EQ(QByteArrayView(Letterale1252("")).size(), 0);
}
