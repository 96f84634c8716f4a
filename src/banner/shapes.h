#pragma once
// The shape dialog: a shape object's size, the width and colour of its border and the colour of
// its fill, or no fill, with a sample drawn over the banner's background. The banner window
// presets it for a new shape and for a change and reads it back after OK; the border colour is
// the shared foreground colour and the fill the shared background colour, which the dialog keeps
// in step with its two colour fields.
#include "banner/coloursources.h"
#include "banner/drawobjects.h"
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/imagecontrol.h"
#include "platform/pressbutton.h"

class TfoQShape : public Form {
  Q_OBJECT
public:
  TfoQShape();
  void FormCreate();
  void FormActivate() override;
  void FormPaint() override;

  Label *laQShape, *laQType, *laQShapeWidth, *laQHeight, *laQBorder, *laQPenWidth, *laQFill;
  Label *laQPenColour, *laQBrushColour, *laQPen, *laQBrush;
  Label *Label1, *laQPen24, *laQPenHTML, *laQPenBrowser, *laQPenScreen;
  Label *laQBrushQuick, *laQBrush24, *laQBrushHTML, *laQBrushBrowser, *laQBrushScreen;
  Edit *edQType, *edQShapeWidth, *edQShapeHeight, *edQPenColour, *edQBrushColour;
  ComboBox *cbQPenWidth;
  CheckBox *cbQShapeTransparent;
  Panel *paQPenColour, *paQBrushColour, *paQSample;
  ImageControl *imQSample;
  ShapeControl *shQSample;
  Button *buQPenQuick, *buQ24bit, *buQHTML, *buQPenBrowser, *buQPenScreen;
  Button *buQBrushQuick, *buQBrush24, *buQBrushHTML, *buQBrushBrowser, *buQBrushScreen;
  PressButton *buQOK;
  Button *buQCancel;

  // A colour window or the screen picker was opened from here: the next repaint takes its colour,
  // for the border (PendingIsPen) or the fill.
  bool PendingShapeColour = false;
  bool PendingIsPen = false;

  // The sample's pen (width from the combo, colour the foreground) and brush (the background,
  // clear when transparent).
  void DrawSample();
  // The foreground (background) colour into the swatch, the field and the sample.
  void SetPen();
  void SetBrush();
  // A request for the border (fill) colour.
  void SetPenFlags();
  void SetBrushFlags();
  // The etched group frame on this dialog's canvas.
  void DrawPanel(int gapRight, int top, int right, int bottom, int left, int gapLeft);

  void edQShapeWidthKeyUp();
  void edQShapeHeightKeyUp();
  void edQShapeWidthExit();
  void edQShapeHeightExit();
  void cbQPenWidthExit();
  void edQPenColourExit();
  void edQBrushColourExit();
  void cbQShapeTransparentClick();
  void buQOKMouseDown(Qt::MouseButton button);
  void buQPenQuickClick();
  void buQ24bitClick();
  void buQHTMLClick();
  void buQPenBrowserClick();
  void buQPenScreenClick();
  void buQBrushQuickClick();
  void buQBrush24Click();
  void buQBrushHTMLClick();
  void buQBrushBrowserClick();
  void buQBrushScreenClick();

private:
  void NumberKeyPress(QChar &key);
  void HexKeyPress(QChar &key);
  void EnterMovesTo(QWidget *next);
  void SizeExit(Edit *edit, bool width);
  void ColourExit(Edit *edit, bool pen);
  // The quick colour of the side asked for.
  void QuickColour(bool pen);
  // A colour window left by Cancel leaves the dialog's colours as they were when it opened.
  void UndoCancelledColour();
  KeptColours Kept;
};

extern TfoQShape *foQShape;
