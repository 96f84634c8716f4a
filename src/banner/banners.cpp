/*
 * Builds the banner window in code and moves it between its two states: no banner, with the tools
 * and most File items disabled, and an open banner. A new banner starts from presets in the
 * details dialog, which shares BannerBitmap with this window; on acceptance TakeDetails sizes the
 * panel from the dialog's fields and shows that bitmap as the background. Changing the details
 * later takes the same path but keeps the objects. Closing runs the other way through ClearBanner,
 * and leaving the window adds the return to the start form. The routines between these steps each
 * reset one part of the state, so their order matters where one reads what another clears.
 */
#include "banner/banners.h"

#include "banner/bannerdetails.h"
#include "banner/bannersize.h"
#include "banner/bannerstate.h"
#include "banner/outlines.h"
#include "banner/toolglyphs.h"
#include "platform/application.h"
#include "platform/imagelimits.h"
#include "platform/runtime.h"
#include "shared/colourstate.h"

#include <QMenuBar>

TfoLBanner *foLBanner = nullptr;

namespace {

// The 25-pixel buttons start at 3 and end at 28, inside the bar's 31; the banner starts at 32, one
// pixel below the bar.
constexpr int ToolBarHeight = 31;
constexpr int ToolLeft = 2, ToolTop = 3, ToolSize = 25;
constexpr int BannerTop = 32;

} // namespace

