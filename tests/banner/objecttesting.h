#pragma once
// What the tests of the banner's objects and their dialogs share: a banner ready to take objects,
// and ways to make texts, images and shapes through their dialogs as a user does.
#include "bannertesting.h"

#include "banner/bannerimage.h"
#include "banner/bannertext.h"
#include "banner/drawobjects.h"
#include "banner/shapes.h"
#include "shared/colourstate.h"
#include "support/imagebuilders.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

class ObjectsFixture : public BannerFixture {
protected:
  void SetUp() override
  {
    BannerFixture::SetUp();
    NewBanner([&] { Choose(QStringLiteral("FF0000"), 5); });
  }

  // A press on OK of the text and shape dialogs, as the mouse gives it.
  static void Press(QWidget *button, Qt::MouseButton mouse = Qt::LeftButton)
  {
    QTest::mousePress(button, mouse);
    QTest::mouseRelease(button, mouse);
    ProcessEvents();
  }

  // Runs `inside` once `dialog` runs modally, then ends it by OK (a press, or a click for the
  // image dialog) or Cancel; `action` is what opens it. Returns whether the dialog was still open
  // after OK (refused), in which case it is cancelled.
  bool Through(Form *dialog, const std::function<void()> &action, const std::function<void()> &inside, bool ok = true)
  {
    bool refused = false;
    // The dialog may never run (an image that cannot be read ends it as it shows): the step goes
    // with this call either way.
    QTimer timer;
    bool done = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (done || !dialog->InModalRun() || !dialog->Visible()) return;
      done = true;
      timer.stop();
      ProcessEvents();
      if (inside) inside();
      if (!dialog->InModalRun()) return;
      if (ok) {
        if (dialog == foNBannerText) Press(foNBannerText->buNOK);
        else if (dialog == foQShape) Press(foQShape->buQOK);
        else Click(foPBannerImage->buPOK);
        if (dialog->ModalResult() != mrNone) return;
        refused = true;
      }
      if (dialog == foNBannerText) foNBannerText->buNCancel->Click();
      else if (dialog == foQShape) foQShape->buQCancel->Click();
      else {
        // The image dialog refuses Cancel too while a size passes the banner.
        foPBannerImage->edPActualWidth->SetTextQuietly(QStringLiteral("5"));
        foPBannerImage->edPActualHeight->SetTextQuietly(QStringLiteral("5"));
        foPBannerImage->buPCancelClick();
      }
    });
    timer.start(5);
    action();
    ProcessEvents();
    return refused;
  }

  // A click with the text or picture tool at `at`.
  void ClickWithTool(SpeedButton *tool, TPoint at)
  {
    if (!tool->Down()) Click(tool);
    w->imLBaseMouseDown(Qt::LeftButton, at.X, at.Y);
    w->imLBaseMouseUp(Qt::LeftButton, at.X, at.Y);
    w->imLBaseClick();
  }

  TDrawLabel *MakeText(const QString &text, TPoint at = {10, 10}, const std::function<void()> &inside = {}, bool ok = true)
  {
    const auto before = w->Objects().size();
    Through(foNBannerText, [&] { ClickWithTool(w->sbLText, at); },
            [&] {
              foNBannerText->edNText->SetText(text);
              if (inside) inside();
            },
            ok);
    return w->Objects().size() > before ? w->LastLabel.data() : nullptr;
  }

  TDrawShape *MakeShape(SpeedButton *tool, TPoint from, TPoint to, const std::function<void()> &inside = {}, bool ok = true)
  {
    const auto before = w->Objects().size();
    if (!tool->Down()) Click(tool);
    w->imLBaseMouseDown(Qt::LeftButton, from.X, from.Y);
    w->imLBaseMouseMove(to.X, to.Y);
    Through(foQShape, [&] { w->imLBaseMouseUp(Qt::LeftButton, to.X, to.Y); }, inside, ok);
    return w->Objects().size() > before ? w->LastShape.data() : nullptr;
  }

  TDrawImage *MakeImage(const QString &path, TPoint at = {10, 10}, const std::function<void()> &inside = {}, bool ok = true)
  {
    const auto before = w->Objects().size();
    svc->openAnswers.push_back(QStringList{path});
    Through(foPBannerImage, [&] { ClickWithTool(w->sbLPicture, at); }, inside, ok);
    return w->Objects().size() > before ? w->LastImage.data() : nullptr;
  }

  // A picture file of w x h in the colour, its bottom-left pixel in `corner`.
  QString PictureFile(const QString &name, int width, int height, TColor colour, TColor corner)
  {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToPixel(colour));
    image.setPixel(0, height - 1, ToPixel(corner));
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixels = Bgr24Rows(image);
    return WriteTestFile(files, name, BuildBmp(spec));
  }

  // Runs an item of an object's menu: a press of the right button on the object opens the menu,
  // and the item is chosen in it. Returns the menu that showed.
  QMenu *ChooseFromMenu(DrawObject *object, const char *item)
  {
    QMenu *shown = nullptr;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&, item] {
      auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
      if (!menu || shown) return;
      timer.stop();
      shown = menu;
      QAction *action = menu->findChild<QAction *>(QString::fromLatin1(item));
      menu->close();
      if (action) action->trigger();
    });
    timer.start(5);
    w->ObjectMouseDown(*object, Qt::RightButton, 2, 2);
    w->ObjectMouseUp();
    for (int i = 0; i < 200 && !shown; ++i) QTest::qWait(5);
    ProcessEvents();
    return shown;
  }

  // The names of the objects from the bottom up.
  QStringList Names() const
  {
    QStringList out;
    for (DrawObject *o : w->Objects()) out << o->Control()->objectName();
    return out;
  }

  QImage Captured()
  {
    w->CaptureBanner();
    return w->BannerCapture;
  }

  QTemporaryDir files;
};

