// The icon window: icons read from icon, program and library files into its grid, the useful
// files and the folder search, the icon button with its lists, the saves and copies (bytes on
// disk, the clipboard), and its part in the colour selection protocol.
#include "app/startform.h"
#include "buttons/icontools.h"
#include "buttons/showicon.h"
#include "colours/all.h"
#include "colours/colourwindow.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/ico.h"
#include "shared/colourstate.h"
#include "shared/message.h"
#include "support/appfixture.h"
#include "support/imagebuilders.h"
#include "support/modulebuilders.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One icon image in the form a resource or an icon file holds it, at 24 bits per pixel. The colour
// marks the icon, so a test can tell which one it got back; its lower left corner is clear, which
// the tests use to see the background.
QByteArray Dib(QRgb colour)
{
  return BuildIconDib(MarkedIcon(colour), 24);
}

// Gives neighbouring icons clearly different colours: icon 0 is (10, 200, 0), icon 1 is (30, 185,
// 37). From icon 13 on red passes 255 and qRgb keeps the low byte, 270 becoming 14, so a large
// index still yields a valid colour.
QRgb Colour(int i)
{
  return qRgb(20 * i + 10, 200 - 15 * i, (i * 37) & 0xFF);
}

// A PE library with `count` group icons, icon i of colour Colour(i).
QByteArray Library(int count)
{
  // Every group gets a single image, so the number of groups equals the number of icons the window
  // should count.
  std::vector<std::vector<QByteArray>> groups;
  for (int i = 0; i < count; ++i) groups.push_back({Dib(Colour(i))});
  return BuildPe(IconResources(groups)).bytes;
}

// Shows the icon window with an empty temporary folder for the test's files. The window asks its
// dialogs, messages and clipboard through svc, which answers from queues and records what
// happened, so the tests run without a user.
class IconWindow : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    w = fo8Icons;
    // The hook only notes the position at which the list of colour sources would open; a test then
    // triggers the source it wants itself.
    w->ShowColourSources = [this](int x, int y) { popups.emplace_back(x, y); };
    w->Show();
    ProcessEvents();
    svc->Clear();
  }

  QString Write(const QString &name, const QByteArray &bytes) { return WriteTestFile(dir, name, bytes); }

  // Open through the dialog, as the user does.
  void Open(const QString &path)
  {
    // The answer has to be queued before the trigger, since the handler asks for it during that
    // call. A std::nullopt in the queue stands for Cancel.
    svc->openAnswers.push_back(QStringList{path});
    w->mb8Open->trigger();
    ProcessEvents();
  }

  // A click on a row of one of the window's lists.
  static void ClickRow(ListBox *list, int row)
  {
    // Setting the index is not a click, so the signal is emitted by hand, after the row has become
    // the current one as it would be under the mouse.
    list->SetItemIndex(row);
    emit list->itemClicked(list->item(row));
  }

  // Goes through the menu item and the recorded clipboard, so it tests the same path as a user's
  // copy. The button must have been made first, as the item is disabled until then. The image is
  // returned by value, and a later copy leaves an earlier result unchanged.
  QImage CopiedButton()
  {
    w->mb8CopyButton->trigger();
    return svc->clipboardImage;
  }

  Tfo8Icons *w = nullptr;
  std::vector<QPoint> popups;
  QTemporaryDir dir;
};

// The same colour as the EE88EE with which the hex field starts, in the pixel form that
// QImage::pixel returns.
const QRgb kFace = qRgb(0xEE, 0x88, 0xEE);
const QRgb kLight = qRgb(255, 255, 255);
const QRgb kShadow = qRgb(128, 128, 128);

// A bevel of `width` rings from `inset` inwards in a square picture of `size`: each ring's top row
// and left column in one colour, its bottom row and right column (corners included) in the other.
::testing::AssertionResult Bevelled(const QImage &image, int inset, int width, QRgb topLeft, QRgb bottomRight)
{
  // The width serves for both directions, hence the square picture. With size 54, inset 7 and
  // width 4 the rings run from i = 7 to 10 and their far edges from 46 down to 43.
  const int size = image.width();
  for (int i = inset; i < inset + width; ++i) {
    const int far = size - 1 - i;
    for (int k = i; k <= far; ++k) {
      // At k == far the top row reaches the right column and the left column reaches the bottom
      // row. Those two corner pixels belong to the bottom right colour, which is why the first two
      // points switch there.
      const struct {
        int x, y;
        QRgb want;
      } points[] = {{k, i, k == far ? bottomRight : topLeft}, {i, k, k == far ? bottomRight : topLeft},
                    {k, far, bottomRight}, {far, k, bottomRight}};
      for (const auto &p : points)
        if (image.pixel(p.x, p.y) != p.want)
          return ::testing::AssertionFailure() << "ring " << i << " pixel (" << p.x << ", " << p.y << ") is " << std::hex
                                               << image.pixel(p.x, p.y) << ", want " << p.want;
    }
  }
  return ::testing::AssertionSuccess();
}

} // namespace

// ---------------------------------------------------------------- creation