// Parents are made before their children and FormCreate runs last, because it disables buttons and
// menu items that must exist by then.
TfoLBanner::TfoLBanner() : Form(QStringLiteral("foLBanner"), WindowColour)
{
  SetCaption(QStringLiteral("Create banners"));
  mmLMenu = CreateMenuBar(QStringLiteral("mmLMenu"));
  mmlFile = SubMenu(mmLMenu, QStringLiteral("mmlFile"), QStringLiteral("&File"));
  mmLNew = MenuItem(mmlFile, QStringLiteral("mmLNew"), QStringLiteral("&New banner"), QStringLiteral("Create new banner"),
                    [this] { mmLNewClick(); });
  mmLOpenObjects = MenuItem(mmlFile, QStringLiteral("mmLOpenObjects"), QStringLiteral("&Open existing banner"),
                            QStringLiteral("Open components of an existing banner"), [this] { mmLOpenObjectsClick(); });
  mmLClose = MenuItem(mmlFile, QStringLiteral("mmLClose"), QStringLiteral("C&lose banner"), QString(), [this] { mmLCloseClick(); });
  mmlFile->addSeparator();
  mmLSave = MenuItem(mmlFile, QStringLiteral("mmLSave"), QStringLiteral("&Save banner image"), QStringLiteral("Save banner image to file"),
                     [this] { mmLSaveClick(); });
  mmLCopy = MenuItem(mmlFile, QStringLiteral("mmLCopy"), QStringLiteral("&Copy to clipboard"),
                     QStringLiteral("Copy banner image to clipboard"), [this] { mmLCopyClick(); });
  mmlFile->addSeparator();
  mmLSaveObjects = MenuItem(mmlFile, QStringLiteral("mmLSaveObjects"), QStringLiteral("Sa&ve banner components"),
                            QStringLiteral("Saves components of the banner"), [this] { mmLSaveObjectsClick(); });
  mmlFile->addSeparator();
  mmLExit = MenuItem(mmlFile, QStringLiteral("mmLExit"), QStringLiteral("E&xit"), QString(), [this] { mmLExitClick(); });
  mmlFile->setDefaultAction(mmLExit);
  mmLFront = MenuCommand(mmLMenu, QStringLiteral("mmLFront"), QStringLiteral("&Bring to front"),
                         QStringLiteral("Select component to bring to front"), nullptr);
  mmLGrid = MenuCommand(mmLMenu, QStringLiteral("mmLGrid"), QStringLiteral("&Show/hide grid"),
                        QStringLiteral("Select alignment grid option"), [this] { mmLGridClick(); });
  mmLRestore = MenuCommand(mmLMenu, QStringLiteral("mmLRestore"), QStringLiteral("&Restore Hidden"), QString(), nullptr);
  SetBounds(1, 12, 637, 440);

  tbLTools = new ToolBar(this, QStringLiteral("tbLTools"));
  Place(tbLTools, 0, 0, width(), ToolBarHeight);
  sbLText = ToolButton(QStringLiteral("sbLText"), 0,
                       QStringLiteral("Click to add text - then move cursor to banner location and click - right click on text to edit or delete"));
  sbLPicture = ToolButton(
      QStringLiteral("sbLPicture"), 0,
      QStringLiteral("Click to add image - then move cursor to banner location and click - right click on image to edit or delete"));
  // The tag of a shape button is its ShapeKind: it picks the glyph below and becomes ToolShape in
  // sbLSquareClick. The text and picture buttons pass 0, which their own click handlers do not
  // read.
  sbLSquare = ToolButton(QStringLiteral("sbLSquare"), int(ShapeKind::Square),
                         QStringLiteral("Draw square - left click on banner and drag to size - right click on square to edit or delete"));
  sbLRectangle =
      ToolButton(QStringLiteral("sbLRectangle"), int(ShapeKind::Rectangle),
                 QStringLiteral("Draw rectangle - left click on banner and drag to size - right click on rectangle to edit or delete"));
  sbLRoundSquare =
      ToolButton(QStringLiteral("sbLRoundSquare"), int(ShapeKind::RoundSquare),
                 QStringLiteral("Draw rounded square - left click on banner and drag to size - right click on shape to edit or delete"));
  sbLRoundRect =
      ToolButton(QStringLiteral("sbLRoundRect"), int(ShapeKind::RoundRect),
                 QStringLiteral("Draw rounded rectanglr - left click on banner and drag to size - right click on shape to edit or delete"));
  sbLCircle = ToolButton(QStringLiteral("sbLCircle"), int(ShapeKind::Circle),
                         QStringLiteral("Draw circle - left click on banner and drag to size - right click on circle to edit or delete"));
  sbLEllipse = ToolButton(QStringLiteral("sbLEllipse"), int(ShapeKind::Ellipse),
                          QStringLiteral("Draw ellipse - left click on banner and drag to size - right click on ellipse to edit or delete"));
  sbLText->SetGlyph(ToolGlyph(ToolPicture::Text));
  sbLPicture->SetGlyph(ToolGlyph(ToolPicture::Picture));
  for (SpeedButton *b : {sbLSquare, sbLRectangle, sbLRoundSquare, sbLRoundRect, sbLCircle, sbLEllipse})
    b->SetGlyph(ToolGlyph(ShapeToolPicture(b->Tag)));
  sbLText->OnClick = [this] { sbLTextClick(); };
  sbLPicture->OnClick = [this] { sbLPictureClick(); };
  // The six buttons share one handler, so each closure carries its own button for the handler to
  // read Tag and Down() from.
  for (SpeedButton *b : {sbLSquare, sbLRectangle, sbLRoundSquare, sbLRoundRect, sbLCircle, sbLEllipse})
    b->OnClick = [this, b] { sbLSquareClick(b); };

  paLBanner = new BannerPanel(this, QStringLiteral("paLBanner"));
  paLBanner->SetBevels(Bevel::None);
  paLBanner->SetColor(colours::Silver);
  Place(paLBanner, 0, BannerTop, NewBannerWidth, NewBannerHeight);
  // Made before any object, the background is the lowest widget child of the panel, and objects
  // added later lie above it.
  imLBase = new ImageControl(paLBanner, QStringLiteral("imLBase"),
                             QStringLiteral("Right click to edit banner - left click and drag on item to move item"));
  imLBase->move(0, 0);
  // Without tracking, Qt reports moves only while a button is held, and the mouse position in
  // panel 1 would stand still between presses.
  imLBase->setMouseTracking(true);
  imLBase->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) { imLBaseMouseDown(button, x, y); };
  imLBase->OnMouseMove = [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { imLBaseMouseMove(x, y); };
  imLBase->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) { imLBaseMouseUp(button, x, y); };
  imLBase->OnClick = [this] { imLBaseClick(); };

  sbLStatus = new StatusBar(this, QStringLiteral("sbLStatus"), {60, 60, 50});

  // Both lists are children of the window, not of the banner panel, so ClearAllText does not
  // delete them with the objects and CaptureBanner does not draw them.
  lbLObjects = new ListBox(this, QStringLiteral("lbLObjects"));
  Place(lbLObjects, 136, 192, 121, 105);
  lbLObjects->hide();
  lbLHidden = new ListBox(this, QStringLiteral("lbLHidden"), QStringLiteral("Components that are hidden"));
  Place(lbLHidden, 336, 200, 121, 97);
  lbLHidden->hide();
  pmLText = new PopupMenu(this, QStringLiteral("pmLText"));
  pmLImage = new PopupMenu(this, QStringLiteral("pmLImage"));
  pmLShape = new PopupMenu(this, QStringLiteral("pmLShape"));
  CreateObjectMenus();

  spdLSave.Title = QStringLiteral("Save banner image");
  spdLSave.DefaultExt = QStringLiteral("bmp");
  spdLSave.Filter = QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg");
  spdLSave.PathMustExist = true;
  spdLSave.OverwritePrompt = false;
  sdLSaveObjects.Title = QStringLiteral("Save banner components");
  sdLSaveObjects.Filter = QStringLiteral("Objects ( *.obd )|*.obd");
  sdLSaveObjects.DefaultExt = QStringLiteral("obd");
  sdLSaveObjects.PathMustExist = true;
  odLReadObjects.Filter = QStringLiteral("Object files ( *.obd )|*.obd");
  odLReadObjects.DefaultExt = QStringLiteral("obd");
  odLReadObjects.PathMustExist = true;
  odLReadObjects.FileMustExist = true;

  FormCreate();
}

