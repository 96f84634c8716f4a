/*
 * Loads a picture for the banner, shows its own size and a small sample, and lets the user settle
 * the size it gets on the banner. FormActivate starts the work: while AddingImage is set it reads
 * ImageFileName and fits the picture to the banner, otherwise it goes on with the Actual values
 * already held in the globals. Typing updates the field texts, and leaving a field commits its
 * side to those globals and redraws the sample. OK and Cancel both pass through FormCloseQuery,
 * which can keep the dialog open.
 */
#include "banner/bannerimage.h"

#include "banner/bannerstate.h"
#include "banner/banners.h"
#include "banner/imagefields.h"
#include "banner/objectrules.h"
#include "banner/groupframe.h"
#include "platform/fileerror.h"
#include "platform/services.h"
#include "shared/colourstate.h"

#include <QFileInfo>

TfoPBannerImage *foPBannerImage = nullptr;
QString ImageFileName;
QString ImageExt;
QImage SourceBitmap;
bool SourceBitmapMade = false;
// Size of the loaded picture; a ratio is width divided by height, so 300 x 200 gives 1.5.
float SourceWidth = 0, SourceHeight = 0, SourceRatio = 0;
// Size on the banner. These outlive a showing of the dialog, and a showing that adds no picture
// starts from them.
float ActualWidth = 0, ActualHeight = 0, ActualRatio = 0;

namespace {

// Layout of the 259 x 302 client area: the source's size on top, the size on the banner below
// it with the two boxes and the resize button, the sample, and OK and Cancel at the foot.
constexpr int FieldHeight = 21;
constexpr int SampleTop = 205;

// Builds a caption of two lines, the side above its limit: a banner 400 wide gives "Width" over
// "(max. 400 )".
QString LimitCaption(const QString &side, int limit)
{
  return side + QStringLiteral("\r\n(max. ") + QString::number(limit) + QStringLiteral(" )");
}

} // namespace

