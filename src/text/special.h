#pragma once
// The special characters map: a grid of the 128 characters that are neither digits, letters nor
// control characters, drawn on the window's own canvas. A click on a cell frames it in red and
// shows its HTML numeric reference and its entity name, which two buttons copy. Every repaint
// selects the first cell (the blank) again. What the cells hold and where they lie is the
// widget-free core in specialchars.h; this window draws and wires it.
#include "platform/controls.h"
#include "platform/form.h"

class Tfo7Special : public Form {
  Q_OBJECT
public:
  Tfo7Special();
  void FormCreate();

  void FormPaint() override;
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) override;
  void FormClose(CloseAction &action) override;
  void BitBtn1Click();
  void BitBtn2Click();

  // Draws the frame of SelectedCell with the canvas pen's colour.
  void CellFrame();
  // Frames SelectedCell in red and sets CharValue and CharName from it.
  void SelectCharacter();

  Label *la7Value, *la7Name, *la7Info;
  Edit *ed7Decimal, *ed7Name;
  BitBtn *BitBtn1, *BitBtn2;

  // The selected cell, 1..128.
  int SelectedCell = 1;
  // "&#" + the code + ";" of the selected character.
  QString CharValue;
  // Its entity name + ";", or empty.
  QString CharName;

private:
  void ShowSelection();
};

extern Tfo7Special *fo7Special;
