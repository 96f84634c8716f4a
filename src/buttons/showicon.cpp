/*
 * Reads the icons of a file into a strip and builds a bevelled square button from one of them;
 * icon and button can be saved or copied. A file reaches GetIcons from the open dialog, the list
 * of useful files or a folder search, and FileChosen tells it whether the name is already set.
 * bb8MakeButtonClick then unlocks the tools, whose lists change one field each and call
 * PutIconOnButton to rebuild the button from all fields. Colours arrive through the shared
 * foreground colour, which FormPaint takes up while ColourRequested is set.
 */
#include "buttons/showicon.h"

#include "buttons/icontools.h"
#include "buttons/simplebutton.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "platform/bmp.h"
#include "platform/drives.h"
#include "platform/fileerror.h"
#include "platform/ico.h"
#include "platform/iconextract.h"
#include "platform/savefile.h"
#include "shared/colourstate.h"
#include "shared/message.h"

#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

Tfo8Icons *fo8Icons = nullptr;

namespace {

// The tool bar's buttons, left to right, and the lists they open.
constexpr int ToolTop = 2, ToolSize = 25, ColourEditWidth = 52;
// Also fixes the height of the small lists, rows times this plus 4: four rows take 4 * 13 + 4 = 56
// pixels, three take 43.
constexpr int ListItemHeight = 13;
constexpr int ButtonLeft = 86, ButtonTop = 154;
constexpr int GridLeft = 24, GridTop = 43;
constexpr int SearchButtonWidth = 65, SearchButtonHeight = 21;

// Descriptions and patterns alternate between bars, and the patterns of one entry are parted by
// semicolons.
const QString OpenFilter = QStringLiteral(
    "All ( *.cpl, *.dll, *.exe, *.icl, *.ico )|*.cpl;*.dll;*.exe;*.icl;*.ico|Control panel applets (*.cpl)|*.cpl|"
    "Dynamic link libraries (*.dll)|*.dll|Executables (*.exe)|*.exe|Icon libraries (*.icl)|*.icl|Icon file (*.ico)|*.ico");

// The rows of lb8Bevels: none, raised, lowered.
int BevelRow(Bevel bevel)
{
  // Must stay the inverse of RowBevel and match the order of the items given to lb8Bevels in the
  // constructor.
  return bevel == Bevel::None ? 0 : bevel == Bevel::Raised ? 1 : 2;
}

// Any row other than 0 and 1 reads as lowered, so lb8BevelsClick clamps the row first; otherwise
// -1, no selection, would lower the bevel.
Bevel RowBevel(int row)
{
  return row == 0 ? Bevel::None : row == 1 ? Bevel::Raised : Bevel::Lowered;
}

} // namespace

// ---------------------------------------------------------------- construction