// Builds the controls, then wires them; the limits in the captions and the values in the fields
// come later, in FormActivate.
TfoPBannerImage::TfoPBannerImage() : Form(QStringLiteral("foPBannerImage"))
{
  SetCaption(QStringLiteral("Image details"));
  SetBorder(BorderStyle::Dialog, false);
  SetHasCloseBox(false);
  SetClientSize(259, 302);
  move(321, 85);

  laPActualSize = new Label(this, QStringLiteral("laPActualSize"), QStringLiteral("Source image"));
  PlaceAt(laPActualSize, 18, 4);
  laPSourceWidth = new Label(this, QStringLiteral("laPSourceWidth"), QStringLiteral("Width"));
  PlaceAt(laPSourceWidth, 20, 20);
  laPSourceHeight = new Label(this, QStringLiteral("laPSourceHeight"), QStringLiteral("Height"));
  PlaceAt(laPSourceHeight, 80, 20);
  laPRatio = new Label(this, QStringLiteral("laPRatio"), QStringLiteral("Proportions"));
  PlaceAt(laPRatio, 140, 20);
  edPSourceWidth = new Edit(this, QStringLiteral("edPSourceWidth"));
  edPSourceHEight = new Edit(this, QStringLiteral("edPSourceHEight"));
  edPSourceRatio = new Edit(this, QStringLiteral("edPSourceRatio"));
  Place(edPSourceWidth, 20, 36, 50, FieldHeight);
  Place(edPSourceHEight, 80, 36, 50, FieldHeight);
  Place(edPSourceRatio, 140, 36, 56, FieldHeight);
  laPSoutceTo1 = new Label(this, QStringLiteral("laPSoutceTo1"), QStringLiteral("to 1"));
  PlaceAt(laPSoutceTo1, 202, 40);

  laPBannerImage = new Label(this, QStringLiteral("laPBannerImage"), QStringLiteral("Banner image"));
  PlaceAt(laPBannerImage, 18, 70);
  // Width and Height sit 14 pixels above Proportions because FormActivate gives them a second
  // line.
  laPActualWidth = new Label(this, QStringLiteral("laPActualWidth"), QStringLiteral("  Width"));
  PlaceAt(laPActualWidth, 16, 84);
  laPActualHeight = new Label(this, QStringLiteral("laPActualHeight"), QStringLiteral("  Height"));
  PlaceAt(laPActualHeight, 76, 84);
  laPActualRatio = new Label(this, QStringLiteral("laPActualRatio"), QStringLiteral("Proportions"));
  PlaceAt(laPActualRatio, 140, 98);
  edPActualWidth = new Edit(this, QStringLiteral("edPActualWidth"));
  edPActualHeight = new Edit(this, QStringLiteral("edPActualHeight"));
  edPActualRatio = new Edit(this, QStringLiteral("edPActualRatio"));
  Place(edPActualWidth, 20, 114, 50, FieldHeight);
  Place(edPActualHeight, 80, 114, 50, FieldHeight);
  Place(edPActualRatio, 140, 114, 56, FieldHeight);
  laPActualTo1 = new Label(this, QStringLiteral("laPActualTo1"), QStringLiteral("to 1"));
  PlaceAt(laPActualTo1, 202, 118);
  // These four show results and are not typed into, so Tab passes them by.
  for (Edit *e : {edPSourceWidth, edPSourceHEight, edPSourceRatio, edPActualRatio}) {
    e->SetReadOnlyField(true);
    e->SetTabStop(false);
  }

  cbPKeepRatio = new CheckBox(this, QStringLiteral("cbPKeepRatio"), QStringLiteral("Retain original proportion"));
  Place(cbPKeepRatio, 20, 142, 180, 17);
  cbPTransparent = new CheckBox(this, QStringLiteral("cbPTransparent"), QStringLiteral("Transparent background"));
  Place(cbPTransparent, 20, 160, 180, 17);
  buPReScale = new Button(this, QStringLiteral("buPReScale"), QStringLiteral("Resize image"), QStringLiteral("Rescale image to fit on banner"));
  buPReScale->setToolTip(QStringLiteral("Rescale image to fit on banner"));
  Place(buPReScale, 20, 179, 90, 19);

  paPThumbnail = new Panel(this, QStringLiteral("paPThumbnail"));
  paPThumbnail->SetBevels(Bevel::None);
  // The sample starts as a 60 x 60 square ending at 265, just above the buttons at 272;
  // ResizeSample gives it the picture's shape.
  Place(paPThumbnail, 90, SampleTop, 60, 60);
  imPThumbnail = new ImageControl(paPThumbnail, QStringLiteral("imPThumbnail"));
  imPThumbnail->setGeometry(0, 0, 60, 60);

  buPOK = new Button(this, QStringLiteral("buPOK"), QStringLiteral("OK"));
  Place(buPOK, 40, 272, 75, 25);
  buPCancel = new Button(this, QStringLiteral("buPCancel"), QStringLiteral("Cancel"));
  Place(buPCancel, 144, 272, 75, 25);

  setTabOrder(edPActualWidth, edPActualHeight);
  setTabOrder(edPActualHeight, cbPKeepRatio);
  setTabOrder(cbPKeepRatio, cbPTransparent);
  setTabOrder(cbPTransparent, buPReScale);
  setTabOrder(buPReScale, buPOK);
  setTabOrder(buPOK, buPCancel);

  // Captures nothing and looks up foLBanner at each key press, so the banner window need not exist
  // yet when this dialog is built.
  auto keyPress = [](QChar &key) {
    foLBanner->sbLStatus->SetPanelText(2, QString());
    foLBanner->CheckKeyPress(key, QChar(0), false);
  };
  edPActualWidth->OnKeyPress = keyPress;
  edPActualHeight->OnKeyPress = keyPress;
  edPActualWidth->OnKeyUp = [this](int) { edPActualWidthKeyUp(); };
  edPActualHeight->OnKeyUp = [this](int) { edPActualHeightKeyUp(); };
  edPActualWidth->OnExit = [this] { edPActualWidthExit(); };
  edPActualHeight->OnExit = [this] { edPActualHeightExit(); };
  cbPKeepRatio->OnEnter = [this] { cbPKeepRatioEnter(); };
  buPReScale->OnClick = [this] { buPReScaleClick(); };
  buPOK->OnClick = [this] { buPOKClick(); };
  buPCancel->OnClick = [this] { buPCancelClick(); };

  FormCreate();
}

