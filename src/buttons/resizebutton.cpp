/*
 * Runs a small dialog with two number fields that are checked at three moments: every key press is
 * filtered, the release of Enter moves to the other field, and leaving a field tests its range.
 * ResizeEnterPressed links the first two, set through FilterSizeKey and used up by the key-up
 * handlers. MaxWidth and MaxHeight are read at activation and again at each exit, so they must
 * hold the current limits before the dialog is shown.
 */
#include "buttons/resizebutton.h"

#include "buttons/fancy.h"
#include "buttons/resizelimits.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "shared/colourstate.h"

TfoTResize *foTResize = nullptr;
bool ResizeEnterPressed = false;

TfoTResize::TfoTResize() : Form(QStringLiteral("foTResize"), WindowColour)
{
  SetCaption(QStringLiteral("Fancy buttons resize"));
  SetBorder(BorderStyle::Dialog, true, false, false);
  move(320, 200);
  SetClientSize(193, 129);

  laTWidth = new Label(this, QStringLiteral("laTWidth"), QStringLiteral("Button width"));
  PlaceAt(laTWidth, 10, 6);
  edTWidth = new Edit(this, QStringLiteral("edTWidth"));
  edTWidth->MaxLength = 3;
  Place(edTWidth, 10, 22, 41, 21);
  laTHeight = new Label(this, QStringLiteral("laTHeight"), QStringLiteral("Button height"));
  PlaceAt(laTHeight, 10, 50);
  edTHeight = new Edit(this, QStringLiteral("edTHeight"));
  edTHeight->MaxLength = 3;
  Place(edTHeight, 10, 66, 41, 21);
  buTOK = new Button(this, QStringLiteral("buTOK"), QStringLiteral("OK"));
  buTOK->ModalResult = mrOk;
  // Neither button is a tab stop, so the Tab key stays between the two fields.
  buTOK->SetTabStop(false);
  Place(buTOK, 110, 20, 75, 25);
  buTCancel = new Button(this, QStringLiteral("buTCancel"), QStringLiteral("Cancel"));
  buTCancel->ModalResult = mrCancel;
  buTCancel->SetTabStop(false);
  Place(buTCancel, 110, 64, 75, 25);
  SetCancelButton(buTCancel);
  sbTStatus = new StatusBar(this, QStringLiteral("sbTStatus"), {200});

  edTWidth->OnKeyPress = [this](QChar &key) { CheckKeyPress(key); };
  edTHeight->OnKeyPress = [this](QChar &key) { CheckKeyPress(key); };
  edTWidth->OnKeyUp = [this](int) { edTWidthKeyUp(); };
  edTHeight->OnKeyUp = [this](int) { edTHeightKeyUp(); };
  edTWidth->OnExit = [this] { edTWidthExit(); };
  edTHeight->OnExit = [this] { edTHeightExit(); };

  FormCreate();
}

void TfoTResize::FormCreate()
{
  SetColor(WindowColour);
}

void TfoTResize::FormActivate()
{
  // Set at every activation and not in the constructor, because the maxima can differ from one
  // showing to the next.
  laTWidth->SetCaption(WidthLabel(MaxWidth));
  laTHeight->SetCaption(HeightLabel(MaxHeight));
  edTWidth->SetFocus();
}

void TfoTResize::CheckKeyPress(QChar &key)
{
  switch (FilterSizeKey(key, ResizeEnterPressed)) {
  case SizeKey::Untouched: return;
  case SizeKey::Accepted: sbTStatus->SetPanelText(0, QString()); return;
  case SizeKey::Refused:
    // The message needs the character, so it is shown before the key is zeroed; the zero goes back
    // through the reference and drops the key.
    ShowHexError(key);
    key = QChar(0);
    return;
  }
}

void TfoTResize::ShowHexError(QChar key)
{
  services().Beep();
  sbTStatus->SetPanelText(0, InvalidCharacterText(key));
}

void TfoTResize::edTWidthKeyUp()
{
  // The flag is cleared after any key, so one Enter moves the focus once.
  if (ResizeEnterPressed) edTHeight->SetFocus();
  ResizeEnterPressed = false;
}

void TfoTResize::edTHeightKeyUp()
{
  if (ResizeEnterPressed) edTWidth->SetFocus();
  ResizeEnterPressed = false;
}

void TfoTResize::SideExit(Edit *edit, int max, const QString &message)
{
  // An empty field turns into 0, which is below the minimum and so is refused like any other bad
  // value. With a maximum of 120, an empty field or 4 becomes 120 and takes the focus back, while
  // 5 is left as typed.
  if (edit->Text().isEmpty()) edit->SetText(QStringLiteral("0"));
  const ButtonSideCheck check = CheckButtonSide(edit->Text(), max);
  if (check.Accepted) return;
  sbTStatus->SetPanelText(0, message);
  services().Beep();
  edit->SetText(IntToStr(check.Value));
  edit->SetFocus();
}

void TfoTResize::edTWidthExit()
{
  SideExit(edTWidth, MaxWidth, QStringLiteral("Invalid width"));
}

void TfoTResize::edTHeightExit()
{
  SideExit(edTHeight, MaxHeight, QStringLiteral("Invalid height"));
}
