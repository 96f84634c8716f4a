#pragma once
// The image chopper: one BMP or JPEG picture shown at a fixed place with scroll bars, column cuts
// placed and removed with the left mouse button and row cuts with the others, and Save Images,
// which writes each piece to a file of its own and a page whose table puts them together again.
// The cut lists, the view's geometry and every file it writes come from the widget-free core
// (chopmodel.h, chopfiles.h); this window draws, asks and reports.
#include "images/chopmodel.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

#include <QImage>

class QMenuBar;

class TfoFChop : public Form {
  Q_OBJECT
public:
  TfoFChop();
  void FormCreate();
  void FormClose(CloseAction &action) override;
  void FormPaint() override;
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  void FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

  QMenuBar *mmFMenueBar;
  QMenu *mmFFile;
  QAction *mmFOpen, *mmFSave, *Exit1, *mmFHelp;
  FileDialogOptions opFInFile, sdFSaveImages;
  ScrollBar *sbFHorizontal, *sbFVertical;
  StatusBar *paFInfo;
  Memo *meFHelpInfo;
  Button *buFHelpOK;

  void mmFOpenClick();
  void mmFSaveClick();
  void Exit1Click();
  void mmFHelpClick();
  void buFHelpOKClick();
  void sbFHorizontalChange();
  void sbFVerticalChange();

  void ClearImage();
  void Finish();
  void FromRectangle(int left, int top);
  bool InsideImage(int x, int y) const;
  // Rebuilds ChopWork from ChopSource and the cut lists and shows the view.
  void DrawCutLines();
  // DrawCutLines and the view shown again, as after a message box covered it.
  void RepaintImage();

  // The opened picture, W x H (null while none is open), and the same with every cut inverted
  // into it; the window shows part of ChopWork.
  QImage ChopSource, ChopWork;
  QString ChopExt;
  int ChopImageWidth = 0, ChopImageHeight = 0;
  TRect DisplayRect, ViewRect;
  int ViewWidth = 0, ViewHeight = 0;
  int ScrollX = 0, ScrollY = 0;
  // The cut model: the totals are ColumnEdges.Total() and RowEdges.Total().
  CutList ColumnEdges, RowEdges;
  bool CutVertical = false;
  bool CutDragging = false;
  int LastCutX = 0, LastCutY = 0;
  bool ImageLoaded = false;
  bool SaveAllowed = false;

private:
  // Copies the shown part of ChopWork to the window.
  void ShowView();
  // Inverts the drag line at the window position (x for a column cut, y for a row cut).
  void InvertDragLine(int at);
  void ShowImageCount();
  void RestoreView();
};

extern TfoFChop *foFChop;
