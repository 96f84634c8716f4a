/*
 * Holds the HTML colour names twice, as an alphabetical table with values and as a chart order by
 * hue, and converts between names, cells and window points. The chart is written as names and
 * turned into alphabetical numbers at compile time, where two assertions check that the table is
 * sorted and that each name has one cell. Three numberings meet here: table indices from 0,
 * alphabetical numbers from 1 and cells from 1, so most lookups add or subtract one. The rectangle
 * functions and the hit test share the same patch origin and pitch, so what is drawn and what is
 * clicked agree.
 */
#include "colours/htmlnames.h"

#include <string_view>
#include <utility>

namespace {

struct NamedColour {
  const char *name;
  const char *hex;
};

// sync: alphabetical order; the grid below refers to names, the lists and the form to indices.
constexpr std::array<NamedColour, HtmlColourCount> Named = {{
    {"aliceblue", "F0F8FF"},
    {"antiquewhite", "FAEBD7"},
    {"aqua", "00FFFF"},
    {"aquamarine", "7FFFD4"},
    {"azure", "F0FFFF"},
    {"beige", "F5F5DC"},
    {"bisque", "FFE4C4"},
    {"black", "000000"},
    {"blanchedalmond", "FFEBCD"},
    {"blue", "0000FF"},
    {"blueviolet", "8A2BE2"},
    {"brown", "A52A2A"},
    {"burlywood", "DEB887"},
    {"cadetblue", "5F9EA0"},
    {"chartreuse", "7FFF00"},
    {"chocolate", "D2691E"},
    {"coral", "FF7F50"},
    {"cornflowerblue", "6495ED"},
    {"cornsilk", "FFF8DC"},
    {"crimson", "DC143C"},
    {"cyan", "00FFFF"},
    {"darkblue", "00008B"},
    {"darkcyan", "008B8B"},
    {"darkgoldenrod", "B8860B"},
    {"darkgray", "A9A9A9"},
    {"darkgreen", "006400"},
    {"darkkhaki", "BDB76B"},
    {"darkmagenta", "8B008B"},
    {"darkolivegreen", "556B2F"},
    {"darkorange", "FF8C00"},
    {"darkorchid", "9932CC"},
    {"darkred", "8B0000"},
    {"darksalmon", "E9967A"},
    {"darkseagreen", "8FBC8F"},
    {"darkslateblue", "483D8B"},
    {"darkslategray", "2F4F4F"},
    {"darkturquoise", "00CED1"},
    {"darkviolet", "9400D3"},
    {"deeppink", "FF1493"},
    {"deepskyblue", "00BFFF"},
    {"dimgray", "696969"},
    {"dodgerblue", "1E90FF"},
    {"firebrick", "B22222"},
    {"floralwhite", "FFFAF0"},
    {"forestgreen", "228B22"},
    {"fuchsia", "FF00FF"},
    {"gainsboro", "DCDCDC"},
    {"ghostwhite", "F8F8FF"},
    {"gold", "FFD700"},
    {"goldenrod", "DAA520"},
    {"gray", "808080"},
    {"green", "008000"},
    {"greenyellow", "ADFF2F"},
    {"honeydew", "F0FFF0"},
    {"hotpink", "FF69B4"},
    {"indianred", "CD5C5C"},
    {"indigo", "4B0082"},
    {"ivory", "FFFFF0"},
    {"khaki", "F0E68C"},
    {"lavender", "E6E6FA"},
    {"lavenderblush", "FFF0F5"},
    {"lawngreen", "7CFC00"},
    {"lemonchiffon", "FFFACD"},
    {"lightblue", "ADD8E6"},
    {"lightcoral", "F08080"},
    {"lightcyan", "E0FFFF"},
    {"lightgoldenrodyellow", "FAFAD2"},
    {"lightgreen", "90EE90"},
    {"lightgrey", "D3D3D3"},
    {"lightpink", "FFB6C1"},
    {"lightsalmon", "FFA07A"},
    {"lightseagreen", "20B2AA"},
    {"lightskyblue", "87CEFA"},
    {"lightslategray", "778899"},
    {"lightsteelblue", "B0C4DE"},
    {"lightyellow", "FFFFE0"},
    {"lime", "00FF00"},
    {"limegreen", "32CD32"},
    {"linen", "FAF0E6"},
    {"magenta", "FF00FF"},
    {"maroon", "800000"},
    {"mediumaquamarine", "66CDAA"},
    {"mediumblue", "0000CD"},
    {"mediumorchid", "BA55D3"},
    {"mediumpurple", "9370DB"},
    {"mediumseagreen", "3CB371"},
    {"mediumslateblue", "7B68EE"},
    {"mediumspringgreen", "00FA9A"},
    {"mediumturquoise", "48D1CC"},
    {"mediumvioletred", "C71585"},
    {"midnightblue", "191970"},
    {"mintcream", "F5FFFA"},
    {"mistyrose", "FFE4E1"},
    {"moccasin", "FFE4B5"},
    {"navajowhite", "FFDEAD"},
    {"navy", "000080"},
    {"oldlace", "FDF5E6"},
    {"olive", "808000"},
    {"olivedrab", "6B8E23"},
    {"orange", "FFA500"},
    {"orangered", "FF4500"},
    {"orchid", "DA70D6"},
    {"palegoldenrod", "EEE8AA"},
    {"palegreen", "98FB98"},
    {"paleturquoise", "AFEEEE"},
    {"palevioletred", "DB7093"},
    {"papayawhip", "FFEFD5"},
    {"peachpuff", "FFDAB9"},
    {"peru", "CD853F"},
    {"pink", "FFC0CB"},
    {"plum", "DDA0DD"},
    {"powderblue", "B0E0E6"},
    {"purple", "800080"},
    {"red", "FF0000"},
    {"rosybrown", "BC8F8F"},
    {"royalblue", "4169E1"},
    {"saddlebrown", "8B4513"},
    {"salmon", "FA8072"},
    {"sandybrown", "F4A460"},
    {"seagreen", "2E8B57"},
    {"seashell", "FFF5EE"},
    {"sienna", "A0522D"},
    {"silver", "C0C0C0"},
    {"skyblue", "87CEEB"},
    {"slateblue", "6A5ACD"},
    {"slategray", "708090"},
    {"snow", "FFFAFA"},
    {"springgreen", "00FF7F"},
    {"steelblue", "4682B4"},
    {"tan", "D2B48C"},
    {"teal", "008080"},
    {"thistle", "D8BFD8"},
    {"tomato", "FF6347"},
    {"turquoise", "40E0D0"},
    {"violet", "EE82EE"},
    {"wheat", "F5DEB3"},
    {"white", "FFFFFF"},
    {"whitesmoke", "F5F5F5"},
    {"yellow", "FFFF00"},
    {"yellowgreen", "9ACD32"},
}};

// The chart by hue, row by row.
constexpr std::array<const char *, HtmlColourCount> GridNames = {
    "black", "midnightblue", "navy", "darkblue", "mediumblue", "blue", "royalblue", "steelblue",
    "cornflowerblue", "dodgerblue",
    "deepskyblue", "skyblue", "lightskyblue", "lightblue", "powderblue", "paleturquoise",
    "mediumturquoise", "turquoise", "darkturquoise", "aqua",
    "cyan", "aquamarine", "mediumaquamarine", "darkseagreen", "lightseagreen", "cadetblue",
    "darkcyan", "teal", "darkolivegreen", "olive",
    "olivedrab", "forestgreen", "green", "darkgreen", "seagreen", "mediumseagreen", "lightgreen",
    "palegreen", "mediumspringgreen", "springgreen",
    "limegreen", "yellowgreen", "lawngreen", "lime", "chartreuse", "greenyellow", "yellow", "gold",
    "goldenrod", "darkgoldenrod",
    "peru", "orange", "darkorange", "chocolate", "sienna", "saddlebrown", "brown", "firebrick",
    "darkred", "maroon",
    "red", "crimson", "orangered", "tomato", "coral", "sandybrown", "darksalmon", "lightsalmon",
    "salmon", "lightcoral",
    "indianred", "rosybrown", "palevioletred", "hotpink", "mediumvioletred", "deeppink", "magenta",
    "fuchsia", "violet", "plum",
    "thistle", "pink", "lightpink", "orchid", "mediumorchid", "darkorchid", "darkviolet",
    "mediumpurple", "blueviolet", "darkmagenta",
    "purple", "indigo", "darkslateblue", "slateblue", "mediumslateblue", "lightsteelblue",
    "lavender", "aliceblue", "lightcyan", "honeydew",
    "mintcream", "azure", "ghostwhite", "whitesmoke", "floralwhite", "oldlace", "linen",
    "antiquewhite", "papayawhip", "blanchedalmond",
    "bisque", "peachpuff", "navajowhite", "moccasin", "wheat", "burlywood", "tan", "darkkhaki",
    "khaki", "palegoldenrod",
    "lemonchiffon", "lightgoldenrodyellow", "cornsilk", "lightyellow", "beige", "ivory", "snow",
    "white", "seashell", "lavenderblush",
    "mistyrose", "gainsboro", "lightgrey", "silver", "darkgray", "lightslategray", "slategray",
    "gray", "dimgray", "darkslategray",
};

// Compares each name with the one before it. The test is strict, so a repeated name fails just as
// a misplaced one does.
constexpr bool SortedAndUnique()
{
  for (std::size_t i = 1; i < Named.size(); ++i)
    if (!(std::string_view(Named[i - 1].name) < std::string_view(Named[i].name))) return false;
  return true;
}
static_assert(SortedAndUnique(), "the names must stay in strict alphabetical order");

// Counts from 1 so that 0 can mean "not found": "black" at index 7 gives 8. A misspelt grid name
// therefore yields 0, which GridIsPermutation rejects, and the build stops.
constexpr int AlphabeticalNumber(const char *name)
{
  for (std::size_t i = 0; i < Named.size(); ++i)
    if (std::string_view(Named[i].name) == std::string_view(name)) return int(i) + 1;
  return 0;
}

constexpr std::array<int, HtmlColourCount> BuildGridOrder()
{
  std::array<int, HtmlColourCount> order{};
  for (std::size_t k = 0; k < GridNames.size(); ++k) order[k] = AlphabeticalNumber(GridNames[k]);
  return order;
}
constexpr std::array<int, HtmlColourCount> GridOrder = BuildGridOrder();

// There are as many cells as names, so once every number is in 1..140 and none repeats, none can
// be missing either. The array has one extra element because the numbers index it directly and
// slot 0 stays unused.
constexpr bool GridIsPermutation()
{
  std::array<bool, HtmlColourCount + 1> seen{};
  for (int n : GridOrder) {
    if (n < 1 || n > HtmlColourCount || seen[std::size_t(n)]) return false;
    seen[std::size_t(n)] = true;
  }
  return true;
}
static_assert(GridIsPermutation(), "every name must have exactly one cell");

// Expands the index pack into one array entry per table row, which keeps the two public arrays in
// step with Named: the same index always gives a name and its own value.
template <std::size_t... I>
constexpr std::array<const char *, HtmlColourCount> Column(bool hex, std::index_sequence<I...>)
{
  return {{(hex ? Named[I].hex : Named[I].name)...}};
}

// Pixels in the window. With a pitch of 30 by 29 and patches of 20, the gaps are 10 pixels across
// and 9 down; the red squares and pick frames have to fit into them.
constexpr int PatchLeft = 315;
constexpr int PatchTop = 15;
constexpr int CellPitchX = 30;
constexpr int CellPitchY = 29;
constexpr int PatchSize = 20;

} // namespace