// Places a button by the number already on the bar, so the order of creation is the order on
// screen: the first sits at x = 2, the third at 2 + 2 * 25 = 52.
SpeedButton *TfoLBanner::ToolButton(const QString &name, int tag, const QString &hint)
{
  // Counted before the new button is made; counting afterwards would include it and shift each
  // button one place to the right.
  const int index = int(tbLTools->findChildren<SpeedButton *>(QString(), Qt::FindDirectChildrenOnly).size());
  auto *b = new SpeedButton(tbLTools, name, hint);
  b->setGeometry(ToolLeft + index * ToolSize, ToolTop, ToolSize, ToolSize);
  // One group with all-up allowed means a click may also release the pressed button, which is why
  // the click handlers read Down() instead of assuming the tool is on.
  b->GroupIndex = 1;
  b->AllowAllUp = true;
  b->Tag = tag;
  return b;
}

std::array<SpeedButton *, 8> TfoLBanner::ToolButtons() const
{
  return {sbLText, sbLPicture, sbLSquare, sbLRectangle, sbLRoundSquare, sbLRoundRect, sbLCircle, sbLEllipse};
}

// Sets the state without a banner. New and Open are left enabled, as they are the ways out of it.
void TfoLBanner::FormCreate()
{
  SetColor(WindowColour);
  paLBanner->hide();
  ClearTools();
  ClearMenu();
  DraggingObject = false;
  DrawingShape = false;
  AddingImage = false;
  DetailsFromFile = false;
  mmLFront->setEnabled(false);
  mmLRestore->setEnabled(false);
}

// ---------------------------------------------------------------- window events

void TfoLBanner::FormActivate()
{
  // Set again at each activation, so that hints go to this window's status bar whenever it comes
  // back to the front.
  Application::Instance().SetHintHandler([this](const QString &) { BannerShowHint(); });
}

void TfoLBanner::BannerShowHint()
{
  sbLStatus->SetPanelText(2, Application::Instance().Hint());
}

// The action is Hide, so the form object outlives the closing and foLBanner can be shown again,
// empty after Finish.
void TfoLBanner::FormClose(CloseAction &action)
{
  Finish();
  action = CloseAction::Hide;
}

void TfoLBanner::FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int, int)
{
  // A click on the window outside its controls.
  if (button == Qt::LeftButton) HideLists();
}

void TfoLBanner::FormResize()
{
  // The test covers a resize that arrives while the constructor has not made the bar yet.
  if (tbLTools) Place(tbLTools, 0, 0, width(), ToolBarHeight);
}

void TfoLBanner::HideLists()
{
  lbLObjects->hide();
  lbLHidden->hide();
}

// ---------------------------------------------------------------- the dialogs' entry checks

void TfoLBanner::CheckKeyPress(QChar &key, QChar extra, bool hexMode)
{
  // Backspace returns before the filter, so it also leaves an error standing in panel 2 until
  // another key is accepted.
  if (key == QChar(KeyBackspace)) return;
  bool accepted = false;
  FilterKey(key, extra, EnterPressed, accepted, hexMode);
  if (accepted) {
    sbLStatus->SetPanelText(2, QString());
    return;
  }
  // ShowHexError clears the character it is given, so it gets a copy; the caller's key is dropped
  // by the line after it.
  QChar shown = key;
  ShowHexError(shown);
  key = QChar(0);
}