Tfo8Icons::Tfo8Icons() : Form(QStringLiteral("fo8Icons"), WindowColour)
{
  SetCaption(QStringLiteral("32 pixel Icon extraction"));
  SetStayOnTop(true);
  mm8Main = CreateMenuBar(QStringLiteral("mm8Main"));
  mb8File = SubMenu(mm8Main, QStringLiteral("mb8File"), QStringLiteral("&File"));
  mb8Open = MenuItem(mb8File, QStringLiteral("mb8Open"), QStringLiteral("&Open"), QStringLiteral("Select file to open"),
                     [this] { mb8OpenClick(); });
  mb8Useful = MenuItem(mb8File, QStringLiteral("mb8Useful"), QStringLiteral("&Useful files"),
                       QStringLiteral("Existing windows files containing icons"), [this] { mb8UsefulClick(); });
  mb8Find = MenuItem(mb8File, QStringLiteral("mb8Find"), QStringLiteral("&Find icons"), QStringLiteral("Check for files containing icons"),
                     [this] { mb8FindClick(); });
  mb8File->addSeparator();
  mb8SaveIcon = MenuItem(mb8File, QStringLiteral("mb8SaveIcon"), QStringLiteral("&Save Icon"), QStringLiteral("Save icon to file"),
                         [this] { mb8SaveIconClick(); });
  mb8CopyIcon = MenuItem(mb8File, QStringLiteral("mb8CopyIcon"), QStringLiteral("Copy &Icon"), QStringLiteral("Copy icon to clipboard"),
                         [this] { mb8CopyIconClick(); });
  mb8File->addSeparator();
  mb8SaveButton = MenuItem(mb8File, QStringLiteral("mb8SaveButton"), QStringLiteral("Save &Button"),
                           QStringLiteral("Save button image to file"), [this] { mb8SaveButtonClick(); });
  mb8CopyButton = MenuItem(mb8File, QStringLiteral("mb8CopyButton"), QStringLiteral("&Copy Button"),
                           QStringLiteral("Copy button image to clipboard"), [this] { mb8CopyButtonClick(); });
  mb8File->addSeparator();
  mb8Exit = MenuItem(mb8File, QStringLiteral("mb8Exit"), QStringLiteral("E&xit"), QString(), [this] { mb8ExitClick(); });
  mb8File->setDefaultAction(mb8Exit);

  pm8Options = new PopupMenu(this, QStringLiteral("pm8Options"));
  pm8Quick = MenuItem(pm8Options, QStringLiteral("pm8Quick"), QStringLiteral("Quick colour"), QStringLiteral("Select colour from modal box"),
                      [this] { pm8QuickClick(); });
  pm824bit = MenuItem(pm8Options, QStringLiteral("pm824bit"), QStringLiteral("24 bit colours"),
                      QStringLiteral("Select colour using program's options"), [this] { pm824bitClick(); });
  pm8HTML = MenuItem(pm8Options, QStringLiteral("pm8HTML"), QStringLiteral("HTML colours"), QString(), [this] { pm8HTMLClick(); });
  pm8Browser = MenuItem(pm8Options, QStringLiteral("pm8Browser"), QStringLiteral("Browser colours"),
                        QStringLiteral("Select from browser non-dithered colours"), [this] { pm8BrowserClick(); });
  pm8Screen = MenuItem(pm8Options, QStringLiteral("pm8Screen"), QStringLiteral("Pick from screen"),
                       QStringLiteral("Select colour from screen pixels"), [this] { pm8ScreenClick(); });
  // Only the default: another function can be put here to stand in for the popup menu.
  ShowColourSources = [this](int x, int y) { pm8Options->Popup(x, y); };

  SetBounds(120, 120, 221, 273);

  // The tool bar.
  pa8Options = new Panel(this, QStringLiteral("pa8Options"));
  // Has to exist before the first ToolButton call, which makes it the parent of the button. Its
  // width of 213 ends exactly with the last tool, at 188 + 25.
  Place(pa8Options, 0, 0, 213, 30);
  bb8MakeButton = ToolButton(QStringLiteral("bb8MakeButton"), QStringLiteral(":/iconbutton.png"),
                             QStringLiteral("Click to create icon button"), 3, &Tfo8Icons::bb8MakeButtonClick);
  bb8GetColour = ToolButton(QStringLiteral("bb8GetColour"), QStringLiteral(":/colours.png"), QStringLiteral("Select button colour"), 29,
                            &Tfo8Icons::bb8GetColourClick);
  ed8HexColour = new Edit(pa8Options, QStringLiteral("ed8HexColour"), QStringLiteral("Button colour"));
  ed8HexColour->setGeometry(55, ToolTop + 2, ColourEditWidth, 21);
  // The field only displays the colour: FormPaint writes it, and it takes neither typing nor
  // focus.
  ed8HexColour->SetReadOnlyField(true);
  ed8HexColour->setFocusPolicy(Qt::NoFocus);
  bb8Border = ToolButton(QStringLiteral("bb8Border"), QStringLiteral(":/border.png"), QStringLiteral("Select border width"), 110,
                         &Tfo8Icons::bb8BorderClick);
  bb8BevelWidth = ToolButton(QStringLiteral("bb8BevelWidth"), QStringLiteral(":/bevelwidth.png"), QStringLiteral("Select bevel width"),
                             136, &Tfo8Icons::bb8BevelWidthClick);
  bb8InnerBevel = ToolButton(QStringLiteral("bb8InnerBevel"), QStringLiteral(":/innerbevel.png"),
                             QStringLiteral("Select inner bevel style"), 162, &Tfo8Icons::bb8InnerBevelClick);
  bb8OuterBevel = ToolButton(QStringLiteral("bb8OuterBevel"), QStringLiteral(":/outerbevel.png"),
                             QStringLiteral("Select outer bevel style"), 188, &Tfo8Icons::bb8OuterBevelClick);

  // The icons, their file and the button.
  sg8Icons32 = new CellStrip(this, QStringLiteral("sg8Icons32"));
  sg8Icons32->SetCellSize(32, 32);
  PlaceAt(sg8Icons32, GridLeft, GridTop);
  // A column whose icon could not be read has a null image and stays blank.
  sg8Icons32->OnDrawCell = [this](QPainter &p, int col, const QRect &cell, bool) {
    const QImage icon = IconAt(col);
    if (!icon.isNull()) p.drawImage(cell.topLeft(), icon);
  };
  sg8Icons32->OnExit = [this] { sg8Icons32Exit(); };
  ed8FileName = new Edit(this, QStringLiteral("ed8FileName"));
  Place(ed8FileName, 6, 102, 201, 21);
  ed8FileName->SetReadOnlyField(true);
  // The file name has no mouse handler of its own here, so its clicks are watched through
  // eventFilter to close the open lists, as clicks on the button do.
  ed8FileName->installEventFilter(this);
  pa8Button = new Panel(this, QStringLiteral("pa8Button"));
  PlaceAt(pa8Button, ButtonLeft, ButtonTop);
  pa8Button->OnMouseDown = [this](Qt::MouseButton, int, int) { ClearMenues(); };
  // Drawn pixel for pixel at any scale, so that the saved button is what the window shows.
  im8Icon = new ImageControl(pa8Button, QStringLiteral("im8Icon"));
  im8Icon->setGeometry(2, 2, 32, 32);
  im8Icon->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ClearMenues(); };

  // The lists the tool buttons open.
  lb8Size = MenuList(QStringLiteral("lb8Size"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                     &Tfo8Icons::lb8SizeClick);
  Place(lb8Size, 143, 157, 25, 4 * ListItemHeight + 4);
  lb8Border = MenuList(QStringLiteral("lb8Border"), {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                       &Tfo8Icons::lb8BorderClick);
  Place(lb8Border, 59, 157, 25, 4 * ListItemHeight + 4);
  lb8Bevels = MenuList(QStringLiteral("lb8Bevels"), {QStringLiteral("None"), QStringLiteral("Raised"), QStringLiteral("Lowered")},
                       &Tfo8Icons::lb8BevelsClick);
  Place(lb8Bevels, 161, 163, 50, 3 * ListItemHeight + 4);

  // The useful files and the search.
  lb8FileList = MenuList(QStringLiteral("lb8FileList"), UsefulIconFiles, &Tfo8Icons::lb8FileListClick);
  dl8Folders = new DirectoryListBox(this, QStringLiteral("dl8Folders"));
  dc8Drive = new DriveComboBox(this, QStringLiteral("dc8Drive"));
  dc8Drive->SetDirList(dl8Folders);
  // Keeps the two in step in both directions: SetDirList lets the drive box steer the folder list,
  // and this shows the drive of a folder picked in the list.
  dl8Folders->OnChange = [this] { dc8Drive->ShowDriveOf(dl8Folders->Directory()); };
  bu8Search = new Button(this, QStringLiteral("bu8Search"), QStringLiteral("Find files"),
                         QStringLiteral("Find files containing icons in selected folder"));
  bu8Search->OnClick = [this] { bu8SearchClick(); };
  bu8Cancel = new Button(this, QStringLiteral("bu8Cancel"), QStringLiteral("Cancel"), QStringLiteral("Cancel file search and display"));
  bu8Cancel->OnClick = [this] { bu8CancelClick(); };
  lb8Found = MenuList(QStringLiteral("lb8Found"), {}, &Tfo8Icons::lb8FoundClick);
  // A fixed-pitch font keeps the counts and names of the rows aligned; the style hint asks for
  // another typewriter face where Courier is not installed.
  FontSpec fixed;
  fixed.Name = QStringLiteral("Courier");
  fixed.Height = -13;
  QFont courier = ToQFont(fixed);
  courier.setStyleHint(QFont::TypeWriter);
  lb8Found->setFont(courier);
  bu8SeeList = new Button(this, QStringLiteral("bu8SeeList"), QStringLiteral("New file"),
                          QStringLiteral("Select another file from the found icon files"));
  bu8SeeList->OnClick = [this] { bu8SeeListClick(); };

  od8OpenFile.Filter = OpenFilter;
  od8OpenFile.FileMustExist = true;
  sd8SaveIcon.Filter = QStringLiteral("Icon file (*.ico)|*.ico|Bitmap file (*.bmp)|*.bmp");
  sd8SaveIcon.DefaultExt = QStringLiteral("ico");
  sd8SaveIcon.OverwritePrompt = true;
  sd8SaveIcon.PathMustExist = true;
  sd8SaveButton.Filter = QStringLiteral("Bitmap image (*.bmp)|*.bmp");
  sd8SaveButton.DefaultExt = QStringLiteral("bmp");
  sd8SaveButton.OverwritePrompt = true;

  // Must come last: it places, hides and resets controls that all have to exist by now.
  FormCreate();
}

BitBtn *Tfo8Icons::ToolButton(const QString &name, const QString &glyph, const QString &hint, int left, void (Tfo8Icons::*handler)())
{
  // The parent is the tool panel, so left and ToolTop count from the panel's corner and not the
  // window's.
  auto *b = new BitBtn(pa8Options, name, glyph, hint);
  b->setGeometry(left, ToolTop, ToolSize, ToolSize);
  b->OnClick = [this, handler] { (this->*handler)(); };
  return b;
}

ListBox *Tfo8Icons::MenuList(const QString &name, const QStringList &items, void (Tfo8Icons::*handler)())
{
  // The mouse side listens to itemClicked and not to a change of the current row. SetItemIndex,
  // which clearbuttons and the opening routines call, therefore does not run the handler, and a
  // click on the row already selected still does.
  auto *list = new ListBox(this, name);
  list->SetItems(items);
  list->SetItemHeight(ListItemHeight);
  // A click on an item, or a move to another with the keys, is the list's click.
  connect(list, &QListWidget::itemClicked, this, [this, handler] { (this->*handler)(); });
  list->OnKeyUp = [this, handler, list](int key) {
    // Runs after the list has moved its selection, so the handler reads the new row. The row test
    // keeps an empty list from calling it.
    if (list->currentRow() >= 0 && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
                                    key == Qt::Key_PageUp || key == Qt::Key_PageDown))
      (this->*handler)();
  };
  return list;
}

