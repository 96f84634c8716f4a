// The screen copy over the desktop's own screen grab and clipboard rather than a synthetic
// screen: an area of a known window, dragged on the frozen screen, reaches the clipboard with
// that window's device pixels. Offscreen the drag is synthesized and Qt's clipboard is read;
// under Xvfb (run also at a scale factor of 2, where a layout pixel covers four device pixels)
// the mouse is the X server's, moved by xdotool, and the X clipboard is read by xclip.
#include "images/clearform.h"
#include "images/clearpopup.h"

#include "app/startform.h"
#include "platform/screenpixels.h"
#include "platform/services.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

namespace {

// A window whose every device pixel tells where it lies in the window.
class PatternWindow : public QWidget {
public:
  PatternWindow()
  {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setGeometry(300, 200, 120, 80);
  }
  static TColor Colour(int x, int y) { return RGBColor(x, y, 0x5A); }

protected:
  void paintEvent(QPaintEvent *) override
  {
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(width(), height()) * ratio, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, ToPixel(Colour(x, y)));
    image.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(0, 0, image);
  }
};

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Runs a program while our events go on, as the X clipboard needs its owner to answer.
QByteArray RunAlongside(const QString &name, const QStringList &arguments)
{
  const QString program = QStandardPaths::findExecutable(name);
  if (program.isEmpty()) {
    ADD_FAILURE() << name.toStdString() << " is not installed";
    return {};
  }
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForStarted(10000)) ADD_FAILURE() << name.toStdString() << " did not start";
  for (int i = 0; i < 1000 && p.state() != QProcess::NotRunning; ++i) QTest::qWait(10);
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << name.toStdString();
  EXPECT_EQ(p.exitCode(), 0) << name.toStdString() << ": " << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

class ScreenCopyOnTheScreen : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    SetServices(MakeQtServices());
    svc = nullptr;
    // The frozen screen measured the scripted screen when it was made; it measures this one.
    foGClear->FormCreate();
    // The items are chosen here: a popup menu open on the screen would take the drag.
    foHMenu->ShowOptions = [](int, int) {};
  }
  void TearDown() override
  {
    FreeScreenCopies();
    AppFixture::TearDown();
  }
};

TEST_F(ScreenCopyOnTheScreen, AnAreaOfAKnownWindowReachesTheClipboardWithItsDevicePixels)
{
  const QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const qreal ratio = screen->devicePixelRatio();
  if (!OnX11() && ratio != 1) GTEST_SKIP() << "the offscreen platform's grab does not follow the scale factor";
  fo1Start->Show();
  PatternWindow pattern;
  pattern.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
  ProcessEvents();
  // The pattern must be on the screen before the screen is copied.
  QTest::qWait(300);

  fo1Start->bu1CopyScreen->click();
  ASSERT_TRUE(ScreenCopied) << "the screen could not be read";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(foGClear));
  ProcessEvents();
  EXPECT_EQ(ScreenCopyBitmap->size(), screen->geometry().size() * ratio);
  foHMenu->pmHSelect->trigger();
  ProcessEvents();
  QTest::qWait(100);

  // An area of the pattern, dragged from its lower right to its upper left: at odd device pixels
  // for the X mouse, at whole layout points for synthesized events.
  const QPoint origin = ScreenDevicePoint(QPointF(pattern.mapToGlobal(QPoint(0, 0))));
  const QRect area = OnX11() ? QRect(origin + QPoint(11, 7), QSize(101, 51)) : QRect(origin + QPoint(12, 8), QSize(100, 50));
  const QPoint from = area.topLeft() + QPoint(area.width(), area.height());
  const QPoint to = area.topLeft();
  if (OnX11()) {
    // The X server's pointer is in device pixels.
    const auto at = [](QPoint p) { return QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}; };
    const QStringList sleep = {QStringLiteral("sleep"), QStringLiteral("0.1")};
    QStringList script = at(from) + sleep + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + sleep +
                         at((from + to) / 2) + sleep + at(to) + sleep + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")};
    RunAlongside(QStringLiteral("xdotool"), script);
    QTest::qWait(200);
  } else {
    // Synthesized events come in whole layout points.
    const auto at = [ratio](QPoint p) { return QPoint(int(p.x() / ratio), int(p.y() / ratio)); };
    QTest::mousePress(foGClear, Qt::LeftButton, {}, at(from));
    QTest::mouseMove(foGClear, at((from + to) / 2));
    QTest::mouseMove(foGClear, at(to));
    QTest::mouseRelease(foGClear, Qt::LeftButton, {}, at(to));
  }
  ProcessEvents();
  ASSERT_TRUE(SelectionMade);
  const QPoint first = area.topLeft() - origin;
  const auto holdsPattern = [&](const QImage &image) -> ::testing::AssertionResult {
    if (image.size() != area.size())
      return ::testing::AssertionFailure() << "size " << image.width() << " x " << image.height();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (FromPixel(image.pixel(x, y)) != PatternWindow::Colour(first.x() + x, first.y() + y))
          return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << image.pixel(x, y);
    return ::testing::AssertionSuccess();
  };
  EXPECT_TRUE(holdsPattern(SelectionBitmap)) << "at ratio " << ratio;

  foHMenu->pmHCopy->trigger();
  ProcessEvents();
  QImage copied;
  if (OnX11()) {
    const QByteArray png = RunAlongside(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                                  QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
    ASSERT_TRUE(png.startsWith("\x89PNG")) << "the clipboard holds no PNG image";
    copied = QImage::fromData(png, "PNG");
  } else {
    copied = QGuiApplication::clipboard()->image();
  }
  copied = copied.convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(holdsPattern(copied)) << "on the clipboard at ratio " << ratio;

  foHMenu->pmHMainMenu->trigger();
  ProcessEvents();
  EXPECT_TRUE(fo1Start->Visible());
  EXPECT_FALSE(foGClear->Visible());
}

} // namespace
