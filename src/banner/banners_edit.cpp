// The banner window's tools and the mouse on the banner's background: choosing a tool, dragging
// out a shape's outline, the alignment grid, and the change of details by a press of another
// button than the left.
#include "banner/banners.h"

#include "banner/bannerstate.h"
#include "banner/objectnames.h"
#include "banner/outlines.h"
#include "banner/shapes.h"

void TfoLBanner::sbLTextClick()
{
  HideLists();
  TextToolOn = sbLText->Down();
  ImageToolOn = ShapeToolOn = false;
}

void TfoLBanner::sbLPictureClick()
{
  HideLists();
  ImageToolOn = sbLPicture->Down();
  TextToolOn = ShapeToolOn = false;
}

void TfoLBanner::sbLSquareClick(SpeedButton *sender)
{
  HideLists();
  ToolShape = sender->Tag;
  EqualSides = HasEqualSides(ToolShape);
  foQShape->edQType->SetTextQuietly(ShapeToolTypeName(ToolShape));
  ShapeToolOn = sender->Down();
  TextToolOn = ImageToolOn = false;
}

void TfoLBanner::imLBaseMouseDown(Qt::MouseButton button, int x, int y)
{
  if (button != Qt::LeftButton) {
    // A drag in progress ends first, its outline taken away, so that it cannot outlive the
    // dialog that the press opens.
    if (DrawingShape) {
      RubberBand();
      DrawingShape = false;
    }
    EditDetails();
    return;
  }
  if (TextToolOn || ImageToolOn || ShapeToolOn) StartPoint = BandPoint = {x, y};
  if (ShapeToolOn) {
    UseInvertingPen(imLBase->GetCanvas());
    DrawingShape = true;
  }
}

void TfoLBanner::imLBaseMouseMove(int x, int y)
{
  sbLStatus->SetPanelText(1, QString::number(x) + QLatin1Char(',') + QString::number(y));
  if (!DraggingObject && !DrawingShape) imLBase->setCursor(Qt::ArrowCursor);
  if (!DrawingShape) return;
  const TPoint corner = BandCorner(StartPoint, x, y, imLBase->Picture().width(), imLBase->Picture().height());
  RubberBand();
  BandPoint = corner;
  RubberBand();
}

void TfoLBanner::imLBaseMouseUp(Qt::MouseButton button, int, int)
{
  if (button != Qt::LeftButton || !DrawingShape) return;
  RubberBand();
  DrawingShape = false;
  NewShape();
}

void TfoLBanner::imLBaseClick()
{
  HideLists();
  if (TextToolOn) NewText();
  else if (ImageToolOn) NewImage();
}

void TfoLBanner::RubberBand()
{
  EndPoint = OutlineEnd(ToolShape, StartPoint, BandPoint);
  Canvas &canvas = imLBase->GetCanvas();
  UseInvertingPen(canvas);
  DrawOutline(canvas, ToolShape, StartPoint, EndPoint);
  imLBase->Changed();
}

void TfoLBanner::MakeGrid()
{
  Canvas &canvas = imLBase->GetCanvas();
  UseInvertingPen(canvas);
  DrawGrid(canvas);
  imLBase->Changed();
  GridShown = !GridShown;
}

void TfoLBanner::mmLGridClick()
{
  MakeGrid();
}
