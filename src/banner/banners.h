#pragma once
// The banner window: a banner of W x H pixels made of a background picture (rendered by the
// fills through the details dialog) and text, image and shape objects laid over it on the banner
// panel. The window keeps the tools that add objects, the rubber band of a shape being dragged
// out, the alignment grid, and writes the banner as BMP or JPEG or puts it on the clipboard. It
// also gives its dialogs the key check and the error report of their entry fields.
#include "banner/drawobjects.h"
#include "banner/objectsfile.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/imagecontrol.h"
#include "platform/services.h"
#include "platform/speedbutton.h"

#include <QImage>
#include <QPointer>
#include <array>
#include <vector>

class QMenuBar;

// The banner: its size is the banner's size, Tag its background type and its hint the colour
// list followed by "*". It is the parent of the background image and of every object, which lie
// above it in the order of its children (the later, the higher).
class BannerPanel : public Panel {
  Q_OBJECT
public:
  using Panel::Panel;
  int Tag = 0;
};

class TfoLBanner : public Form {
  Q_OBJECT
public:
  TfoLBanner();
  void FormCreate();

  void FormActivate() override;
  void FormClose(CloseAction &action) override;
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) override;
  // The tool bar spans the window however wide it is made.
  void FormResize() override;

  // Menu.
  QMenuBar *mmLMenu;
  QMenu *mmlFile;
  QAction *mmLNew, *mmLOpenObjects, *mmLClose, *mmLSave, *mmLCopy, *mmLSaveObjects, *mmLExit;
  QAction *mmLFront, *mmLGrid, *mmLRestore;

  // Tools, in the order they sit on the bar.
  ToolBar *tbLTools = nullptr;
  SpeedButton *sbLText, *sbLPicture, *sbLSquare, *sbLRectangle, *sbLRoundSquare, *sbLRoundRect, *sbLCircle, *sbLEllipse;
  std::array<SpeedButton *, 8> ToolButtons() const;

  BannerPanel *paLBanner;
  // The background as shown: a copy of BannerBitmap, on which the grid and the outline of a shape
  // being drawn are drawn (never on BannerBitmap). Its Tag counts the objects made, for their names.
  ImageControl *imLBase;
  // Panel 0 the banner size, 1 the mouse position, 2 hints and entry errors.
  StatusBar *sbLStatus;
  ListBox *lbLObjects, *lbLHidden;
  PopupMenu *pmLText, *pmLImage, *pmLShape;
  QAction *pmLChangeText, *pmLDeleteTExt, *pmLHideText;
  QAction *pmLChangeImage, *pmLDeleteImage, *pmLHideImage;
  QAction *pmLChangeShape, *pmLDeleteShape, *pmLHideShape;
  FileDialogOptions spdLSave;
  // The source of a new image object.
  FileDialogOptions odLImageIn;
  FileDialogOptions sdLSaveObjects, odLReadObjects;

  // The shape kind 0..5 of the shape button pressed last.
  int ToolShape = 0;
  // The text, picture or a shape button is down: the next click (drag) on the background adds.
  bool TextToolOn = false, ImageToolOn = false, ShapeToolOn = false;
  // A shape outline is being dragged out; an object is being moved.
  bool DrawingShape = false, DraggingObject = false;
  // Press point of a tool on the background (the new object's place), current corner of the
  // outline, opposite corner of the outline drawn last; banner pixels.
  TPoint StartPoint, BandPoint, EndPoint;
  bool GridShown = false;
  // The banner as shown, made by CaptureBanner for Save and Copy.
  QImage BannerCapture;

  // The object of each kind made last (by a tool, a change or the objects file's reader).
  QPointer<TDrawLabel> LastLabel;
  QPointer<TDrawImage> LastImage;
  QPointer<TDrawShape> LastShape;
  // The object of each kind pressed last, with any button: its menu's items act on it.
  QPointer<TDrawLabel> SelectedText;
  QPointer<TDrawImage> SelectedImage;
  QPointer<TDrawShape> SelectedShape;
  // Where the left button went down inside the object being dragged.
  TPoint DragPoint;

  // The objects on the banner from the bottom up, hidden ones included.
  std::vector<DrawObject *> Objects() const;
  // Frees an object, and forgets it in the lists that may show it.
  void FreeObject(DrawObject *object);

  // The dialogs' key check: Backspace passes; any other key goes through FilterKey with the
  // shared EnterPressed (Enter is swallowed and remembered); accepted keys empty panel 2,
  // refused ones go to ShowHexError and are dropped.
  void CheckKeyPress(QChar &key, QChar extra, bool hexMode);
  // Beep; panel 2 := Invalid character " key "; the key is dropped.
  void ShowHexError(QChar &key);
  // Beep; panel 2 := msg: how the dialogs report an entry out of range (no message box).
  void EntryError(const QString &msg);

  // A W x H background in the current foreground colour, unless one exists.
  void MakeWorkCanvas(int width, int height);
  void ClearWorkCanvas();
  void PopTools();
  void ClearTools();
  void ShowTools();
  void ClearMenu();
  void EnableAllFile();
  // Frees every object on the banner, the last child first.
  void ClearAllText();
  void ClearBanner();
  void Finish();
  // Draws the grid, or takes it away when it is shown.
  void MakeGrid();
  // Draws the outline from StartPoint to BandPoint, or takes away the one drawn last; sets
  // EndPoint.
  void RubberBand();
  // BannerCapture := the background and the visible objects in their order, W x H, rendered from
  // the banner panel itself: nothing of the screen (other windows, the lists, the status bar)
  // gets in, and the grid is taken away for it.
  void CaptureBanner();
  void BannerShowHint();

  void mmLNewClick();
  void mmLCloseClick();
  void mmLSaveClick();
  void mmLCopyClick();
  void mmLExitClick();
  void mmLGridClick();
  void imLBaseMouseDown(Qt::MouseButton button, int x, int y);
  void imLBaseMouseMove(int x, int y);
  void imLBaseMouseUp(Qt::MouseButton button, int x, int y);
  void imLBaseClick();
  void sbLTextClick();
  void sbLPictureClick();
  // Shared by the six shape buttons.
  void sbLSquareClick(SpeedButton *sender);

  // The objects' mouse: a press selects the object and starts a drag (left) or shows its kind's
  // menu (any other button); a move drags it within the banner; a release ends the drag.
  void ObjectMouseDown(DrawObject &object, Qt::MouseButton button, int x, int y);
  void ObjectMouseMove(DrawObject &object, int x, int y);
  void ObjectMouseUp();
  void pmLChangeTextClick();
  void pmLDeleteTExtClick();
  void pmLHideTextClick();
  void pmLChangeImageClick();
  void pmLDeleteImageClick();
  void pmLHideImageClick();
  void pmLChangeShapeClick();
  void pmLDeleteShapeClick();
  void pmLHideShapeClick();
  void mmLFrontClick();
  void mmLRestoreClick();
  void lbLObjectsClick();
  void lbLObjectsKeyPress(QChar &key);
  void lbLHiddenClick();
  void lbLHiddenKeyPress(QChar &key);
  // The objects file: Save banner components and Open existing banner, each after its dialog.
  void mmLSaveObjectsClick();
  void mmLOpenObjectsClick();
  // Writes the banner panel and its objects, back to front; the error report's text, or empty.
  QString WriteObjectsFile(const QString &path);
  // Reads a file into the banner from an empty panel and renders its background; the error
  // report's text, or empty. After an error the objects read so far stay, the banner unshown.
  QString ReadObjectsFile(const QString &path);