void Tfo8Icons::FormCreate()
{
  // Useful files are resolved against this root, and each folder search starts from it.
  DriveRoot = WindowsDriveRoot();
  SearchFolder = DriveRoot;
  IconCount = 0;
  clearbuttons();
  ed8FileName->hide();
  sg8Icons32->hide();
  ColourRequested = false;
  SetColor(WindowColour);
  UsefulListShown = false;
  lb8FileList->hide();
  ClearSearch();
  // The folder list with its drive box and the list of found files share the same area and are
  // shown in turn. The three buttons stand side by side below: 6 to 71, 74 to 139 and 142 to 207.
  Place(dl8Folders, 5, 65, 202, 130);
  Place(dc8Drive, 5, 40, 202, 21);
  Place(bu8Search, 6, 200, SearchButtonWidth, SearchButtonHeight);
  Place(bu8Cancel, 142, 200, SearchButtonWidth, SearchButtonHeight);
  Place(bu8SeeList, 74, 200, SearchButtonWidth, SearchButtonHeight);
  Place(lb8Found, 5, 40, 202, 150);
  SetIconItemsEnabled(false);
  SetButtonItemsEnabled(false);
  FoundListFilled = false;
}

// ---------------------------------------------------------------- small routines

void Tfo8Icons::ClearMenues()
{
  // Closes just the three lists of the tool bar; the useful files and the search controls have
  // their own handling.
  lb8Border->hide();
  lb8Size->hide();
  lb8Bevels->hide();
}

