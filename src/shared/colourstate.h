#pragma once
// The colours every window shares, the flags of the colour selection protocol, and the small
// helpers that convert colour text and filter keys. All plain data and functions: the windows read
// and write them directly, on the one GUI thread.
#include "platform/tcolor.h"

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

// Current colours, six hex digits RRGGBB without "#", with their components kept in step.
extern QString ForeColourHex;
extern QString BackColourHex;
extern int ForeRed, ForeGreen, ForeBlue;
extern int BackRed, BackGreen, BackBlue;

// What Cancel in a colour window restores.
extern QString SavedForeHex;
extern QString SavedBackHex;

// A tool wants only one side; the colour windows then refuse the other side's mouse button.
extern bool SelectingForeground;
extern bool SelectingBackground;
// The colour window last used was left by Cancel.
extern bool ColourCancelled;
// Which window opened the screen picker, by its code; the picker brings it back when it is left.
// Any other number (0 before the first request) brings back the start window alone.
enum class PickerCallerCode : int {
  None = 0,
  StartWindow = 1,
  IconWindow = 2,
  SimpleButtons = 3,
  ColouredText = 4,
  BannerDetails = 5,
  BannerText = 6,
  ShapeDialog = 7,
  FancyButtons = 8,
};
extern PickerCallerCode PickerCaller;
// Enter was typed in an entry field; the key-up handlers read it and move the focus on.
extern bool EnterPressed;

// The whole screen as the start window copied it for the screen copy tool.
extern std::unique_ptr<QImage> ScreenCopyBitmap;
extern bool ScreenCopied;

// The image viewing page.
extern bool TempPageMade;
extern QString TempPageName;
extern QString ImagePageName;

// The characters of hex digits, both cases.
bool IsHexDigitChar(QChar c);
extern const char *const SpectrumColours[6];

constexpr TColor RedMask = 0x0000FF;
constexpr TColor GreenMask = 0x00FF00;
constexpr TColor BlueMask = 0xFF0000;
// Red 168, green 204, blue 240: the background most windows take when they are created.
constexpr TColor WindowColour = 0xF0CCA8;

// Splits RRGGBB into its components. A pair that is not hex gives the value of the digits before
// its first bad character (0 when none); missing pairs give 0; characters after the sixth are
// ignored.
void HexToRGB(const QString &s, int &red, int &green, int &blue);
// The colour reference of RRGGBB read as HexToRGB reads it, so a half-typed or unreadable value
// still gives a colour to paint with.
TColor ColourOfHex(const QString &hex);
void ForeHexToRGB();
void BackHexToRGB();
// RRGGBB <-> BBGGRR; its own inverse.
void SwapHexOrder(QString &s);
void ColourToRGB(TColor colour, int &red, int &green, int &blue);
// Empty, or at most six characters that read as a hex number.
bool IsHexColour(const QString &s);
// Exactly six hex digits, as every current colour is: what a file may hand over as one.
bool IsFullHexColour(const QString &s);

// The colour reference of a colour value ("$" + its pairs reversed), or nothing when the text
// does not read as hex.
std::optional<TColor> HexToColour(const QString &hex);
// Six upper-case digits RRGGBB of a colour reference.
QString ColourToHex(TColor colour);

// Filters a key for decimal or hex entry. Backspace (#8) comes back unchanged and not accepted;
// Enter (#13) is swallowed (#0), sets enterPressed and counts as accepted; any other key is
// accepted when it is a digit of the mode or equals `extra` (#0 for none). The key is not changed.
void FilterKey(QChar &key, QChar extra, bool &enterPressed, bool &accepted, bool hexMode);
// FilterKey with the shared EnterPressed; a refused key is dropped and msg says
// "Invalid letter " + the key.
void CheckKeyLetter(QChar &key, bool hexMode, QString &msg);
// Clears both selection flags and saves both colours for Cancel.
void AcceptColours();
// A tool asks for one side only: its flag is set and the other side's cleared.
void SelectForegroundOnly();
void SelectBackgroundOnly();
// A colour reference written into ForeColourHex (foreground) or BackColourHex, as six upper-case
// digits RRGGBB, with its components.
void SetSideColour(bool foreground, TColor colour);
// Deletes the image viewing page when one was written.
void DeleteTempPage();
// Clamps value into [min, max]; true when it was inside already.
bool ClampToRange(int &value, int min, int max);

// Sets the colours and flags to what the program starts with.
void ResetColourState();
