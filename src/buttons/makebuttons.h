#pragma once
// The simple button maker: its own client area below the tool panel is the drawing surface. The
// draw button arms it, a drag shows an inverting rubber band, and the release paints a bevelled
// button in the current colours (simplebutton.h draws it). The image is saved as BMP or copied,
// both from the window's own pixels; the button's details go to a .qbd file (buttondetails.h)
// and come back from one. It takes part in the colour protocol as picker caller 3 and paints
// with both current colours at every repaint.
#include "buttons/simplebutton.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <functional>

class QMenuBar;
class SpeedButton;
class UpDown;

class TfoEButtons : public Form {
  Q_OBJECT
public:
  TfoEButtons();

  void FormActivate() override;
  void FormClose(CloseAction &action) override;
  void FormPaint() override;
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) override;
  void FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) override;
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) override;

  // Controls.
  Panel *paESelections;
  SpeedButton *sbEDraw, *sbEUpDown, *sbEShade, *sbEBevelColour;
  BitBtn *bbEPaintForm, *bbEColour, *bbEIn, *bbEOut, *bbEDown, *bbEUp, *bbEFont;
  Panel *paEColour;
  Edit *edEBevel, *edEText;
  UpDown *udEBevel;
  Label *Convert;
  StatusBar *sbEStatus;

  // Main menu.
  QMenuBar *mmEOptions;
  QMenu *mmEFile, *mmEButtonShape;
  QAction *mmEClear, *mmESave, *mmECopy, *mmESaveInfo, *mmELoadInfo, *mmEExit;
  QAction *mmEEllipse, *mmECircle, *mmERectangle, *mmESquare, *mmERounded;

  // The colour sources.
  PopupMenu *pmEButton;
  QAction *pmEButtonQuick, *pmE24bit, *pmEHTML, *pmEBrowser, *pmEScreen;

  // Window state, by the names of the design.
  ButtonBox ButtonRect;
  int ButtonShape = bsEllipse;
  int BevelWidth = 2;
  TColor ButtonColour = 0;
  FontSpec ButtonFont;
  // The font the font dialog opens with and, after a load, the file's font.
  FontSpec FontDialogFont;
  bool ButtonShown = false;
  bool RaisedLook = true;
  bool LightBevel = true;
  bool DrawArmed = false;
  bool Dragging = false;
  int CornerSize = 0;
  int HalfBevel = 1;

  // Shows the colour sources at a screen point and returns when they are closed. The window
  // pops pmEButton up; a test puts a non-blocking step here and triggers the items itself.
  std::function<void(int screenX, int screenY)> ShowColourSources;

  // Routines named by the design.
  void Initialize();
  void Finish();
  void SetOptions(bool enabled);
  void ShowShape();
  void ShowHint();
  void ClearSize();
  void ShowSize();
  void PaintButton();
  QImage GetTheImage();
  // The look PaintButton draws from the state above and the controls.
  SimpleButtonLook Look() const;

  // Handlers.
  void sbEDrawClick();
  void bbEPaintFormClick();
  void bbEColourClick();
  void bbEInClick();
  void bbEOutClick();
  void bbEDownClick();
  void bbEUpClick();
  void udEBevelClick();
  void edETextChange();
  void bbEFontClick();
  void sbEUpDownClick();
  void sbEShadeClick();
  void sbEBevelColourClick();
  void pmEButtonQuickClick();
  void pmE24bitClick();
  void pmEHTMLClick();
  void pmEBrowserClick();
  void pmEScreenClick();
  void mmEClearClick();
  void mmESaveClick();
  void mmECopyClick();
  void mmESaveInfoClick();
  void mmELoadInfoClick();
  void mmEExitClick();
  void ShapeClick(int shape);

  // The screen point the colour sources open at.
  QPoint ColourSourcesPoint() const;

private:
  void BuildPanel();
  void BuildMenus();
  void SizeClick(SizeStep step);
  void OpenColourSources();
  void DrawBand();
};

extern TfoEButtons *foEButtons;
