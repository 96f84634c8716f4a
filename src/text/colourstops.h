#pragma once
// A run of colours spread over a number of items (letters of a text, rows, columns or rings of a
// banner): a list of colour stops and the one stepping rule by which every reader gives each item
// its colour. Each user owns its own list; nothing here knows what the items are.
#include <QString>
#include <QStringList>
#include <functional>

// Shows a refusal to the user (the owner connects it to its message dialog).
using MessageFn = std::function<void(const QString &)>;

// One stop is the text RRGGBB followed at once by a signed decimal count n: the number of items
// that follow the stop's own item before the item that takes the next stop. n = 0 means the very
// next item takes the next stop; n < 0 means no further stop is ever taken. The digits are kept
// as the stop was built from them (a user list may hold anything there; HexToRGB reads it).
//
// "Characters" here are Unicode code points: a user list is cut into colours of six code points.
struct ColourStopList {
  // Entries 0 .. ColourCount - 1 are the stops; every reading pass appends one end marker (a
  // copy of the last stop) behind them, so the markers pile up until the list is rebuilt.
  QStringList ColourList;
  int ColourCount = 0;
  bool ColourListMade = false;
  // Quotient and remainder of the last division of items between stops.
  int LettersPerColour = 0;
  int ExtraLetters = 0;
  // The last build was refused and the refusal was shown.
  bool ColourError = false;

  // Empties the list when one was made.
  void FreeColourList();
  // Starts a new, empty list (ColourListMade := true); ColourCount is left to the builder.
  void CreateColourList();
  // Appends the stop hex + decimal count.
  void AddStop(const QString &hex, int count);

  // Frees the list and cleans a user's colour list: every character except the blank and the
  // comma is kept, in order; nothing kept gives "000000"; at most six kept characters are
  // doubled, so one colour gives two equal stops. A result whose length is a multiple of six and
  // at least twelve sets ColourCount to the number of colours; anything else shows "Incorrect hex
  // value entered", sets ColourError and leaves ColourCount as it was.
  void UnpackMultiColour(const QString &list, QString &colours, const MessageFn &message);

  // Builds the list from `colours` (as UnpackMultiColour left it) with ColourCount stops spread
  // over `steps` items: K = steps - ColourCount, D = ColourCount - 1, the first K mod D stops get
  // K div D + 1, the others K div D (truncating division). With steps < ColourCount the counts
  // become 0 or negative and the items take the first stops. Needs ColourCount >= 2; with fewer
  // the divisor is taken as 1 rather than dividing by zero.
  void SetIncrements(int steps, const QString &colours);
};

struct StopRGB {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  friend bool operator==(const StopRGB &, const StopRGB &) = default;
};

// One reading pass over a stop list. Construction appends the end marker to the list (one per
// pass, as every reader must); then Next() gives the colour of each item in turn:
//  - at a stop (the first item, and every item after k = n steps): the stop's colour exactly; the
//    increment of each channel is (next stop - this stop) / (n + 1), kept in single precision,
//    or 0 when n <= 0;
//  - otherwise: each single-precision accumulator += its increment (stored as a float), rounded
//    half to even and clamped to 0..255.
// Once the last stop is taken the colour stays (the end marker repeats it). A list without stops
// gives black for every item and gets no marker.
class ColourStopReader {
public:
  explicit ColourStopReader(ColourStopList &list);

  StopRGB Next();
  // The colour of the first stop (black without stops), before any item was read.
  StopRGB FirstStopColour() const { return first_; }

private:
  void TakeStop();

  const ColourStopList &list_;
  int stops_ = 0;   // stops that can be taken
  int stopIndex_ = 0;
  bool takeStop_ = true;
  int n_ = 0;
  long long k_ = 0; // keeps counting after the last stop, however long the run
  float accumulator_[3] = {0, 0, 0};
  float increment_[3] = {0, 0, 0};
  StopRGB current_;
  StopRGB first_;
};

// Splits a stop entry into its colour part (the first six code points) and its count (the
// decimal after them; 0 when it does not read).
void SplitColourStop(const QString &entry, QString &hex, int &count);
