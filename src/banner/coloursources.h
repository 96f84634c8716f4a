#pragma once
// What the banner dialogs share about their colour sources: the column of small buttons with
// their labels, the screen picker taken from a dialog in its modal run, and the colours a dialog
// had when it opened a source, which a Cancel there gives back.
#include "platform/controls.h"
#include "platform/form.h"
#include "shared/colourstate.h"

#include <QString>
#include <vector>

// One source: its 11 x 11 button (no tab stop) and the label beside it.
struct ColourSourceRow {
  Button *&button;
  Label *&label;
  const char *buttonName;
  const char *labelName;
  const char *caption;
};
// The buttons at `left` from `top` down by `step`, each label at `labelLeft` two pixels higher.
void PlaceColourSources(QWidget *dialog, const std::vector<ColourSourceRow> &rows, int left, int top, int step, int labelLeft);

// Hides the start window, the banner window and the dialog, whose modal run goes on, and shows
// the screen picker, which brings back the banner window and the dialog by the caller's code.
void PickScreenColourFor(Form *dialog, PickerCallerCode caller);

// The shared foreground and background colours as a dialog had them.
class KeptColours {
public:
  void Keep();
  // Both colours back, with their components.
  void Restore() const;

private:
  QString fore_, back_;
};
