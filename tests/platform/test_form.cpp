#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "support/scriptedservices.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ProbeForm : public Form {
public:
  explicit ProbeForm(const QString &name, QRect frame = QRect(100, 100, 200, 150)) : Form(name)
  {
    SetBounds(frame.x(), frame.y(), frame.width(), frame.height());
  }
  int activations = 0;
  int paints = 0;
  bool paintedInsidePaintEvent = false;
  CloseAction closeWith = CloseAction::Hide;
  std::vector<std::string> log;
  void FormActivate() override
  {
    ++activations;
    log.push_back("activate");
  }
  void FormPaint() override
  {
    ++paints;
    GetCanvas().brush.Color = colours::Red;
    GetCanvas().FillRect({0, 0, 10, 10});
  }
  void FormClose(CloseAction &action) override
  {
    log.push_back("close");
    action = closeWith;
  }
};

TEST(Form, ActivationComesFromShowingAndFromOurOwnWindowsOnly)
{
  ProbeForm a(QStringLiteral("foA")), b(QStringLiteral("foB"), QRect(400, 100, 100, 100));
  a.Show();
  EXPECT_EQ(a.activations, 1);
  b.Show();
  EXPECT_EQ(b.activations, 1);
  a.Show();
  EXPECT_EQ(a.activations, 2);
  // the program losing and regaining the focus while a stays its active window
  QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
  QApplication::sendEvent(&a, &deactivate);
  QApplication::sendEvent(&a, &activate);
  EXPECT_EQ(a.activations, 2);
  // a window that was hidden is activated afresh when it comes back
  a.Hide();
  a.MakeVisible();
  EXPECT_EQ(a.activations, 3);
  // making a visible window visible again is no activation
  a.MakeVisible();
  EXPECT_EQ(a.activations, 3);
}

TEST(Form, LogicalRepaintRunsOutsidePaintOnceWhenShownOrAsked)
{
  ProbeForm a(QStringLiteral("foA"));
  a.Show();
  EXPECT_EQ(a.paints, 0) << "the repaint is posted, not run inside Show";
  ProcessEvents();
  EXPECT_EQ(a.paints, 1);
  EXPECT_EQ(FromPixel(a.BackingImage().pixel(5, 5)), colours::Red);
  a.Invalidate();
  a.Invalidate();
  a.Invalidate();
  ProcessEvents();
  EXPECT_EQ(a.paints, 2) << "invalidations before the repaint runs are one repaint";
  a.Repaint();
  EXPECT_EQ(a.paints, 3) << "Repaint is synchronous";
  // The backing image is cleared to the form colour before each repaint.
  a.GetCanvas().brush.Color = colours::Blue;
  a.GetCanvas().FillRect({20, 20, 30, 30});
  a.Repaint();
  EXPECT_EQ(FromPixel(a.BackingImage().pixel(25, 25)), a.Color());
}

TEST(Form, HidingAWindowRepaintsTheFormsItCovered)
{
  ProbeForm tool(QStringLiteral("foTool"), QRect(100, 100, 300, 200));
  ProbeForm far(QStringLiteral("foFar"), QRect(700, 500, 100, 100));
  ProbeForm cover(QStringLiteral("foCover"), QRect(150, 150, 100, 100));
  tool.Show();
  far.Show();
  cover.Show();
  ProcessEvents();
  const int toolPaints = tool.paints, farPaints = far.paints;
  cover.Hide();
  ProcessEvents();
  EXPECT_EQ(tool.paints, toolPaints + 1);
  EXPECT_EQ(far.paints, farPaints);
  // a dialog that is not one of our forms counts the same
  Application::Instance().WindowHidden(QRect(90, 90, 50, 50));
  ProcessEvents();
  EXPECT_EQ(tool.paints, toolPaints + 2);
  EXPECT_EQ(far.paints, farPaints);
}

TEST(Form, CloseBoxAsksFormCloseWhichHidesByDefault)
{
  ProbeForm a(QStringLiteral("foA"));
  a.Show();
  a.closeWith = CloseAction::None;
  a.Close();
  EXPECT_TRUE(a.Visible());
  a.closeWith = CloseAction::Hide;
  a.Close();
  EXPECT_FALSE(a.Visible());
  EXPECT_EQ(a.log, (std::vector<std::string>{"activate", "close", "close"}));
}

TEST(Form, ModalRunBlocksTheVisibleWindowsAndSurvivesHiding)
{
  ProbeForm owner(QStringLiteral("foOwner")), hidden(QStringLiteral("foHidden")), dialog(QStringLiteral("foDialog"));
  owner.Show();
  bool ownerBlocked = false, hiddenBlocked = true, stillRunningAfterHide = false;
  QTimer::singleShot(0, [&] {
    ownerBlocked = owner.InputBlocked();
    hiddenBlocked = hidden.InputBlocked();
    dialog.Hide();
    QTimer::singleShot(0, [&] {
      stillRunningAfterHide = dialog.InModalRun();
      dialog.Show();
      dialog.SetModalResult(mrOk);
    });
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_TRUE(ownerBlocked);
  EXPECT_FALSE(hiddenBlocked);
  EXPECT_TRUE(stillRunningAfterHide);
  EXPECT_FALSE(owner.InputBlocked());
  EXPECT_FALSE(dialog.Visible());
}

TEST(Form, ModalResultButtonAndCloseBoxEndTheRun)
{
  ProbeForm dialog(QStringLiteral("foDialog"));
  auto *ok = new Button(&dialog, QStringLiteral("buOK"), QStringLiteral("OK"));
  ok->ModalResult = mrOk;
  QTimer::singleShot(0, [&] { ok->click(); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  QTimer::singleShot(0, [&] { dialog.Close(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST(Form, BoundsAreOuterSizesLessTheFrame)
{
  ProbeForm a(QStringLiteral("foA"), QRect(5, 0, 624, 452));
  EXPECT_EQ(a.pos(), QPoint(5, 0));
  EXPECT_EQ(a.size(), QSize(616, 425));
  a.SetBorder(BorderStyle::Dialog, false);
  a.SetClientSize(236, 118);
  EXPECT_EQ(a.size(), QSize(236, 118));
}

} // namespace