void TfoPBannerImage::FormCreate()
{
  SetColor(colours::Silver);
  SourceBitmapMade = false;
}

// Read from the panel at each call, so that the limits follow the banner's present size.
int TfoPBannerImage::BannerWidth() const
{
  return foLBanner->paLBanner->width();
}

int TfoPBannerImage::BannerHeight() const
{
  return foLBanner->paLBanner->height();
}

// ---------------------------------------------------------------- routines

void TfoPBannerImage::GetBannerImage(bool &loaded)
{
  const QFileInfo file(ImageFileName);
  // "Logo.PNG" gives the extension ".png" and the name "logo.png"; a name without a suffix gives
  // an empty extension, without a dot.
  ImageExt = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix().toLower();
  BannerImageName = file.fileName().toLower();
  // Set to failure before the attempt, so the early return needs no more than the message. The
  // source picture and its size then stay as they were.
  loaded = false;
  LoadProblem.clear();
  QImage picture;
  try {
    picture = LoadBannerPicture(ImageFileName);
  } catch (const FileError &e) {
    LoadProblem = e.Message();
    return;
  }
  loaded = true;
  // Has to come before the sample, which is drawn from SourceBitmap.
  SetSource(picture);
  SourceBitmapMade = true;
  QImage sample(imPThumbnail->size(), QImage::Format_RGB32);
  sample.fill(ToPixel(colours::White));
  Canvas canvas(sample);
  canvas.StretchDraw({0, 0, sample.width() - 1, sample.height() - 1}, SourceBitmap);
  imPThumbnail->SetPicture(sample);
}

void TfoPBannerImage::SetSource(const QImage &picture)
{
  SourceBitmap = picture;
  edPSourceWidth->SetTextQuietly(QString::number(picture.width()));
  edPSourceHEight->SetTextQuietly(QString::number(picture.height()));
  SourceWidth = float(picture.width());
  SourceHeight = float(picture.height());
  // The sides are floats by now; whole numbers would cut 300 / 200 down to 1. The height must be
  // above 0.
  SourceRatio = SourceWidth / SourceHeight;
  edPSourceRatio->SetTextQuietly(ProportionText(SourceRatio));
}

// Fits the source to the banner and replaces whatever size was typed before.
void TfoPBannerImage::AutoSize()
{
  const ImageSize fitted = FitImage(SourceBitmap.width(), SourceBitmap.height(), SourceRatio, BannerWidth(), BannerHeight());
  edPActualWidth->SetTextQuietly(QString::number(fitted.Width));
  edPActualHeight->SetTextQuietly(QString::number(fitted.Height));
  ActualWidth = float(fitted.Width);
  ActualHeight = float(fitted.Height);
  // Takes the source's exact ratio and not the quotient of the fitted sides, which are whole
  // pixels: no whole height gives 1.5 at a width of 25.
  ActualRatio = SourceRatio;
  edPActualRatio->SetTextQuietly(ProportionText(SourceRatio));
}