void Tfo8Icons::DisableTools()
{
  for (QWidget *w : {static_cast<QWidget *>(bb8MakeButton), static_cast<QWidget *>(bb8GetColour), static_cast<QWidget *>(bb8Border),
                     static_cast<QWidget *>(bb8BevelWidth), static_cast<QWidget *>(bb8InnerBevel),
                     static_cast<QWidget *>(bb8OuterBevel), static_cast<QWidget *>(ed8HexColour)})
    w->setEnabled(false);
  // Without this, the next FormPaint would call PutIconOnButton and bring back a button that
  // clearbuttons has just hidden.
  ColourRequested = false;
}

void Tfo8Icons::EnableTools()
{
  // bb8MakeButton is left out on purpose: GetIcons enables it once a file has delivered icons, and
  // the other tools wait until it is clicked.
  for (QWidget *w : {static_cast<QWidget *>(bb8GetColour), static_cast<QWidget *>(bb8Border), static_cast<QWidget *>(bb8BevelWidth),
                     static_cast<QWidget *>(bb8InnerBevel), static_cast<QWidget *>(bb8OuterBevel), static_cast<QWidget *>(ed8HexColour)})
    w->setEnabled(true);
}

void Tfo8Icons::clearbuttons()
{
  // Back to the starting look: bevel width 1, both bevels raised, no border. Each field is set
  // together with the row that stands for it, so row 0 of lb8Size goes with width 1 and row 1 of
  // lb8Bevels with raised.
  DisableTools();
  ClearMenues();
  BevelWidth = 1;
  lb8Size->SetItemIndex(0);
  BevelInner = BevelOuter = Bevel::Raised;
  lb8Bevels->SetItemIndex(1);
  BorderWidth = 0;
  lb8Border->SetItemIndex(0);
  ApplyBevels();
  pa8Button->hide();
}

