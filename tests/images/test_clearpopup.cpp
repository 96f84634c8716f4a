// The screen copy's menu window over a synthetic screen: its popup menu, posted at every repaint,
// and what its items do with the selection.
#include "platform/application.h"
#include "platform/bmp.h"
#include "images/screencopytesting.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using ScreenCopyMenu = ScreenCopyFixture;

TEST_F(ScreenCopyMenu, LayoutItemsAndSaveDialog)
{
  EXPECT_TRUE(foHMenu->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(foHMenu->StaysOnTop());
  EXPECT_EQ(foHMenu->geometry(), QRect(172, 97, 111, 118));
  EXPECT_EQ(foHMenu->laHClick->Caption(), "Click for menu");
  EXPECT_EQ(foHMenu->laHClick->pos(), QPoint(19, 53));
  struct Item {
    const char *name, *caption, *hint;
    bool enabled;
  } items[] = {
      {"pmHSave", "&Save to file", "Save selected image to file", false},
      {"", "", "", true},
      {"pmHCopy", "&Copy to clipboard", "Save selected image to clipboard", false},
      {"", "", "", true},
      {"pmHSelect", "Select &Area ( left click + drag )", "Select portion of screen to be copied", true},
      {"pmHWhole", "Select &whole screen", "Select whole screen to copy", true},
      {"", "", "", true},
      {"pmHMainMenu", "E&xit this function", "Return to main menu", true},
  };
  const QList<QAction *> actions = foHMenu->pmHOptions->actions();
  ASSERT_EQ(actions.size(), qsizetype(std::size(items)));
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const Item &want = items[i];
    EXPECT_EQ(actions[i]->isSeparator(), *want.name == 0) << i;
    if (actions[i]->isSeparator()) continue;
    EXPECT_EQ(actions[i]->objectName(), want.name);
    EXPECT_EQ(actions[i]->text(), want.caption);
    EXPECT_EQ(actions[i]->statusTip(), want.hint);
    EXPECT_EQ(actions[i]->isEnabled(), want.enabled) << want.name;
  }
  EXPECT_EQ(foHMenu->pmHOptions->objectName(), "pmHOptions");
  EXPECT_EQ(foHMenu->sdHFile.Filter, "Bitmap file(*.bmp)|*.bmp");
  EXPECT_EQ(foHMenu->sdHFile.DefaultExt, "bmp");
  EXPECT_FALSE(foHMenu->sdHFile.OverwritePrompt);
  EXPECT_FALSE(AreaMode);
  EXPECT_TRUE(fo1Start->bu1CopyScreen->isEnabled());
}

TEST_F(ScreenCopyMenu, EveryRepaintOpensThePopupOnceAfterThePaintAtTheWindowsCorner)
{
  CopyTheScreen();
  ASSERT_EQ(popups, std::vector<QPoint>{QPoint(172, 97)});
  EXPECT_EQ(foHMenu->cursor().shape(), Qt::ArrowCursor);
  popups.clear();
  // Posted, not run inside the repaint; repaints asked for before it opens open it once.
  AreaMode = true;
  foHMenu->Repaint();
  EXPECT_FALSE(AreaMode);
  foHMenu->Repaint();
  foHMenu->Invalidate();
  EXPECT_TRUE(popups.empty());
  ProcessEvents();
  EXPECT_EQ(popups.size(), 1u);
  // A press on the window and a click on its label repaint it.
  popups.clear();
  QTest::mouseClick(foHMenu, Qt::LeftButton, {}, QPoint(5, 5));
  ProcessEvents();
  EXPECT_EQ(popups.size(), 1u);
  QTest::mouseClick(foHMenu->laHClick, Qt::LeftButton, {}, QPoint(2, 2));
  ProcessEvents();
  EXPECT_EQ(popups.size(), 2u);
  // A window hidden before its menu opens takes none.
  popups.clear();
  foHMenu->Repaint();
  foHMenu->Hide();
  ProcessEvents();
  EXPECT_TRUE(popups.empty());
}

TEST_F(ScreenCopyMenu, TheRealPopupOpensAtTheCornerAndItsItemsRun)
{
  CopyTheScreen();
  popups.clear();
  // The window's own popup: opened by the posted step, it runs until an item is chosen.
  QRect opened;
  bool wasOpen = false;
  foHMenu->ShowOptions = [&](int x, int y) {
    QTimer::singleShot(0, [&] {
      wasOpen = foHMenu->pmHOptions->isVisible();
      opened = foHMenu->pmHOptions->geometry();
      foHMenu->pmHWhole->trigger();
      foHMenu->pmHOptions->close();
    });
    foHMenu->pmHOptions->Popup(x, y);
  };
  foHMenu->Repaint();
  ProcessEvents();
  EXPECT_TRUE(wasOpen);
  // At the corner, unless the screen is too small for it there: then moved onto the screen.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  if (screen.contains(QRect(QPoint(172, 97), opened.size()))) EXPECT_EQ(opened.topLeft(), QPoint(172, 97));
  else EXPECT_TRUE(screen.contains(opened));
  EXPECT_TRUE(SelectionMade);
}

