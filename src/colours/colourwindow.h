#pragma once
// What every colour window does to the shared colour state: activation, the mouse-button rule,
// OK, Cancel and the close box, and the screen picker's trip from the window that opened it and
// back.
#include "platform/form.h"
#include "shared/colourstate.h"

class ColourWindow : public Form {
  Q_OBJECT
public:
  explicit ColourWindow(const QString &name);

  // Activation clears ColourCancelled, then lets the window reset what it picked so far.
  void FormActivate() override;
  // The close box accepts the colours, like OK, and the closing hides the window.
  void FormClose(CloseAction &action) override;

  // OK: accept both colours and hide.
  void AcceptAndHide();
  // Cancel: the saved copies come back with their components, the window hides, and
  // ColourCancelled tells the tools; the selection flags stay as they are.
  void CancelColours();

  // A button press or release on the window's surface may choose its side: the left button is
  // refused while only the background is wanted, the right one while only the foreground is;
  // the message says so and nothing is chosen. The middle button always chooses a background.
  static bool ButtonMayChoose(Qt::MouseButton button);
  static bool ChoosesForeground(Qt::MouseButton button) { return button == Qt::LeftButton; }
  // The sides a window's controls are enabled for.
  static bool ForegroundEnabled();
  static bool BackgroundEnabled();

protected:
  // Runs at activation after ColourCancelled is cleared.
  virtual void ActivateColours() {}
  // Runs at the close box after AcceptColours.
  virtual void CloseColours() {}
};

// Puts the saved copies back into the current colours with their components.
void RestoreSavedColours();

// After the screen picker: the start window is made visible, then the window whose code is in
// PickerCaller comes back (the banner dialogs with the banner window before them). Codes whose
// window is not part of the program bring back the start window only.
void BringBackPickerCaller();

// How a tool brings up a colour window: made visible, one that is up already stays where it
// stands; shown, it is raised and made active as well.
enum class ColourWindowOpening { MakeVisible, Show };

// A tool's request for the screen picker: PickerCaller := caller, the tool hides, then the start
// window, and the picker comes up by `opening`. The order of the hides is free: a window they
// uncover repaints whichever goes first, and the start window takes nothing up in its repaint.
void OpenScreenPicker(Form *tool, PickerCallerCode caller, ColourWindowOpening opening);