TEST_F(IconWindow, StartsWithNothingShownAndItsSavesDisabled)
{
  EXPECT_EQ(w->objectName(), "fo8Icons");
  EXPECT_EQ(w->Caption(), "32 pixel Icon extraction");
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(w->Color(), WindowColour);
  // The casts give the braced list a single element type; a range-for cannot deduce one from
  // pointers to different widget classes.
  for (QWidget *c : {static_cast<QWidget *>(w->sg8Icons32), static_cast<QWidget *>(w->ed8FileName),
                     static_cast<QWidget *>(w->pa8Button), static_cast<QWidget *>(w->lb8FileList),
                     static_cast<QWidget *>(w->lb8Found), static_cast<QWidget *>(w->dl8Folders),
                     static_cast<QWidget *>(w->dc8Drive), static_cast<QWidget *>(w->bu8Search),
                     static_cast<QWidget *>(w->bu8Cancel), static_cast<QWidget *>(w->bu8SeeList),
                     static_cast<QWidget *>(w->lb8Size), static_cast<QWidget *>(w->lb8Border), static_cast<QWidget *>(w->lb8Bevels)})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  for (QAction *a : {w->mb8SaveIcon, w->mb8CopyIcon, w->mb8SaveButton, w->mb8CopyButton})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  for (QWidget *c : {static_cast<QWidget *>(w->bb8MakeButton), static_cast<QWidget *>(w->bb8GetColour),
                     static_cast<QWidget *>(w->bb8Border), static_cast<QWidget *>(w->bb8BevelWidth),
                     static_cast<QWidget *>(w->bb8InnerBevel), static_cast<QWidget *>(w->bb8OuterBevel),
                     static_cast<QWidget *>(w->ed8HexColour)})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(w->ed8HexColour->Text(), "EE88EE");
  EXPECT_EQ(w->SearchFolder, w->DriveRoot);
  EXPECT_EQ(w->mb8File->defaultAction(), w->mb8Exit);
  // The file menu's items in order, separators between the three groups.
  QStringList items;
  for (QAction *a : w->mb8File->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(items, (QStringList{"&Open", "&Useful files", "&Find icons", "-", "&Save Icon", "Copy &Icon", "-",
                                "Save &Button", "&Copy Button", "-", "E&xit"}));
}

// The places the window's layout gives its controls (a width of 0: none given), and a place of
// its own that leaves the notice of the folder search in view: the window stays on top of it.
TEST_F(IconWindow, ControlsStandWhereTheLayoutPutsThemAndTheNoticeStaysInView)
{
  const struct {
    QWidget *control;
    int left, top, width, height;
  } rows[] = {
      {w->pa8Options, 0, 0, 213, 30},   {w->ed8FileName, 6, 102, 201, 0}, {w->dc8Drive, 5, 40, 202, 0},
      {w->dl8Folders, 5, 65, 202, 130}, {w->lb8Found, 5, 40, 202, 150},   {w->bu8Search, 6, 200, 0, 0},
      {w->bu8Cancel, 142, 200, 0, 0},   {w->bu8SeeList, 74, 200, 0, 0},   {w->lb8Size, 143, 157, 0, 0},
      {w->lb8Border, 59, 157, 0, 0},    {w->lb8Bevels, 161, 163, 0, 0},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.control->objectName().toStdString());
    // The tops in the table count from the client area. A direct child of the window is placed
    // lower by ClientTop(), while a control inside another one, such as a panel, keeps its own top
    // unchanged.
    const int top = r.control->parentWidget() == w ? r.top + w->ClientTop() : r.top;
    EXPECT_EQ(r.control->pos(), QPoint(r.left, top));
    if (r.width) {
      EXPECT_EQ(r.control->width(), r.width);
    }
    if (r.height) {
      EXPECT_EQ(r.control->height(), r.height);
    }
  }
  EXPECT_FALSE(w->frameGeometry().intersects(foDMessage->frameGeometry()));
}

// ---------------------------------------------------------------- opening files

