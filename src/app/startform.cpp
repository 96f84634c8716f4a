/*
 * Builds the start window in code, with a caption, a picture strip and five tabbed pages, and
 * turns button clicks into opened tools, clipboard text or the end of the program. The constructor
 * makes the controls through two placing helpers, ties the buttons to their handlers and ends by
 * calling FormCreate, which resets the shared colours and settles the final layout. Most handlers
 * just show a window that start-up has already made. Quick colour, quick font and screen copy do
 * their work here, and the colour and the screen picture go into state shared with other windows.
 * The Quit buttons and closing the window both lead to Finish.
 */
#include "app/startform.h"

#include "banner/banners.h"
#include "buttons/fancy.h"
#include "buttons/makebuttons.h"
#include "buttons/showicon.h"
#include "colours/all.h"
#include "colours/namespage.h"
#include "colours/netscape.h"
#include "colours/picker.h"
#include "images/chop.h"
#include "images/clearform.h"
#include "images/clearpopup.h"
#include "images/imageconvert.h"
#include "images/picturefiles.h"
#include "images/thumbnails.h"
#include "images/viewimages.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/startup.h"
#include "shared/colourstate.h"
#include "text/colouredfont.h"
#include "text/convert.h"
#include "text/special.h"

#include <QImage>

// The window table in windows.cpp assigns and clears this pointer. It is still null while the
// constructor and FormCreate run, because the assignment follows the finished new, so code called
// from there must use this instead.
Tfo1Start *fo1Start = nullptr;

namespace {

const QString VersionText = QStringLiteral("Version 1.0 for the Linux desktop");
const QString WarrantyText = QStringLiteral(
    "Quorlin is a kit of small tools for people who make web pages.\r\n"
    "\r\n"
    "It is provided as it is, without warranty of any kind, either expressed or implied, "
    "including the warranties of merchantability and fitness for a particular purpose. "
    "The whole risk as to the quality and performance of the program is with you; in no event "
    "will the makers of the program be liable for any damages arising out of its use or the "
    "inability to use it.\r\n"
    "\r\n"
    "Comments, wishes and reports of faults are welcome through the project's issue tracker.");

// One grid serves the four tool pages. A button ends at x = 100 and its text starts at 120. Rows 0
// to 4 start at y = 16, 56, 96, 136 and 176, so the last button ends at 201, above the Quit
// button's 216. A sixth row would start at 216 as well, level with Quit.
constexpr int ButtonLeft = 25, ButtonWidth = 75, ButtonHeight = 25;
constexpr int LabelLeft = 120;
constexpr int FirstRowTop = 16, RowStep = 40;
constexpr int QuitLeft = 370, QuitTop = 216;

} // namespace