void Tfo8Icons::ClearSearch()
{
  // Hides the controls but keeps the found entries, which lets bu8SeeListClick show the same list
  // again. Emptying it is the task of ClearFileList.
  for (QWidget *w : {static_cast<QWidget *>(dl8Folders), static_cast<QWidget *>(dc8Drive), static_cast<QWidget *>(bu8Search),
                     static_cast<QWidget *>(bu8Cancel), static_cast<QWidget *>(bu8SeeList), static_cast<QWidget *>(lb8Found)})
    w->hide();
}

void Tfo8Icons::ClearFileList()
{
  // FoundListFilled is true only after a search that found something, so there is nothing to clear
  // otherwise.
  if (FoundListFilled) lb8Found->clear();
  FoundListFilled = false;
}

void Tfo8Icons::Finish()
{
  ClearFileList();
  ClearSearch();
  Hide();
}

void Tfo8Icons::FormClose(CloseAction &action)
{
  ClearFileList();
  ClearSearch();
  // The window is hidden and not destroyed, so it can be opened again; the search results do not
  // outlive the closing.
  action = CloseAction::Hide;
}

void Tfo8Icons::SetIconItemsEnabled(bool enabled)
{
  mb8SaveIcon->setEnabled(enabled);
  mb8CopyIcon->setEnabled(enabled);
}

void Tfo8Icons::SetButtonItemsEnabled(bool enabled)
{
  mb8SaveButton->setEnabled(enabled);
  mb8CopyButton->setEnabled(enabled);
}

bool Tfo8Icons::eventFilter(QObject *watched, QEvent *event)
{
  // Only looks at the press; the event still goes on to the base class, whose answer decides what
  // happens to it.
  if (watched == ed8FileName && event->type() == QEvent::MouseButtonPress) ClearMenues();
  return Form::eventFilter(watched, event);
}

QImage Tfo8Icons::IconAt(int index) const
{
  // Gives a null image for an index outside the list, so callers need no range test of their own.
  // The sign is tested before the cast, which would turn -1 into a huge index.
  return index >= 0 && index < int(il8Icons.size()) ? il8Icons[std::size_t(index)] : QImage();
}

// ---------------------------------------------------------------- the icons

void Tfo8Icons::GetIcons()
{
  // Everything of the previous file is put away before the dialog opens, so a cancelled choice
  // leaves no strip, file name or button on show.
  if (UsefulListShown) lb8FileList->hide();
  ClearSearch();
  sg8Icons32->hide();
  ed8FileName->hide();
  clearbuttons();

  // When FileChosen is set, the caller has already put the name into od8OpenFile.FileName and no
  // dialog appears.
  if (!FileChosen) {
    const std::optional<QStringList> chosen = services().OpenFiles(this, od8OpenFile);
    if (!chosen || chosen->isEmpty()) return;
    od8OpenFile.FileName = chosen->front();
  }
  IconFileName = od8OpenFile.FileName;
  ed8FileName->SetText(QDir::toNativeSeparators(IconFileName));
  ed8FileName->show();

  // Emptied before the count is known: if the new file has no icons, IconAt answers null for every
  // index instead of an icon of the old file.
  il8Icons.clear();
  // One read of the file serves the count and every icon.
  const IconSource source(IconFileName);
  IconCount = source.Count();
  if (IconCount < 1) {
    // The name stays visible, but the strip stays hidden and the make button disabled.
    services().MessageBox(this, IconFileName, QStringLiteral("No icons in file"), MsgButtons::Ok);
    return;
  }

  // Matches SetCol(0) below, so that the field and the strip name the same icon from the start.
  SelectedIcon = 0;
  const IconGridSize size = IconGridSizeFor(IconCount);
  sg8Icons32->resize(size.width, size.height);
  sg8Icons32->SetScrollBarShown(size.scrollBar);
  sg8Icons32->SetColCount(IconCount);
  sg8Icons32->SetCol(0);

  il8Icons.reserve(std::size_t(IconCount));
  // An icon that does not read is not shown, but its column stays, so that every column holds
  // the icon of its own index.
  for (int i = 0; i < IconCount; ++i) il8Icons.push_back(source.LoadOrNull(i));

  sg8Icons32->show();
  sg8Icons32->raise();
  sg8Icons32->setFocus(Qt::OtherFocusReason);
  // Reached only with at least one icon. The button's own menu items stay as they were;
  // bb8MakeButtonClick enables them.
  bb8MakeButton->setEnabled(true);
  SetIconItemsEnabled(true);
}

void Tfo8Icons::mb8OpenClick()
{
  // Switched off first, because GetIcons can return early and turns the icon items on only when it
  // has icons.
  SetIconItemsEnabled(false);
  SetButtonItemsEnabled(false);
  FileChosen = false;
  GetIcons();
  // Emptied here and not in GetIcons, because lb8FoundClick also goes through GetIcons and needs
  // its entries kept for another choice.
  ClearFileList();
}

