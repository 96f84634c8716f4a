/*
 * Builds a fixed-size dialog in code and runs it modally to get a JPEG quality. The scroll bar
 * holds the value and the read-only field just mirrors it through the change handler. Both buttons
 * end the dialog through their ModalResult, and AskJpegQuality reads the bar only after OK.
 */
#include "shared/jpegselect.h"

// Must point to a dialog before AskJpegQuality is called, which uses it without a check.
TfoRJPEG *foRJPEG = nullptr;

namespace {
constexpr int PresetQuality = 70;
}

TfoRJPEG::TfoRJPEG() : Form(QStringLiteral("foRJPEG"))
{
  SetCaption(QStringLiteral("JPEG Compression"));
  SetBorder(BorderStyle::Dialog, false);
  SetHasCloseBox(false);
  move(279, 162);
  SetClientSize(236, 118);
  laRSize = new Label(this, QStringLiteral("laRSize"), QStringLiteral("File Size"));
  PlaceAt(laRSize, 92, 4);
  laRLow = new Label(this, QStringLiteral("laRLow"), QStringLiteral("Low"));
  PlaceAt(laRLow, 10, 23);
  sbRCompression = new ScrollBar(this, QStringLiteral("sbRCompression"));
  Place(sbRCompression, 44, 23, 145, 16);
  sbRCompression->SetRange(1, 100);
  laRHigh = new Label(this, QStringLiteral("laRHigh"), QStringLiteral("High"));
  PlaceAt(laRHigh, 199, 23);
  laRQuality = new Label(this, QStringLiteral("laRQuality"), QStringLiteral("Image quality"));
  PlaceAt(laRQuality, 83, 44);
  laQPercent = new Label(this, QStringLiteral("laQPercent"), QStringLiteral("Compression quality"));
  PlaceAt(laQPercent, 75, 72);
  edRPercent = new Edit(this, QStringLiteral("edRPercent"));
  Place(edRPercent, 103, 87, 29, 21);
  edRPercent->SetReadOnlyField(true);
  buROK = new Button(this, QStringLiteral("buROK"), QStringLiteral("OK"));
  Place(buROK, 16, 88, 75, 25);
  buROK->ModalResult = mrOk;
  buRCancel = new Button(this, QStringLiteral("buRCancel"), QStringLiteral("Cancel"));
  Place(buRCancel, 144, 88, 75, 25);
  buRCancel->ModalResult = mrCancel;
  // Connected last, when the field that the handler writes to exists.
  sbRCompression->OnChange = [this] { sbRCompressionChange(); };
}

void TfoRJPEG::sbRCompressionChange()
{
  edRPercent->SetText(QString::number(sbRCompression->Position()));
}

int AskJpegQuality()
{
  int quality = PresetQuality;
  // Set directly, so the field shows 70 even if the bar already stands there and reports no
  // change.
  foRJPEG->edRPercent->SetText(QString::number(PresetQuality));
  foRJPEG->sbRCompression->SetPosition(PresetQuality);
  // A bar moved before Cancel has no effect, and the next call presets it again.
  if (foRJPEG->ShowModal() == mrOk) quality = foRJPEG->sbRCompression->Position();
  return quality;
}
