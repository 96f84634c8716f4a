/*
 * Builds the column of source buttons for a banner dialog, hands over to the screen picker, and
 * keeps the shared colours so that they can be put back.
 */
#include "banner/coloursources.h"

#include "banner/banners.h"
#include "colours/colourwindow.h"

namespace {

constexpr int SourceButton = 11;

} // namespace

void PlaceColourSources(QWidget *dialog, const std::vector<ColourSourceRow> &rows, int left, int top, int step, int labelLeft)
{
  for (const ColourSourceRow &r : rows) {
    // The row refers to the caller's own pointer, so this fills it in even through a const row.
    r.button = new Button(dialog, QString::fromLatin1(r.buttonName), QString());
    r.button->SetTabStop(false);
    Place(r.button, left, top, SourceButton, SourceButton);
    r.label = new Label(dialog, QString::fromLatin1(r.labelName), QString::fromLatin1(r.caption));
    PlaceAt(r.label, labelLeft, top - 2);
    top += step;
  }
}

void PickScreenColourFor(Form *dialog, PickerCallerCode caller)
{
  // The modal run goes on while the dialog is hidden; the picker brings it back with the banner.
  foLBanner->Hide();
  OpenScreenPicker(dialog, caller, ColourWindowOpening::Show);
}

void KeptColours::Keep()
{
  fore_ = ForeColourHex;
  back_ = BackColourHex;
}

void KeptColours::Restore() const
{
  // The conversion takes no argument, so the hex text goes back first.
  ForeColourHex = fore_;
  ForeHexToRGB();
  BackColourHex = back_;
  BackHexToRGB();
}