void Tfo8Icons::mb8UsefulClick()
{
  SetIconItemsEnabled(false);
  SetButtonItemsEnabled(false);
  clearbuttons();
  ClearSearch();
  // Lies over the strip and the file name, which stay beneath it until GetIcons hides them, so it
  // has to be raised.
  Place(lb8FileList, 6, 43, 200, 125);
  lb8FileList->show();
  lb8FileList->raise();
  UsefulListShown = true;
  FileChosen = false;
  ClearFileList();
}

void Tfo8Icons::lb8FileListClick()
{
  const int row = lb8FileList->ItemIndex();
  // No row is selected, so there is no file to open.
  if (row < 0) return;
  lb8FileList->hide();
  UsefulListShown = false;
  // The name must be stored and FileChosen set before GetIcons runs, or it would open the file
  // dialog.
  od8OpenFile.FileName = ResolveWindowsPath(DriveRoot, lb8FileList->item(row)->text());
  FileChosen = true;
  GetIcons();
}

void Tfo8Icons::mb8FindClick()
{
  SetIconItemsEnabled(false);
  SetButtonItemsEnabled(false);
  clearbuttons();
  // Empties the list before the search button becomes visible; bu8SearchClick relies on that, as
  // it only adds entries.
  ClearFileList();
  sg8Icons32->hide();
  lb8FileList->hide();
  lb8Found->hide();
  ed8FileName->hide();
  // Each new search starts again at the root, whichever folder was used last.
  dl8Folders->SetDirectory(DriveRoot);
  dc8Drive->ShowDriveOf(DriveRoot);
  for (QWidget *w : {static_cast<QWidget *>(dl8Folders), static_cast<QWidget *>(dc8Drive), static_cast<QWidget *>(bu8Cancel),
                     static_cast<QWidget *>(bu8Search)}) {
    w->show();
    w->raise();
  }
  bu8SeeList->hide();
  FileChosen = false;
}

void Tfo8Icons::bu8SearchClick()
{
  ClearSearch();
  foDMessage->ShowNotice(QStringLiteral("Searching for files"));
  // Kept for lb8FoundClick, since the entries carry only the bare file name. Hiding the folder
  // list above does not change its directory.
  SearchFolder = dl8Folders->Directory();
  // The search finishes before the next line runs; the lambda supplies the icon count of each path
  // it is given.
  const std::vector<FoundIconFile> found = FindIconFiles(SearchFolder, [](const QString &path) { return IconCountOf(path); });
  for (const FoundIconFile &f : found) {
    auto *item = new QListWidgetItem(FoundListItem(f.iconCount, f.name), lb8Found);
    // The name itself rides along, so that a count of five digits cannot shift it.
    item->setData(Qt::UserRole, f.name);
  }
  // The notice has to go before either outcome is shown, the list or the message that nothing was
  // found.
  foDMessage->Hide();
  if (!found.empty()) {
    lb8Found->show();
    lb8Found->raise();
    bu8Cancel->show();
    bu8Cancel->raise();
    FoundListFilled = true;
  } else {
    services().ShowMessage(QStringLiteral("No files found containing icons"));
  }
}

void Tfo8Icons::lb8FoundClick()
{
  const QListWidgetItem *item = lb8Found->currentItem();
  if (!item) return;
  lb8Found->hide();
  // The name comes from the item's data and not from its text, which also holds the count.
  const QString name = item->data(Qt::UserRole).toString();
  ClearSearch();
  od8OpenFile.FileName = QDir(SearchFolder).filePath(name);
  FileChosen = true;
  GetIcons();
  // Shown only after GetIcons, which calls ClearSearch and would hide it again.
  bu8SeeList->show();
  bu8SeeList->raise();
}

void Tfo8Icons::bu8SeeListClick()
{
  bu8SeeList->hide();
  // The entries are still those of the last search, so no folder is read again.
  lb8Found->show();
  lb8Found->raise();
  bu8SeeList->hide();
  bu8Cancel->show();
  bu8Cancel->raise();
}

// ---------------------------------------------------------------- the button

TColor Tfo8Icons::ButtonColour() const
{
  // The window keeps no colour of its own. It reads the shared components, so after a change of
  // ForeColourHex, ForeHexToRGB has to run first.
  return RGBColor(ForeRed, ForeGreen, ForeBlue);
}

void Tfo8Icons::ApplyBevels()
{
  pa8Button->SetBevels(BevelOuter, BevelInner, BevelWidth, BorderWidth);
}

void Tfo8Icons::bb8MakeButtonClick()
{
  // The order matters little to the eye but not to the state: only from here on can the tools and
  // the button's menu items be used.
  EnableTools();
  SetButtonItemsEnabled(true);
  PutIconOnButton();
}