Tfo1Start::Tfo1Start() : Form(QStringLiteral("fo1Start"), WindowColour)
{
  SetCaption(QStringLiteral("Quorlin"));
  SetBounds(75, 13, 522, 437);

  la1Title = new Label(this, QStringLiteral("la1Title"), QStringLiteral("Quorlin"));
  FontSpec title;
  title.Name = QStringLiteral("RossonSSK");
  title.Height = -48;
  title.Color = colours::Navy;
  la1Title->SetFontSpec(title);
  la1Title->SetTransparent(true);
  // This position lasts only until FormCreate, which moves the title, the version and the warranty
  // text lower. Change their places there, not here.
  PlaceAt(la1Title, 67, 0);
  la1version = new Label(this, QStringLiteral("la1version"), VersionText);
  la1version->SetFontColor(colours::Navy);
  la1version->SetTransparent(true);
  PlaceAt(la1version, 234, 0);
  im1Advert = new ImageBox(this, QStringLiteral("im1Advert"));
  // Hidden until FormCreate has loaded the picture and set its size and place.
  im1Advert->hide();

  pa1Introduction = new PageControl(this, QStringLiteral("pa1Introduction"));
  Place(pa1Introduction, 21, 125, 470, 281);
  ts1About = pa1Introduction->AddPage(QStringLiteral("ts1About"), QStringLiteral(" About Quorlin"));
  ts1Colours = pa1Introduction->AddPage(QStringLiteral("ts1Colours"), QStringLiteral("Colours"));
  ts1Images = pa1Introduction->AddPage(QStringLiteral("ts1Images"), QStringLiteral("Images"));
  ts1Assorted = pa1Introduction->AddPage(QStringLiteral("ts1Assorted"), QStringLiteral("Assorted"));
  ts1Alter = pa1Introduction->AddPage(QStringLiteral("ts1Alter"), QStringLiteral("More assorted"));

  // About
  mb1Warranty = new Memo(ts1About, QStringLiteral("mb1Warranty"));
  mb1Warranty->setFrameShape(QFrame::NoFrame);
  mb1Warranty->setReadOnly(true);
  mb1Warranty->SetText(WarrantyText);
  Place(mb1Warranty, 3, 0, 454, 131);
  bu1Quit = QuitButton(ts1About, QStringLiteral("bu1Quit"));
  laiComment = new Label(ts1About, QStringLiteral("laiComment"), QStringLiteral("Constructive comments welcome"));
  laiComment->SetFontColor(colours::Red);
  PlaceAt(laiComment, 190, QuitTop + 6);

  // Colours
  bu1QuickPick = PageButton(ts1Colours, 0, QStringLiteral("bu1QuickPick"), QStringLiteral("Quick Colour"),
                            QStringLiteral("Select colour from dialog box and copy to clipboard"));
  bu1AllColours = PageButton(ts1Colours, 1, QStringLiteral("bu1AllColours"), QStringLiteral("24 Bit Colours"),
                             QStringLiteral("Display and select colours from the 24 bit colour palette"));
  bu1HTMLColours = PageButton(ts1Colours, 2, QStringLiteral("bu1HTMLColours"), QStringLiteral("HTML Colours"),
                              QStringLiteral("Display and select colours from the HTML named colours"));
  bu1Browsers = PageButton(ts1Colours, 3, QStringLiteral("bu1Browsers"), QStringLiteral("Browsers"),
                           QStringLiteral("Display and select colours from the browser non-dithered colours"));
  bu1Picker = PageButton(ts1Colours, 4, QStringLiteral("bu1Picker"), QStringLiteral("Screen picker"),
                         QStringLiteral("Select colour of a pixel on the screen"));
  bu1ColourQuit = QuitButton(ts1Colours, QStringLiteral("bu1ColourQuit"));
  // This edit is not for typing. It stays hidden and carries the chosen colour's text to the
  // clipboard in bu1QuickPickClick; ed1QuickFont does the same for a font name.
  ed1QuickHex = new Edit(ts1Colours, QStringLiteral("ed1QuickHex"));
  ed1QuickHex->hide();

  // Images
  bu1Icons = PageButton(ts1Images, 0, QStringLiteral("bu1Icons"), QStringLiteral("Icons"),
                        QStringLiteral("Extract icons from files. Create buttons using extracted icons"));
  bu1ImageSize = PageButton(ts1Images, 1, QStringLiteral("bu1ImageSize"), QStringLiteral("Image size"),
                            QStringLiteral("Find image width and height for image files"));
  bu1Convert = PageButton(ts1Images, 2, QStringLiteral("bu1Convert"), QStringLiteral("File convert"),
                          QStringLiteral("Convert bitmap BMP files to JPEG , and JPEG files to BMP"));
  // The sixth argument is a hint for the button itself, worded apart from the text beside it. Only
  // this button and Thumbnails pass one; the others get the empty default.
  bu1DisplayJPEG = PageButton(ts1Images, 3, QStringLiteral("bu1DisplayJPEG"), QStringLiteral("View Images"),
                              QStringLiteral("View selected BMP, GIF,  JPEG and PNG files "),
                              QStringLiteral("Display JPEG and GIF files in HTML format"));
  bu1Thumbnails = PageButton(ts1Images, 4, QStringLiteral("bu1Thumbnails"), QStringLiteral("Thumbnails"),
                             QStringLiteral("Display thumbnails of BMP and JPEG image files"),
                             QStringLiteral("Display thumbnail images of BMP & JPEG files"));
  bu1ImageQuit = QuitButton(ts1Images, QStringLiteral("bu1ImageQuit"));

  // Assorted
  bu1QuickFont = PageButton(ts1Assorted, 0, QStringLiteral("bu1QuickFont"), QStringLiteral("Quick font"),
                            QStringLiteral("Select font name from dialog box and copy to clipboard"));
  bu1SpecialChars = PageButton(ts1Assorted, 1, QStringLiteral("bu1SpecialChars"), QStringLiteral("Special chars."),
                               QStringLiteral("Display and select HTML special characters"));
  bu1CopyScreen = PageButton(ts1Assorted, 2, QStringLiteral("bu1CopyScreen"), QStringLiteral("Screen copy"),
                             QStringLiteral("Copy user selected portions of screen to clipboard or bitmap file"));
  bu1Buttons = PageButton(ts1Assorted, 3, QStringLiteral("bu1Buttons"), QStringLiteral("Create buttons"),
                          QStringLiteral("Create SIMPLE button images "));
  bu1FancyButton = PageButton(ts1Assorted, 4, QStringLiteral("bu1FancyButton"), QStringLiteral("Fancy button"),
                              QStringLiteral("Create  fancier buttons"));
  bu1AssortedQuit = QuitButton(ts1Assorted, QStringLiteral("bu1AssortedQuit"));
  ed1QuickFont = new Edit(ts1Assorted, QStringLiteral("ed1QuickFont"));
  ed1QuickFont->hide();

  // More assorted
  bu1Chop = PageButton(ts1Alter, 0, QStringLiteral("bu1Chop"), QStringLiteral("Chop image"),
                       QStringLiteral("Cut image to create  smaller image segment files"));
  bu1Banner = PageButton(ts1Alter, 1, QStringLiteral("bu1Banner"), QStringLiteral("Make banner"), QStringLiteral("Create simple banners"));
  bu1ColourFont = PageButton(ts1Alter, 2, QStringLiteral("bu1ColourFont"), QStringLiteral("Coloured font"), QStringLiteral("Colour HTML font"));
  bu1ConvertValue = PageButton(ts1Alter, 3, QStringLiteral("bu1ConvertValue"), QStringLiteral("Convert"),
                               QStringLiteral("Convert values to binary, octal, decimal and hexadecimal"));
  // A button in spite of its ts1 prefix, which the pages otherwise use.
  ts1AlterQuit = QuitButton(ts1Alter, QStringLiteral("ts1AlterQuit"));

  // PageButton leaves OnClick unset, so a tool button added above also needs its line here. The
  // Quit buttons are missing from this list because QuitButton ties them to Finish itself.
  bu1QuickPick->OnClick = [this] { bu1QuickPickClick(); };
  bu1AllColours->OnClick = [this] { bu1AllColoursClick(); };
  bu1HTMLColours->OnClick = [this] { bu1HTMLColoursClick(); };
  bu1Browsers->OnClick = [this] { bu1BrowsersClick(); };
  bu1Picker->OnClick = [this] { bu1PickerClick(); };
  bu1Icons->OnClick = [this] { bu1IconsClick(); };
  bu1ImageSize->OnClick = [this] { bu1ImageSizeClick(); };
  bu1Convert->OnClick = [this] { bu1ConvertClick(); };
  bu1Chop->OnClick = [this] { bu1ChopClick(); };
  bu1DisplayJPEG->OnClick = [this] { bu1DisplayJPEGClick(); };
  bu1Thumbnails->OnClick = [this] { bu1ThumbnailsClick(); };
  bu1QuickFont->OnClick = [this] { bu1QuickFontClick(); };
  bu1SpecialChars->OnClick = [this] { bu1SpecialCharsClick(); };
  bu1CopyScreen->OnClick = [this] { bu1CopyScreenClick(); };
  bu1ColourFont->OnClick = [this] { bu1ColourFontClick(); };
  bu1Banner->OnClick = [this] { bu1BannerClick(); };
  bu1ConvertValue->OnClick = [this] { bu1ConvertValueClick(); };
  bu1FancyButton->OnClick = [this] { bu1FancyButtonClick(); };
  bu1Buttons->OnClick = [this] { bu1ButtonsClick(); };

  pa1Introduction->setCurrentWidget(ts1About);
  FormCreate();
}

