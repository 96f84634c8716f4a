#include "platform/record.h"

#include <gtest/gtest.h>

namespace {

TEST(Record, IntegersAreLittleEndianAndTextsCarryTheirLength)
{
  RecordWriter w(16);
  w.Byte(0, 0x1FF);
  w.Word(1, 0xABCD);
  w.Int32(3, -2);
  w.ShortString(7, 4, QStringLiteral("abcdef"));
  EXPECT_EQ(w.Bytes().toHex(' '), QByteArray("ff cd ab fe ff ff ff 04 61 62 63 64 00 00 00 00"));
  const RecordReader r(w.Bytes());
  EXPECT_EQ(r.Byte(0), 0xFF);
  EXPECT_EQ(r.Word(1), 0xABCD);
  EXPECT_EQ(r.Int32(3), -2);
  EXPECT_EQ(r.ShortString(7, 4), QStringLiteral("abcd"));
  // A length byte larger than the field is no text of it.
  EXPECT_EQ(r.ShortString(7, 3), std::nullopt);
  // Past the end everything reads as zero.
  EXPECT_EQ(r.Int32(14), 0);
  EXPECT_EQ(r.ShortString(20, 4), QString());
}

TEST(Record, TextsAreInTheWesternCodePage)
{
  const struct {
    QString text;
    QByteArray ansi;
  } cases[] = {
      {QStringLiteral("abc"), QByteArray("abc")},
      {QStringLiteral("\u00e9\u00ff\u00a0"), QByteArray("\xe9\xff\xa0")},
      {QStringLiteral("\u20ac\u2122\u0178"), QByteArray("\x80\x99\x9f")},
      {QStringLiteral("\u0081\u009d"), QByteArray("\x81\x9d")},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ToAnsi(c.text), c.ansi) << qPrintable(c.text);
    EXPECT_EQ(FromAnsi(c.ansi), c.text) << c.ansi.toHex().constData();
  }
  // What the code page lacks is written as a question mark.
  EXPECT_EQ(ToAnsi(QStringLiteral("\u0100\u4e2d")), QByteArray("??"));
}

} // namespace
