#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "support/scriptedservices.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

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

TEST(Form, AWindowMadeVisibleOverAToolRepaintsItWhenItGoes)
{
  // The colour windows are made before the tools and stay on top like them; a tool makes one
  // visible, the window manager maps it over the tool, and the tool takes the colour up at the
  // repaint that its going brings.
  ProbeForm colours(QStringLiteral("foColours"), QRect(0, 0, 620, 450));
  colours.SetStayOnTop(true);
  ProbeForm tool(QStringLiteral("foTool"), QRect(230, 160, 380, 334));
  tool.SetStayOnTop(true);
  tool.Show();
  ProcessEvents();
  colours.MakeVisible();
  ProcessEvents();
  const int toolPaints = tool.paints, colourPaints = colours.paints;
  colours.Hide();
  ProcessEvents();
  EXPECT_EQ(tool.paints, toolPaints + 1);
  // Once the user brings the tool forward, the colour window is under it and its going is not
  // the tool's concern.
  colours.MakeVisible();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&tool, &activate);
  ProcessEvents();
  const int afterActivation = tool.paints;
  colours.Hide();
  ProcessEvents();
  EXPECT_EQ(tool.paints, afterActivation);
  EXPECT_GE(colours.paints, colourPaints);
}

QStringList Names(const std::vector<Form *> &forms)
{
  QStringList out;
  for (const Form *f : forms) out << f->objectName();
  return out;
}

TEST(Form, StackingOrderKeepsStayOnTopWindowsAboveAndTheLastBroughtForwardFirst)
{
  Application &app = Application::Instance();
  ProbeForm a(QStringLiteral("foA")), b(QStringLiteral("foB")), top(QStringLiteral("foTop"));
  top.SetStayOnTop(true);
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foB", "foA"})) << "a new window starts at the front of its band";
  a.Show();
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foA", "foB"})) << "showing brings to the front";
  b.MakeVisible();
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foB", "foA"}))
      << "a hidden window made visible comes up at the front of its band, as the window manager maps it";
  a.Show();
  b.MakeVisible();
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foA", "foB"})) << "making a visible window visible keeps its place";
  // The user activates a, which is in front already, then b.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&a, &activate);
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foA", "foB"}));
  QApplication::sendEvent(&b, &activate);
  EXPECT_EQ(app.LastActive(), &b);
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foB", "foA"}));
  // A stay-on-top window stays above whatever comes to the front below it.
  ProbeForm top2(QStringLiteral("foTop2"));
  top2.SetStayOnTop(true);
  top.Show();
  a.Show();
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foTop2", "foA", "foB"}));
  // A hidden window comes back at the front of its band, not at the place it left.
  a.Hide();
  b.Show();
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foTop2", "foB", "foA"}));
  a.MakeVisible();
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foTop2", "foA", "foB"}));
  // The activation that follows a window's own showing moves nothing further.
  QApplication::sendEvent(&a, &activate);
  EXPECT_EQ(Names(app.StackingOrder()), (QStringList{"foTop", "foTop2", "foA", "foB"}));
}

