// The screen picker over the desktop's own screen grab rather than a synthetic screen: a drag
// onto the picker's own spectrum strip picks the strip's pixel. The suite runs this offscreen,
// and under Xvfb at a scale factor of 2, where Qt's logical screen coordinates and the screen's
// device pixels part.
#include "colours/picker.h"

#include "app/startform.h"
#include "platform/services.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

namespace {

class PickerOnTheScreen : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    SetServices(MakeQtServices());
    svc = nullptr;
    // The picker measured the scripted screen when it was created; it measures this one.
    fo6Picker->FormCreate();
  }
};

TEST_F(PickerOnTheScreen, ADragOntoItsOwnStripPicksTheStripsPixel)
{
  fo1Start->Show();
  fo1Start->bu1Picker->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fo6Picker));
  ProcessEvents();
  // The strip must be on the screen before it is read.
  QTest::qWait(300);
  const QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const qreal ratio = screen->devicePixelRatio();
  const QSize size = services().ScreenSize();
  EXPECT_EQ(size, (screen->geometry().size() * ratio)) << "the screen is measured in device pixels";
  EXPECT_EQ(QSize(fo6Picker->ScreenWidth, fo6Picker->ScreenHeight), size);

  const int y = Tfo6Picker::SpectrumTop + Tfo6Picker::SpectrumHeight / 2;
  for (int x : {3, 20, 40, 41, 77, 105, 150, 199}) {
    const QString want = ColourToHex(FromPixel(fo6Picker->BackingImage().pixel(x, y)));
    // Neighbouring columns differ, so a pick one logical pixel off shows.
    ASSERT_NE(want, ColourToHex(FromPixel(fo6Picker->BackingImage().pixel(x + 1, y)))) << x;
    fo6Picker->FormMouseDown(Qt::LeftButton, {}, 30, 30);
    fo6Picker->FormMouseMove(Qt::LeftButton, {}, x, y);
    fo6Picker->FormMouseUp(Qt::LeftButton, {}, 30, 30);
    EXPECT_EQ(fo6Picker->PickedForeHex, want) << "strip column " << x << " at ratio " << ratio;
  }

  // At a ratio of 2 a mouse on an odd device pixel is half a logical pixel further on: it is
  // still on the column whose left half it lies in, not on the next one.
  if (ratio != 2) return;
  for (int x : {40, 105, 150}) {
    const QString want = ColourToHex(FromPixel(fo6Picker->BackingImage().pixel(x, y)));
    fo6Picker->FormMouseDown(Qt::RightButton, {}, 30, 30);
    const QPointF local(x + 0.5, y + 0.5);
    // As the X server reports it, to the window; mapping the point would round it.
    const QPointF global = QPointF(fo6Picker->mapToGlobal(QPoint(0, 0))) + local;
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(fo6Picker->windowHandle(), &move);
    fo6Picker->FormMouseUp(Qt::RightButton, {}, 30, 30);
    EXPECT_EQ(fo6Picker->PickedBackHex, want) << "odd device pixel in strip column " << x;
  }
}

} // namespace
