#pragma once
// The screen copy's menu window: a small borderless window on top of the frozen screen whose
// every repaint opens the tool's popup menu at its own corner. From the menu the user selects an
// area of the frozen screen or the whole of it, saves the selection as a bitmap file or copies
// it, and leaves the tool, which frees both pictures and brings the start window back.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

#include <functional>

class TfoHMenu : public Form {
  Q_OBJECT
public:
  TfoHMenu();
  void FormCreate();
  // Asks for the popup menu, which opens once the repaint is done: a menu run inside the
  // repaint would hold it up until the menu closed.
  void FormPaint() override;
  void FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override;
  // Closing the window from the keyboard disables Save and Copy.
  void FormClose(CloseAction &action) override;
  void laHClickClick();

  void pmHSaveClick();
  void pmHCopyClick();
  void pmHSelectClick();
  void pmHWholeClick();
  void pmHMainMenuClick();
  // Hides the menu and waits on the frozen screen, with the cross cursor, for the area's drag.
  void GotoGetScreen();
  // Save and Copy, which are enabled only while there is a selection to save.
  void EnableSaveItems(bool enabled);

  Label *laHClick;
  PopupMenu *pmHOptions;
  QAction *pmHSave, *pmHCopy, *pmHSelect, *pmHWhole, *pmHMainMenu;
  FileDialogOptions sdHFile;

  // Opens the popup menu at a screen point and returns when it is closed. The window pops
  // pmHOptions up; a test puts a step here that does not wait and triggers the items itself.
  std::function<void(int screenX, int screenY)> ShowOptions;

private:
  bool optionsPosted_ = false;
};

extern TfoHMenu *foHMenu;

// Frees the selection and the frozen picture of the screen, those that exist.
void FreeScreenCopies();
