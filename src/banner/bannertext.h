#pragma once
// The text dialog: the text of a banner text object with its font name, style, size, underline,
// strikeout and colour. Its sample shows the text over the banner's background as it will look,
// and carries the result, which the banner window copies onto the object after OK. It also gives
// the banner dialogs their quick colour.
#include "banner/coloursources.h"
#include "banner/drawobjects.h"
#include "platform/checkbox.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/imagecontrol.h"
#include "platform/pressbutton.h"

// A colour source was opened from the dialog; its next repaint takes the foreground colour.
extern bool PendingTextColour;

class TfoNBannerText : public Form {
  Q_OBJECT
public:
  TfoNBannerText();
  void FormCreate();
  void FormActivate() override;
  void FormPaint() override;

  Label *laNFontAndText, *laNColourAttributes, *laNName, *laNStyle, *laNSize, *laNText, *laNSampleTitle, *laNValue, *laNColour;
  Label *laNQuick, *laN24bit, *laNHTML, *laNBrowser, *laNScreen;
  Edit *edNText, *edNFontName, *edNFontStyle, *edNFontSize, *edNTextColour;
  ListBox *lbNFontName, *lbNFontStyle, *lbNSize;
  CheckBox *cbNUnderline, *cbNStrikeout;
  Panel *paNSample, *paNTextColour;
  ImageControl *imNSample;
  // The sample and the result: caption, font, colours and transparency.
  TextLabel *laNSample;
  Button *buNQuick, *buN24bit, *buNHTML, *buNBrowser, *buNScreen;
  PressButton *buNOK;
  Button *buNCancel;

  // The style controls from a font's style (bold, italic, underline, strikeout); the sample's
  // style follows only through the check boxes that change.
  void SetFontStyle(const FontSpec &style);
  // The banner dialogs' quick colour: the side SelectingForeground names, through the colour
  // dialog preset to it. Cancelled tells whether the dialog was left by Cancel (nothing changes
  // then). `owner` is the dialog asking.
  void GetQuick(bool &cancelled, QWidget *owner = nullptr);
  void SetFontName(const QString &name);
  void SetFontSize();
  void SetTextColour();
  // Centres the sample in its frame.
  void PositionText();
  // The sample's style from the style list and the two boxes.
  void SetStyle();
  void SetSelectFlags();
  // The etched group frame on this dialog's canvas.
  void DrawFrame(int gapRight, int top, int right, int bottom, int left, int gapLeft);

  void lbNFontNameClick();
  void lbNFontStyleClick();
  void lbNSizeClick();
  void edNTextChange();
  void edNTextColourExit();
  void edNFontSizeExit();
  void buNOKMouseDown(Qt::MouseButton button);
  void buNQuickClick();
  void buN24bitClick();
  void buNHTMLClick();
  void buNBrowserClick();
  void buNScreenClick();

private:
  void EnterMovesTo(QWidget *next);
  void UndoCancelledColour();
  KeptColours Kept;
};

extern TfoNBannerText *foNBannerText;
