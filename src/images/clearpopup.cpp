#include "images/clearpopup.h"

#include "images/clearform.h"
#include "platform/application.h"
#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "shared/colourstate.h"
#include "shared/savename.h"

#include <QApplication>
#include <QMetaObject>

TfoHMenu *foHMenu = nullptr;

void FreeScreenCopies()
{
  if (SelectionMade) {
    SelectionBitmap = QImage();
    SelectionMade = false;
  }
  if (ScreenCopied) {
    ScreenCopyBitmap.reset();
    ScreenCopied = false;
  }
}

TfoHMenu::TfoHMenu() : Form(QStringLiteral("foHMenu"))
{
  SetBorder(BorderStyle::None);
  SetStayOnTop(true);
  move(172, 97);
  SetClientSize(111, 118);

  laHClick = new Label(this, QStringLiteral("laHClick"), QStringLiteral("Click for menu"));
  PlaceAt(laHClick, 19, 53);
  laHClick->OnClick = [this] { laHClickClick(); };

  pmHOptions = new PopupMenu(this, QStringLiteral("pmHOptions"));
  pmHSave = MenuItem(pmHOptions, QStringLiteral("pmHSave"), QStringLiteral("&Save to file"),
                     QStringLiteral("Save selected image to file"), [this] { pmHSaveClick(); });
  pmHOptions->addSeparator();
  pmHCopy = MenuItem(pmHOptions, QStringLiteral("pmHCopy"), QStringLiteral("&Copy to clipboard"),
                     QStringLiteral("Save selected image to clipboard"), [this] { pmHCopyClick(); });
  pmHOptions->addSeparator();
  pmHSelect = MenuItem(pmHOptions, QStringLiteral("pmHSelect"), QStringLiteral("Select &Area ( left click + drag )"),
                       QStringLiteral("Select portion of screen to be copied"), [this] { pmHSelectClick(); });
  pmHWhole = MenuItem(pmHOptions, QStringLiteral("pmHWhole"), QStringLiteral("Select &whole screen"),
                      QStringLiteral("Select whole screen to copy"), [this] { pmHWholeClick(); });
  pmHOptions->addSeparator();
  pmHMainMenu = MenuItem(pmHOptions, QStringLiteral("pmHMainMenu"), QStringLiteral("E&xit this function"),
                         QStringLiteral("Return to main menu"), [this] { pmHMainMenuClick(); });
  ShowOptions = [this](int x, int y) { pmHOptions->Popup(x, y); };

  sdHFile.Filter = QStringLiteral("Bitmap file(*.bmp)|*.bmp");
  sdHFile.DefaultExt = QStringLiteral("bmp");
  sdHFile.OverwritePrompt = false;

  FormCreate();
}

void TfoHMenu::FormCreate()
{
  EnableSaveItems(false);
  AreaMode = false;
}

void TfoHMenu::EnableSaveItems(bool enabled)
{
  pmHSave->setEnabled(enabled);
  pmHCopy->setEnabled(enabled);
}

void TfoHMenu::FormPaint()
{
  AreaMode = false;
  setCursor(Qt::ArrowCursor);
  // Repaints asked for while the menu waits to open open it once.
  if (optionsPosted_) return;
  optionsPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        optionsPosted_ = false;
        // A repaint still to come opens it after itself; a menu already open, or a window
        // hidden meanwhile, takes none. Nor does a dialog still running (the save dialog, the
        // refused name's message): a menu over it would hide it and take the input it waits
        // for, and the repaint that follows its end opens the menu.
        if (PaintPending() || !Visible() || pmHOptions->isVisible() || QApplication::activeModalWidget()) return;
        const QPoint corner = mapToGlobal(QPoint(0, 0));
        ShowOptions(corner.x(), corner.y());
      },
      Qt::QueuedConnection);
}

void TfoHMenu::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
  Repaint();
}

void TfoHMenu::laHClickClick()
{
  Repaint();
}

void TfoHMenu::FormClose(CloseAction &)
{
  EnableSaveItems(false);
}

void TfoHMenu::pmHSaveClick()
{
  const std::optional<QString> path = services().SaveFile(this, sdHFile);
  if (!path) {
    Repaint();
    return;
  }
  if (!ImageSaveNameAccepted(*path)) {
    services().MessageBox(this, *path, QStringLiteral("Invalid file extension"), MsgButtons::Ok);
    Repaint();
    return;
  }
  if (SelectionMade) {
    // A bitmap whatever the extension says: the name rule lets any short one through.
    try {
      SaveBmpFile(*path, SelectionBitmap);
    } catch (const FileError &e) {
      services().ShowMessage(WithCause(QStringLiteral("Error writing image to file"), e));
    }
  }
  Repaint();
}

void TfoHMenu::pmHCopyClick()
{
  if (SelectionMade) services().SetClipboardImage(SelectionBitmap);
  Repaint();
}

void TfoHMenu::pmHSelectClick()
{
  AreaMode = true;
  GotoGetScreen();
}

void TfoHMenu::GotoGetScreen()
{
  Hide();
  foGClear->MakeVisible();
  foGClear->setCursor(Qt::CrossCursor);
}

void TfoHMenu::pmHWholeClick()
{
  if (!ScreenCopied || !ScreenCopyBitmap) return;
  SelectionBitmap = ScreenCopyBitmap->convertToFormat(QImage::Format_RGB32);
  SelectionMade = true;
  EnableSaveItems(true);
}

void TfoHMenu::pmHMainMenuClick()
{
  FreeScreenCopies();
  EnableSaveItems(false);
  Hide();
  foGClear->Hide();
  // The frozen picture on its canvas goes with the copies.
  foGClear->ReleaseBacking();
  if (Form *start = Application::Instance().FindForm(QStringLiteral("fo1Start"))) start->MakeVisible();
}
