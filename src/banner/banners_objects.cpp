// The banner window's objects: making a text, an image or a shape through its dialog, pressing,
// dragging, changing, deleting and hiding them, and the lists of Bring to front and Restore
// Hidden.
#include "banner/banners.h"

#include "banner/bannerimage.h"
#include "banner/bannerstate.h"
#include "banner/bannertext.h"
#include "banner/fieldchecks.h"
#include "banner/imagefields.h"
#include "banner/objectnames.h"
#include "banner/objectrules.h"
#include "banner/outlines.h"
#include "banner/shapes.h"
#include "platform/application.h"
#include "shared/colourstate.h"

#include <QTimer>

namespace {

// The text and shape hints are stored on the objects themselves. The image one goes only to the
// status bar, because an image's own hint holds the path of its source, which pmLChangeImageClick
// reads back.
const QString TextMoveHint = QStringLiteral("Left click and drag to move text - right click to alter, delete or hide");
const QString ImageMoveHint = QStringLiteral("Left click and drag to move image - right click to alter, delete or hide");
const QString ShapeMoveHint = QStringLiteral("Left click and drag to move shape - right click to alter, delete or hide");

// The shared colour value of a colour the objects keep.
QString HexOf(TColor colour)
{
  return ColourToHex(ResolveColour(colour));
}

// Sets the shared hex text and at once derives its red, green and blue parts. The dialogs and the
// pen and brush code read one form or the other, so the two must change together.
void SetForeground(const QString &hex)
{
  ForeColourHex = hex;
  ForeHexToRGB();
}

void SetBackground(const QString &hex)
{
  BackColourHex = hex;
  BackHexToRGB();
}

// What a text object takes from the dialog's sample and gives it back: the look of a label.
void CopyLook(TextLabel &to, const TextLabel &from)
{
  // Transparency and size are not part of the look copied here; NewText and pmLChangeTextClick
  // carry those over themselves.
  to.SetCaption(from.Caption());
  to.SetColor(from.Color());
  to.SetFont(from.Font());
}

} // namespace

// Fills the three object menus, which must exist by now, and connects the two object lists with
// their handlers. A menu item gets no object passed to it: its handler works on SelectedText,
// SelectedImage or SelectedShape, which ObjectMouseDown sets before it opens the menu.
void TfoLBanner::CreateObjectMenus()
{
  pmLChangeText = MenuItem(pmLText, QStringLiteral("pmLChangeText"), QStringLiteral("&Change text"), QStringLiteral("Alter selected text"),
                           [this] { pmLChangeTextClick(); });
  pmLText->addSeparator();
  pmLDeleteTExt = MenuItem(pmLText, QStringLiteral("pmLDeleteTExt"), QStringLiteral("&Delete text"),
                           QStringLiteral("Remove text from banner"), [this] { pmLDeleteTExtClick(); });
  pmLHideText = MenuItem(pmLText, QStringLiteral("pmLHideText"), QStringLiteral("&Hide text"), QString(), [this] { pmLHideTextClick(); });
  pmLChangeImage = MenuItem(pmLImage, QStringLiteral("pmLChangeImage"), QStringLiteral("&Change image"),
                            QStringLiteral("Alter image details"), [this] { pmLChangeImageClick(); });
  pmLImage->addSeparator();
  pmLDeleteImage = MenuItem(pmLImage, QStringLiteral("pmLDeleteImage"), QStringLiteral("&Delete Image"),
                            QStringLiteral("Remove image from banner"), [this] { pmLDeleteImageClick(); });
  pmLHideImage = MenuItem(pmLImage, QStringLiteral("pmLHideImage"), QStringLiteral("&Hide image"), QString(), [this] { pmLHideImageClick(); });
  pmLChangeShape = MenuItem(pmLShape, QStringLiteral("pmLChangeShape"), QStringLiteral("&Change shape"),
                            QStringLiteral("Alter details of shape"), [this] { pmLChangeShapeClick(); });
  pmLShape->addSeparator();
  pmLDeleteShape = MenuItem(pmLShape, QStringLiteral("pmLDeleteShape"), QStringLiteral("&Delete shape"),
                            QStringLiteral("Remove shape from banner"), [this] { pmLDeleteShapeClick(); });
  pmLHideShape = MenuItem(pmLShape, QStringLiteral("pmLHideShape"), QStringLiteral("&Hide shape"), QString(), [this] { pmLHideShapeClick(); });

  connect(mmLFront, &QAction::triggered, this, [this] { mmLFrontClick(); });
  connect(mmLRestore, &QAction::triggered, this, [this] { mmLRestoreClick(); });
  lbLObjects->OnClick = [this] { lbLObjectsClick(); };
  lbLObjects->OnKeyPress = [this](QChar &key) { lbLObjectsKeyPress(key); };
  lbLHidden->OnClick = [this] { lbLHiddenClick(); };
  lbLHidden->OnKeyPress = [this](QChar &key) { lbLHiddenKeyPress(key); };

  odLImageIn.DefaultExt = QStringLiteral("bmp");
  odLImageIn.Filter = QStringLiteral("All (*.bmp;*.jpeg;*.jpg)|*.bmp;*.jpeg;*.jpg|Bitmaps (*.bmp)|*.bmp|JPEGs (*.jpeg;*.jpg)|*.jpeg;*.jpg");
  odLImageIn.PathMustExist = true;
  odLImageIn.FileMustExist = true;
}

