#pragma once
// The screen copy's frozen screen: a borderless window on top of the others that covers the
// primary screen and shows the picture of it that the start window took, pixel for pixel at any
// scale factor. Its canvas and its client coordinates are the screen's device pixels. While the
// menu window asks for an area, a drag with the left or middle button selects a rectangle of the
// picture, shown by an inverting dotted band while it is dragged.
#include "platform/form.h"
#include "platform/trect.h"

#include <QImage>

class TfoGClear : public Form {
  Q_OBJECT
public:
  TfoGClear();
  void FormCreate();
  // Draws the frozen picture; the selection is kept, and a band being dragged is drawn again.
  void FormPaint() override;
  // The handlers take the form's layout points and work on the device pixels under them.
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) override;
  void FormMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) override;
  void FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) override;
  // Closing the frozen screen (the window manager's close key reaches a borderless window too)
  // leaves the tool as the menu's Exit does.
  void FormClose(CloseAction &action) override;
  // Makes the selection from the band's corners. A band without width or height selects nothing
  // and the selection held stays.
  void GetImage();

  // Covers the primary screen, with a canvas of `pixels` device pixels (the picture's size).
  void FitScreen(QSize pixels);
  // The device pixel under a layout point of the client area that a mouse handler was given.
  TPoint DevicePointOf(int x, int y) const;
  // What a press, a move and a release at a device pixel do.
  void PressAt(Qt::MouseButton button, TPoint at);
  void DragTo(TPoint at);
  void ReleaseAt(TPoint at);

  // The corners of the band being dragged (device pixels), and whether one is.
  TPoint BandStart, BandEnd;
  bool Banding = false;
  // Device pixels per layout pixel of the screen the window covers.
  qreal Ratio = 1;

private:
  // Shows the changed pixels of a band's outline.
  void UpdateBand(TPoint start, TPoint end);
};

extern TfoGClear *foGClear;

// The selected picture and whether it exists; it lasts until a new selection or the tool is left.
extern QImage SelectionBitmap;
extern bool SelectionMade;
// The next left or middle press on the frozen screen starts a selection.
extern bool AreaMode;
