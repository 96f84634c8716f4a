// The frozen screen over a synthetic screen: it shows the start window's picture pixel for pixel,
// and a drag in area mode selects the screen's device pixels under it. The suite runs this once
// more at twice the screen scale, where the window's layout pixels and the picture's part.
#include "images/screenselection.h"
#include "platform/application.h"
#include "images/screencopytesting.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

using FrozenScreen = ScreenCopyFixture;

TEST_F(FrozenScreen, CoversTheScreenOnTopAndShowsThePicturePixelForPixel)
{
  EXPECT_TRUE(foGClear->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(foGClear->StaysOnTop());
  CopyTheScreen();
  EXPECT_FALSE(fo1Start->Visible());
  ASSERT_TRUE(foGClear->Visible());
  ASSERT_TRUE(foHMenu->Visible());
  const QScreen *screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen->devicePixelRatio();
  EXPECT_EQ(foGClear->Ratio, ratio);
  EXPECT_EQ(foGClear->pos(), screen->geometry().topLeft());
  EXPECT_EQ(foGClear->size(), svc->screenSize / ratio);
  // The canvas is the picture in the screen's device pixels, and so is what the window shows.
  EXPECT_EQ(foGClear->BackingImage().size(), svc->screenSize);
  EXPECT_TRUE(HoldsScreen(foGClear->BackingImage(), {0, 0, 320, 240}));
  QImage shown = foGClear->grab().toImage().convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(1);
  EXPECT_TRUE(HoldsScreen(shown, {0, 0, 320, 240}));
  // The menu window lies over the frozen screen.
  const std::vector<Form *> order = Application::Instance().StackingOrder();
  const auto at = [&](Form *f) { return std::find(order.begin(), order.end(), f) - order.begin(); };
  EXPECT_LT(at(foHMenu), at(foGClear));
}

TEST_F(FrozenScreen, DragsInAllFourDirectionsSelectTheSame100By50Pixels)
{
  CopyTheScreen();
  struct Case {
    TPoint from, to;
  } cases[] = {{{10, 20}, {110, 70}}, {{110, 70}, {10, 20}}, {{110, 20}, {10, 70}}, {{10, 70}, {110, 20}}};
  for (const Case &c : cases) {
    const auto where = ::testing::Message() << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y;
    popups.clear();
    DragArea(c.from, c.to);
    ASSERT_TRUE(SelectionMade) << where;
    EXPECT_TRUE(HoldsScreen(SelectionBitmap, {10, 20, 110, 70})) << where;
    EXPECT_EQ(SelectionBitmap.format(), QImage::Format_RGB32);
    // The band is gone from the picture, and the menu is back with Save and Copy.
    EXPECT_TRUE(HoldsScreen(foGClear->BackingImage(), {0, 0, 320, 240})) << where;
    EXPECT_FALSE(foGClear->Banding);
    EXPECT_TRUE(foHMenu->Visible()) << where;
    EXPECT_EQ(popups.size(), 1u) << where;
    EXPECT_FALSE(AreaMode) << "the menu's repaint ends area mode";
    EXPECT_TRUE(foHMenu->pmHSave->isEnabled());
    EXPECT_TRUE(foHMenu->pmHCopy->isEnabled());
  }
}

TEST_F(FrozenScreen, TheMouseSelectsTheDevicePixelsUnderIt)
{
  CopyTheScreen();
  foHMenu->pmHSelect->trigger();
  ProcessEvents();
  EXPECT_EQ(foGClear->cursor().shape(), Qt::CrossCursor);
  // Whole layout points at this scale; at twice the scale each covers two device pixels.
  const qreal r = foGClear->Ratio;
  const auto point = [r](int x, int y) { return QPoint(int(x / r), int(y / r)); };
  QTest::mousePress(foGClear, Qt::LeftButton, {}, point(110, 70));
  QTest::mouseMove(foGClear, point(60, 40));
  QTest::mouseMove(foGClear, point(10, 20));
  QTest::mouseRelease(foGClear, Qt::LeftButton, {}, point(10, 20));
  ProcessEvents();
  ASSERT_TRUE(SelectionMade);
  EXPECT_TRUE(HoldsScreen(SelectionBitmap, {10, 20, 110, 70}));
  // A release where no move went still ends the selection there.
  foHMenu->pmHSelect->trigger();
  ProcessEvents();
  QTest::mousePress(foGClear, Qt::MiddleButton, {}, point(200, 100));
  QTest::mouseRelease(foGClear, Qt::MiddleButton, {}, point(240, 160));
  ProcessEvents();
  EXPECT_TRUE(HoldsScreen(SelectionBitmap, {200, 100, 240, 160}));
}

TEST_F(FrozenScreen, TheBandFollowsTheDragAndLeavesThePictureBitForBit)
{
  CopyTheScreen();
  const QImage picture = foGClear->BackingImage();
  foHMenu->pmHSelect->trigger();
  ProcessEvents();
  foGClear->PressAt(Qt::LeftButton, {40, 30});
  ASSERT_TRUE(foGClear->Banding);
  EXPECT_EQ(foGClear->BackingImage(), picture) << "a press alone draws no band";
  const auto bandOver = [&](TPoint start, TPoint end) {
    QImage img = picture;
    Canvas c(img);
    DrawBand(c, start, end);
    return img;
  };
  for (TPoint p : {TPoint{200, 150}, TPoint{5, 6}, TPoint{41, 200}, TPoint{300, 31}}) {
    foGClear->DragTo(p);
    EXPECT_EQ(foGClear->BackingImage(), bandOver({40, 30}, p)) << "band to " << p.X << "," << p.Y;
  }
  // A repaint during the drag draws the band again over the picture, so erasing it still works.
  foGClear->Repaint();
  EXPECT_EQ(foGClear->BackingImage(), bandOver({40, 30}, {300, 31}));
  foGClear->DragTo({90, 100});
  foGClear->ReleaseAt({90, 100});
  EXPECT_EQ(foGClear->BackingImage(), picture);
  EXPECT_TRUE(HoldsScreen(SelectionBitmap, {40, 30, 90, 100}));
}

TEST_F(FrozenScreen, InAreaModeTheRightButtonDoesNothingAndOtherwiseAnyPressBringsTheMenu)
{
  CopyTheScreen();
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    foHMenu->Hide();
    foGClear->PressAt(b, {50, 50});
    EXPECT_TRUE(foHMenu->Visible()) << "button " << b;
    EXPECT_FALSE(foGClear->Banding);
    EXPECT_EQ(Application::Instance().StackingOrder().front(), foHMenu);
  }
  ProcessEvents();
  foHMenu->pmHSelect->trigger();
  ProcessEvents();
  foGClear->PressAt(Qt::RightButton, {50, 50});
  EXPECT_FALSE(foGClear->Banding);
  EXPECT_FALSE(foHMenu->Visible());
  EXPECT_TRUE(AreaMode);
  // A second button during a drag starts no second band.
  foGClear->PressAt(Qt::LeftButton, {10, 10});
  foGClear->DragTo({60, 60});
  foGClear->PressAt(Qt::MiddleButton, {100, 100});
  EXPECT_EQ(foGClear->BandStart, (TPoint{10, 10}));
  foGClear->ReleaseAt({60, 60});
  EXPECT_TRUE(HoldsScreen(SelectionBitmap, {10, 10, 60, 60}));
  EXPECT_TRUE(HoldsScreen(foGClear->BackingImage(), {0, 0, 320, 240}));
}

