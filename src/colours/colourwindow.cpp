/*
 * Gives the colour windows their common handling of activation, closing, accepting and cancelling,
 * and moves between a tool and the screen picker. The state is shared globals: the current
 * colours, their saved copies, the selection flags and PickerCaller. OpenScreenPicker records the
 * caller and hides the tool and the start window; BringBackPickerCaller later reads that code to
 * decide which windows return.
 */
#include "colours/colourwindow.h"

#include "colours/picker.h"
#include "platform/application.h"
#include "platform/services.h"
#include "shared/colourstate.h"

#include <vector>

ColourWindow::ColourWindow(const QString &name) : Form(name, WindowColour) {}

void ColourWindow::FormActivate()
{
  ColourCancelled = false;
  ActivateColours();
}

void ColourWindow::FormClose(CloseAction &action)
{
  AcceptColours();
  CloseColours();
  action = CloseAction::Hide;
}

void ColourWindow::AcceptAndHide()
{
  AcceptColours();
  Hide();
}

void RestoreSavedColours()
{
  // ForeHexToRGB takes no argument and works on the shared hex value, so the hex must be in place
  // before the call; the background pair follows the same order.
  ForeColourHex = SavedForeHex;
  ForeHexToRGB();
  BackColourHex = SavedBackHex;
  BackHexToRGB();
}

void ColourWindow::CancelColours()
{
  RestoreSavedColours();
  Hide();
  ColourCancelled = true;
}

bool ColourWindow::ButtonMayChoose(Qt::MouseButton button)
{
  // With neither flag set both buttons pass; with both set, left and right are each refused.
  if (button == Qt::LeftButton && SelectingBackground) {
    services().ShowMessage(QStringLiteral("Selecting background - use right button"));
    return false;
  }
  if (button == Qt::RightButton && SelectingForeground) {
    services().ShowMessage(QStringLiteral("Selecting foreground - use left button"));
    return false;
  }
  return true;
}

bool ColourWindow::ForegroundEnabled() { return !SelectingBackground; }
bool ColourWindow::BackgroundEnabled() { return !SelectingForeground; }

namespace {

struct Return {
  const char *form;
  bool show; // shown (brought to the front) rather than made visible
};

// The windows that come back after the start window, by the picker's caller code.
std::vector<Return> ReturnsFor(PickerCallerCode caller)
{
  switch (caller) {
  case PickerCallerCode::IconWindow: return {{"fo8Icons", false}};
  case PickerCallerCode::SimpleButtons: return {{"foEButtons", false}};
  case PickerCallerCode::ColouredText: return {{"foKColourFont", true}};
  // The list order is the order of showing, so the banner window is raised first and its dialog
  // ends up in front of it.
  case PickerCallerCode::BannerDetails: return {{"foLBanner", true}, {"foMBannerDetails", true}};
  case PickerCallerCode::BannerText: return {{"foLBanner", true}, {"foNBannerText", true}};
  case PickerCallerCode::ShapeDialog: return {{"foLBanner", true}, {"foQShape", true}};
  case PickerCallerCode::FancyButtons: return {{"foSFancy", true}};
  case PickerCallerCode::None:
  case PickerCallerCode::StartWindow: break;
  }
  return {};
}

} // namespace

void BringBackPickerCaller()
{
  Application &app = Application::Instance();
  if (Form *start = app.FindForm(QStringLiteral("fo1Start"))) start->MakeVisible();
  for (const Return &r : ReturnsFor(PickerCaller)) {
    Form *f = app.FindForm(QString::fromLatin1(r.form));
    // A window that FindForm does not find is skipped, and the rest of the list still comes back.
    if (!f) continue;
    if (r.show) f->Show();
    else f->MakeVisible();
  }
}

void OpenScreenPicker(Form *tool, PickerCallerCode caller, ColourWindowOpening opening)
{
  PickerCaller = caller;
  tool->Hide();
  if (Form *start = Application::Instance().FindForm(QStringLiteral("fo1Start"))) start->Hide();
  if (opening == ColourWindowOpening::Show) fo6Picker->Show();
  else fo6Picker->MakeVisible();
}