TEST_F(IconWindow, OpenShowsEveryIconOfTheFileWithItsMask)
{
  IcoEntrySpec entry;
  entry.bytes = Dib(qRgb(200, 10, 10));
  entry.bitCount = 24;
  QImage png = MarkedIcon(qRgb(0, 90, 0));
  struct Case {
    QString file;
    std::vector<QImage> icons;
  };
  // Four containers have to end in the same kind of picture: an icon file, a PE library with three
  // groups, a PE program whose icon is stored as PNG, and an NE library. The expected images carry
  // transparency, so a lost mask fails the comparison as well as a wrong colour.
  const Case cases[] = {
      {Write("one.ico", BuildIco({entry})), {MarkedIcon(qRgb(200, 10, 10))}},
      {Write("three.dll", Library(3)), {MarkedIcon(Colour(0)), MarkedIcon(Colour(1)), MarkedIcon(Colour(2))}},
      {Write("png.exe", BuildPe(IconResources({{BuildPng(png)}}), true).bytes), {png}},
      {Write("lib.icl", BuildNe(IconResources({{Dib(Colour(4))}, {Dib(Colour(5))}})).bytes), {MarkedIcon(Colour(4)), MarkedIcon(Colour(5))}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    // The dialog and message counts below are per file, so the record is emptied before each
    // opening.
    svc->Clear();
    Open(c.file);
    ASSERT_EQ(svc->fileDialogs.size(), 1u);
    EXPECT_EQ(svc->fileDialogs[0].Filter, w->od8OpenFile.Filter);
    EXPECT_TRUE(svc->fileDialogs[0].FileMustExist);
    EXPECT_TRUE(svc->shown.empty());
    EXPECT_EQ(w->IconFileName, c.file);
    EXPECT_TRUE(w->ed8FileName->isVisible());
    EXPECT_EQ(w->ed8FileName->Text(), c.file);
    EXPECT_EQ(w->IconCount, int(c.icons.size()));
    EXPECT_TRUE(w->sg8Icons32->isVisible());
    EXPECT_EQ(w->sg8Icons32->ColCount(), int(c.icons.size()));
    EXPECT_EQ(w->sg8Icons32->pos(), QPoint(24, 43 + w->ClientTop()));
    ASSERT_EQ(w->il8Icons.size(), c.icons.size());
    for (std::size_t i = 0; i < c.icons.size(); ++i) EXPECT_TRUE(SameIcon(w->il8Icons[i], c.icons[i])) << i;
    EXPECT_EQ(w->SelectedIcon, 0);
    EXPECT_TRUE(w->bb8MakeButton->isEnabled());
    EXPECT_TRUE(w->mb8SaveIcon->isEnabled());
    EXPECT_TRUE(w->mb8CopyIcon->isEnabled());
    // Opening a file enables what works on an icon; the button's own commands wait until a button
    // has been made.
    EXPECT_FALSE(w->mb8SaveButton->isEnabled());
    EXPECT_FALSE(w->bb8GetColour->isEnabled());
  }
}

TEST_F(IconWindow, AFileWithoutIconsSaysSoAndKeepsTheGridHidden)
{
  // A good file comes first, so that the grid is visible and the commands are enabled before the
  // first failure has to take them away.
  Open(Write("three.dll", Library(3)));
  // Three different reasons for finding no icon: plain text without a program header, a library
  // cut after its first 768 bytes, and a well-formed library that has no resources. The window
  // reports them alike, by the file's name.
  const QString files[] = {
      Write("notes.dll", "These are not the icons you are looking for.\n"),
      Write("cut.exe", Library(3).left(0x300)),
      Write("none.dll", BuildPe({}).bytes),
  };
  for (const QString &file : files) {
    SCOPED_TRACE(file.toStdString());
    svc->Clear();
    Open(file);
    ASSERT_EQ(svc->shown.size(), 1u);
    EXPECT_EQ(svc->shown[0].kind, "box");
    EXPECT_EQ(svc->shown[0].caption, "No icons in file");
    EXPECT_EQ(svc->shown[0].text, file);
    EXPECT_EQ(svc->shown[0].owner, w);
    EXPECT_FALSE(w->sg8Icons32->isVisible());
    EXPECT_TRUE(w->ed8FileName->isVisible());
    EXPECT_FALSE(w->mb8SaveIcon->isEnabled());
    EXPECT_FALSE(w->bb8MakeButton->isEnabled());
  }
}

TEST_F(IconWindow, CancelInTheOpenDialogLeavesTheWindowCleared)
{
  Open(Write("three.dll", Library(3)));
  w->bb8MakeButtonClick();
  ASSERT_TRUE(w->pa8Button->isVisible());
  // The earlier file and its button are gone even though no new file was chosen: Cancel does not
  // bring the previous state back.
  svc->openAnswers.push_back(std::nullopt);
  w->mb8Open->trigger();
  EXPECT_FALSE(w->sg8Icons32->isVisible());
  EXPECT_FALSE(w->ed8FileName->isVisible());
  EXPECT_FALSE(w->pa8Button->isVisible());
  EXPECT_FALSE(w->mb8SaveIcon->isEnabled());
  EXPECT_FALSE(w->mb8CopyButton->isEnabled());
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(IconWindow, FiveIconsShowWholeAndSixScroll)
{
  struct Case {
    int icons;
    QSize size;
    bool scrollBar;
  };
  // Cells are 32 pixels wide inside an edge of 2 on each side: five icons need 5 * 32 + 4 = 164 by
  // 36. From the sixth icon on the width stays at 164 and the height grows by 16 for the scroll
  // bar, to 52.
  const Case cases[] = {{1, {36, 36}, false}, {5, {164, 36}, false}, {6, {164, 52}, true}, {40, {164, 52}, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.icons);
    Open(Write(QStringLiteral("lib%1.dll").arg(c.icons), Library(c.icons)));
    EXPECT_EQ(w->sg8Icons32->size(), c.size);
    EXPECT_EQ(w->sg8Icons32->HorizontalScrollBar()->isVisible(), c.scrollBar);
    EXPECT_EQ(w->sg8Icons32->ColCount(), c.icons);
    // What the grid shows: the icons from its first column, the current one on the selection
    // colour.
    const QImage shown = w->sg8Icons32->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // On a high-density screen grab() returns device pixels, so the logical positions below are
    // multiplied by this ratio.
    const qreal scale = shown.devicePixelRatio();
    const int visible = std::min(c.icons, 5);
    // Samples the middle of each visible cell; for icon 4 that is x = 2 + 128 + 16 = 146, y = 18.
    for (int i = 0; i < visible; ++i)
      EXPECT_EQ(shown.pixel(int((2 + 32 * i + 16) * scale), int((2 + 16) * scale)), Colour(i)) << i;
    // Pixel (3, 32) lies at (1, 30) within the first cell, in the clear corner of icon 0, so the
    // selection colour has to show through the mask there.
    EXPECT_EQ(QColor(shown.pixel(int(3 * scale), int(32 * scale))), w->sg8Icons32->palette().color(QPalette::Highlight));
  }
  // Moving to the last column scrolls it into view.
  w->sg8Icons32->SetCol(39);
  // The loop ended with the library of 40 icons. Five columns fit, so bringing column 39 into view
  // makes 39 - 4 = 35 the first one, and the scroll bar counts in columns, not pixels.
  EXPECT_EQ(w->sg8Icons32->LeftCol(), 35);
  EXPECT_EQ(w->sg8Icons32->HorizontalScrollBar()->Position(), 35);
}

TEST_F(IconWindow, AnIconThatCannotBeReadKeepsItsColumn)
{
  // The middle group names an icon resource the library lacks.
  std::vector<ResourceTypeSpec> types = IconResources({{Dib(Colour(0))}, {Dib(Colour(1))}, {Dib(Colour(2))}});
  // The second group's directory is replaced by one that points to resource 99. The group itself
  // is still there and is counted, but its image cannot be found.
  GroupEntrySpec missing;
  missing.id = 99;
  types[1].resources[1].data = BuildGroupDirectory({missing});
  Open(Write("gap.dll", BuildPe(types).bytes));
  ASSERT_EQ(w->sg8Icons32->ColCount(), 3);
  ASSERT_EQ(w->il8Icons.size(), 3u);
  // A null image holds the place, which keeps column numbers and list indexes equal. If the entry
  // were left out, icon 2 would move to index 1 and the copy and save below would take the wrong
  // picture.
  EXPECT_TRUE(w->il8Icons[1].isNull());
  EXPECT_TRUE(svc->shown.empty()) << "skipped without a message";
  // Column 2 is icon 2 everywhere: the copy, the button and the saved icon file.
  w->sg8Icons32->SetCol(2);
  // The handler is called straight after SetCol, with no loss of focus in between, so it has to
  // fetch the current column from the grid by itself.
  w->mb8CopyIconClick();
  EXPECT_TRUE(SameIcon(svc->clipboardImage.convertToFormat(QImage::Format_ARGB32), IconOnColour(MarkedIcon(Colour(2)), colours::White)));
  w->bb8MakeButtonClick();
  EXPECT_TRUE(SameIcon(w->im8Icon->Picture(), IconOnColour(MarkedIcon(Colour(2)), RGBColor(0xEE, 0x88, 0xEE))));
  svc->saveAnswers.push_back(dir.filePath("two.ico"));
  w->mb8SaveIconClick();
  EXPECT_TRUE(SameIcon(DecodeIco(ReadTestFile(dir.filePath("two.ico"))).at(0).image, MarkedIcon(Colour(2))));
  // The placeholder itself: an empty cell, a plain copy, and an icon file it cannot give.
  w->sg8Icons32->SetCol(1);
  w->mb8CopyIconClick();
  EXPECT_TRUE(RegionIs(svc->clipboardImage, TRect(0, 0, 32, 32), colours::White));
  svc->saveAnswers.push_back(dir.filePath("one.ico"));
  w->mb8SaveIconClick();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "error");
  // The message starts with the file the icon came from, not with the file that was to be written;
  // the latter must not be left behind either.
  EXPECT_TRUE(svc->shown[0].text.startsWith(w->IconFileName)) << svc->shown[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("one.ico")));
}