void TfoPBannerImage::ResizeSample()
{
  const ImageSize s = SampleSize(ActualWidth, ActualHeight, ActualRatio);
  const int outer = width() + FrameExtent(BorderStyle::Dialog).width();
  // Centres the sample: 60 wide in an outer width of 265 starts at (265 - 60) / 2 = 102.
  Place(paPThumbnail, (outer - s.Width) / 2, SampleTop, s.Width, s.Height);
  imPThumbnail->setGeometry(0, 0, s.Width, s.Height);
  // Scaled from the source each time, not from the last sample, so repeated changes do not wear
  // the picture down.
  imPThumbnail->SetPicture(StretchedPicture(SourceBitmap, s.Width, s.Height));
}

// The order of the parameters differs from DrawEtchedFrame's: the gap's right end comes first, the
// left edge and the gap's left end last. All are int, so the compiler will not notice a swap.
void TfoPBannerImage::DrawBox(int gapRight, int top, int right, int bottom, int left, int gapLeft)
{
  DrawEtchedFrame(GetCanvas(), left, top, right, bottom, gapLeft, gapRight);
}

// ---------------------------------------------------------------- window events

void TfoPBannerImage::FormActivate()
{
  // Set on each activation, because the banner may have another size than last time.
  laPActualWidth->SetCaption(LimitCaption(QStringLiteral("  Width"), BannerWidth()));
  laPActualHeight->SetCaption(LimitCaption(QStringLiteral("  Height"), BannerHeight()));
  if (AddingImage) {
    ActualWidth = ActualHeight = ActualRatio = 0;
    bool loaded = false;
    GetBannerImage(loaded);
    if (!loaded) {
      // Nothing is added under a picture that is not this file's: the dialog ends as cancelled.
      services().MessageBox(this, LoadProblem.isEmpty() ? ImageFileName : LoadProblem, QStringLiteral("Cannot read image"),
                            MsgButtons::Ok);
      // Lowered here because this path ends the dialog without either button's handler.
      AddingImage = false;
      SetModalResult(mrCancel);
      return;
    }
    AutoSize();
    ActualRatio = SourceRatio;
  }
  // For a picture already on the banner this is the ratio it was given, which may differ from the
  // source's.
  edPActualRatio->SetTextQuietly(ProportionText(ActualRatio));
  ResizeSample();
  // An existing picture opens with free sides, so a distorted one is not forced back; a new one
  // starts with its proportion held.
  cbPKeepRatio->SetChecked(false);
  if (AddingImage) {
    cbPKeepRatio->SetChecked(true);
    cbPTransparent->SetChecked(false);
  }
}

void TfoPBannerImage::FormPaint()
{
  const int outer = width() + FrameExtent(BorderStyle::Dialog).width();
  auto frame = [&](const Label *caption, int bottom) {
    const QRect r = caption->geometry();
    DrawBox(r.left() + r.width() + 3, r.top() + 7, outer - 15, bottom, 10, r.left() - 3);
  };
  // The field at 36 with height 21 puts the frame's lower edge at 62.
  frame(laPActualSize, edPSourceWidth->y() + edPSourceWidth->height() + 5);
  // The button is 19 high, so the frame closes one pixel below it, at 199.
  frame(laPBannerImage, buPReScale->y() + 20);
}

// ---------------------------------------------------------------- the size fields

void TfoPBannerImage::edPActualWidthKeyUp()
{
  // Moving the focus runs the exit handler first, so the width is committed before the lines below
  // work with the globals.
  if (EnterPressed) {
    edPActualHeight->SetFocus();
    EnterPressed = false;
  }
  const TypedImageSide typed =
      TypedImageWidth(edPActualWidth->Text(), BannerWidth(), BannerHeight(), cbPKeepRatio->Checked(), ActualRatio, ActualHeight);
  // Set quietly and only if there is something new. The globals stay untouched while typing;
  // SideExit takes the side over.
  if (typed.OtherText) edPActualHeight->SetTextQuietly(*typed.OtherText);
  if (typed.Proportion) edPActualRatio->SetTextQuietly(*typed.Proportion);
  if (!typed.Message.isEmpty()) foLBanner->EntryError(typed.Message);
}