// The etched frame round a caption on a dialog's canvas: grey on the top and left, white on the
// right and bottom, and a gap from 3 pixels left of the caption to 3 pixels right of it.
inline void ExpectFrame(Form *dialog, int left, int right, int bottom, const QWidget *caption)
{
  SCOPED_TRACE(caption->objectName().toStdString());
  dialog->Repaint();
  const QImage &canvas = dialog->BackingImage();
  auto colour = [&](int x, int y) { return FromPixel(canvas.pixel(x, y)); };
  const TColor grey = RGBColor(0x80, 0x80, 0x80), white = colours::White;
  const int top = caption->geometry().top() + 7;
  const int gapLeft = caption->geometry().left() - 3, gapRight = caption->geometry().left() + caption->width() + 3;
  EXPECT_EQ(colour(left, top), grey);
  EXPECT_EQ(colour(gapLeft - 1, top), grey);
  EXPECT_NE(colour(gapLeft, top), grey) << "the gap";
  EXPECT_EQ(colour(gapRight, top), grey);
  EXPECT_EQ(colour(right, top + 1), white) << "right edge";
  EXPECT_EQ(colour(left, (top + bottom) / 2), grey) << "left edge";
  EXPECT_EQ(colour(left + 1, bottom), white) << "bottom edge";
  EXPECT_NE(colour(right + 1, top + 1), white) << "nothing beyond the right edge";
}

// Types into a field as the keyboard does (key press and release each), after emptying it by
// Backspace over the whole text.
inline void Retype(QLineEdit *edit, const QString &text)
{
  edit->setFocus(Qt::OtherFocusReason);
  ProcessEvents();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// Leaves a field for another, as a click into that one does.
inline void MoveFocus(QWidget *to)
{
  to->setFocus(Qt::OtherFocusReason);
  ProcessEvents();
}

inline int BottomOf(const QWidget *w)
{
  return w->geometry().top() + w->geometry().height();
}

inline int RightOf(const QWidget *w)
{
  return w->geometry().left() + w->geometry().width();
}