TEST_F(IconWindow, TheGridGivesUpItsColumnWhenItLosesTheFocus)
{
  Open(Write("lib.dll", Library(4)));
  w->Show();
  // Focus events reach the controls only in an active window, and this test depends on the grid
  // losing the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->sg8Icons32->setFocus();
  QTest::keyClick(w->sg8Icons32, Qt::Key_Right);
  QTest::keyClick(w->sg8Icons32, Qt::Key_Right);
  EXPECT_EQ(w->sg8Icons32->Col(), 2);
  // The arrow keys move just the grid's column. SelectedIcon follows when the focus leaves the
  // grid, so the two may differ meanwhile.
  EXPECT_EQ(w->SelectedIcon, 0);
  w->ed8FileName->setFocus();
  EXPECT_EQ(w->SelectedIcon, 2);
  // A click on a cell chooses its column.
  QTest::mouseClick(w->sg8Icons32, Qt::LeftButton, {}, QPoint(2 + 32 * 3 + 5, 10));
  // The click fell at x = 2 + 96 + 5 = 103, five pixels into the cell that starts at 98.
  EXPECT_EQ(w->sg8Icons32->Col(), 3);
}

// ---------------------------------------------------------------- useful files and the search

TEST_F(IconWindow, UsefulFilesAreLookedForUnderTheDriveRootWithoutRegardToCase)
{
  // Points the window at the temporary folder in place of a real drive. The final slash belongs to
  // it, because the names of the list are resolved directly below this root.
  w->DriveRoot = dir.path() + QLatin1Char('/');
  ASSERT_TRUE(QDir(dir.path()).mkpath("windows/system"));
  // Written in lower case on purpose: the list names it Windows\System\Shell32.dll, so both the
  // letter case and the backslashes have to be bridged to reach it.
  const QString shell = Write("windows/system/shell32.dll", Library(7));
  Open(Write("three.dll", Library(3)));
  w->mb8UsefulClick();
  EXPECT_TRUE(w->lb8FileList->isVisible());
  EXPECT_EQ(w->lb8FileList->geometry(), QRect(6, 43 + w->ClientTop(), 200, 125));
  EXPECT_TRUE(w->UsefulListShown);
  EXPECT_FALSE(w->mb8SaveIcon->isEnabled());
  QStringList items;
  for (int i = 0; i < w->lb8FileList->count(); ++i) items << w->lb8FileList->item(i)->text();
  EXPECT_EQ(items, UsefulIconFiles);
  EXPECT_EQ(items[2], "Windows\\System\\Shell32.dll");

  ClickRow(w->lb8FileList, 2);
  EXPECT_FALSE(w->lb8FileList->isVisible());
  EXPECT_FALSE(w->UsefulListShown);
  EXPECT_TRUE(w->FileChosen);
  // The record has not been cleared since three.dll was opened, so the one dialog counted here is
  // from that opening.
  EXPECT_TRUE(svc->fileDialogs.size() == 1) << "the list's file needs no dialog";
  EXPECT_EQ(w->IconFileName, shell);
  EXPECT_EQ(w->IconCount, 7);

  // One that is not there: its name under the root, as written.
  svc->Clear();
  w->mb8UsefulClick();
  ClickRow(w->lb8FileList, 0);
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].caption, "No icons in file");
  // The folder exists and appears with its real spelling, windows, while the file that was not
  // found keeps the spelling of the list.
  EXPECT_EQ(svc->shown[0].text, dir.path() + "/windows/Moricons.dll");
}

TEST_F(IconWindow, FindIconsListsTheFilesOfTheChosenFolderThatHoldIcons)
{
  w->DriveRoot = dir.path() + QLatin1Char('/');
  QDir folder(dir.path());
  // This makes a folder whose name ends in .dll. It must not be listed as a file, and inner.dll
  // inside it must not be listed either, since the search stays in the chosen folder. The hidden
  // file and the text file named .exe are left out too, whereas the capital extension of a.DLL is
  // no obstacle.
  ASSERT_TRUE(folder.mkpath("search/sub.dll"));
  Write("search/a.DLL", Library(2));
  Write("search/b.exe", Library(7));
  Write("search/c.ico", BuildIco({IcoEntrySpec{Dib(Colour(3)), 32, 32, 0, 1, 24}}));
  Write("search/.hidden.ico", BuildIco({IcoEntrySpec{Dib(Colour(3)), 32, 32, 0, 1, 24}}));
  Write("search/notes.exe", "plain text");
  Write("search/sub.dll/inner.dll", Library(1));

  Open(Write("three.dll", Library(3)));
  w->mb8FindClick();
  for (QWidget *c : {static_cast<QWidget *>(w->dl8Folders), static_cast<QWidget *>(w->dc8Drive),
                     static_cast<QWidget *>(w->bu8Search), static_cast<QWidget *>(w->bu8Cancel)})
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  for (QWidget *c : {static_cast<QWidget *>(w->sg8Icons32), static_cast<QWidget *>(w->ed8FileName),
                     static_cast<QWidget *>(w->bu8SeeList), static_cast<QWidget *>(w->lb8Found)})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  EXPECT_EQ(w->dl8Folders->Directory(), dir.path()) << "the folder choice opens on the drive root";
  EXPECT_EQ(w->dl8Folders->geometry(), QRect(5, 65 + w->ClientTop(), 202, 130));

  w->dl8Folders->SetDirectory(dir.filePath("search"));
  w->bu8SearchClick();
  EXPECT_FALSE(foDMessage->Visible());
  EXPECT_EQ(w->SearchFolder, dir.filePath("search"));
  QStringList items;
  for (int i = 0; i < w->lb8Found->count(); ++i) items << w->lb8Found->item(i)->text();
  // The count is padded to four places and followed by two spaces, so the names line up, provided
  // that the list has a fixed-pitch font; that is checked below.
  EXPECT_EQ(items, (QStringList{"   2  a.DLL", "   7  b.exe", "   1  c.ico"}));
  EXPECT_TRUE(w->lb8Found->isVisible());
  EXPECT_TRUE(w->bu8Cancel->isVisible());
  EXPECT_FALSE(w->bu8Search->isVisible());
  EXPECT_FALSE(w->dl8Folders->isVisible());
  EXPECT_TRUE(w->FoundListFilled);
  EXPECT_EQ(QFontInfo(w->lb8Found->font()).fixedPitch(), true);

  // Choosing an item opens exactly that file.
  ClickRow(w->lb8Found, 1);
  EXPECT_FALSE(w->lb8Found->isVisible());
  // The row reads "   7  b.exe", so the count and its padding have to be taken off before the name
  // is joined to the search folder.
  EXPECT_EQ(w->IconFileName, dir.filePath("search/b.exe"));
  EXPECT_EQ(w->IconCount, 7);
  EXPECT_TRUE(w->bu8SeeList->isVisible());
  EXPECT_FALSE(w->bu8Cancel->isVisible());
  // The list comes back from the search already made, without a new one; Cancel then puts it away.
  w->bu8SeeListClick();
  EXPECT_TRUE(w->lb8Found->isVisible());
  EXPECT_TRUE(w->bu8Cancel->isVisible());
  EXPECT_FALSE(w->bu8SeeList->isVisible());
  w->bu8CancelClick();
  EXPECT_FALSE(w->lb8Found->isVisible());
  EXPECT_FALSE(w->bu8Cancel->isVisible());
}