// ---------------------------------------------------------------- the objects on the banner

std::vector<DrawObject *> TfoLBanner::Objects() const
{
  // Qt moves a raised widget to the end of its parent's children, so the result runs from back to
  // front, hidden objects included. The objects file and both lists take their order from it.
  // Children that are not draw objects are skipped.
  std::vector<DrawObject *> out;
  for (QObject *child : paLBanner->children())
    if (DrawObject *object = AsDrawObject(child)) out.push_back(object);
  return out;
}

// Works out a number from the last one given, kept in imLBase->Tag, and the names now on the
// banner, then stores it as the new last one. The object makers call it once per object and only
// after their dialog is accepted, so a cancelled dialog uses up no number.
int TfoLBanner::NextNumber()
{
  QStringList names;
  for (const DrawObject *object : Objects()) names << object->Control()->objectName();
  imLBase->Tag = NextObjectNumber(imLBase->Tag, names);
  return imLBase->Tag;
}

// Takes the object out of both lists before deleting it. The QPointer entries would turn null by
// themselves, but the rows would stay behind and still show the name of an object that is gone.
void TfoLBanner::FreeObject(DrawObject *object)
{
  QWidget *control = object->Control();
  auto forget = [control](ListBox *list, std::vector<QPointer<QWidget>> &entries) {
    // Backwards, so that an erase does not shift entries still to be checked: with A, B, C and B
    // removed at 1, C moves to 1 and the loop goes on to 0.
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
      if (entries[i] != control) continue;
      // takeItem gives up ownership of the row, so it is deleted here. Row and entry go together,
      // as ListedObject finds the entry by its row number.
      delete list->takeItem(i);
      entries.erase(entries.begin() + i);
    }
  };
  forget(lbLObjects, FrontEntries);
  forget(lbLHidden, HiddenEntries);
  delete control;
}

// Hiding only turns the widget's visibility off. It stays a child of the panel, so it keeps its
// place in the stacking order, its name still counts for NextNumber, and the objects file records
// it as not visible.
void TfoLBanner::HideObject(DrawObject *object)
{
  object->Control()->hide();
  mmLRestore->setEnabled(true);
}

// ---------------------------------------------------------------- the objects' mouse

void TfoLBanner::ObjectMouseDown(DrawObject &object, Qt::MouseButton button, int x, int y)
{
  QWidget *control = object.Control();
  // Each kind has its own selected pointer and menu, and a press of either button sets the
  // pointer. The casts below are valid because Kind tells the class of the control.
  PopupMenu *menu = pmLText;
  switch (object.Kind()) {
  case ObjectKind::Text: SelectedText = static_cast<TDrawLabel *>(control); break;
  case ObjectKind::Image:
    SelectedImage = static_cast<TDrawImage *>(control);
    menu = pmLImage;
    break;
  case ObjectKind::Shape:
    SelectedShape = static_cast<TDrawShape *>(control);
    menu = pmLShape;
    break;
  }
  if (button == Qt::LeftButton) {
    // A left press alone brings the object to the front, even without a drag. That also makes it
    // last in Objects(), and so changes the order in which the objects file is written.
    control->raise();
    DraggingObject = true;
    // The point gripped, measured from the object's own top left corner; ObjectMouseMove needs it
    // to keep that point under the mouse.
    DragPoint = {x, y};
    return;
  }
  // The menu opens once the press has been handled, so that an item that frees the object does
  // not free it under its own mouse handler.
  const QPoint at = control->mapToGlobal(QPoint(x, y));
  // The menu and the position are captured by value, since the locals are gone when the timer
  // fires. With the window as context, Qt drops the call if the window is destroyed first.
  QTimer::singleShot(0, this, [this, menu, at] {
    // The tools are raised as the menu closes, before a chosen item opens its dialog.
    const QMetaObject::Connection raise = connect(menu, &QMenu::aboutToHide, this, [this] { PopTools(); });
    menu->Popup(at.x(), at.y());
    // The connection is made anew for each right click, so it has to go again here; otherwise
    // every click would add one more PopTools to the closing of this menu.
    disconnect(raise);
    PopTools();
  });
}