private:
  SpeedButton *ToolButton(const QString &name, int tag, const QString &hint);
  void HideLists();
  void EditDetails();
  // What an accepted details dialog gives the banner: its size, picture and colour list.
  void TakeDetails();
  void WriteCapture(const QString &path, bool jpeg);
  // The objects come with their own windows: these make a new text at StartPoint, a new image
  // at StartPoint, and a new shape from StartPoint to EndPoint.
  void NewText();
  void NewImage();
  void NewShape();
  void CreateObjectMenus();
  // The number of the next object, which the counter then holds.
  int NextNumber();
  // A new image object from the image dialog's result: its size, picture, transparency and file.
  TDrawImage *MakeImage(const QString &name);
  void HideObject(DrawObject *object);
  // Fills a list with the names of the objects (only the hidden ones when asked), bottom up,
  // each entry keeping its object; ListObjects also shows it.
  void FillObjectList(ListBox *list, std::vector<QPointer<QWidget>> &entries, bool hiddenOnly);
  void ListObjects(ListBox *list, std::vector<QPointer<QWidget>> &entries, bool hiddenOnly);
  // The object of a list's chosen entry, when it is still on the banner.
  QWidget *ListedObject(const ListBox *list, const std::vector<QPointer<QWidget>> &entries) const;
  std::vector<QPointer<QWidget>> FrontEntries, HiddenEntries;
  // The objects file's view of the banner panel and of the objects, and the objects it makes.
  BannerPanelData PanelData() const;
  void TakePanelData(const BannerPanelData &panel);
  std::vector<BannerObjectData> ObjectsData() const;
  void MakeObjectFrom(const BannerObjectData &data);
  // The names no object read from a file may take.
  QStringList ComponentNames() const;
  // Restore Hidden's list holds the hidden objects, unshown; the item is enabled when there are any.
  void ListHiddenObjects();
};

extern TfoLBanner *foLBanner;
