#pragma once
// The value converter's arithmetic: one 32-bit signed value shown in binary, octal, decimal and
// hex, what each field's text gives the other three, and which typed keys each field takes.
// Binary and hex show the 32-bit two's complement, octal the magnitude with a minus sign.
#include <QChar>
#include <QString>
#include <optional>

// Empty for 0; otherwise the bits of the two's complement, leading zeros removed.
QString IntToBin(int value);
// Empty for 0; otherwise "-" for a negative value and the octal digits of the magnitude
// (2147483648 for the lowest value: "-20000000000").
QString IntToOct(int value);
// Empty for 0; otherwise the upper-case hex digits of the two's complement, leading zeros removed.
QString IntToHexText(int value);

// The longest text each field takes from the keyboard.
constexpr int BinaryMaxLength = 32;
constexpr int OctalMaxLength = 11;
constexpr int DecimalMaxLength = 10;
constexpr int HexMaxLength = 8;

// What a field's text reads as, or nothing when the other fields stay empty.
// Decimal: leading blanks, an optional "+" or "-", decimal digits and nothing else, within the
// 32-bit signed range (a "$" hex prefix is not decimal and is refused).
std::optional<int> ReadDecimalField(const QString &text);
// Hex: "$" + the text read as a number: at most eight significant digits, 80000000..FFFFFFFF
// giving the negative values of the same bits.
std::optional<int> ReadHexField(const QString &text);
// Octal: an optional leading "-", then each character counts (its code - the code of "0") at
// weight 8 to the power of its place from the right, summed modulo 2^32, negated after a "-".
// Nothing for an empty text or a lone "-".
std::optional<int> ReadOctalField(const QString &text);
// Binary: padded on the left with "0" to whole groups of four, each group one hex digit with
// weights 8, 4, 2, 1 for each "1" (any other character counts as 0), read as hex by the
// platform's partial reader, so that the error of a text over 32 digits is not looked at. Nothing
// only for an empty text.
std::optional<int> ReadBinaryField(const QString &text);

// The texts of all four fields after a change of one of them: the changed field keeps its text,
// the other three show its value, or are empty when it reads as nothing.
struct ConverterFields {
  QString binary;
  QString octal;
  QString decimal;
  QString hex;
  friend bool operator==(const ConverterFields &, const ConverterFields &) = default;
};
ConverterFields ConvertFromDecimal(const QString &text);
ConverterFields ConvertFromHex(const QString &text);
ConverterFields ConvertFromOctal(const QString &text);
ConverterFields ConvertFromBinary(const QString &text);

// The text an edit would hold after the key: inserted at the caret, or in place of the selection
// when one is made (selLength > 0). Positions outside the text are brought inside it.
QString TextAfterKey(const QString &text, int caret, int selStart, int selLength, QChar key);

// Key filters: true when the key may go into the field. Each judges the text the key would make
// (TextAfterKey). Backspace (#8) always passes and Enter (#13) never does; a refused key is
// dropped without a sound.
// Decimal: "-" only at the very start and only once; a digit when the result reads as a decimal
// field.
bool AcceptDecimalKey(const QString &text, int caret, int selStart, int selLength, QChar key);
// Octal: "-" as for decimal; "0".."7" when the result, read as octal with its sign, has a
// magnitude within 32 bits (so everything the field itself shows can be typed back).
bool AcceptOctalKey(const QString &text, int caret, int selStart, int selLength, QChar key);
// Hex: the key is turned to upper case first; it passes when "$" + the result reads.
bool AcceptHexKey(const QString &text, int caret, int selStart, int selLength, QChar &key);
// Binary: only "0" and "1", and never a "0" at the start of the field.
bool AcceptBinaryKey(const QString &text, int caret, int selStart, int selLength, QChar key);