void TfoLBanner::ShowHexError(QChar &key)
{
  services().Beep();
  // The message is put together before key is cleared, as it quotes the refused character.
  sbLStatus->SetPanelText(2, QStringLiteral("Invalid character \" ") + key + QStringLiteral(" \""));
  key = QChar(0);
}

void TfoLBanner::EntryError(const QString &msg)
{
  services().Beep();
  sbLStatus->SetPanelText(2, msg);
}

// ---------------------------------------------------------------- state routines

void TfoLBanner::MakeWorkCanvas(int width, int height)
{
  // An existing bitmap is kept whatever its size, so a caller that wants a fresh one calls
  // ClearWorkCanvas first. A size that is not allowed leaves the bitmap and BannerBitmapMade as
  // they were.
  if (BannerBitmapMade || !ImageSizeAllowed(width, height)) return;
  BannerBitmap = QImage(width, height, QImage::Format_RGB32);
  // A QImage made from a size holds undefined pixels until it is filled. The colour comes from
  // ForeRed, ForeGreen and ForeBlue, which must be up to date here.
  BannerBitmap.fill(ToPixel(RGBColor(ForeRed, ForeGreen, ForeBlue)));
  BannerRect = {0, 0, width, height};
  BannerBitmapMade = true;
}

void TfoLBanner::ClearWorkCanvas()
{
  BannerBitmap = QImage();
  // The flag has to fall together with the image; left true, it would make MakeWorkCanvas return
  // early with no picture.
  BannerBitmapMade = false;
}

// Releases the buttons and clears the tool flags itself rather than relying on the click handlers,
// so buttons and flags agree afterwards.
void TfoLBanner::PopTools()
{
  for (SpeedButton *b : ToolButtons())
    if (b->Down()) b->SetDown(false);
  TextToolOn = ImageToolOn = ShapeToolOn = false;
}

void TfoLBanner::ClearTools()
{
  // Popping comes first because the mouse handlers look at the tool flags, not at whether a button
  // is enabled: a tool left on would still act on the background.
  PopTools();
  for (SpeedButton *b : ToolButtons()) b->setEnabled(false);
}

void TfoLBanner::ShowTools()
{
  for (SpeedButton *b : ToolButtons()) b->setEnabled(true);
}

void TfoLBanner::ClearMenu()
{
  for (QAction *item : {mmLClose, mmLSave, mmLCopy, mmLSaveObjects, mmLGrid}) item->setEnabled(false);
}

// Unlike ClearMenu, this leaves the grid item alone; mmLNewClick enables that one separately.
void TfoLBanner::EnableAllFile()
{
  for (QAction *item : {mmLClose, mmLSave, mmLCopy, mmLSaveObjects}) item->setEnabled(true);
}

void TfoLBanner::ClearAllText()
{
  // Every child of the banner but its background is an object; the last lies on top.
  const QObjectList children = paLBanner->children();
  // The loop runs over a copy of the child list, since each delete removes the object from the
  // panel's own list. QPointers such as SelectedText and LastLabel become null by themselves.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto *w = qobject_cast<QWidget *>(*it);
    // The cast gives null for children that are not widgets, and these stay. The background must
    // stay too, because imLBase is a plain pointer used for the life of the window.
    if (w && w != imLBase) delete w;
  }
  // The lists never keep an object that is gone.
  HideLists();
  // Each list box and its entries are emptied together, so that a row never stands without its
  // entry.
  lbLObjects->clear();
  lbLHidden->clear();
  FrontEntries.clear();
  HiddenEntries.clear();
}

void TfoLBanner::ClearBanner()
{
  ClearAllText();
  paLBanner->hide();
  ClearTools();
  ClearMenu();
  ClearWorkCanvas();
  mmLFront->setEnabled(false);
  mmLRestore->setEnabled(false);
  // Opening a file is possible again only now: mmLNewClick disables it while its banner is open.
  mmLOpenObjects->setEnabled(true);
  mmLGrid->setEnabled(false);
  GridShown = false;
}

// Shared by the Exit item and the closing of the window. The start form is looked up by name, and
// nothing is shown in its place if it is not found.
void TfoLBanner::Finish()
{
  ClearBanner();
  Hide();
  if (Form *start = Application::Instance().FindForm(QStringLiteral("fo1Start"))) start->Show();
}

