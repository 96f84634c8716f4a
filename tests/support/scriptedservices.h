#pragma once
// A stand-in for the desktop: answers dialogs from queues and records what the program showed,
// beeped, copied, opened and started. A dialog with no answer queued is cancelled; a message box
// with none is answered OK. Like the desktop's, every dialog lies somewhere while it is open and
// tells the program when it closes, so the windows it uncovered repaint.
#include "platform/services.h"

#include <deque>
#include <functional>
#include <vector>

class ScriptedServices final : public Services {
public:
  struct Shown {
    QString kind; // "box", "message" or "error"
    QString text;
    QString caption;
    QWidget *owner = nullptr;
  };

  // An answer naming a file that does not exist, where the dialog wants existing files, gets the
  // dialog's "file not found" box and the dialog stays open for the next answer.
  std::deque<std::optional<QStringList>> openAnswers;
  std::deque<std::optional<QString>> saveAnswers;
  std::deque<std::optional<TColor>> colourAnswers; // nothing: Cancel
  std::deque<std::optional<FontSpec>> fontAnswers; // nothing: Cancel
  std::deque<int> messageBoxAnswers;

  std::vector<FileDialogOptions> fileDialogs;
  std::vector<TColor> colourPresets;
  std::vector<FontSpec> fontPresets;
  std::vector<Shown> shown;
  int beeps = 0;
  QString clipboardText;
  std::vector<QString> clipboardTexts;
  QImage clipboardImage;
  std::vector<QString> opened;
  std::vector<QString> started;
  QString calculator;
  QSize screenSize{1024, 768};
  // The colour of the synthetic screen at (x, y).
  std::function<TColor(int, int)> screenPixel = [](int x, int y) { return RGBColor(x & 0xFF, y & 0xFF, (x + y) & 0xFF); };
  std::vector<QRect> grabs;
  // Set: the screen cannot be read, and every grab says this.
  QString screenProblem;
  std::vector<int> sleeps;
  std::vector<bool> waitCursor;
  int processMessagesCalls = 0;
  // Runs when a message, box or error is shown (after it is recorded).
  std::function<void(const Shown &)> onShown;

  // The outer sizes of the desktop's dialogs as they open here.
  struct DialogSizes {
    QSize message{286, 74};
    QSize colour{533, 407};
    QSize font{537, 435};
    QSize file{628, 412};
  } dialogSizes;
  // Where a dialog lies: centred over its owner's window (the active window when it has none)
  // and kept on the screen, as the desktop places it. A test may put it elsewhere.
  std::function<QRect(QWidget *owner, QSize size)> placeDialog;
  // The frames of the dialogs that have closed, in order.
  std::vector<QRect> closedDialogs;
  // Runs when a dialog has closed, before the program sees its answer.
  std::function<void()> onDialogClosed;
  // Runs during a Sleep, and as the screen is read.
  std::function<void()> onSleep;
  std::function<void()> onGrab;

  // Texts of everything shown, in order.
  QStringList ShownTexts() const;
  void Clear();

  std::optional<QStringList> OpenFiles(QWidget *owner, const FileDialogOptions &options) override;
  std::optional<QString> SaveFile(QWidget *owner, const FileDialogOptions &options) override;
  bool ChooseColour(QWidget *owner, TColor &colour, bool fullOpen) override;
  bool ChooseFont(QWidget *owner, FontSpec &font) override;
  int MessageBox(QWidget *owner, const QString &text, const QString &caption, MsgButtons buttons) override;
  void ShowMessage(const QString &text) override;
  void ReportError(const QString &text) override;
  void Beep() override { ++beeps; }
  void SetClipboardText(const QString &text) override;
  QString ClipboardText() override { return clipboardText; }
  void SetClipboardImage(const QImage &image) override { clipboardImage = image; }
  bool OpenDocument(const QString &path) override;
  QString FindCalculator() override { return calculator; }
  bool StartProgram(const QString &program) override;
  QSize ScreenSize() override { return screenSize; }
  ScreenGrab GrabScreen(const QRect &rect) override;
  void SetWaitCursor(bool on) override { waitCursor.push_back(on); }
  void Sleep(int milliseconds) override
  {
    sleeps.push_back(milliseconds);
    if (onSleep) onSleep();
  }
  void ProcessMessages() override;

  // Where a dialog of that size owned by `owner` lies by default.
  QRect CentredDialog(QWidget *owner, QSize size) const;

private:
  // A dialog of that size owned by `owner` closes.
  void DialogClosed(QWidget *owner, QSize size);
};

// Installs a fresh scripted double as the program's services and returns it.
ScriptedServices &InstallScriptedServices();
// Lets posted events (logical repaints among them) run.
void ProcessEvents();