// Makes one row of a tool page, the button and the text beside it, and returns only the button.
// Rows count from 0 and must differ within a page, or the buttons would cover each other. Row 2,
// for example, puts the button at y = 16 + 2 * 40 = 96 and its text at 102.
Button *Tfo1Start::PageButton(QWidget *page, int row, const QString &name, const QString &caption, const QString &text, const QString &hint)
{
  auto *b = new Button(page, name, caption, hint);
  Place(b, ButtonLeft, FirstRowTop + row * RowStep, ButtonWidth, ButtonHeight);
  // The label's name swaps the button's three-character prefix for la1, so bu1Icons gets la1Icons.
  // A button name must therefore start with a prefix of exactly that length.
  auto *l = new Label(page, QStringLiteral("la1") + name.mid(3), text);
  PlaceAt(l, LabelLeft, FirstRowTop + row * RowStep + 6);
  return b;
}

// Puts Quit at the same spot on whichever page is given, so that it does not move when the user
// changes tabs.
Button *Tfo1Start::QuitButton(QWidget *page, const QString &name)
{
  auto *b = new Button(page, name, QStringLiteral("Quit"));
  Place(b, QuitLeft, QuitTop, ButtonWidth, ButtonHeight);
  b->OnClick = [this] { Finish(); };
  return b;
}

