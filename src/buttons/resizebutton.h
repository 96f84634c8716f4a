#pragma once
// The button resize dialog: a new width and height for the fancy button, each between five
// pixels and the natural size of the current template. Shown modally by the fancy maker, which
// presets both fields and reads them after OK.
#include "platform/controls.h"
#include "platform/form.h"

// The dialog's own Enter flag; the shared one belongs to the windows' fields.
extern bool ResizeEnterPressed;

class TfoTResize : public Form {
  Q_OBJECT
public:
  TfoTResize();
  void FormCreate();
  void FormActivate() override;

  Label *laTWidth, *laTHeight;
  Edit *edTWidth, *edTHeight;
  Button *buTOK, *buTCancel;
  StatusBar *sbTStatus;

  void CheckKeyPress(QChar &key);
  void ShowHexError(QChar key);
  void edTWidthKeyUp();
  void edTHeightKeyUp();
  void edTWidthExit();
  void edTHeightExit();

private:
  void SideExit(Edit *edit, int max, const QString &message);
};

extern TfoTResize *foTResize;
