#pragma once
// The screen colour picker: a button pressed on the window and dragged anywhere on the screen
// shows the pixels around the cursor, at actual size and enlarged, and picks the pixel under the
// cursor for the foreground (left button) or the background (right or middle button). Unlike the
// other colour windows it keeps its picks to itself until it is left by OK or its close box, and
// it hands back to the window that opened it.
#include "colours/colourwindow.h"
#include "platform/controls.h"
#include "platform/trect.h"

#include <QImage>
#include <QPoint>
#include <memory>

class Tfo6Picker : public ColourWindow {
  Q_OBJECT
public:
  Tfo6Picker();
  void FormCreate();
  void FormPaint() override;
  void FormResize() override;
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) override;
  void FormMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) override;
  void FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override;
  // The close box writes the picks and accepts them as OK does, then brings the caller back.
  void FormClose(CloseAction &action) override;

  void bb6ForeCopyClick();
  void bb6BackCopyClick();
  void bu6OKClick();
  void bu6CancelClick();

  // Writes the sides picked since the activation into the shared colours and drops the sample.
  void TakePickedColours();

  // One step of a drag with the cursor at screen point (device pixels of the primary screen):
  // copies the 11 x 11 pixels around it, shows them at actual size and enlarged with the cross on
  // the pixel under the cursor, and picks that pixel for the side being dragged. Near an edge the
  // copied square is pushed inwards so that it stays on the screen, and the cross moves off the
  // centre with the cursor. Where the screen cannot be read the drag ends with the message saying
  // why, and nothing is picked.
  void DragTo(QPoint screenPoint);
  // The screen point of a client point of this window.
  QPoint ScreenPointOf(int x, int y) const;

  Label *la6Fore, *la6Back, *la6Info;
  Edit *ed6Hexval, *ed6back;
  BitBtn *bb6ForeCopy, *bb6BackCopy;
  Button *bu6OK, *bu6Cancel;

  // The screen pixels around the cursor and their five-times enlargement; they exist from the
  // window's repaint until it is left.
  std::unique_ptr<QImage> SampleBitmap;
  std::unique_ptr<QImage> MagnifiedBitmap;
  // The picks since the last activation, which start as the shared colours of that moment.
  QString PickedForeHex, PickedBackHex;
  bool ForePicked = false, BackPicked = false;
  // The side of the drag in progress, and whether a drag is in progress.
  bool PickingForeground = false;
  bool PickerDragging = false;
  // The primary screen's size when the window was created.
  int ScreenWidth = 0, ScreenHeight = 0;
  TRect ForeSwatch, BackSwatch;

  // Where the two views sit on the window (client coordinates, outline included).
  static constexpr TRect MagnifierFrame{8, 10, 65, 67};
  static constexpr TRect SampleFrame{8, 75, 21, 88};
  static constexpr QPoint MagnifierAt{9, 11};
  static constexpr QPoint SampleAt{9, 76};
  static constexpr int SampleSize = 11;
  static constexpr int Magnification = 5;
  static constexpr int SpectrumTop = 125;
  static constexpr int SpectrumHeight = 20;

protected:
  void ActivateColours() override;
  void CloseColours() override;

private:
  void EndDrag();
  void EnableSides();
  void FillSwatch(const TRect &swatch, TColor colour);
};

extern Tfo6Picker *fo6Picker;