void TfoLBanner::ObjectMouseMove(DrawObject &object, int x, int y)
{
  QWidget *control = object.Control();
  // An image's own hint is its file's path, which the hint handler shows as the mouse enters it.
  if (object.Kind() == ObjectKind::Image) sbLStatus->SetPanelText(2, ImageMoveHint);
  if (DraggingObject) {
    // x and y are relative to the object, which itself moves during the drag. The new place is
    // therefore worked out from its present position, the point gripped and the mouse, together
    // with the object's size and that of the banner's background.
    control->move(DraggedPosition(control->x(), DragPoint.X, x, control->width(), imLBase->width()),
                  DraggedPosition(control->y(), DragPoint.Y, y, control->height(), imLBase->height()));
  } else {
    // Moving over the object without dragging gives it the hand cursor, and DataOf saves that
    // state with the object.
    object.SetHandCursor();
  }
  sbLStatus->SetPanelText(1, QString::number(control->x()) + QLatin1Char(',') + QString::number(control->y()));
}

void TfoLBanner::ObjectMouseUp()
{
  DraggingObject = false;
}

// ---------------------------------------------------------------- texts

void TfoLBanner::NewText()
{
  // Each new text starts black on white. The shared colours are set before the dialog opens
  // because its activation reads them into the sample, the swatch and the colour field.
  SetForeground(QStringLiteral("000000"));
  SetBackground(QStringLiteral("FFFFFF"));
  TfoNBannerText *dialog = foNBannerText;
  dialog->laNSample->SetTransparent(true);
  dialog->edNText->SetTextQuietly(QString());
  dialog->laNSample->SetCaption(QString());
  dialog->SetCaption(QStringLiteral("New text"));
  // Nothing has been made on the banner so far, so Cancel leaves its objects and the numbering as
  // they were.
  if (dialog->ShowModal() == mrCancel) return;

  mmLFront->setEnabled(true);
  auto *label = new TDrawLabel(paLBanner);
  CopyLook(*label, *dialog->laNSample);
  SetHintOf(label, TextMoveHint);
  // CopyLook must have run by now, as the name is built from the word for a text, the new number
  // and the label's caption.
  label->setObjectName(MakeObjectName(ObjectPrefix(TextNameWord, NextNumber()), label->Caption()));
  label->SetTransparent(dialog->laNSample->Transparent());
  label->show();
  // Only the width follows the sample; the height stays the label's own.
  label->resize(dialog->laNSample->width(), label->height());
  label->move(StartPoint.X, StartPoint.Y);
  LastLabel = label;
}