const std::array<const char *, HtmlColourCount> HtmlColourNames =
    Column(false, std::make_index_sequence<HtmlColourCount>());
const std::array<const char *, HtmlColourCount> HtmlColourHex =
    Column(true, std::make_index_sequence<HtmlColourCount>());
const std::array<int, HtmlColourCount> NamesGridOrder = GridOrder;
// These are cell numbers, not alphabetical ones: 1 is "black", 20 "aqua" and 138 "gray". No
// assertion ties them to GridNames, so moving a framed name in the chart means changing its number
// here too.
const std::array<int, 16> SpecNamePositions = {1, 3, 6, 20, 28, 30, 33, 44, 47, 60, 61, 78, 91, 128, 134, 138};

// The reverse of GridOrder, found by a linear search. The number for "aqua" is 3, which stands at
// k = 19, so the result is cell 20.
int GridPositionOf(int nameNumber)
{
  for (std::size_t k = 0; k < GridOrder.size(); ++k)
    if (GridOrder[k] == nameNumber) return int(k) + 1;
  return 1;
}

bool IsSpecNamePosition(int cell)
{
  for (int p : SpecNamePositions)
    if (p == cell) return true;
  return false;
}

QString GridCellHex(int cell)
{
  if (cell < 1 || cell > HtmlColourCount) return {};
  // One is subtracted twice, once for the cell and once for the alphabetical number stored in it.
  // Cell 20 reads GridOrder[19], which is 3, and so Named[2], "aqua".
  return QString::fromLatin1(Named[std::size_t(GridOrder[std::size_t(cell - 1)] - 1)].hex);
}

