#pragma once
// The banner's colour list as the details dialog edits it: six-digit colour values in the order
// red, green, blue, separated by single blanks once checked.
#include <QString>

// The verdict of EditColours. Text is what the edit holds afterwards; Rewritten says that the
// check wrote it back (the caret then goes to its end).
struct EditedColours {
  QString Text;
  bool Error = false;
  bool Rewritten = false;
};

// Normalises and checks a colour list. An empty list stays as it is, without error. Otherwise the
// text is cut into items the way a comma-separated list is read: runs of blanks (and control
// characters), or one comma with blanks around it, separate items; two commas in a row leave an
// empty item between them; a double-quoted run is one item (a doubled quote inside stands for a
// quote). An item longer than six characters is an error and leaves the text as it was. Shorter
// items are padded on the left with "0" (an empty item becomes "000000") and the items are joined
// with single blanks, so a text of blanks only becomes empty, without error. Every six-character
// group must then be made of 0-9 and A-F, and be followed by a blank when more text follows;
// otherwise it is an error, the normalised text staying.
EditedColours EditColours(const QString &list);

// Where a colour taken up by the details dialog goes. `selectionStart` and `selectionLength`
// describe the edit's selection, `caret` its cursor; `solid` is the solid background type.
struct MergedColours {
  QString Text;
  int Caret = 0;
};
// A selection is replaced by colour + " " (the caret after the insertion); an empty list becomes
// the colour; for the band and ring types " " + colour + " " goes in at the caret and the caret
// goes to the end; for the solid type a list shorter than seven characters becomes the colour,
// a longer one has its first six characters replaced, and the caret goes to the end.
MergedColours MergeColour(const QString &list, int selectionStart, int selectionLength, int caret,
                          const QString &colour, bool solid);
