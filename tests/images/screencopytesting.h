#pragma once
// What the tests of the screen copy's two windows share: the program's windows over a synthetic
// screen whose every pixel tells where it is, the popup menu recorded rather than run, and a
// screen copy taken through the start window as the user takes it.
#include "app/startform.h"
#include "images/clearform.h"
#include "images/clearpopup.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"
#include "support/testfiles.h"

#include <QPoint>
#include <vector>

class ScreenCopyFixture : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    svc->screenSize = QSize(320, 240);
    svc->screenPixel = [](int x, int y) { return ScreenColour(x, y); };
    foHMenu->ShowOptions = [this](int x, int y) { popups.emplace_back(x, y); };
  }
  void TearDown() override
  {
    // The pictures are the program's, not a window's: they outlive the windows that are freed.
    FreeScreenCopies();
    AppFixture::TearDown();
  }

  static TColor ScreenColour(int x, int y) { return RGBColor(x & 0xFF, y & 0xFF, (x >> 8) | (y >> 8) << 4); }

  // The start window's Screen copy, with the events that follow it run.
  void CopyTheScreen()
  {
    fo1Start->Show();
    ProcessEvents();
    fo1Start->bu1CopyScreen->click();
    ProcessEvents();
  }

  // Select Area, then a drag on the frozen screen between two device pixels.
  void DragArea(TPoint from, TPoint to)
  {
    foHMenu->pmHSelect->trigger();
    ProcessEvents();
    foGClear->PressAt(Qt::LeftButton, from);
    foGClear->DragTo({(from.X + to.X) / 2, to.Y});
    foGClear->DragTo(to);
    foGClear->ReleaseAt(to);
    ProcessEvents();
  }

  // The image holds the synthetic screen's pixels of r.
  static ::testing::AssertionResult HoldsScreen(const QImage &image, const TRect &r)
  {
    if (image.size() != QSize(r.Width(), r.Height()))
      return ::testing::AssertionFailure() << "size " << image.width() << " x " << image.height();
    for (int y = 0; y < r.Height(); ++y)
      for (int x = 0; x < r.Width(); ++x)
        if (FromPixel(image.pixel(x, y)) != ScreenColour(r.Left + x, r.Top + y))
          return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is not the screen's " << r.Left + x
                                               << "," << r.Top + y;
    return ::testing::AssertionSuccess();
  }

  // The popup menu's openings, at screen points.
  std::vector<QPoint> popups;
};