std::optional<int> NameColourAt(int x, int y)
{
  // Checked first: truncating division would put points left of or above the chart in column
  // or row 0.
  if (x < PatchLeft || y < PatchTop) return std::nullopt;
  const int dx = x - PatchLeft;
  const int dy = y - PatchTop;
  const int c = dx / CellPitchX;
  const int r = dy / CellPitchY;
  // Rejects points in the gaps. In the first column x = 335 gives dx = 20 and still hits, while x
  // = 336 gives 21 and misses.
  if (dx > CellPitchX * c + PatchSize || dy > CellPitchY * r + PatchSize) return std::nullopt;
  // Keeps the index below within the array: x = 615 gives dx = 300 and column 10, which passes the
  // gap test but lies right of the last column.
  if (c > NameGridColumns - 1 || r > NameGridRows - 1) return std::nullopt;
  // The result is a table index, not a cell. The point (320, 50) gives column 0 and row 1, so
  // entry 10, "deepskyblue", and the result 39.
  return GridOrder[std::size_t(NameGridColumns * r + c)] - 1;
}

// Cell 20 lies in row 1, column 9, so its patch is (585, 44, 605, 64). The cell is made zero-based
// first; otherwise the last cell of each row would fall into the next one.
TRect NamePatchRect(int cell)
{
  const int row = (cell - 1) / NameGridColumns;
  const int column = cell - 1 - NameGridColumns * row;
  const int x = PatchLeft + CellPitchX * column;
  const int y = PatchTop + CellPitchY * row;
  return {x, y, x + PatchSize, y + PatchSize};
}

TRect RedFrameRect(int cell)
{
  // Its outline runs on x - 4 and x + 23 (likewise y), so the gap to the patch's own outline is
  // 3 pixels on every side; as a canvas rectangle that ends one further.
  const TRect p = NamePatchRect(cell);
  // The 24 is the patch size plus the margin of 4, measured from the patch's left and top edges.
  return {p.Left - 4, p.Top - 4, p.Left + 24, p.Top + 24};
}

// The origin 313, 13 is the patch origin less the 2 pixels of the outline. It is written out
// rather than derived, so it has to move together with PatchLeft and PatchTop. For cell 1 the
// outline covers x = 313 and 314, the patch starts at 315 and the red line is at 311, so a frame
// can be drawn or painted out without touching either.
TRect PickFrameRect(int cell)
{
  const int row = (cell - 1) / NameGridColumns;
  const int column = cell - 1 - NameGridColumns * row;
  const int x = 313 + CellPitchX * column;
  const int y = 13 + CellPitchY * row;
  return {x, y, x + 24, y + 24};
}