// Second half of construction. It uses the title, version, picture and warranty controls, so the
// constructor may call it only once they exist.
void Tfo1Start::FormCreate()
{
  // Must happen while this window is being made, since windows created later in start-up read the
  // shared colours.
  ResetColourState();
  SetColor(WindowColour);
  // Works on a copy of the memo's palette and changes just the Base role, the background behind
  // the text. The frameless memo then blends into the window, and its other colours stay as they
  // were.
  QPalette memoPalette = mb1Warranty->palette();
  memoPalette.setColor(QPalette::Base, ToQColor(WindowColour));
  mb1Warranty->setPalette(memoPalette);
  PlaceAt(mb1Warranty, 3, 50);
  PlaceAt(la1Title, 67, 54);
  PlaceAt(la1version, 234, 107);
  // The picture has to be loaded before PictureSize is asked for on the next line.
  im1Advert->SetPictureFile(AdvertPicture);
  im1Advert->resize(im1Advert->PictureSize());
  // The left edge depends on the window's width and frame, not on the size of the loaded picture.
  // With a width() of 514 and a frame extent of 8 it is (514 + 8 - 8 - 468) / 2 = 23.
  PlaceAt(im1Advert, (width() + FrameExtent(Border()).width() - 8 - 468) / 2, 1);
  im1Advert->show();
}

// Closing this window ends the whole program, so the close action is left as it came.
void Tfo1Start::FormClose(CloseAction &)
{
  Finish();
}

// Also called by the signal handler in main. The windows are not freed here: main does that after
// the event loop returns. Main calls DeleteTempPage again as well, so that function has to cope
// with a second call.
void Tfo1Start::Finish()
{
  DeleteTempPage();
  Application::Instance().Terminate();
}

// Takes the shared foreground as the dialog's starting colour, then writes the result to the
// clipboard and back to the shared state. If the stored text is no valid colour, it reports that
// and leaves both unchanged.
void Tfo1Start::bu1QuickPickClick()
{
  const auto preset = HexToColour(ForeColourHex);
  if (!preset) {
    services().ReportError(QStringLiteral("'$%1' is not a valid integer value").arg(ForeColourHex));
    return;
  }
  TColor colour = *preset;
  // Cancel leaves the preset in the dialog, so the current foreground is copied all the same.
  services().ChooseColour(this, colour, true);
  const QString hex = ColourToHex(colour);
  // The dollar sign goes to the clipboard only. For a hex text of 00FF80 the clipboard gets
  // $00FF80, while ForeColourHex keeps 00FF80, as the error message above adds its own dollar
  // sign.
  ed1QuickHex->SetText(QLatin1Char('$') + hex);
  ed1QuickHex->SelectAll();
  ed1QuickHex->CopyToClipboard();
  // ForeHexToRGB takes no argument, so the shared text has to be stored before the call.
  ForeColourHex = hex;
  ForeHexToRGB();
}

