#pragma once
// The start window: five pages of buttons that open the tools, the quick colour and quick font,
// the screen copy, and every way out of the program.
#include "platform/controls.h"
#include "platform/form.h"

class Tfo1Start : public Form {
  Q_OBJECT
public:
  Tfo1Start();
  void FormCreate();
  void FormClose(CloseAction &action) override;
  void Finish();

  Label *la1Title, *la1version;
  ImageBox *im1Advert;
  PageControl *pa1Introduction;
  QWidget *ts1About, *ts1Colours, *ts1Images, *ts1Assorted, *ts1Alter;
  Memo *mb1Warranty;
  Label *laiComment;
  Edit *ed1QuickHex, *ed1QuickFont;
  Button *bu1Quit;
  Button *bu1QuickPick, *bu1AllColours, *bu1HTMLColours, *bu1Browsers, *bu1Picker, *bu1ColourQuit;
  Button *bu1Icons, *bu1ImageSize, *bu1Convert, *bu1DisplayJPEG, *bu1Thumbnails, *bu1ImageQuit;
  Button *bu1QuickFont, *bu1SpecialChars, *bu1CopyScreen, *bu1Buttons, *bu1FancyButton, *bu1AssortedQuit;
  Button *bu1Chop, *bu1Banner, *bu1ColourFont, *bu1ConvertValue, *ts1AlterQuit;
  // The font dialog's choice, kept for its next use.
  FontSpec fd1Fonts;

  void bu1QuickPickClick();
  void bu1AllColoursClick();
  void bu1HTMLColoursClick();
  void bu1BrowsersClick();
  void bu1PickerClick();
  void bu1IconsClick();
  void bu1ImageSizeClick();
  void bu1DisplayJPEGClick();
  void bu1QuickFontClick();
  void bu1SpecialCharsClick();
  void bu1CopyScreenClick();
  void bu1ColourFontClick();
  void bu1BannerClick();
  void bu1ButtonsClick();
  void bu1ConvertValueClick();
  void bu1ConvertClick();
  void bu1ThumbnailsClick();
  void bu1FancyButtonClick();
  void bu1ChopClick();

private:
  Button *PageButton(QWidget *page, int row, const QString &name, const QString &caption, const QString &text,
                     const QString &hint = QString());
  Button *QuitButton(QWidget *page, const QString &name);
};

extern Tfo1Start *fo1Start;