TEST_F(ScreenCopyMenu, WholeScreenAndCopyGiveTheWholePicture)
{
  CopyTheScreen();
  popups.clear();
  foHMenu->pmHWhole->trigger();
  ASSERT_TRUE(SelectionMade);
  EXPECT_TRUE(foHMenu->pmHSave->isEnabled());
  EXPECT_TRUE(foHMenu->pmHCopy->isEnabled());
  ProcessEvents();
  EXPECT_TRUE(popups.empty()) << "the menu is not opened again by this item";
  foHMenu->pmHCopy->trigger();
  EXPECT_EQ(svc->clipboardImage.size(), QSize(320, 240));
  EXPECT_TRUE(HoldsScreen(svc->clipboardImage, {0, 0, 320, 240}));
  ProcessEvents();
  EXPECT_EQ(popups.size(), 1u) << "Copy opens the menu again";
  // A whole screen after an area replaces it.
  DragArea({10, 20}, {110, 70});
  foHMenu->pmHWhole->trigger();
  EXPECT_TRUE(HoldsScreen(SelectionBitmap, {0, 0, 320, 240}));
}

// ImageMagick's reading of some pixels of a bitmap file, as "W H RRGGBB RRGGBB".
QString MagickPixels(const QString &path, const QStringList &points)
{
  const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
  if (convert.isEmpty()) return QString();
  QString format = QStringLiteral("%w %h");
  for (const QString &p : points) format += QStringLiteral(" %[hex:p{") + p + QStringLiteral("}]");
  QProcess magick;
  magick.start(convert, {path, QStringLiteral("-format"), format, QStringLiteral("info:")});
  if (!magick.waitForFinished(30000)) return QStringLiteral("<convert did not finish>");
  return QString::fromLatin1(magick.readAllStandardOutput()).trimmed();
}

TEST_F(ScreenCopyMenu, SaveTakesAnyShortExtensionAndWritesABitmap)
{
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("my.pics")));
  CopyTheScreen();
  DragArea({10, 20}, {110, 70});
  struct Case {
    QString typed;   // what the user gives the dialog
    QString written; // the file written, or empty when the name is refused
  } cases[] = {
      {QStringLiteral("shot.bmp"), QStringLiteral("shot.bmp")},
      {QStringLiteral("shot.jpeg"), QStringLiteral("shot.jpeg")},
      {QStringLiteral("my.pics/b.bmp"), QStringLiteral("my.pics/b.bmp")},
      {QStringLiteral("my.pics/b"), QStringLiteral("my.pics/b.bmp")}, // the dialog adds its extension
      {QStringLiteral("shot.tiffx"), QString()},
      {QStringLiteral("shot.x.image"), QString()},
  };
  for (const Case &c : cases) {
    const QString typed = dir.filePath(c.typed);
    svc->Clear();
    popups.clear();
    svc->saveAnswers.push_back(typed);
    foHMenu->pmHSave->trigger();
    ASSERT_EQ(svc->fileDialogs.size(), 1u);
    EXPECT_EQ(svc->fileDialogs[0].Filter, "Bitmap file(*.bmp)|*.bmp");
    if (c.written.isEmpty()) {
      ASSERT_EQ(svc->shown.size(), 1u) << c.typed.toStdString();
      EXPECT_EQ(svc->shown[0].kind, "box");
      EXPECT_EQ(svc->shown[0].text, typed);
      EXPECT_EQ(svc->shown[0].caption, "Invalid file extension");
      EXPECT_EQ(svc->shown[0].owner, foHMenu);
      EXPECT_FALSE(QFile::exists(typed)) << c.typed.toStdString();
    } else {
      EXPECT_TRUE(svc->shown.empty()) << c.typed.toStdString();
      const QByteArray bytes = ReadTestFile(dir.filePath(c.written));
      // A 24-bit bitmap: rows of 100 pixels take 300 bytes, which need no padding.
      ASSERT_EQ(bytes.size(), 54 + 300 * 50) << c.written.toStdString();
      EXPECT_EQ(bytes.left(2), "BM");
      EXPECT_TRUE(HoldsScreen(DecodeBmp(bytes), {10, 20, 110, 70})) << c.written.toStdString();
    }
    ProcessEvents();
    EXPECT_EQ(popups.size(), 1u) << c.typed.toStdString() << ": the menu opens again";
  }
  const QString magick = MagickPixels(dir.filePath(QStringLiteral("shot.jpeg")), {"0,0", "99,0", "0,49", "99,49"});
  if (magick.isEmpty()) GTEST_SKIP() << "ImageMagick is not installed";
  const auto hex = [](int x, int y) { return ColourToHex(ScreenColour(x, y)); };
  EXPECT_EQ(magick, QStringLiteral("100 50 %1 %2 %3 %4").arg(hex(10, 20), hex(109, 20), hex(10, 69), hex(109, 69)));
}