// ---------------------------------------------------------------- new banner and its details

void TfoLBanner::mmLNewClick()
{
  // The open banner stays whole until the dialog is accepted: what the presets and the renders
  // change is put back on Cancel.
  PopTools();
  TfoMBannerDetails *details = foMBannerDetails;
  // Taken before the first preset is written, as Restore can only bring back what was kept here.
  // DetailsFromFile is saved beside it and put back separately.
  const TfoMBannerDetails::Kept before = details->Keep();
  const bool fromFile = DetailsFromFile;
  DetailsFromFile = false;
  details->ResetSwatch();
  ForeColourHex = QStringLiteral("FFFFFF");
  // Turns the hex text into the three colour numbers, which both the colour panel and the fill in
  // MakeWorkCanvas use below.
  ForeHexToRGB();
  details->edMBannerWidth->SetTextQuietly(QString::number(NewBannerWidth));
  details->edMBannerHeight->SetTextQuietly(QString::number(NewBannerHeight));
  details->edMColours->SetTextQuietly(ForeColourHex);
  details->edMColours->setCursorPosition(6);
  details->paMBannerColour->SetColor(RGBColor(ForeRed, ForeGreen, ForeBlue));
  // Without this, MakeWorkCanvas would find the open banner's bitmap and keep it.
  ClearWorkCanvas();
  MakeWorkCanvas(NewBannerWidth, NewBannerHeight);
  details->DisplaySize();
  details->imMDisplay->SetPicture(BannerBitmap);
  // The last item, solid colour (asked for past the end, as the group takes its last index).
  details->rgMDisplay->SetItemIndex(11);

  // Up to here the objects, the panel and the menu are untouched, so a cancel only has to restore
  // the details.
  if (details->ShowDetails() == mrCancel) {
    details->Restore(before);
    DetailsFromFile = fromFile;
    return;
  }

  // ClearBanner would not do here: it also drops BannerBitmap, which now holds the accepted
  // background that TakeDetails is about to show.
  ClearAllText();
  paLBanner->hide();
  ClearTools();
  // The name counter starts again, which cannot clash with older names because the objects are all
  // gone.
  imLBase->Tag = 0;
  mmLFront->setEnabled(false);
  mmLRestore->setEnabled(false);
  mmLGrid->setEnabled(false);
  GridShown = false;
  TakeDetails();
  EnableAllFile();
  ShowTools();
  mmLOpenObjects->setEnabled(false);
  mmLGrid->setEnabled(true);
}

// Changes the open banner's size and background while its objects stay. On Cancel it leaves the
// panel, the shown picture and the grid alone.
void TfoLBanner::EditDetails()
{
  PopTools();
  if (foMBannerDetails->ShowDetails() == mrCancel) return;
  TakeDetails();
  mmLSave->setEnabled(true);
  mmLCopy->setEnabled(true);
  // Ends any drag begun before the dialog, so that the next mouse move does not carry it on.
  DrawingShape = false;
  DraggingObject = false;
  if (GridShown) {
    // TakeDetails has replaced the shown picture, grid included, so the grid is drawn afresh.
    // MakeGrid flips GridShown from true to false as if it had removed the grid; the next line
    // sets it back to true.
    MakeGrid();
    GridShown = true;
  }
}

// Expects BannerBitmap to be rendered already and the dialog's fields to be still filled in. A
// size that ReadInt cannot read counts as 0.
void TfoLBanner::TakeDetails()
{
  const int w = ReadInt(foMBannerDetails->edMBannerWidth->Text()).value_or(0);
  const int h = ReadInt(foMBannerDetails->edMBannerHeight->Text()).value_or(0);
  Place(paLBanner, paLBanner->x(), BannerTop, w, h);
  // The colour list travels in the panel's hint: the text FFFFFF is stored as "FFFFFF*".
  paLBanner->setProperty("hint", foMBannerDetails->edMColours->Text() + QLatin1Char('*'));
  BannerRect.Right = w;
  BannerRect.Bottom = h;
  // This overwrites anything drawn on the shown picture, so both callers settle GridShown
  // themselves.
  imLBase->SetPicture(BannerBitmap);
  paLBanner->show();
}

// Empties the window but keeps it open, where Exit also returns to the start form.
void TfoLBanner::mmLCloseClick()
{
  ClearBanner();
}

void TfoLBanner::mmLExitClick()
{
  Finish();
}
