#pragma once
// The image dialog: loads a BMP or JPEG file as the source of an image object and sets the size
// the image has on the banner (5 pixels a side up to the banner's size, with or without the
// source's proportion) and whether its background is transparent, with the source's size and
// proportion and a small sample. The banner window shows it for a new image and to change one,
// and reads the size, the transparency and the loaded picture afterwards.
#include "platform/checkbox.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/imagecontrol.h"

#include <QImage>

// The path of the image to load, written by the banner window, and its lower-case extension.
extern QString ImageFileName;
extern QString ImageExt;
// The loaded source picture, kept between showings; the banner window stretches it onto the new
// image object.
extern QImage SourceBitmap;
extern bool SourceBitmapMade;
// The source's size and proportion, the size on the banner and its proportion (the source's
// while it is kept), as single-precision numbers.
extern float SourceWidth, SourceHeight, SourceRatio;
extern float ActualWidth, ActualHeight, ActualRatio;

class TfoPBannerImage : public Form {
  Q_OBJECT
public:
  TfoPBannerImage();
  void FormCreate();
  void FormActivate() override;
  void FormPaint() override;

  Label *laPActualSize, *laPSourceWidth, *laPSourceHeight, *laPRatio, *laPSoutceTo1;
  Label *laPBannerImage, *laPActualWidth, *laPActualHeight, *laPActualRatio, *laPActualTo1;
  Edit *edPSourceWidth, *edPSourceHEight, *edPSourceRatio, *edPActualWidth, *edPActualHeight, *edPActualRatio;
  CheckBox *cbPKeepRatio, *cbPTransparent;
  Button *buPReScale, *buPOK, *buPCancel;
  Panel *paPThumbnail;
  ImageControl *imPThumbnail;

  // Loads ImageFileName into SourceBitmap and shows its size; loaded tells whether it could.
  // A file that cannot be read changes nothing but the names.
  void GetBannerImage(bool &loaded);
  // The failure of the last GetBannerImage, for the message of a new image.
  QString LoadProblem;
  // A picture as the source: SourceBitmap, the source fields and numbers.
  void SetSource(const QImage &picture);
  // Fits the source into the banner (never enlarging it).
  void AutoSize();
  // Sizes, places and draws the sample.
  void ResizeSample();
  // The etched group frame on this dialog's canvas.
  void DrawBox(int gapRight, int top, int right, int bottom, int left, int gapLeft);

  void edPActualWidthKeyUp();
  void edPActualHeightKeyUp();
  void edPActualWidthExit();
  void edPActualHeightExit();
  void cbPKeepRatioEnter();
  void buPReScaleClick();
  void buPOKClick();
  void buPCancelClick();
  // Whether the dialog may close now: both sizes within the banner (and, for OK, above their
  // lower limit); otherwise the message and the focus on the field.
  bool FormCloseQuery(bool ok);

private:
  void SideExit(Edit *edit, bool width);
  int BannerWidth() const;
  int BannerHeight() const;
};

extern TfoPBannerImage *foPBannerImage;
