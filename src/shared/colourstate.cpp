/*
 * Keeps the colour state the windows share and converts between its forms. Text is in RRGGBB order
 * while a TColor has red in its low byte, so going from one to the other as a whole number means
 * reversing the pairs. The text is the leading form: the component integers are derived from it,
 * and the saved texts are copies taken by AcceptColours and ResetColourState. Key filtering for
 * the entry fields also lives here and reports Enter through the shared EnterPressed.
 */
#include "shared/colourstate.h"

#include "platform/runtime.h"

#include <QFile>

#include <algorithm>

// Empty until ResetColourState or a window fills them. Code that writes the text directly must
// call ForeHexToRGB or BackHexToRGB afterwards, or the components keep the old colour.
QString ForeColourHex;
QString BackColourHex;
int ForeRed = 0, ForeGreen = 0, ForeBlue = 0;
int BackRed = 0, BackGreen = 0, BackBlue = 0;
QString SavedForeHex;
QString SavedBackHex;
bool SelectingForeground = false;
bool SelectingBackground = false;
bool ColourCancelled = false;
PickerCallerCode PickerCaller = PickerCallerCode::None;
bool EnterPressed = false;
std::unique_ptr<QImage> ScreenCopyBitmap;
bool ScreenCopied = false;
bool TempPageMade = false;
QString TempPageName;
QString ImagePageName;

const char *const SpectrumColours[6] = {"FF0000", "FFFF00", "00FF00", "00FFFF", "0000FF", "FF00FF"};

bool IsHexDigitChar(QChar c)
{
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

void HexToRGB(const QString &s, int &red, int &green, int &blue)
{
  // The "$" marks the pair as hex: "FF8000" is read as $FF, $80 and $00, giving 255, 128 and 0.
  red = ReadIntPartial(QLatin1Char('$') + s.mid(0, 2));
  green = ReadIntPartial(QLatin1Char('$') + s.mid(2, 2));
  blue = ReadIntPartial(QLatin1Char('$') + s.mid(4, 2));
}

void ForeHexToRGB() { HexToRGB(ForeColourHex, ForeRed, ForeGreen, ForeBlue); }
void BackHexToRGB() { HexToRGB(BackColourHex, BackRed, BackGreen, BackBlue); }

void SwapHexOrder(QString &s)
{
  // Works by position and so expects all six digits: "FF8000" becomes "0080FF".
  s = s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
}

void ColourToRGB(TColor colour, int &red, int &green, int &blue)
{
  red = int(colour & RedMask);
  green = int((colour & GreenMask) >> 8);
  blue = int((colour & BlueMask) >> 16);
}

bool IsFullHexColour(const QString &s)
{
  return s.size() == 6 && std::all_of(s.begin(), s.end(), IsHexDigitChar);
}

bool IsHexColour(const QString &s)
{
  if (s.isEmpty()) return true;
  if (s.size() > 6) return false;
  return ReadInt(QLatin1Char('$') + s).has_value();
}

TColor ColourOfHex(const QString &hex)
{
  int red = 0, green = 0, blue = 0;
  HexToRGB(hex, red, green, blue);
  return RGBColor(red, green, blue);
}

std::optional<TColor> HexToColour(const QString &hex)
{
  QString swapped = hex;
  SwapHexOrder(swapped);
  // "FF8000" is read as $0080FF, which has 255 in the low byte, where a TColor keeps red.
  const auto v = ReadInt(QLatin1Char('$') + swapped);
  if (!v) return std::nullopt;
  return TColor(std::uint32_t(*v));
}

QString ColourToHex(TColor colour)
{
  // The mask drops the high byte so that the number fits in six digits.
  QString s = IntToHex(colour & 0xFFFFFF, 6);
  SwapHexOrder(s);
  return s;
}

void FilterKey(QChar &key, QChar extra, bool &enterPressed, bool &accepted, bool hexMode)
{
  enterPressed = false;
  accepted = false;
  if (key == QChar(8)) return;
  if (key == QChar(13)) {
    key = QChar(0);
    enterPressed = true;
    accepted = true;
    return;
  }
  const char16_t u = key.unicode();
  accepted = hexMode ? IsHexDigitChar(key) : (u >= '0' && u <= '9');
  // The test for #0 keeps a null key from being accepted when there is no extra character.
  if (!accepted && extra != QChar(0) && key == extra) accepted = true;
}

void CheckKeyLetter(QChar &key, bool hexMode, QString &msg)
{
  msg.clear();
  // FilterKey gives Backspace back as not accepted, which would be reported below as an invalid
  // letter. Leaving here also keeps EnterPressed as it was.
  if (key == QChar(8)) return;
  bool accepted = false;
  const QChar typed = key;
  FilterKey(key, QChar(0), EnterPressed, accepted, hexMode);
  if (!accepted) {
    msg = QStringLiteral("Invalid letter ") + typed;
    key = QChar(0);
  }
}

void AcceptColours()
{
  SelectingBackground = false;
  SelectingForeground = false;
  SavedForeHex = ForeColourHex;
  SavedBackHex = BackColourHex;
}

void SelectForegroundOnly()
{
  SelectingForeground = true;
  SelectingBackground = false;
}

void SelectBackgroundOnly()
{
  SelectingBackground = true;
  SelectingForeground = false;
}

void SetSideColour(bool foreground, TColor colour)
{
  if (foreground) {
    // The text is written first because the components are read back from it.
    ForeColourHex = ColourToHex(colour);
    ForeHexToRGB();
  } else {
    BackColourHex = ColourToHex(colour);
    BackHexToRGB();
  }
}

void DeleteTempPage()
{
  if (TempPageMade) {
    QFile::remove(TempPageName);
    // Cleared whether or not the file could be removed, so another call does nothing until a new
    // page is made.
    TempPageMade = false;
  }
}

bool ClampToRange(int &value, int min, int max)
{
  // Both ends count as inside: only a value that had to be changed gives false.
  if (value < min) {
    value = min;
    return false;
  }
  if (value > max) {
    value = max;
    return false;
  }
  return true;
}

void ResetColourState()
{
  ForeColourHex = QStringLiteral("EE88EE");
  ForeHexToRGB();
  // The saved copies are set as well, so a Cancel before any colour was accepted returns to these
  // starting colours.
  SavedForeHex = ForeColourHex;
  BackColourHex = QStringLiteral("FFEBD7");
  BackHexToRGB();
  SavedBackHex = BackColourHex;
  SelectingBackground = false;
  SelectingForeground = false;
  TempPageMade = false;
  ColourCancelled = false;
  PickerCaller = PickerCallerCode::None;
  EnterPressed = false;
}