TEST_F(IconWindow, ASearchThatFindsNothingSaysSo)
{
  w->DriveRoot = dir.path() + QLatin1Char('/');
  QDir(dir.path()).mkpath("empty");
  QDir(dir.path()).mkpath("plain");
  Write("plain/readme.txt", "text");
  // Has the right extension and starts with MZ, but ends before any real header. Such a file is
  // passed over quietly: the single message expected below is the one for the whole search.
  Write("plain/broken.dll", "MZ not really");
  for (const char *name : {"empty", "plain"}) {
    SCOPED_TRACE(name);
    svc->Clear();
    w->mb8FindClick();
    w->dl8Folders->SetDirectory(dir.filePath(QString::fromLatin1(name)));
    w->bu8SearchClick();
    EXPECT_EQ(svc->ShownTexts(), QStringList{"No files found containing icons"});
    EXPECT_EQ(svc->shown[0].kind, "message");
    for (QWidget *c : {static_cast<QWidget *>(w->dl8Folders), static_cast<QWidget *>(w->dc8Drive),
                       static_cast<QWidget *>(w->bu8Search), static_cast<QWidget *>(w->bu8Cancel),
                       static_cast<QWidget *>(w->lb8Found)})
      EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_FALSE(w->FoundListFilled);
  }
}

TEST_F(IconWindow, ExitAndTheCloseBoxEmptyTheFoundListAndKeepTheIcons)
{
  w->DriveRoot = dir.path() + QLatin1Char('/');
  Write("a.dll", Library(2));
  for (const bool byMenu : {true, false}) {
    SCOPED_TRACE(byMenu ? "Exit" : "close box");
    // The previous turn ended with the window hidden, so it is shown again for the second way of
    // closing.
    w->Show();
    w->mb8FindClick();
    // No folder is set beforehand: the folder choice opens on the drive root, which holds a.dll
    // and nothing else.
    w->bu8SearchClick();
    ASSERT_EQ(w->lb8Found->count(), 1);
    ClickRow(w->lb8Found, 0);
    w->bu8SeeListClick();
    ASSERT_TRUE(w->lb8Found->isVisible());
    if (byMenu)
      w->mb8Exit->trigger();
    else
      w->Close();
    EXPECT_FALSE(w->Visible());
    EXPECT_FALSE(w->lb8Found->isVisible());
    EXPECT_FALSE(w->bu8Cancel->isVisible());
    EXPECT_EQ(w->lb8Found->count(), 0);
    EXPECT_FALSE(w->FoundListFilled);
    EXPECT_EQ(w->il8Icons.size(), 2u) << "the icons stay while the window is hidden";
    // isVisible() would be false for any child of a hidden window. isVisibleTo(w) asks whether the
    // grid will appear once the window is shown again.
    EXPECT_TRUE(w->sg8Icons32->isVisibleTo(w));
  }
}

// ---------------------------------------------------------------- the button

TEST_F(IconWindow, ButtonSizeCountsTwoBevelsTwoBordersAndTheFace)
{
  Open(Write("lib.dll", Library(3)));
  w->sg8Icons32->SetCol(1);
  // Called directly in place of a real loss of focus, to make column 1 the selected icon before
  // the button is built.
  w->sg8Icons32Exit();
  w->bb8MakeButtonClick();
  EXPECT_TRUE(w->pa8Button->isVisible());
  // The side is 32 + 4 * bevel + 2 * border, since both bevels and the border count on two sides:
  // 36 with a bevel of 1 and no border, 48 with a bevel of 4, and 54 once the border is 3. The
  // icon starts at 2 * bevel + border, first 2 and later 11.
  EXPECT_EQ(w->pa8Button->geometry(), QRect(86, 154 + w->ClientTop(), 36, 36));
  EXPECT_EQ(w->im8Icon->pos(), QPoint(2, 2));
  EXPECT_TRUE(SameIcon(w->im8Icon->Picture(), IconOnColour(MarkedIcon(Colour(1)), RGBColor(0xEE, 0x88, 0xEE))));
  for (QWidget *c : {static_cast<QWidget *>(w->bb8GetColour), static_cast<QWidget *>(w->bb8Border),
                     static_cast<QWidget *>(w->bb8BevelWidth), static_cast<QWidget *>(w->bb8InnerBevel),
                     static_cast<QWidget *>(w->bb8OuterBevel), static_cast<QWidget *>(w->ed8HexColour)})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_TRUE(w->mb8SaveButton->isEnabled());
  EXPECT_TRUE(w->mb8CopyButton->isEnabled());

  // The width list shows the current width and stays open while it changes the button.
  w->bb8BevelWidthClick();
  EXPECT_TRUE(w->lb8Size->isVisible());
  EXPECT_EQ(w->lb8Size->ItemIndex(), 0);
  // Bevel widths start at 1, so row 3 means 4. The border list further down starts at 0, and there
  // row 3 means 3.
  ClickRow(w->lb8Size, 3);
  EXPECT_TRUE(w->lb8Size->isVisible());
  EXPECT_EQ(w->BevelWidth, 4);
  EXPECT_EQ(w->pa8Button->size(), QSize(48, 48));
  w->bb8BorderClick();
  EXPECT_FALSE(w->lb8Size->isVisible()) << "a tool button closes the other lists first";
  EXPECT_EQ(w->lb8Border->ItemIndex(), 0);
  ClickRow(w->lb8Border, 3);
  EXPECT_EQ(w->BorderWidth, 3);
  EXPECT_EQ(w->pa8Button->size(), QSize(54, 54));
  EXPECT_EQ(w->im8Icon->pos(), QPoint(11, 11));
  EXPECT_EQ(w->pa8Button->pos(), QPoint(86, 154 + w->ClientTop()));
  // A click on the window closes the list.
  w->FormMouseDown(Qt::LeftButton, {}, 5, 200);
  EXPECT_FALSE(w->lb8Border->isVisible());

  // The bevel list edits one bevel at a time and closes after a choice.
  w->bb8InnerBevelClick();
  // One list serves both bevels, and this flag decides which of them receives the choice. Its rows
  // are none, raised and lowered, and it opens on the current value of the bevel being edited, as
  // the last check of this group shows again with 2 for the inner one.
  EXPECT_TRUE(w->EditingInnerBevel);
  EXPECT_EQ(w->lb8Bevels->ItemIndex(), 1);
  ClickRow(w->lb8Bevels, 2);
  EXPECT_FALSE(w->lb8Bevels->isVisible());
  EXPECT_EQ(w->BevelInner, Bevel::Lowered);
  EXPECT_EQ(w->BevelOuter, Bevel::Raised);
  w->bb8OuterBevelClick();
  EXPECT_FALSE(w->EditingInnerBevel);
  EXPECT_EQ(w->lb8Bevels->ItemIndex(), 1);
  ClickRow(w->lb8Bevels, 0);
  EXPECT_EQ(w->BevelOuter, Bevel::None);
  EXPECT_TRUE(w->pa8Button->isVisible());
  EXPECT_EQ(w->pa8Button->size(), QSize(54, 54)) << "both bevels count, also one that is none";
  w->bb8InnerBevelClick();
  EXPECT_EQ(w->lb8Bevels->ItemIndex(), 2);

  // Opening another file clears the button back to its defaults.
  Open(Write("other.dll", Library(1)));
  EXPECT_FALSE(w->pa8Button->isVisible());
  EXPECT_EQ(w->BevelWidth, 1);
  EXPECT_EQ(w->BorderWidth, 0);
  EXPECT_EQ(w->BevelInner, Bevel::Raised);
  EXPECT_EQ(w->BevelOuter, Bevel::Raised);
  EXPECT_FALSE(w->bb8Border->isEnabled());
}