void Tfo8Icons::PutIconOnButton()
{
  // Rebuilds the whole button from the fields each time, so it can be called after any change and
  // in any number. Size and icon offset both follow from bevel and border width, which is why the
  // panel is placed and the icon moved on every call.
  pa8Button->SetColor(ButtonColour());
  ApplyBevels();
  const IconButtonGeometry g = IconButtonGeometryFor(BevelWidth, BorderWidth);
  Place(pa8Button, ButtonLeft, ButtonTop, g.size, g.size);
  im8Icon->move(g.iconOffset, g.iconOffset);
  pa8Button->show();
  // Null for a column whose icon did not read.
  ButtonIcon = IconAt(SelectedIcon);
  im8Icon->SetPicture(IconOnColour(ButtonIcon, ButtonColour()));
}

void Tfo8Icons::bb8BorderClick()
{
  ClearMenues();
  // The row equals the width here, 0 to 3, whereas the list of bevel widths starts at 1.
  lb8Border->SetItemIndex(BorderWidth);
  lb8Border->show();
  lb8Border->raise();
  lb8Border->setFocus();
}

void Tfo8Icons::lb8BorderClick()
{
  // With no row selected the index of -1 is clamped to 0, no border.
  BorderWidth = std::clamp(lb8Border->ItemIndex(), 0, 3);
  PutIconOnButton();
}

void Tfo8Icons::bb8BevelWidthClick()
{
  ClearMenues();
  // Widths start at 1 and rows at 0: width 3 selects row 2, and lb8SizeClick turns row 2 back into
  // 3.
  lb8Size->SetItemIndex(BevelWidth - 1);
  lb8Size->show();
  lb8Size->raise();
  lb8Size->setFocus();
}

void Tfo8Icons::lb8SizeClick()
{
  // The list stays open after a choice, so the arrow keys can try one width after another on the
  // button.
  BevelWidth = std::clamp(lb8Size->ItemIndex() + 1, 1, 4);
  PutIconOnButton();
}

void Tfo8Icons::ShowBevels(bool inner)
{
  ClearMenues();
  // One list serves both bevels; this flag tells lb8BevelsClick which of them the choice is for.
  EditingInnerBevel = inner;
  lb8Bevels->SetItemIndex(BevelRow(inner ? BevelInner : BevelOuter));
  lb8Bevels->show();
  lb8Bevels->raise();
  lb8Bevels->setFocus();
}

void Tfo8Icons::bb8InnerBevelClick()
{
  ShowBevels(true);
}

void Tfo8Icons::bb8OuterBevelClick()
{
  ShowBevels(false);
}

void Tfo8Icons::lb8BevelsClick()
{
  const int row = lb8Bevels->ItemIndex();
  // Unlike the two width lists, this one closes with each choice, a move by arrow key included.
  ClearMenues();
  // Hidden only for the change; PutIconOnButton shows it again in its new look.
  pa8Button->hide();
  (EditingInnerBevel ? BevelInner : BevelOuter) = RowBevel(std::clamp(row, 0, 2));
  PutIconOnButton();
}

// ---------------------------------------------------------------- colours

QPoint Tfo8Icons::ColourSourcesPoint() const
{
  const QPoint corner = frameGeometry().topLeft();
  // Screen coordinates, counted from the corner of the frame: a window at 120, 120 opens the
  // sources at 150, 195.
  return {corner.x() + 30, corner.y() + 75};
}

void Tfo8Icons::bb8GetColourClick()
{
  SelectForegroundOnly();
  const QPoint at = ColourSourcesPoint();
  // Calling an empty std::function would throw, hence the test.
  if (ShowColourSources) ShowColourSources(at.x(), at.y());
}

void Tfo8Icons::pm8QuickClick()
{
  ClearMenues();
  // Has to be set before the repaint below, or FormPaint would update only the text of the colour
  // and not the button.
  ColourRequested = true;
  TColor colour = HexToColour(ForeColourHex).value_or(colours::Black);
  // Cancel leaves the preset in `colour`: the colour is written back unchanged and the window
  // still repaints.
  services().ChooseColour(this, colour, true);
  ForeColourHex = ColourToHex(colour);
  ForeHexToRGB();
  Repaint();
}

void Tfo8Icons::OpenColourWindow(Form *window)
{
  ClearMenues();
  // The choice is made in the other window, so no colour is read here; the flag lets a later
  // FormPaint take it up.
  ColourRequested = true;
  window->MakeVisible();
}

void Tfo8Icons::pm824bitClick()
{
  OpenColourWindow(fo2all);
}

