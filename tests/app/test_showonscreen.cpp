// Every window that the start window's buttons open is on the screen as it draws itself once its
// first show has been exposed and the events it posted have run: none of what lay beneath it (the
// start window) is left in its client area, waiting for some later repaint. The suite runs this
// offscreen, and under Xvfb with no window manager at scale factors 1 and 2, where a new window is
// mapped over the start window's pixels and shows them until the program draws over them.
#include "app/startform.h"
#include "images/clearpopup.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screenpixels.h"
#include "platform/services.h"
#include "support/appfixture.h"

#include <QApplication>
#include <QDialog>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <set>

namespace {

// The logical pixel of the screen that a device pixel is part of.
QPoint DeviceToLogical(QPoint device, qreal ratio)
{
  return {int(std::floor(device.x() / ratio)), int(std::floor(device.y() / ratio))};
}

// How many of the client area's device pixels the screen shows otherwise than the window draws
// them, where no other window of ours lies over it; -1 when the screen cannot be read.
int PixelsNotItsOwn(Form *form, Services &desktop)
{
  const QRegion uncovered = Application::Instance().UncoveredPart(form);
  const qreal ratio = form->devicePixelRatioF();
  const QRect client(0, form->ClientTop(), form->width(), form->height() - form->ClientTop());
  QImage drawn = form->grab(client).toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint at = ScreenDevicePoint(form->mapToGlobal(client.topLeft()));
  // Only the part on the screen can be compared.
  const QRect device = QRect(at, drawn.size()) & QRect(QPoint(0, 0), desktop.ScreenSize());
  const ScreenGrab grab = desktop.GrabScreen(device);
  if (!grab) return -1;
  const QImage shown = grab.image.convertToFormat(QImage::Format_RGB32);
  drawn = drawn.copy(device.translated(-at));
  int differ = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (shown.pixel(x, y) != drawn.pixel(x, y) && uncovered.contains(DeviceToLogical(device.topLeft() + QPoint(x, y), ratio)))
        ++differ;
  return differ;
}

bool IsQuit(const QObject *button) { return button->objectName().endsWith(QLatin1String("Quit")); }

class ShowOnScreen : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    // The screen copy's menu would open a popup over everything; its items are not looked at here.
    foHMenu->ShowOptions = [](int, int) {};
    desktop = MakeQtServices();
  }
  std::unique_ptr<Services> desktop;
};

TEST_F(ShowOnScreen, EachWindowTheStartWindowOpensPaintsAtItsFirstShow)
{
  std::set<Form *> seen;
  for (Button *button : fo1Start->findChildren<Button *>()) {
    if (IsQuit(button) || !button->isEnabled()) continue;
    SCOPED_TRACE(button->objectName().toStdString());
    // Each window opens over the start window, as it does for the user.
    for (Form *f : Application::Instance().Forms())
      if (f != fo1Start && f->Visible()) f->Hide();
    fo1Start->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fo1Start));
    ProcessEvents();

    // A button that runs a dialog of its own (the image-size dialog) gets it cancelled.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
      if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) dialog->reject();
    });
    cancel.start(50);
    button->Click();
    cancel.stop();
    for (Form *f : Application::Instance().Forms()) {
      if (f == fo1Start || !f->Visible() || !seen.insert(f).second) continue;
      SCOPED_TRACE(f->objectName().toStdString());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
      // The window draws itself from the events of its show; a blinking caret or a focus frame
      // may change between a look at the screen and the window's own drawing, so it gets a
      // moment to agree, but no repaint from outside.
      int differ = 0;
      QDeadlineTimer deadline(2000);
      do {
        QApplication::processEvents();
        differ = PixelsNotItsOwn(f, *desktop);
      } while (differ > 0 && !deadline.hasExpired());
      ASSERT_GE(differ, 0) << "the screen cannot be read";
      EXPECT_EQ(differ, 0) << f->objectName().toStdString() << " shows pixels it did not draw after its first show, at ratio "
                           << f->devicePixelRatioF();
    }
  }
  EXPECT_FALSE(seen.empty());
}

} // namespace
