/*
 * Turns a cell number into its character code, reference, entity name, glyph and pixel places, and
 * a window point back into a cell. The code and name tables both come from one formula,
 * CodeOfCell, and a static_assert stops the build if the codes leave out or repeat one. Cells
 * count from 1 and array indexes from 0, so table reads subtract one.
 */
#include "text/specialchars.h"

namespace {

// Each branch shifts one unbroken run of codes: cells 1..16 give 32..47, 17..23 give 58..64,
// 24..29 give 91..96, 30..33 give 123..126 and 34..128 give 161..255.
constexpr int CodeOfCell(int cell)
{
  if (cell <= 16) return cell + 31;
  if (cell <= 23) return cell + 41;
  if (cell <= 29) return cell + 67;
  if (cell <= 33) return cell + 93;
  return cell + 127;
}

constexpr std::array<int, SpecialCellCount> BuildCodes()
{
  std::array<int, SpecialCellCount> codes{};
  for (int c = 1; c <= SpecialCellCount; ++c) codes[std::size_t(c - 1)] = CodeOfCell(c);
  return codes;
}

constexpr bool IsSpecial(int code)
{
  const bool digit = code >= '0' && code <= '9';
  const bool capital = code >= 'A' && code <= 'Z';
  const bool small = code >= 'a' && code <= 'z';
  return code >= 32 && code <= 255 && !digit && !capital && !small && !(code >= 127 && code <= 160);
}

constexpr bool CodesRunInOrder()
{
  const auto codes = BuildCodes();
  int expected = 32;
  for (int code : codes) {
    while (!IsSpecial(expected)) ++expected;
    if (code != expected) return false;
    ++expected;
  }
  // Ending at 256 proves that the last cell reached 255, so no code is missing at the end.
  return expected == 256;
}
static_assert(CodesRunInOrder(), "the cells must hold every special character once, in order");

// The HTML 4 entity names of 192..255; empty where the map gives no name.
constexpr const char *Latin1Letters[64] = {
    "&Agrave", "&Aacute", "&Acirc", "&Atilde", "&Auml", "&Aring", "&AElig", "&Ccedil",
    "&Egrave", "&Eacute", "&Ecirc", "&Euml", "&Igrave", "&Iacute", "&Icirc", "&Iuml",
    "&ETH", "&Ntilde", "&Ograve", "&Oacute", "&Ocirc", "&Otilde", "&Ouml", "",
    "&Oslash", "&Ugrave", "&Uacute", "&Ucirc", "&Uuml", "&Yacute", "&THORN", "&szlig",
    "&agrave", "&aacute", "&acirc", "&atilde", "&auml", "&aring", "&aelig", "&ccedil",
    "&egrave", "&eacute", "&ecirc", "&euml", "&igrave", "&iacute", "&icirc", "&iuml",
    "&eth", "&ntilde", "&ograve", "&oacute", "&ocirc", "&otilde", "&ouml", "",
    "&oslash", "&ugrave", "&uacute", "&ucirc", "&uuml", "&yacute", "&thorn", "&yuml",
};

constexpr std::array<const char *, SpecialCellCount> BuildNames()
{
  std::array<const char *, SpecialCellCount> names{};
  for (auto &n : names) n = "";
  for (int c = 1; c <= SpecialCellCount; ++c) {
    const int code = CodeOfCell(c);
    const char *name = "";
    switch (code) {
    case 34: name = "&quot"; break;
    case 38: name = "&amp"; break;
    case 60: name = "&lt"; break;
    case 62: name = "&gt"; break;
    case 169: name = "&copy"; break;
    case 174: name = "&reg"; break;
    default:
      // Cell 65 has code 192 and takes entry 0; cell 128 has code 255 and takes entry 63, the
      // last.
      if (code >= 192) name = Latin1Letters[code - 192];
      break;
    }
    names[std::size_t(c - 1)] = name;
  }
  return names;
}

bool ValidCell(int cell) { return cell >= 1 && cell <= SpecialCellCount; }

int RowOf(int cell) { return (cell - 1) / SpecialColumns; }
int ColumnOf(int cell) { return (cell - 1) % SpecialColumns; }

} // namespace

const std::array<int, SpecialCellCount> CellCodes = BuildCodes();
const std::array<const char *, SpecialCellCount> EntityNames = BuildNames();

int CellCode(int cell)
{
  return ValidCell(cell) ? CellCodes[std::size_t(cell - 1)] : 0;
}

QString CharValue(int cell)
{
  if (!ValidCell(cell)) return {};
  return QStringLiteral("&#") + QString::number(CellCode(cell)) + QLatin1Char(';');
}

QString CharName(int cell)
{
  if (!ValidCell(cell)) return {};
  const QString name = QString::fromLatin1(EntityNames[std::size_t(cell - 1)]);
  return name.isEmpty() ? QString() : name + QLatin1Char(';');
}

QString CellCharacter(int cell)
{
  if (!ValidCell(cell)) return {};
  return QString(QChar(char16_t(CellCode(cell))));
}

QString CellGlyph(int cell)
{
  constexpr int SoftHyphen = 173;
  // This is cell 46 (46 + 127). An invalid cell has code 0 and falls through to an empty text.
  if (CellCode(cell) == SoftHyphen) return QString(QChar(char16_t(0x2010)));
  return CellCharacter(cell);
}

std::optional<int> SpecialCellAt(int x, int y)
{
  // Checked before dividing, because integer division rounds toward zero: x = 115 would pass for
  // column 0. The far corner (275, 329) gives 7 + 1 + 15 * 8 = 128.
  if (x < 116 || x > 275 || y < 10 || y > 329) return std::nullopt;
  return (x - 116) / 20 + 1 + ((y - 10) / 20) * SpecialColumns;
}

QPoint CellTextPosition(int cell)
{
  return {120 + 20 * ColumnOf(cell), 10 + 20 * RowOf(cell)};
}

std::array<QPoint, 5> CellFrame(int cell)
{
  const int x = 20 * ColumnOf(cell);
  const int y = 20 * RowOf(cell);
  // Cells one above the other share a line: cell 1 ends at y = 30, where cell 9 begins. Erase the
  // old frame before drawing a new one, or the new one can lose a side.
  return {QPoint(115 + x, 10 + y), QPoint(134 + x, 10 + y), QPoint(134 + x, 30 + y), QPoint(115 + x, 30 + y),
          QPoint(115 + x, 10 + y)};
}

std::array<QPoint, 5> GridBorder()
{
  return {QPoint(113, 7), QPoint(278, 7), QPoint(278, 333), QPoint(113, 333), QPoint(113, 7)};
}