// The save dialog closing uncovers the menu window, whose repaint would open the menu over the
// message that refuses the name; the menu waits until the message is answered.
TEST_F(ScreenCopyMenu, NoMenuOpensOverARunningDialog)
{
  QTemporaryDir dir;
  CopyTheScreen();
  DragArea({10, 20}, {110, 70});
  popups.clear();
  std::vector<QPoint> popupsWhileShown;
  svc->onShown = [&](const ScriptedServices::Shown &) {
    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    foHMenu->Invalidate();
    ProcessEvents();
    popupsWhileShown = popups;
  };
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("shot.tiffx")));
  foHMenu->pmHSave->trigger();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_TRUE(popupsWhileShown.empty());
  ProcessEvents();
  EXPECT_EQ(popups.size(), 1u) << "the menu opens once the message is answered";
}

TEST_F(ScreenCopyMenu, ACancelledOrFailedSaveWritesNothingAndOpensTheMenuAgain)
{
  QTemporaryDir dir;
  CopyTheScreen();
  DragArea({10, 20}, {110, 70});
  popups.clear();
  foHMenu->pmHSave->trigger(); // no answer: cancelled
  EXPECT_TRUE(svc->shown.empty());
  ProcessEvents();
  EXPECT_EQ(popups.size(), 1u);
  // A folder where the file should go cannot be written.
  const QString folder = dir.filePath(QStringLiteral("taken.bmp"));
  ASSERT_TRUE(QDir().mkdir(folder));
  svc->saveAnswers.push_back(folder);
  foHMenu->pmHSave->trigger();
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, "message");
  EXPECT_TRUE(svc->shown[0].text.startsWith(QLatin1String("Error writing image to file: "))) << svc->shown[0].text.toStdString();
  EXPECT_TRUE(QFileInfo(folder).isDir());
  ProcessEvents();
  EXPECT_EQ(popups.size(), 2u);
}

TEST_F(ScreenCopyMenu, SaveAndCopyDoNothingWithoutASelection)
{
  QTemporaryDir dir;
  CopyTheScreen();
  svc->saveAnswers.push_back(dir.filePath(QStringLiteral("none.bmp")));
  foHMenu->pmHSaveClick();
  foHMenu->pmHCopyClick();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.bmp"))));
  EXPECT_TRUE(svc->clipboardImage.isNull());
  EXPECT_TRUE(svc->shown.empty());
}

TEST_F(ScreenCopyMenu, ExitFreesBothPicturesDisablesAndBringsTheStartWindowBack)
{
  CopyTheScreen();
  DragArea({10, 20}, {110, 70});
  ASSERT_TRUE(ScreenCopied);
  foHMenu->pmHMainMenu->trigger();
  EXPECT_FALSE(SelectionMade);
  EXPECT_TRUE(SelectionBitmap.isNull());
  EXPECT_FALSE(ScreenCopied);
  EXPECT_FALSE(ScreenCopyBitmap);
  EXPECT_FALSE(foHMenu->pmHSave->isEnabled());
  EXPECT_FALSE(foHMenu->pmHCopy->isEnabled());
  EXPECT_FALSE(foHMenu->Visible());
  EXPECT_FALSE(foGClear->Visible());
  EXPECT_TRUE(fo1Start->Visible());
  // The next copy starts from a new picture, with nothing to save yet.
  svc->screenPixel = [](int, int) { return RGBColor(1, 2, 3); };
  CopyTheScreen();
  ASSERT_TRUE(ScreenCopied);
  EXPECT_EQ(FromPixel(ScreenCopyBitmap->pixel(10, 20)), RGBColor(1, 2, 3));
  EXPECT_EQ(FromPixel(foGClear->BackingImage().pixel(10, 20)), RGBColor(1, 2, 3));
  EXPECT_FALSE(SelectionMade);
  EXPECT_FALSE(foHMenu->pmHSave->isEnabled());
  EXPECT_FALSE(foHMenu->pmHCopy->isEnabled());
}

TEST_F(ScreenCopyMenu, ClosingTheMenuWindowDisablesSaveAndCopy)
{
  CopyTheScreen();
  DragArea({10, 20}, {110, 70});
  foHMenu->Close();
  EXPECT_FALSE(foHMenu->Visible());
  EXPECT_FALSE(foHMenu->pmHSave->isEnabled());
  EXPECT_FALSE(foHMenu->pmHCopy->isEnabled());
  EXPECT_TRUE(foGClear->Visible());
  // A press on the frozen screen brings it back with its menu.
  popups.clear();
  foGClear->PressAt(Qt::LeftButton, {5, 5});
  ProcessEvents();
  EXPECT_TRUE(foHMenu->Visible());
  EXPECT_EQ(popups.size(), 1u);
}

TEST_F(ScreenCopyMenu, AScreenThatCannotBeReadShowsNeitherWindow)
{
  svc->screenProblem = QStringLiteral("This desktop does not let programs read the screen");
  CopyTheScreen();
  EXPECT_FALSE(foGClear->Visible());
  EXPECT_FALSE(foHMenu->Visible());
  EXPECT_TRUE(fo1Start->Visible());
  EXPECT_TRUE(popups.empty());
}

} // namespace