TEST_F(IconWindow, ButtonPictureIsThePanelAsTheWindowDrawsIt)
{
  Open(Write("lib.dll", Library(2)));
  w->bb8MakeButtonClick();
  // Bevel 1, border 0, both bevels raised: white on the top and left, grey on the bottom and
  // right, twice, then the face.
  const QImage small = CopiedButton();
  ASSERT_EQ(small.size(), QSize(36, 36));
  EXPECT_TRUE(Bevelled(small, 0, 1, kLight, kShadow));
  EXPECT_TRUE(Bevelled(small, 1, 1, kLight, kShadow));
  // The icon is cut out behind the two rings of one pixel and compared with the same icon laid on
  // the button colour. Both sides are brought to one format first.
  EXPECT_TRUE(SameIcon(small.copy(2, 2, 32, 32).convertToFormat(QImage::Format_ARGB32),
                       IconOnColour(MarkedIcon(Colour(0)), FromPixel(kFace)).convertToFormat(QImage::Format_ARGB32)));
  EXPECT_EQ(small.pixel(2, 33), kFace) << "the clear corner of the icon shows the button colour";
  EXPECT_FALSE(w->IconButtonBitmap) << "released after the copy";

  // Bevel 4, border 3, outer raised, inner lowered.
  w->BevelWidth = 4;
  w->BorderWidth = 3;
  w->BevelInner = Bevel::Lowered;
  // The fields were set directly, without the lists, so the panel has to be rebuilt here before
  // the new measures show in a copy.
  w->PutIconOnButton();
  const QImage big = CopiedButton();
  ASSERT_EQ(big.size(), QSize(54, 54));
  // From the edge inwards: outer bevel in rings 0 to 3, border in 4 to 6, inner bevel in 7 to 10,
  // icon from 11. A lowered bevel swaps the light and the dark side.
  EXPECT_TRUE(Bevelled(big, 0, 4, kLight, kShadow));  // outer, raised
  EXPECT_TRUE(Bevelled(big, 4, 3, kFace, kFace));      // the border, in the button colour
  EXPECT_TRUE(Bevelled(big, 7, 4, kShadow, kLight));   // inner, lowered
  EXPECT_TRUE(RegionIs(big, TRect(13, 11, 43, 39), FromPixel(Colour(0))));
  // With the icon starting at 11, this is its pixel (0, 31), in the clear corner.
  EXPECT_EQ(big.pixel(11, 42), kFace);

  // A list lying over the button stays out of the picture.
  w->DriveRoot = dir.path() + QLatin1Char('/');
  w->mb8FindClick();
  w->bu8SearchClick();
  // Choosing a file from the list resets the button to its defaults, which is why the measures are
  // set a second time before the comparison.
  ClickRow(w->lb8Found, 0);
  w->bb8MakeButtonClick();
  w->BevelWidth = 4;
  w->BorderWidth = 3;
  w->BevelInner = Bevel::Lowered;
  w->PutIconOnButton();
  w->bu8SeeListClick();
  ASSERT_TRUE(w->lb8Found->isVisible());
  // Guards the test itself: if list and button did not overlap, equal pictures would prove
  // nothing.
  ASSERT_TRUE(w->lb8Found->geometry().intersects(w->pa8Button->geometry()));
  EXPECT_EQ(CopiedButton(), big);
}