// Which windows repaint when a window or a dialog goes: only those it uncovered, that is those
// with a part inside its frame that no other visible window above them still covers.
TEST(Form, AWindowThatGoesRepaintsOnlyTheWindowsItUncovers)
{
  struct Window {
    const char *name;
    QRect frame;
    bool onTop;
    bool visible;
  };
  const struct {
    const char *what;
    std::vector<Window> windows; // shown in this order: the last is the front of its band
    const char *closing;         // the window that hides, or nullptr for a dialog
    QRect dialog;                // the dialog's frame
    QStringList repainted;
  } rows[] = {
      {"a dialog over a tool wholly under a stay-on-top window",
       {{"foTool", {200, 100, 300, 300}, false, true}, {"foColours", {0, 0, 620, 450}, true, true}},
       nullptr, {150, 180, 280, 80}, {"foColours"}},
      {"a dialog reaching past the stay-on-top window onto the tool beside it",
       {{"foTool", {500, 100, 300, 200}, false, true}, {"foColours", {0, 0, 620, 450}, true, true}},
       nullptr, {400, 150, 300, 80}, {"foTool", "foColours"}},
      {"a dialog whose part beside the colour window misses the tool",
       {{"foTool", {500, 100, 300, 200}, false, true}, {"foColours", {0, 0, 620, 450}, true, true}},
       nullptr, {400, 350, 300, 80}, {"foColours"}},
      {"a dialog over nothing of ours", {{"foTool", {0, 0, 100, 100}, false, true}}, nullptr, {300, 300, 50, 50}, {}},
      {"a hidden window does not cover",
       {{"foTool", {200, 100, 300, 300}, false, true}, {"foColours", {0, 0, 620, 450}, true, false}},
       nullptr, {150, 180, 280, 80}, {"foTool"}},
      {"the stay-on-top window itself goes",
       {{"foTool", {200, 100, 300, 300}, false, true}, {"foColours", {0, 0, 620, 450}, true, true}},
       "foColours", {}, {"foTool"}},
      {"a window that goes from under another does not repaint the one above",
       {{"foStart", {50, 10, 500, 400}, false, true}, {"foColours", {0, 0, 620, 450}, true, true}},
       "foStart", {}, {}},
      {"what the closed window covered is still covered by a window between",
       {{"foTool", {100, 100, 200, 200}, false, true}, {"foMiddle", {50, 50, 400, 400}, false, true},
        {"foColours", {120, 120, 100, 100}, true, true}},
       "foColours", {}, {"foMiddle"}},
      {"two windows under it, each with its own uncovered part",
       {{"foLeft", {0, 0, 200, 200}, false, true}, {"foRight", {300, 0, 200, 200}, false, true},
        {"foColours", {100, 50, 300, 100}, true, true}},
       "foColours", {}, {"foLeft", "foRight"}},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<std::unique_ptr<ProbeForm>> forms;
    for (const Window &w : row.windows) {
      forms.push_back(std::make_unique<ProbeForm>(QString::fromLatin1(w.name)));
      ProbeForm &f = *forms.back();
      f.SetStayOnTop(w.onTop);
      f.SetBounds(w.frame.x(), w.frame.y(), w.frame.width(), w.frame.height());
      f.Show();
    }
    ProcessEvents();
    for (size_t i = 0; i < forms.size(); ++i)
      if (!row.windows[i].visible) forms[i]->Hide();
    ProcessEvents();
    std::vector<int> before;
    for (const auto &f : forms) before.push_back(f->paints);
    if (row.closing) {
      for (const auto &f : forms)
        if (f->objectName() == QLatin1String(row.closing)) f->Hide();
    } else {
      Application::Instance().WindowHidden(row.dialog);
    }
    ProcessEvents();
    QStringList repainted;
    for (size_t i = 0; i < forms.size(); ++i)
      if (forms[i]->paints != before[i]) repainted << forms[i]->objectName();
    EXPECT_EQ(repainted, row.repainted);
  }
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

// A dialog that holds the program's input must not open under a window that stays on top (the
// JPEG quality dialog under the image converter, for one): for its run it stays on top itself,
// in front of the others, and afterwards it is an ordinary window again.
TEST(Form, ADialogStaysAboveTheStayOnTopWindowsForItsRun)
{
  Application &app = Application::Instance();
  ProbeForm tool(QStringLiteral("foOnTopTool")), dialog(QStringLiteral("foDialog"));
  tool.SetStayOnTop(true);
  tool.Show();
  bool onTop = false;
  QStringList order;
  QTimer::singleShot(0, [&] {
    onTop = dialog.StaysOnTop() && (dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    order = Names(app.StackingOrder());
    dialog.SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_TRUE(onTop);
  EXPECT_EQ(order.mid(0, 2), (QStringList{"foDialog", "foOnTopTool"}));
  EXPECT_FALSE(dialog.StaysOnTop());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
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
  // A fixed size takes a new size too: larger and smaller.
  a.SetClientSize(400, 300);
  EXPECT_EQ(a.size(), QSize(400, 300));
  a.SetClientSize(50, 40);
  EXPECT_EQ(a.size(), QSize(50, 40));
  // Without a frame the client area is the whole window.
  a.SetBorder(BorderStyle::None);
  EXPECT_TRUE(a.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(Form::FrameExtent(BorderStyle::None), QSize(0, 0));
  a.SetBounds(7, 9, 120, 80);
  EXPECT_EQ(a.geometry(), QRect(7, 9, 120, 80));
}

TEST(Form, ADeviceBackingKeepsItsPixelsAndShowsThemOneForOne)
{
  ProbeForm a(QStringLiteral("foA"));
  a.SetBorder(BorderStyle::None);
  a.SetClientSize(30, 20);
  // Three device pixels a layout pixel: the canvas holds 90 x 60 whatever the client size says.
  a.SetDeviceBacking(QSize(90, 60), 3);
  EXPECT_EQ(a.BackingImage().size(), QSize(90, 60));
  a.SetClientSize(31, 21);
  EXPECT_EQ(a.BackingImage().size(), QSize(90, 60));
  QImage &img = a.BackingImage();
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 90; ++x) img.setPixel(x, y, qRgb(x, y, 7));
  // Shown on a device of that ratio, each canvas pixel is one device pixel.
  QImage device(93, 63, QImage::Format_RGB32);
  device.setDevicePixelRatio(3);
  device.fill(Qt::black);
  a.render(&device);
  bool same = true;
  for (int y = 0; y < 60 && same; ++y)
    for (int x = 0; x < 90 && same; ++x) same = device.pixel(x, y) == qRgb(x, y, 7);
  EXPECT_TRUE(same);
  // Released, it comes back fresh in the form's colour and size.
  a.ReleaseBacking();
  EXPECT_EQ(a.BackingImage().size(), QSize(90, 60));
  EXPECT_EQ(FromPixel(a.BackingImage().pixel(5, 5)), a.Color());
}

} // namespace
