#pragma once
// The HTML colour names window: the 140 names browsers take, in an alphabetical list for each
// side and as a chart of patches ordered by hue with the 16 names of HTML 4 framed in red. A pick
// from a list or the chart frames its patch (white for the foreground, black for the background),
// shows its name and value, and writes the shared colour at once.
#include "colours/colourwindow.h"
#include "colours/htmlnames.h"
#include "platform/controls.h"

class Tfo3Names : public ColourWindow {
  Q_OBJECT
public:
  Tfo3Names();
  void FormCreate();
  void FormPaint() override;
  // Picks from the chart on the release of any button; a release off every patch changes nothing.
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) override;

  // The swatches and edits of the current-colour panel from the shared colours.
  void UpdateCurrent();
  // The three digit pairs of a colour value into PatchRed, PatchGreen, PatchBlue.
  void SplitNameHex(const QString &hex);
  // The preview of this window's own picks (a side only once it was picked since activation).
  void DrawNameSample();
  // The chart's hit test on the last release point: the alphabetical index of the patch there,
  // its value in PatchHex and split.
  void NameColourAt(int &index, bool &hit);
  // The cell of a 1-based alphabetical number into the grid position of the side being edited.
  void StoreGridPosition(int nameNumber);
  // Draws a side's pick frame round its grid position, or erases it in the window colour. The
  // frame lies in the gap between the patch and its red square and touches neither.
  void DrawSelectionFrame(bool draw, bool isFore);
  // Both frames, the foreground's first, so the background's lies over it on a shared cell.
  void DrawSelectionFrames(bool draw);
  // The chart: every patch, and the red squares of the HTML 4 names.
  void DrawChart();

  void li3namesMouseUp();
  void li3namesKeyUp();
  void li3BackMouseUp();
  void li3BackKeyUp();
  void bb3ForeNameCopyClick();
  void bb3BackNameCopyClick();
  void bb3ForeHexCopyClick();
  void bb3BackHexCopyClick();
  void bu3OKClick();
  void bu3CancelClick();

  ListBox *li3names, *li3Back;
  Label *la3colour, *la3Clicks, *la3information;
  Panel *pa3Fore;
  Label *la3Fore, *la3ForeHex, *la3ForeName;
  Edit *ed3ForeHex, *ed3ForeName;
  BitBtn *bb3ForeNameCopy, *bb3ForeHexCopy;
  Panel *pa3Back;
  Label *la3Back, *la3BackHex, *la3BackName;
  Edit *ed3BackHex, *ed3BackName;
  BitBtn *bb3BackNameCopy, *bb3BackHexCopy;
  Panel *pa3Current;
  Label *la3ForeColour, *la3BackColour;
  Panel *pa3ForeColour, *pa3BackColour;
  Edit *ed3ForeColour, *ed3BackColour;
  Button *bu3OK, *bu3Cancel;

  // The picks of this window, kept from one opening to the next.
  QString ForeNameHex = QStringLiteral("000000");
  QString BackNameHex = QStringLiteral("FFFFFF");
  QString ForeName = QStringLiteral("black");
  QString BackName = QStringLiteral("white");
  int ForeNameIndex = BlackNameIndex;
  int BackNameIndex = WhiteNameIndex;
  // Cells 1..140, row by row.
  int ForeGridPos = 1;
  int BackGridPos = 128;
  // The last pick served the foreground: a chart pick stores its cell for that side.
  bool EditingFore = true;
  // A side was picked since the last activation; the preview draws only such sides.
  bool ForeShown = false;
  bool BackShown = false;
  // The last release point, and the value of the patch there.
  int MouseX = 0, MouseY = 0;
  QString PatchHex;
  int PatchRed = 0, PatchGreen = 0, PatchBlue = 0;

protected:
  void ActivateColours() override;

private:
  // A pick of the selected name of one side's list.
  void PickFromList(bool isFore);
  // Sets a side's value, name, index and edits to those of `index`.
  void SetSidePick(bool isFore, int index);
  void WriteSharedColour(bool isFore);
};

extern Tfo3Names *fo3Names;
