#pragma once
// The fancy button maker: one of seven greyscale templates tinted with the current colours,
// brightened or darkened by an adjustment, with a centred text; copied, saved as BMP or JPEG,
// shrunk through the resize dialog, and kept in a component file. The pictures come from the
// widget-free core (fancyimage.h, fancyfile.h); this window holds them and wires its menus,
// fields and colour sources to it, taking part in the colour protocol as picker caller 8.
#include "buttons/fancyfile.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

#include <QImage>
#include <array>
#include <functional>

class QMenuBar;
class SpeedButton;

// The natural size of the current style's template: the resize dialog's upper bounds.
extern int MaxWidth;
extern int MaxHeight;

class TfoSFancy : public Form {
  Q_OBJECT
public:
  TfoSFancy();
  void FormCreate();

  void FormActivate() override;
  void FormClose(CloseAction &action) override;
  void FormPaint() override;

  // Controls.
  Panel *paSTools, *paSBackground, *paSButton;
  SpeedButton *sbSBackground, *sbSButtonColour, *sbSGetFont;
  Edit *edSAdjust, *edSText;
  ScrollBar *scbSAdjust;
  ImageBox *imSButton;
  StatusBar *sbSStatus;

  // Main menu.
  QMenuBar *mmSFancy;
  QMenu *mmSFile, *mmSImage, *mmSButtonStyle;
  QAction *mmSClear, *mmSCopy, *mmSSave, *mmSSaveInfo, *Loadbuttoninfo1, *mmSExit;
  QAction *mmSResize;
  QAction *mmSCylinder, *mmSDimple, *mmSRound, *mmSPill, *mmSRectangle, *mmSPanel, *mmSGouged;
  // The style items by style number; index 0 is empty.
  std::array<QAction *, 8> StyleItems{};

  // The colour sources.
  PopupMenu *pmSGetColours;
  QAction *pmSQuick, *pmS24bit, *pmSHTML, *pmSBrowser, *pmSScreen;

  // The dialogs: picture save, and the component file's save and open.
  FileDialogOptions spdSSave, sdSSaveInfo, odSLoadInfo;

  // Window state.
  int FancyStyle = 0;
  // The current template, natural or stretched by a resize; null when none is loaded.
  QImage MaskBitmap;
  int AdjustFactor = 128;
  // The image as shown, taken for one copy or save.
  QImage ButtonShot;
  FontSpec FancyFont;
  // The tinted image without its text; every text drawing starts from it. Null until made.
  QImage TextlessCopy;
  bool ButtonColourChosen = false;
  bool FirstActivation = true;

  // Shows the colour sources at a screen point and returns when they are closed. The window
  // pops pmSGetColours up; a test puts a non-blocking step here and triggers the items itself.
  std::function<void(int screenX, int screenY)> ShowColourSources;

  // Routines named by the window's design.
  void CreateMask();
  void NewImage();
  void NewButton();
  void EnableMenu();
  void SetMenu(bool enabled);
  void ClearButtonMenu();
  void SetButtonMenu();
  void ClearChecks();
  void PaintImage();
  void AntiAlias();
  void ShowText();
  void CreateCopy();
  void CaptureButton();
  void FancyShowHint();
  void CheckKeyPress(QChar &key);
  void ShowHexError(QChar key);
  void Finish();

  // Handlers.
  void StyleClick(int style);
  void scbSAdjustChange();
  void edSAdjustKeyUp();
  void edSAdjustExit();
  void edSTextChange();
  void sbSBackgroundClick();
  void sbSButtonColourClick();
  void sbSGetFontClick();
  void pmSQuickClick();
  void pmS24bitClick();
  void pmSHTMLClick();
  void pmSBrowserClick();
  void pmSScreenClick();
  void mmSClearClick();
  void mmSCopyClick();
  void mmSSaveClick();
  void mmSResizeClick();
  void mmSExitClick();
  void mmSSaveInfoClick();
  void Loadbuttoninfo1Click();

  // The component record of the button shown, and a record taken up as the load does it.
  FancyButtonDetails Details() const;
  void RestoreDetails(const FancyButtonDetails &details);
  // The image's size as the window shows it.
  QSize ImageSize() const;
  // The screen point the colour sources open at.
  QPoint ColourSourcesPoint() const;

private:
  QAction *StyleItem(int style, const QString &name, const QString &caption, const QString &hint);
  void OpenColourSources();
  // Makes MaskBitmap the natural template stretched to width x height and shows it.
  void ApplySize(int width, int height);
  TColor ButtonColour() const;
  TColor BackgroundColour() const;
};

extern TfoSFancy *foSFancy;
