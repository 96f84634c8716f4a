#pragma once
// The coloured text window: a text typed by the user becomes an HTML fragment with every
// character in a FONT tag of its own colour. The builders, the HTML and the checks live in the
// widget-free core (colouredhtml.h); this window wires its menus, edits and swatches to them and
// takes part in the colour selection protocol as a tool (picker caller code 4).
#include "platform/controls.h"
#include "platform/form.h"
#include "text/colouredhtml.h"

#include <array>
#include <functional>

class QMenuBar;

// The hidden memo that carries the fragment to the clipboard. A text document turns every lone
// carriage return and line feed into a paragraph break, and the fragment has them lone (each in
// its own tag), so the memo keeps the fragment as it was set and copies that, byte for byte.
class WorkMemo : public Memo {
  Q_OBJECT
public:
  WorkMemo(QWidget *parent, const QString &name) : Memo(parent, name) {}
  void SetFragment(const QString &text);
  const QString &Fragment() const { return fragment_; }
  // Select all and copy, as the clipboard should see it.
  void CopyAllToClipboard();

private:
  QString fragment_;
};

class TfoKColourFont : public Form {
  Q_OBJECT
public:
  TfoKColourFont();
  void FormCreate();

  void FormActivate() override;
  void FormClose(CloseAction &action) override;
  void FormPaint() override;

  // Controls.
  Label *laKText, *laKMulti, *laKStart, *laKEnd, *laKBack;
  Memo *meKText;
  WorkMemo *meKWork;
  Edit *edKBlendList, *edKStart, *edKEnd, *edKBack;
  Panel *paKStart, *paKEnd, *paKBack;
  StatusBar *sbKStatus;

  // Main menu.
  QMenuBar *mbKMainMenu;
  QMenu *mbKFile, *mbKOptions, *mbKColours, *mbKFontSize;
  QAction *mbKSave, *mbKCopy, *mbKExit;
  QAction *mbKGraded, *mbKMultiBlend, *mbKRandom, *mbKSpectrum;
  QAction *mbKView;
  QAction *mbKStart, *mbKEnd, *mbKBack, *mbKMulti;
  QAction *mbKDefaultSize;
  // mbKSize1 .. mbKSize7 at indexes 1 .. 7; index 0 is mbKDefaultSize.
  std::array<QAction *, 8> mbKSizes{};

  // The colour sources.
  PopupMenu *pmKColours;
  QAction *pmKQuick, *pmK24bit, *pmKHTML, *pmKBrowser, *pmKScreen;

  // Window state.
  QString StartHex = QStringLiteral("000000");
  QString EndHex = QStringLiteral("000000");
  QString PageBackHex = QStringLiteral("FFFFFF");
  bool PickingStart = false, PickingEnd = false, PickingBack = false;
  BlendOption Option = BlendOption::None;
  // A colour window or the screen picker was opened from the colour sources.
  bool ColourSourceOpened = false;
  // The colour sources were opened by mbKMulti: only then does a choice go into the blend list.
  bool BlendListRequested = false;
  int FontSize = 0;
  QString TempHTMLName = QStringLiteral("QRLGradText.htm");
  QString TempHTMLPath;
  bool TempHTMLMade = false;

  // The stop list, the builders and the fragment (Builder.HTMLCode); messages go to the
  // standard message dialog. The stop list is this window's own: every other user of colour
  // stops (the banner fills) keeps a ColourStopList of its own, so no build disturbs another's.
  ColouredTextBuilder Builder;

  // Shows the colour sources at a screen point and returns when they are closed. The window
  // pops pmKColours up; a test puts a non-blocking step here and triggers the items itself.
  std::function<void(int screenX, int screenY)> ShowColourSources;

  // Menu handlers.
  void mbKSaveClick();
  void mbKCopyClick();
  void mbKExitClick();
  void mbKGradedClick();
  void mbKMultiBlendClick();
  void mbKRandomClick();
  void mbKSpectrumClick();
  void mbKViewClick();
  void mbKStartClick();
  void mbKEndClick();
  void mbKBackClick();
  void mbKMultiClick();
  void SizeClick(int size);
  void pmKQuickClick();
  void pmK24bitClick();
  void pmKHTMLClick();
  void pmKBrowserClick();
  void pmKScreenClick();

  // Helpers named by the window's design.
  void PaintColours();
  void ClearOptions();
  void EnableRange();
  void DisableRange();
  void ClearMultiBlend();
  void ClearSizeTicks();
  void DeleteHTML();
  void HexError();
  void ShowHexError(QChar &key);
  void FontShowHint();

  // What an output is built from, as the controls hold it now.
  ColouredTextRequest Request() const;
  // The screen point the colour sources open at.
  QPoint ColourSourcesPoint() const;

private:
  QAction *OptionItem(const QString &name, const QString &caption, const QString &hint, void (TfoKColourFont::*handler)());
  void ChooseOption(BlendOption option, QAction *item, const QString &panelText);
  void OpenColourSources();
  void ColourEditKeyPress(QChar &key);
  void ColourEditKeyUp(Edit *next);
  void ColourEditExit(Edit *edit, QString &hex);
  void BlendListKeyPress(QChar &key);
  void BlendListKeyUp();
  void BlendListExit();
  void AppendToBlendList();
  // A built fragment goes into the hidden memo, as every successful build leaves it there.
  void KeepFragment();
};

extern TfoKColourFont *foKColourFont;