void TfoPBannerImage::edPActualHeightKeyUp()
{
  if (EnterPressed) {
    edPActualWidth->SetFocus();
    EnterPressed = false;
  }
  // The height leads here and the width follows: at a held ratio of 1.5, a height of 40 belongs to
  // a width of 60.
  const TypedImageSide typed =
      TypedImageHeight(edPActualHeight->Text(), BannerWidth(), BannerHeight(), cbPKeepRatio->Checked(), ActualRatio, ActualWidth);
  if (typed.OtherText) edPActualWidth->SetTextQuietly(*typed.OtherText);
  if (typed.Proportion) edPActualRatio->SetTextQuietly(*typed.Proportion);
  if (!typed.Message.isEmpty()) foLBanner->EntryError(typed.Message);
}

void TfoPBannerImage::SideExit(Edit *edit, bool width)
{
  const SizeCheck check = width ? CheckImageWidth(edit->Text(), BannerWidth()) : CheckImageHeight(edit->Text(), BannerHeight());
  if (edit->Text() != check.Text) edit->SetTextQuietly(check.Text);
  // The entry is reported and the focus returns, yet the value from the check is still taken over
  // below.
  if (!check.InRange) {
    foLBanner->EntryError(check.Message);
    edit->SetFocus();
  }
  (width ? ActualWidth : ActualHeight) = float(check.Value);
  // With the box ticked the ratio is fixed and must not be worked out again. Both sides have to be
  // above 0, which also keeps the division from meeting a zero height.
  if (!cbPKeepRatio->Checked() && ActualWidth > 0 && ActualHeight > 0) {
    ActualRatio = ActualWidth / ActualHeight;
    edPActualRatio->SetTextQuietly(ProportionText(ActualRatio));
  }
  ResizeSample();
  paPThumbnail->show();
}

void TfoPBannerImage::edPActualWidthExit() { SideExit(edPActualWidth, true); }
void TfoPBannerImage::edPActualHeightExit() { SideExit(edPActualHeight, false); }

void TfoPBannerImage::cbPKeepRatioEnter()
{
  // Runs when the box takes the focus, before a click changes the tick. An unticked box therefore
  // brings back the source's proportion and the fitted size, also when Tab leads to it; a ticked
  // one changes nothing.
  if (cbPKeepRatio->Checked()) return;
  ActualRatio = SourceRatio;
  edPActualRatio->SetTextQuietly(ProportionText(ActualRatio));
  AutoSize();
  ResizeSample();
}

void TfoPBannerImage::buPReScaleClick()
{
  AutoSize();
  ResizeSample();
}

// ---------------------------------------------------------------- closing

bool TfoPBannerImage::FormCloseQuery(bool ok)
{
  // The last argument tells the check which button is asking. Field 0 lets the dialog close, 1
  // points to the width and anything else to the height.
  const ImageCloseCheck check = CheckImageClose(edPActualWidth->Text(), edPActualHeight->Text(), BannerWidth(), BannerHeight(), ok);
  if (check.Field == 0) return true;
  Edit *field = check.Field == 1 ? edPActualWidth : edPActualHeight;
  if (field->Text() != check.Text) field->SetTextQuietly(check.Text);
  // The focus goes first: leaving the field that had it may report on it.
  field->SetFocus();
  foLBanner->EntryError(check.Message);
  return false;
}

void TfoPBannerImage::buPOKClick()
{
  // Adding ends with the press itself, before the check decides whether the dialog closes.
  AddingImage = false;
  if (FormCloseQuery(true)) SetModalResult(mrOk);
}

void TfoPBannerImage::buPCancelClick()
{
  AddingImage = false;
  // Cancel asks as well, with false, and sets its result only if the check lets the dialog go.
  if (FormCloseQuery(false)) SetModalResult(mrCancel);
}