TEST_F(IconWindow, SaveButtonTestsTheNameAndWritesTheBitmapAfterTheRepaints)
{
  Open(Write("lib.dll", Library(2)));
  w->bb8MakeButtonClick();
  const QImage picture = CopiedButton();
  struct Case {
    QString name;
    bool accepted;
  };
  // The extension need not be bmp: b.x is accepted and receives bitmap data, while the longer
  // .bitmap is refused, also after a second dot.
  const Case cases[] = {
      // A name typed without a dot gets the dialog's default extension.
      {"b.bmp", true}, {"b.x", true}, {"b.bitmap", false}, {"my.pics.bitmap", false}, {"b", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    svc->Clear();
    svc->saveAnswers.push_back(dir.filePath(c.name));
    // The completed name is what counts from here on: b becomes b.bmp, and both the written file
    // and the text of a refusal are looked up under it.
    const QString path = WithDefaultExt(dir.filePath(c.name), "bmp");
    w->mb8SaveButton->trigger();
    ASSERT_EQ(svc->fileDialogs.size(), 1u);
    EXPECT_EQ(svc->fileDialogs[0].Filter, "Bitmap image (*.bmp)|*.bmp");
    EXPECT_EQ(svc->fileDialogs[0].DefaultExt, "bmp");
    EXPECT_TRUE(svc->fileDialogs[0].OverwritePrompt);
    if (c.accepted) {
      EXPECT_TRUE(svc->shown.empty());
      // The picture was copied before the loop, so equal bytes show that saving and copying yield
      // the same image.
      EXPECT_EQ(ReadTestFile(path), EncodeBmp24(picture));
    } else {
      ASSERT_EQ(svc->shown.size(), 1u) << svc->ShownTexts().join('|').toStdString();
      EXPECT_EQ(svc->shown[0].caption, "Invalid file extension");
      EXPECT_EQ(svc->shown[0].text, path);
      EXPECT_FALSE(QFile::exists(path));
    }
  }
  // A colour taken up by a repaint still pending goes into the file: the save lets it run first.
  w->pm8HTML->trigger();
  fo3Names->Hide();
  ForeColourHex = QStringLiteral("00FF00");
  ForeHexToRGB();
  // Invalidate only queues a paint. Triggering the colour source above marked a colour as
  // requested, so that paint will take over 00FF00; if the save took its picture before handling
  // pending events, the file would still have the old colour.
  w->Invalidate();
  svc->saveAnswers.push_back(dir.filePath("green.bmp"));
  w->mb8SaveButton->trigger();
  // The button has a bevel of 1, so (3, 33) is pixel (1, 31) of the icon, a clear spot that shows
  // the button colour.
  EXPECT_EQ(DecodeBmp(ReadTestFile(dir.filePath("green.bmp"))).pixel(3, 33), qRgb(0, 255, 0));
  svc->Clear();
  svc->saveAnswers.push_back(std::nullopt);
  w->mb8SaveButton->trigger();
  EXPECT_TRUE(svc->shown.empty());
  // A file that cannot be written is reported with its name.
  svc->saveAnswers.push_back(dir.filePath("no/such/folder/b.bmp"));
  w->mb8SaveButton->trigger();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "error");
  EXPECT_TRUE(svc->shown[0].text.contains("no/such/folder/b.bmp"));
}

// ---------------------------------------------------------------- saving and copying icons

TEST_F(IconWindow, SaveIconWritesAnIconFileOrABitmapByTheExtension)
{
  Open(Write("lib.dll", Library(3)));
  w->sg8Icons32->SetCol(1);
  struct Case {
    const char *name;
    enum { Ico, Bmp, Refused } kind;
  };
  // The extension picks the format, whatever its letter case. An unknown one is refused before
  // anything is written, so no file named d.png may exist afterwards.
  const Case cases[] = {{"a.ico", Case::Ico}, {"b.ICO", Case::Ico}, {"c.bmp", Case::Bmp}, {"d.png", Case::Refused}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    svc->Clear();
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    svc->saveAnswers.push_back(path);
    w->mb8SaveIcon->trigger();
    // The column was set without the grid losing the focus, so the save has to bring the selection
    // up to date itself.
    EXPECT_EQ(w->SelectedIcon, 1);
    ASSERT_EQ(svc->fileDialogs.size(), 1u);
    EXPECT_EQ(svc->fileDialogs[0].Filter, "Icon file (*.ico)|*.ico|Bitmap file (*.bmp)|*.bmp");
    EXPECT_EQ(svc->fileDialogs[0].DefaultExt, "ico");
    EXPECT_TRUE(svc->fileDialogs[0].OverwritePrompt);
    EXPECT_TRUE(svc->fileDialogs[0].PathMustExist);
    if (c.kind == Case::Refused) {
      ASSERT_EQ(svc->shown.size(), 1u);
      EXPECT_EQ(svc->shown[0].caption, "Invalid file extension");
      EXPECT_EQ(svc->shown[0].text, path);
      EXPECT_FALSE(QFile::exists(path));
      continue;
    }
    EXPECT_TRUE(svc->shown.empty());
    const QByteArray bytes = ReadTestFile(path);
    if (c.kind == Case::Ico) {
      EXPECT_EQ(bytes, EncodeIco(MarkedIcon(Colour(1))));
    } else {
      // A 24-bit bitmap has no mask, so the clear parts have to be filled with a colour before
      // encoding; here it is white.
      EXPECT_EQ(bytes, EncodeBmp24(IconOnColour(MarkedIcon(Colour(1)), colours::White)));
      EXPECT_EQ(DecodeBmp(bytes).pixel(0, 31), qRgb(255, 255, 255)) << "the clear corner is white";
    }
  }
  svc->Clear();
  svc->saveAnswers.push_back(std::nullopt);
  w->mb8SaveIcon->trigger();
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(IconWindow, ASavedIconFileIsOneThirtyTwoPixelIconToAnOutsideReader)
{
  const QString icotool = QStandardPaths::findExecutable("icotool");
  // A missing tool fails the test and does not skip it, so this check cannot drop out unnoticed.
  ASSERT_FALSE(icotool.isEmpty()) << "icotool (icoutils) is missing: scripts/setup installs it";
  Open(Write("lib.dll", Library(2)));
  const QString path = dir.filePath("saved.ico");
  svc->saveAnswers.push_back(path);
  w->mb8SaveIcon->trigger();
  QProcess list;
  list.start(icotool, {"-l", path});
  ASSERT_TRUE(list.waitForFinished(30000));
  const QStringList lines = QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  // icotool -l prints one line per image, so a single line means that the file holds exactly one
  // icon.
  ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines[0].contains("--icon")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains("--width=32 --height=32")) << lines[0].toStdString();
  // The source icon was stored at 24 bits, but the saved file has 32 bits per pixel.
  EXPECT_TRUE(lines[0].contains("--bit-depth=32")) << lines[0].toStdString();
  // Its PNG from icotool has the icon's colours and mask.
  QProcess extract;
  extract.start(icotool, {"-x", "-o", dir.filePath("out.png"), path});
  ASSERT_TRUE(extract.waitForFinished(30000));
  const QImage png(dir.filePath("out.png"));
  EXPECT_TRUE(SameIcon(png.convertToFormat(QImage::Format_ARGB32), MarkedIcon(Colour(0))));
}