void TfoLBanner::pmLChangeTextClick()
{
  // The dialog runs its own event loop, during which the label could be destroyed. The guarded
  // pointer then turns null, and the test after ShowModal stops before the label is used.
  QPointer<TDrawLabel> label = SelectedText;
  if (!label) return;
  TfoNBannerText *dialog = foNBannerText;
  CopyLook(*dialog->laNSample, *label);
  dialog->laNSample->SetTransparent(label->Transparent());
  dialog->laNSample->resize(label->width(), dialog->laNSample->height());
  dialog->edNText->SetTextQuietly(label->Caption());
  // The dialog takes its colours from the shared values, not from the label. Without these two
  // lines it would open with the colours used last and give them to the label on OK.
  SetForeground(HexOf(label->Font().Color));
  SetBackground(HexOf(label->Color()));
  dialog->edNFontName->SetTextQuietly(label->Font().Name);
  dialog->edNFontSize->SetTextQuietly(QString::number(label->Font().PointSize()));
  // The style list and the boxes must match the label's font, because the dialog's SetStyle reads
  // them back: a click on one box would otherwise apply the previous text's other settings.
  dialog->SetFontStyle(label->Font());
  dialog->SetCaption(QStringLiteral("Edit ") + label->objectName());
  if (dialog->ShowModal() == mrCancel || !label) return;

  CopyLook(*label, *dialog->laNSample);
  SetHintOf(label, TextMoveHint);
  // KeepNamePrefix cuts the copied name down in place, so the object keeps the front part of its
  // name while the rest follows the new caption.
  QString prefix = label->objectName();
  KeepNamePrefix(prefix);
  label->setObjectName(MakeObjectName(prefix, label->Caption()));
  label->SetTransparent(dialog->laNSample->Transparent());
  label->resize(dialog->laNSample->width(), label->height());
}

void TfoLBanner::pmLDeleteTExtClick()
{
  if (SelectedText) FreeObject(SelectedText);
}

void TfoLBanner::pmLHideTextClick()
{
  if (SelectedText) HideObject(SelectedText);
}

// ---------------------------------------------------------------- images

TDrawImage *TfoLBanner::MakeImage(const QString &name)
{
  // Builds the object from what the dialog and its callers left behind: size and transparency from
  // the fields, the picture from SourceBitmap, the path from ImageFileName and the place from
  // StartPoint. All of these must be set before the call.
  TfoPBannerImage *dialog = foPBannerImage;
  const int w = FieldNumber(dialog->edPActualWidth->Text()), h = FieldNumber(dialog->edPActualHeight->Text());
  auto *image = new TDrawImage(paLBanner, name);
  SetHintOf(image, ImageFileName);
  // The object holds a copy already stretched to w by h, not the source. That is why a later
  // change loads the file again through the path in the hint and uses this picture only when that
  // fails.
  image->SetPicture(StretchedPicture(SourceBitmap, w, h));
  image->resize(w, h);
  image->move(StartPoint.X, StartPoint.Y);
  image->SetTransparent(dialog->cbPTransparent->Checked());
  image->show();
  return image;
}

void TfoLBanner::NewImage()
{
  const std::optional<QStringList> chosen = services().OpenFiles(this, odLImageIn);
  if (!chosen || chosen->isEmpty()) return;
  // One image is added at a time, so only the first chosen file counts. The path and the flag are
  // shared with the dialog and are set before it opens.
  ImageFileName = chosen->first();
  AddingImage = true;
  foPBannerImage->SetCaption(QStringLiteral("New Image"));
  if (foPBannerImage->ShowModal() == mrCancel) return;

  mmLFront->setEnabled(true);
  LastImage = MakeImage(MakeObjectName(ObjectPrefix(ImageNameWord, NextNumber()), BannerImageName));
}

void TfoLBanner::pmLChangeImageClick()
{
  QPointer<TDrawImage> image = SelectedImage;
  if (!image) return;
  TfoPBannerImage *dialog = foPBannerImage;
  AddingImage = false;
  ImageFileName = HintOf(image);
  bool loaded = false;
  dialog->GetBannerImage(loaded);
  // A source that is gone or no longer reads: the object's own picture stands in for it.
  if (!loaded) dialog->SetSource(image->Picture());
  // The fields start from the object's present size on the banner, not from the size of its
  // source.
  ActualWidth = float(image->width());
  ActualHeight = float(image->height());
  dialog->edPActualWidth->SetTextQuietly(QString::number(image->width()));
  dialog->edPActualHeight->SetTextQuietly(QString::number(image->height()));
  // Both values are floats, so the fraction survives: 100 by 40 gives 2.5.
  ActualRatio = ActualWidth / ActualHeight;
  dialog->cbPTransparent->SetChecked(image->Transparent());
  // MakeImage places its object at StartPoint, so the replacement appears where the old image was.
  StartPoint = {image->x(), image->y()};
  dialog->SetCaption(QStringLiteral("Edit ") + image->objectName());
  // Copied now because the old object is deleted before the new one is made. The image keeps its
  // whole name, number included, even if its size changes.
  const QString name = image->objectName();
  if (dialog->ShowModal() == mrCancel || !image) return;

  // Made anew, it lies above every other object.
  FreeObject(image);
  LastImage = MakeImage(name);
}