TEST_F(FrozenScreen, ASelectionWithoutWidthOrHeightIsIgnored)
{
  CopyTheScreen();
  // With nothing selected yet, Save and Copy stay off.
  DragArea({30, 30}, {30, 90});
  EXPECT_FALSE(SelectionMade);
  EXPECT_FALSE(foHMenu->pmHSave->isEnabled());
  EXPECT_FALSE(foHMenu->pmHCopy->isEnabled());
  EXPECT_TRUE(foHMenu->Visible()) << "the menu comes back all the same";
  DragArea({10, 20}, {110, 70});
  // A click, or a drag along one row, keeps the selection held.
  DragArea({50, 50}, {50, 50});
  DragArea({5, 60}, {200, 60});
  ASSERT_TRUE(SelectionMade);
  EXPECT_TRUE(HoldsScreen(SelectionBitmap, {10, 20, 110, 70}));
  EXPECT_TRUE(foHMenu->pmHCopy->isEnabled());
  // A drag that leaves the screen takes what lies on it.
  DragArea({300, 200}, {400, 300});
  EXPECT_TRUE(HoldsScreen(SelectionBitmap, {300, 200, 320, 240}));
}

TEST_F(FrozenScreen, ARepaintKeepsTheSelection)
{
  CopyTheScreen();
  DragArea({10, 20}, {110, 70});
  foGClear->Repaint();
  // A box closing over it repaints it too.
  svc->MessageBox(foHMenu, QStringLiteral("text"), QStringLiteral("caption"), MsgButtons::Ok);
  EXPECT_TRUE(foGClear->PaintPending());
  ProcessEvents();
  EXPECT_FALSE(foGClear->PaintPending());
  ASSERT_TRUE(SelectionMade);
  EXPECT_TRUE(foHMenu->pmHCopy->isEnabled());
  foHMenu->pmHCopy->trigger();
  EXPECT_TRUE(HoldsScreen(svc->clipboardImage, {10, 20, 110, 70}));
  EXPECT_TRUE(HoldsScreen(foGClear->BackingImage(), {0, 0, 320, 240}));
}

// The window manager's close key works on a borderless window too. Closing the frozen screen ends
// the screen copy as its Exit item does: with the start window hidden, closing it and then the
// menu window would leave the program running with no window to come back by.
TEST_F(FrozenScreen, ClosingItLeavesTheToolAsExitDoes)
{
  CopyTheScreen();
  DragArea({10, 20}, {110, 70});
  ASSERT_FALSE(fo1Start->Visible());
  foGClear->Close();
  ProcessEvents();
  EXPECT_FALSE(foGClear->Visible());
  EXPECT_FALSE(foHMenu->Visible());
  EXPECT_TRUE(fo1Start->Visible());
  EXPECT_FALSE(ScreenCopied);
  EXPECT_FALSE(SelectionMade);
  EXPECT_FALSE(foHMenu->pmHSave->isEnabled());
  // Closed after the menu window, as the keyboard closes one then the other, it does the same.
  CopyTheScreen();
  foHMenu->Close();
  foGClear->Close();
  ProcessEvents();
  EXPECT_TRUE(fo1Start->Visible());
  EXPECT_FALSE(ScreenCopied);
  // Closed in the middle of a drag, it leaves no band behind: the next copy selects as ever.
  CopyTheScreen();
  foHMenu->pmHSelect->trigger();
  ProcessEvents();
  foGClear->PressAt(Qt::LeftButton, {10, 20});
  foGClear->DragTo({50, 40});
  foGClear->Close();
  ProcessEvents();
  EXPECT_FALSE(foGClear->Banding);
  CopyTheScreen();
  DragArea({10, 20}, {110, 70});
  ASSERT_TRUE(SelectionMade);
  EXPECT_TRUE(HoldsScreen(SelectionBitmap, {10, 20, 110, 70}));
}

} // namespace
