// The windows as the screen shows them under a window manager, which maps a window in its own
// time and keeps the windows that stay on top above every other: the icon search's notice must
// be readable while the search runs, and a modal dialog must not open under a tool that stays on
// top. Run under Xvfb with the manager that QUORLIN_TEST_WM names, which the test starts; on
// other platforms there is no screen to look at.
#include "buttons/showicon.h"
#include "images/imageconvert.h"
#include "shared/jpegselect.h"
#include "shared/message.h"
#include "support/appfixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

class UnderAWindowManager : public AppFixture {
protected:
  void SetUp() override
  {
    if (!OnX11()) GTEST_SKIP() << "needs an X display with a window manager";
    AppFixture::SetUp();
    const QString wm = qEnvironmentVariable("QUORLIN_TEST_WM");
    if (wm.isEmpty()) return;
    const QString program = QStandardPaths::findExecutable(wm);
    ASSERT_FALSE(program.isEmpty()) << wm.toStdString() << " is not installed: scripts/setup installs it";
    manager.start(program, {});
    ASSERT_TRUE(manager.waitForStarted(10000));
    // The manager is there once it frames a window.
    QWidget probe;
    probe.setGeometry(600, 600, 50, 50);
    probe.show();
    for (int i = 0; i < 500 && probe.windowHandle()->frameMargins().top() == 0; ++i) QTest::qWait(10);
    ASSERT_GT(probe.windowHandle()->frameMargins().top(), 0) << "no window manager framed a window";
  }
  void TearDown() override
  {
    if (manager.state() != QProcess::NotRunning) {
      manager.terminate();
      manager.waitForFinished(5000);
    }
    if (OnX11()) AppFixture::TearDown();
  }

  // The screen's pixels over `area` of the form's client area, read at once.
  static QImage OnScreen(const Form *form, const QRect &area)
  {
    const QPoint at = form->mapToGlobal(QPoint(0, form->ClientTop()) + area.topLeft());
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), area.width(), area.height()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  static int Differing(const QImage &shown, const QImage &want)
  {
    if (shown.size() != want.size()) return want.width() * want.height();
    int differing = 0;
    for (int y = 0; y < want.height(); ++y)
      for (int x = 0; x < want.width(); ++x)
        if (shown.pixel(x, y) != want.pixel(x, y)) ++differing;
    return differing;
  }

  QProcess manager;
};

TEST_F(UnderAWindowManager, TheNoticeLineShowsBesideTheIconWindowBeforeTheSearchRuns)
{
  fo8Icons->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fo8Icons));
  QTest::qWait(200);

  foDMessage->ShowNotice(QStringLiteral("Searching for files"));
  // Nothing runs between the notice and the search: the screen is read at once, as it is while
  // the search goes on.
  const QImage want = foDMessage->BackingImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = OnScreen(foDMessage, want.rect());
  foDMessage->Hide();

  EXPECT_EQ(Differing(shown, want), 0) << "of " << want.width() * want.height() << " pixels of the notice";
  EXPECT_FALSE(fo8Icons->frameGeometry().intersects(foDMessage->frameGeometry()))
      << "the icon window, which stays on top, would hide the notice";
}

TEST_F(UnderAWindowManager, TheQualityDialogOpensOverTheConverterThatStaysOnTop)
{
  foBConvertImage->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(foBConvertImage));
  QTest::qWait(200);
  ASSERT_TRUE(foBConvertImage->frameGeometry().intersects(foRJPEG->frameGeometry())) << "the two windows overlap by their layouts";

  int differing = -1;
  QTimer::singleShot(0, [&] {
    if (QTest::qWaitForWindowExposed(foRJPEG)) {
      QTest::qWait(300);
      // The top of the dialog, its "File Size" line, is what the converter would cover.
      const QImage want = foRJPEG->Snapshot().copy(0, 0, foRJPEG->width(), 20);
      differing = Differing(OnScreen(foRJPEG, want.rect()), want);
    }
    foRJPEG->buROK->click();
  });
  EXPECT_EQ(AskJpegQuality(), 70);
  EXPECT_EQ(differing, 0) << "pixels of the dialog's top that the screen does not show";
}

} // namespace
