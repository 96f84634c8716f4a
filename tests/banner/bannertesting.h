#pragma once
// What the banner window's and the details dialog's tests share: a fixture with the program's
// windows, and ways through the details dialog's modal run.
#include "banner/bannerdetails.h"
#include "banner/banners.h"
#include "banner/bannerstate.h"
#include "support/appfixture.h"
#include "support/testfiles.h"

#include <QTest>
#include <QTimer>
#include <functional>

class BannerFixture : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    w = foLBanner;
    d = foMBannerDetails;
    w->Show();
    ProcessEvents();
  }

  // Runs `inside` once the details dialog shows, then ends it by a click on OK (ok) or Cancel.
  // `action` opens the dialog (New, or a right press on the background). Returns whether the
  // dialog was still open after the click (OK refused).
  bool ThroughDetails(const std::function<void()> &action, const std::function<void()> &inside, bool ok)
  {
    bool refused = false;
    // The banner window is active when the user opens the dialog from it; the offscreen platform
    // activates a window again only when another one was active in between.
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) ADD_FAILURE() << "the banner window is not active";
    QTimer::singleShot(0, [&] {
      ProcessEvents();
      if (!QTest::qWaitForWindowActive(d)) ADD_FAILURE() << "the details dialog is not active";
      if (inside) inside();
      // Back from a colour window, the user's click on OK activates the dialog first.
      if (!d->isActiveWindow()) {
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d)) ADD_FAILURE() << "the details dialog is not active again";
      }
      Click(ok ? static_cast<QWidget *>(d->buMOK) : d->buMCancel);
      // The run ends once this step returns; a result still unset means OK was refused.
      if (ok && d->ModalResult() == mrNone) {
        refused = true;
        d->buMCancel->Click();
      }
    });
    action();
    ProcessEvents();
    return refused;
  }

  bool NewBanner(const std::function<void()> &inside = {}, bool ok = true)
  {
    return ThroughDetails([this] { w->mmLNewClick(); }, inside, ok);
  }

  // A right press on the background, then the dialog.
  bool EditDetails(const std::function<void()> &inside, bool ok)
  {
    return ThroughDetails([this] { w->imLBaseMouseDown(Qt::RightButton, 5, 5); }, inside, ok);
  }

  // Sets the list and the type as a user would: the list typed, the type clicked.
  void Choose(const QString &list, int type)
  {
    d->edMColours->SetFocus();
    d->edMColours->SetTextQuietly(list);
    d->rgMDisplay->SetItemIndex(type);
  }

  // Runs `step` once `form` is in its modal run (a save lets pending events run before it asks).
  static void WhenModal(Form *form, std::function<void()> step)
  {
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, form, step = std::move(step)] {
      if (!form->InModalRun() || !form->Visible()) return;
      timer->stop();
      timer->deleteLater();
      step();
    });
    timer->start(5);
  }

  static void Click(QWidget *widget)
  {
    QTest::mouseClick(widget, Qt::LeftButton);
    ProcessEvents();
  }

  // The banner's background as the window shows it.
  const QImage &Shown() const { return w->imLBase->Picture(); }

  TfoLBanner *w = nullptr;
  TfoMBannerDetails *d = nullptr;
};