TEST_F(IconWindow, CopyIconPutsTheIconOnWhiteOnTheClipboard)
{
  Open(Write("lib.dll", Library(3)));
  w->sg8Icons32->SetCol(2);
  w->mb8CopyIcon->trigger();
  EXPECT_EQ(w->SelectedIcon, 2);
  EXPECT_EQ(svc->clipboardImage.size(), QSize(32, 32));
  // QImage compares unequal when the formats differ, even if the pixels look the same, hence the
  // conversion.
  EXPECT_EQ(svc->clipboardImage.convertToFormat(QImage::Format_RGB32), IconOnColour(MarkedIcon(Colour(2)), colours::White));
}

// ---------------------------------------------------------------- colours

TEST_F(IconWindow, ColourSourcesAskForTheForegroundAndEachOpensItsWindow)
{
  Open(Write("lib.dll", Library(2)));
  w->bb8MakeButtonClick();
  // A row pairs a menu item, as a pointer to member, with a function that returns its window. The
  // function reads the global when it is called, so the row holds no window pointer of its own.
  const struct {
    QAction *Tfo8Icons::*item;
    Form *(*window)();
    const char *pick;
  } rows[] = {
      {&Tfo8Icons::pm824bit, []() -> Form * { return fo2all; }, "102030"},
      {&Tfo8Icons::pm8HTML, []() -> Form * { return fo3Names; }, "AA0000"},
      {&Tfo8Icons::pm8Browser, []() -> Form * { return fo5Netscape; }, "00CC99"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.pick);
    popups.clear();
    // Set to the wrong state on purpose, so that the check below shows the click switching from
    // background to foreground.
    SelectingBackground = true;
    w->bb8GetColourClick();
    EXPECT_TRUE(SelectingForeground);
    EXPECT_FALSE(SelectingBackground);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], w->frameGeometry().topLeft() + QPoint(30, 75));
    (w->*row.item)->trigger();
    Form *window = row.window();
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(w->ColourRequested);
    // Plays the part of the colour window: it stores the hex text, derives the components from it
    // and closes. The icon window is not told directly; it picks the colour up in its next
    // repaint, because ColourRequested is set.
    ForeColourHex = QString::fromLatin1(row.pick);
    ForeHexToRGB();
    window->Hide();
    w->Repaint();
    EXPECT_EQ(w->ed8HexColour->Text(), QString::fromLatin1(row.pick));
    EXPECT_EQ(w->pa8Button->Color(), HexToColour(QString::fromLatin1(row.pick)).value());
    // Pixel (2, 30) is clear in the icon, so it shows whether the picture was drawn again on the
    // new colour and not just the panel recoloured.
    EXPECT_EQ(w->im8Icon->Picture().pixel(2, 30), ToQColor(*HexToColour(QString::fromLatin1(row.pick))).rgb());
  }
}

TEST_F(IconWindow, QuickColourWritesTheForegroundWhateverEndsTheDialog)
{
  Open(Write("lib.dll", Library(2)));
  w->bb8MakeButtonClick();
  // Cancel: the preset comes back, and the button is drawn again in it.
  w->im8Icon->SetPicture(QImage());
  // No colour answer is queued, so the dialog ends as Cancel. The picture was blanked just before,
  // which means that the 32 by 32 one found afterwards can come only from a new drawing.
  w->pm8Quick->trigger();
  ASSERT_EQ(svc->colourPresets.size(), 1u);
  EXPECT_EQ(svc->colourPresets[0], RGBColor(0xEE, 0x88, 0xEE));
  EXPECT_EQ(ForeColourHex, "EE88EE");
  EXPECT_EQ(w->im8Icon->Picture().size(), QSize(32, 32)) << "the window repainted at once";
  // OK: the new colour with its components, on the button and in the field.
  svc->colourAnswers.push_back(RGBColor(0x12, 0x34, 0x56));
  w->pm8Quick->trigger();
  EXPECT_EQ(ForeColourHex, "123456");
  EXPECT_EQ(ForeRed, 0x12);
  EXPECT_EQ(ForeBlue, 0x56);
  EXPECT_EQ(w->ed8HexColour->Text(), "123456");
  EXPECT_EQ(w->pa8Button->Color(), RGBColor(0x12, 0x34, 0x56));
}

TEST_F(IconWindow, TheRepaintTakesTheRestoredColourAfterCancel)
{
  Open(Write("lib.dll", Library(2)));
  w->bb8MakeButtonClick();
  w->pm8HTML->trigger();
  ForeColourHex = QStringLiteral("00FF00");
  ForeHexToRGB();
  // The new colour is already in the globals at this point. Cancelling has to put EE88EE back
  // there, and the following repaint must then show the restored colour and not 00FF00.
  static_cast<ColourWindow *>(fo3Names)->CancelColours();
  EXPECT_TRUE(ColourCancelled);
  w->Repaint();
  EXPECT_EQ(w->ed8HexColour->Text(), "EE88EE");
  EXPECT_EQ(w->pa8Button->Color(), RGBColor(0xEE, 0x88, 0xEE));
  // Without a colour request the repaint leaves the button alone.
  Open(Write("other.dll", Library(1)));
  ForeColourHex = QStringLiteral("0000FF");
  // The hex field follows the global colour in a repaint even now, while the button, cleared by
  // the new file, must not reappear.
  w->Repaint();
  EXPECT_FALSE(w->pa8Button->isVisible());
  EXPECT_EQ(w->ed8HexColour->Text(), "0000FF");
}

TEST_F(IconWindow, ThePickerHidesBothWindowsAndBringsThisOneBack)
{
  Open(Write("lib.dll", Library(2)));
  w->bb8MakeButtonClick();
  // The start window is shown too, because the picker must hide both windows and later bring both
  // back; were it hidden from the beginning, the checks on it would mean nothing.
  fo1Start->Show();
  w->Show();
  ProcessEvents();
  w->pm8Screen->trigger();
  EXPECT_EQ(PickerCaller, PickerCallerCode::IconWindow);
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(fo1Start->Visible());
  EXPECT_TRUE(fo6Picker->Visible());
  ForeColourHex = QStringLiteral("FEDCBA");
  ForeHexToRGB();
  // Relies on PickerCaller, set when the picker was opened, to know which window to show again.
  // The colour must be stored before this call, as the window takes it up while being painted on
  // its return; no explicit Repaint follows here.
  BringBackPickerCaller();
  fo6Picker->Hide();
  ProcessEvents();
  EXPECT_TRUE(fo1Start->Visible());
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->ed8HexColour->Text(), "FEDCBA");
  EXPECT_EQ(w->pa8Button->Color(), RGBColor(0xFE, 0xDC, 0xBA));
}
