#pragma once
// The banner details dialog: the banner's size, its colour list and its background type, with
// the background rendered at once into the banner's work canvas and shown in a small swatch. The
// banner window presets it for a new banner, shows it again for a change, and takes the size,
// the list and the picture after OK; Cancel puts back everything the dialog found.
#include "banner/fills.h"
#include "platform/controls.h"
#include "platform/focuslistener.h"
#include "platform/form.h"
#include "platform/imagecontrol.h"
#include "text/colourstops.h"

#include <functional>

// A button that reports taking the focus, as the details dialog's OK checks then.
class FocusButton : public Button, public FocusListener {
  Q_OBJECT
public:
  using Button::Button;
  std::function<void()> OnEnter;
  void DoEnter() override
  {
    if (OnEnter) OnEnter();
  }
  void DoExit() override {}
};

class TfoMBannerDetails : public Form {
  Q_OBJECT
public:
  TfoMBannerDetails();
  void FormCreate();

  void FormActivate() override;
  void FormPaint() override;

  Label *laMSize, *laMWidth, *laMHeight, *laMColour, *laMSelect, *laMHex;
  Label *laMQuick, *laM24bit, *laMHTML, *laMBrowser, *laMScreen;
  Edit *edMBannerWidth, *edMBannerHeight, *edMColours;
  Panel *paMBannerColour;
  ImageControl *imMDisplay;
  Button *buMQuick, *buM24bit, *buMHTML, *buMBrowser, *buMScreen;
  RadioGroup *rgMDisplay;
  FocusButton *buMOK;
  Button *buMCancel;

  // What the background was last rendered for; SwatchDisplay 500 forces the next render.
  int SwatchWidth = 0, SwatchHeight = 0, SwatchDisplay = 500;
  QString SwatchColours;
  // A colour source was started here: the next repaint merges the foreground into the list.
  bool PendingBannerColour = false;
  // The last render refused the list.
  bool ColourListError = false;
  bool DetailsFirstActivate = true;
  // While set, a render leaves the focus where it is (renders started by a size field or by OK).
  bool HoldFocus = false;
  // The fills' own stop list.
  ColourStopList BannerStops;

  // Status panel 0 of the banner window := width + " x " + height.
  void DisplaySize();
  // Renders the background when size, type or list text changed since the last render.
  void PaintSwatch();
  // Normalises and checks the colour list in place (ColourListError).
  void EditColours();
  // The message in a message dialog; the focus to the list; the next PaintSwatch renders.
  void ProcessError(const QString &msg);
  void GetQuickColour();
  void MakeSpectrum(bool horizontal);
  void MultiColour(bool horizontal);
  void Circular();
  void FillColour();
  // The etched group frame on this dialog's canvas.
  void DrawFrame(int left, int top, int right, int bottom, int gapLeft, int gapRight);
  // Forgets the last render, so the next PaintSwatch renders.
  void ResetSwatch();

  // Shows the dialog modally; Cancel puts back the size fields, the list, the type, the swatch,
  // the background with its rectangle and type, the foreground colour and the size panel as the
  // dialog found them. Returns the modal result.
  int ShowDetails();

  // Everything Cancel puts back.
  struct Kept {
    QString width, height, colours;
    int display = -1;
    int swatchWidth = 0, swatchHeight = 0, swatchDisplay = 500;
    QString swatchColours;
    WorkCanvas work;
    bool workMade = false;
    int type = 0;
    QString foreColour;
    QString sizePanel;
    TColor swatchPanel = 0;
  };
  Kept Keep() const;
  void Restore(const Kept &kept);

  void edMBannerWidthEnter();
  void edMBannerHeightEnter();
  void edMBannerWidthExit();
  void edMBannerHeightExit();
  void rgMDisplayClick();
  void buMQuickClick();
  void buM24bitClick();
  void buMHTMLClick();
  void buMBrowserClick();
  void buMScreenClick();
  void buMOKEnter();

private:
  void SizeFieldEnter();
  void SizeFieldExit(Edit *edit, bool width);
  void SizeKeyPress(QChar &key);
  void ColoursKeyPress(QChar &key);
  void FieldKeyUp(Edit *next);
  void StartColourSource();
  // The fill of a background type (any other renders nothing).
  void Render(int type);
  // What a fill did, shown: the checked list back in the edit, a refusal reported, a render
  // recorded in the banner panel and the swatch. `focus` asks for the list's focus afterwards.
  void TakeFill(const FillOutcome &out, bool focus);
  int FieldNumber(const Edit *edit) const;
  void CaretToEnd();
  void KeepListPlace();
  // The quick colour's OK merges its colour even after a colour window was cancelled.
  bool QuickColourTaken = false;
  // The list's selection and caret as they were while it had the focus.
  int ListSelectionStart = -1, ListSelectionLength = 0, ListCaret = 0;
};

extern TfoMBannerDetails *foMBannerDetails;