void TfoLBanner::pmLDeleteImageClick()
{
  if (SelectedImage) FreeObject(SelectedImage);
}

void TfoLBanner::pmLHideImageClick()
{
  if (SelectedImage) HideObject(SelectedImage);
}

// ---------------------------------------------------------------- shapes

void TfoLBanner::NewShape()
{
  TfoQShape *dialog = foQShape;
  // The type and its sides follow the tool, also after a change of a shape of another kind.
  EqualSides = HasEqualSides(ToolShape);
  dialog->edQType->SetTextQuietly(ShapeToolTypeName(ToolShape));
  // The size comes from the rectangle drawn with the tool: from (20, 10) to (80, 50) the fields
  // show 60 and 40. They are read again after OK, so a size changed in the dialog wins.
  dialog->edQShapeWidth->SetTextQuietly(QString::number(EndPoint.X - StartPoint.X));
  dialog->edQShapeHeight->SetTextQuietly(QString::number(EndPoint.Y - StartPoint.Y));
  // The foreground colour serves as the pen and the background colour as the brush, here and when
  // a shape is changed.
  dialog->edQPenColour->SetTextQuietly(ForeColourHex);
  dialog->paQPenColour->SetColor(ColourOfHex(ForeColourHex));
  dialog->edQBrushColour->SetTextQuietly(BackColourHex);
  dialog->paQBrushColour->SetColor(ColourOfHex(BackColourHex));
  dialog->shQSample->SetShape(ToolShape);
  dialog->SetCaption(QStringLiteral("New shape"));
  dialog->cbQShapeTransparent->SetChecked(false);
  if (dialog->ShowModal() == mrCancel) return;

  mmLFront->setEnabled(true);
  auto *shape = new TDrawShape(paLBanner);
  shape->SetShape(ToolShape);
  SetHintOf(shape, ShapeMoveHint);
  const int number = NextNumber();
  const int w = FieldNumber(dialog->edQShapeWidth->Text()), h = FieldNumber(dialog->edQShapeHeight->Text());
  shape->setGeometry(StartPoint.X, StartPoint.Y, w, h);
  shape->SetPen({RGBColor(ForeRed, ForeGreen, ForeBlue), FieldNumber(dialog->cbQPenWidth->Text())});
  // A clear brush still keeps its colour, so pmLChangeShapeClick can show that colour again and it
  // comes back when transparency is switched off.
  shape->SetBrush({RGBColor(BackRed, BackGreen, BackBlue), dialog->cbQShapeTransparent->Checked() ? BrushStyle::Clear : BrushStyle::Solid});
  shape->setObjectName(MakeObjectName(ObjectPrefix(ShapeNameWord(ToolShape), number), ShapeSizeTail(w, h)));
  shape->show();
  LastShape = shape;
}

void TfoLBanner::pmLChangeShapeClick()
{
  QPointer<TDrawShape> shape = SelectedShape;
  if (!shape) return;
  TfoQShape *dialog = foQShape;
  EqualSides = HasEqualSides(shape->Shape());
  dialog->edQType->SetTextQuietly(ShapeObjectTypeName(shape->Shape()));
  dialog->shQSample->SetShape(shape->Shape());
  dialog->edQShapeWidth->SetTextQuietly(QString::number(shape->width()));
  dialog->edQShapeHeight->SetTextQuietly(QString::number(shape->height()));
  dialog->cbQPenWidth->Field()->SetTextQuietly(QString::number(shape->Pen().Width));
  // The shape's own colours replace the shared ones before the dialog opens, so that it edits this
  // shape and not the colours used last.
  SetForeground(HexOf(shape->Pen().Color));
  SetBackground(HexOf(shape->Brush().Color));
  dialog->cbQShapeTransparent->SetChecked(shape->Brush().Style == BrushStyle::Clear);
  StartPoint = {shape->x(), shape->y()};
  dialog->SetCaption(QStringLiteral("Edit ") + shape->objectName());
  if (dialog->ShowModal() == mrCancel || !shape) return;

  const int w = FieldNumber(dialog->edQShapeWidth->Text()), h = FieldNumber(dialog->edQShapeHeight->Text());
  // A shape is changed in place and keeps its position and its place in the stacking order, unlike
  // an image, which is made anew.
  shape->resize(w, h);
  QString prefix = shape->objectName();
  KeepNamePrefix(prefix);
  // The name ends in the size, so it is rebuilt after a resize, while the prefix with the number
  // stays.
  shape->setObjectName(MakeObjectName(prefix, ShapeSizeTail(w, h)));
  SetHintOf(shape, ShapeMoveHint);
  // The pen and brush below are built from the shared red, green and blue parts, so these have to
  // be refreshed from the dialog's fields first.
  SetForeground(dialog->edQPenColour->Text());
  SetBackground(dialog->edQBrushColour->Text());
  shape->SetPen({RGBColor(ForeRed, ForeGreen, ForeBlue), FieldNumber(dialog->cbQPenWidth->Text())});
  shape->SetBrush({RGBColor(BackRed, BackGreen, BackBlue), dialog->cbQShapeTransparent->Checked() ? BrushStyle::Clear : BrushStyle::Solid});
}