void Tfo8Icons::pm8HTMLClick()
{
  OpenColourWindow(fo3Names);
}

void Tfo8Icons::pm8BrowserClick()
{
  OpenColourWindow(fo5Netscape);
}

void Tfo8Icons::pm8ScreenClick()
{
  ClearMenues();
  ColourRequested = true;
  // The caller code tells the picker which window asked for the colour.
  OpenScreenPicker(this, PickerCallerCode::IconWindow, ColourWindowOpening::MakeVisible);
}

// The place where every chosen colour reaches the button. ColourRequested is not cleared here, so
// each repaint rebuilds and shows the button until DisableTools resets the flag. The hex text is
// refreshed in either case.
void Tfo8Icons::FormPaint()
{
  // The repaint does not look at ColourCancelled: a cancelled colour window has restored the
  // colour it started from, and that is the one the button takes.
  if (ColourRequested) {
    ForeHexToRGB();
    pa8Button->SetColor(ButtonColour());
    PutIconOnButton();
  }
  ed8HexColour->SetText(ForeColourHex);
}

// ---------------------------------------------------------------- saving and copying

void Tfo8Icons::Reporting(const std::function<void()> &action)
{
  // Turns a FileError into a report to the user; any other exception passes through.
  try {
    action();
  } catch (const FileError &e) {
    services().ReportError(e.Message());
  }
}

void Tfo8Icons::mb8SaveIconClick()
{
  // Taken from the strip at the moment of saving, so the icon written is the one selected now.
  SelectedIcon = sg8Icons32->Col();
  const std::optional<QString> path = services().SaveFile(this, sd8SaveIcon);
  if (!path) return;
  // The file name decides the format, and a refused name is not remembered for the next dialog.
  const IconSaveKind kind = IconSaveKindOf(*path);
  if (kind == IconSaveKind::Refused) {
    services().MessageBox(this, *path, QStringLiteral("Invalid file extension"), MsgButtons::Ok);
    sg8Icons32->setFocus();
    return;
  }
  sd8SaveIcon.FileName = *path;
  // The two formats have different sources: an ICO is loaded afresh from the icon file, so that
  // file must still be readable, while a BMP uses the image already in memory, laid on white.
  // Reading and encoding stay inside Reporting so that a FileError from them is caught too.
  Reporting([&] {
    if (kind == IconSaveKind::Ico)
      SaveFileAtomically(*path, EncodeIco(LoadIconOf(SelectedIcon, IconFileName)));
    else
      SaveBmpFile(*path, IconOnColour(IconAt(SelectedIcon), colours::White));
  });
  sg8Icons32->setFocus();
}

void Tfo8Icons::mb8CopyIconClick()
{
  SelectedIcon = sg8Icons32->Col();
  // Laid on white, as in the saved bitmap.
  services().SetClipboardImage(IconOnColour(IconAt(SelectedIcon), colours::White));
  sg8Icons32->setFocus();
}

void Tfo8Icons::MakeBitmapImage()
{
  // The panel as this window draws it, not the screen: nothing that lies over the window (a list,
  // another program) gets into the picture, and the size is the panel's own at any scale.
  const int w = pa8Button->width();
  IconButtonBitmap = std::make_unique<QImage>(w, w, QImage::Format_RGB32);
  // The window's colour shows wherever the panel and its children paint nothing; a new QImage
  // starts with undefined pixels.
  IconButtonBitmap->fill(ToQColor(Color()));
  // The painter ends with this routine, before a caller reads the finished image.
  QPainter p(IconButtonBitmap.get());
  pa8Button->render(&p, QPoint(0, 0), QRegion(0, 0, w, w), QWidget::DrawChildren);
}

void Tfo8Icons::mb8SaveButtonClick()
{
  const std::optional<QString> path = services().SaveFile(this, sd8SaveButton);
  if (!path) return;
  if (!ImageSaveNameAccepted(*path)) {
    services().MessageBox(this, *path, QStringLiteral("Invalid file extension"), MsgButtons::Ok);
    return;
  }
  sd8SaveButton.FileName = *path;
  // Lets waiting events run before the picture is taken, among them a repaint that may still have
  // to put a new colour on the button.
  services().ProcessMessages();
  MakeBitmapImage();
  Reporting([&] { SaveBmpFile(*path, *IconButtonBitmap); });
  // The image lives only from MakeBitmapImage to here. Reporting catches a FileError, so it is
  // released after a failed save as well.
  IconButtonBitmap.reset();
}

void Tfo8Icons::mb8CopyButtonClick()
{
  MakeBitmapImage();
  services().SetClipboardImage(*IconButtonBitmap);
  IconButtonBitmap.reset();
}