// Handlers like this one use the window pointers without a null test. CreateAllForms sets them
// before the event loop starts and DestroyAllForms clears them after it ends, so clicks fall in
// between.
void Tfo1Start::bu1AllColoursClick() { fo2all->MakeVisible(); }
void Tfo1Start::bu1HTMLColoursClick() { fo3Names->MakeVisible(); }
void Tfo1Start::bu1BrowsersClick() { fo5Netscape->MakeVisible(); }

void Tfo1Start::bu1PickerClick()
{
  fo6Picker->MakeVisible();
  Hide();
  // Records in shared state that the picker was opened from here. This handler hides the start
  // window and does not bring it back.
  PickerCaller = PickerCallerCode::StartWindow;
}

void Tfo1Start::bu1IconsClick() { fo8Icons->MakeVisible(); }

// Image size and View Images have no entry in the start-up window table. Each is a function that
// receives this form.
void Tfo1Start::bu1ImageSizeClick()
{
  RunImageSizeDialog(this);
}

void Tfo1Start::bu1DisplayJPEGClick()
{
  DisplayImagesPage(this);
}

void Tfo1Start::bu1QuickFontClick()
{
  // The dialog edits a copy, so Cancel changes neither the remembered font nor the clipboard,
  // unlike the quick colour. After a choice the whole FontSpec is kept for next time, but only its
  // name is copied.
  FontSpec chosen = fd1Fonts;
  if (!services().ChooseFont(this, chosen)) return;
  fd1Fonts = chosen;
  ed1QuickFont->SetText(chosen.Name);
  ed1QuickFont->SelectAll();
  ed1QuickFont->CopyToClipboard();
}

void Tfo1Start::bu1SpecialCharsClick() { fo7Special->MakeVisible(); }
void Tfo1Start::bu1ColourFontClick() { foKColourFont->Show(); }
void Tfo1Start::bu1BannerClick() { foLBanner->Show(); }
void Tfo1Start::bu1ButtonsClick() { foEButtons->MakeVisible(); }
void Tfo1Start::bu1ConvertValueClick() { foUConvert->Show(); }
void Tfo1Start::bu1ConvertClick() { foBConvertImage->MakeVisible(); }
void Tfo1Start::bu1ChopClick() { foFChop->MakeVisible(); }
void Tfo1Start::bu1ThumbnailsClick() { foJThumbnails->Show(); }
void Tfo1Start::bu1FancyButtonClick() { foSFancy->Show(); }

// Hides this window, grabs the whole screen and hands the picture to the screen copy windows. On
// success the start window stays hidden when this returns.
void Tfo1Start::bu1CopyScreenClick()
{
  Hide();
  // The wait lets the start window vanish from the screen before it is copied. The windows it
  // covered then draw themselves again: until they do, the screen still shows the start window's
  // pixels where they lie, and the copy would hold that picture.
  services().Sleep(400);
  services().ProcessMessages();
  const QSize screen = services().ScreenSize();
  const ScreenGrab grab = services().GrabScreen(QRect(QPoint(0, 0), screen));
  // A failed grab brings the start window back before the message appears. The shared picture and
  // its flag are set only below, so an earlier copy survives the failure.
  if (!grab) {
    MakeVisible();
    services().ShowMessage(grab.problem);
    return;
  }
  // The assignment releases any earlier copy. QImage shares its pixels between copies, so wrapping
  // the grab here does not duplicate the screen's data.
  ScreenCopyBitmap = std::make_unique<QImage>(grab.image);
  ScreenCopied = true;
  // From here the screen copy tool owns the picture. Its frozen screen takes the screen's size
  // again, which the desktop may have changed since start-up.
  foGClear->FitScreen(ScreenCopyBitmap->size());
  // The picture is drawn unscaled from the top left corner, so the form is first fitted to the
  // picture's own size.
  foGClear->GetCanvas().Draw(0, 0, *ScreenCopyBitmap);
  foGClear->Show();
  foHMenu->Show();
}