void TfoLBanner::pmLDeleteShapeClick()
{
  if (SelectedShape) FreeObject(SelectedShape);
}

void TfoLBanner::pmLHideShapeClick()
{
  if (SelectedShape) HideObject(SelectedShape);
}

// ---------------------------------------------------------------- Bring to front and Restore Hidden

void TfoLBanner::ListObjects(ListBox *list, std::vector<QPointer<QWidget>> &entries, bool hiddenOnly)
{
  FillObjectList(list, entries, hiddenOnly);
  list->show();
  list->raise();
  // The list needs the keyboard focus for Escape to reach its key handler and close it.
  list->setFocus(Qt::OtherFocusReason);
}

// Refills a list and its entries side by side, so that row i names the object in entries[i].
// ListedObject relies on this, and FreeObject keeps it true when an object goes.
void TfoLBanner::FillObjectList(ListBox *list, std::vector<QPointer<QWidget>> &entries, bool hiddenOnly)
{
  list->clear();
  entries.clear();
  for (DrawObject *object : Objects()) {
    QWidget *control = object->Control();
    // isHidden tells whether the object itself was hidden. A test of isVisible would also count
    // objects whose panel or window is not showing at the moment.
    if (hiddenOnly && !control->isHidden()) continue;
    list->addItem(control->objectName());
    entries.emplace_back(control);
  }
}

// Gives null when no row is current, when the row lies outside the entries, and when the object
// has been destroyed since the list was filled. Callers have to check for it.
QWidget *TfoLBanner::ListedObject(const ListBox *list, const std::vector<QPointer<QWidget>> &entries) const
{
  const int row = list->currentRow();
  if (row < 0 || row >= int(entries.size())) return nullptr;
  return entries[row];
}

void TfoLBanner::mmLFrontClick()
{
  PopTools();
  // Hidden objects are listed too; raising one moves it to the front without showing it. The list
  // runs from back to front, so the last row is the front object.
  ListObjects(lbLObjects, FrontEntries, false);
}

void TfoLBanner::lbLObjectsClick()
{
  QWidget *object = ListedObject(lbLObjects, FrontEntries);
  if (!object) return;
  object->raise();
  // The rows still show the old order now, which does no harm, as mmLFrontClick fills the list
  // again each time it opens it.
  lbLObjects->hide();
}

void TfoLBanner::lbLObjectsKeyPress(QChar &key)
{
  if (key == QChar(KeyEscape)) lbLObjects->hide();
}

void TfoLBanner::mmLRestoreClick()
{
  PopTools();
  ListObjects(lbLHidden, HiddenEntries, true);
}

void TfoLBanner::lbLHiddenClick()
{
  QWidget *object = ListedObject(lbLHidden, HiddenEntries);
  if (!object) return;
  // Hiding did not touch the stacking order, so the object comes back at the depth it had.
  object->show();
  lbLHidden->hide();
  // Restore Hidden stays while any object is still hidden, also one hidden after the list was
  // made.
  bool anyHidden = false;
  for (const DrawObject *o : Objects()) anyHidden = anyHidden || o->Control()->isHidden();
  mmLRestore->setEnabled(anyHidden);
}

void TfoLBanner::lbLHiddenKeyPress(QChar &key)
{
  if (key == QChar(KeyEscape)) lbLHidden->hide();
}
