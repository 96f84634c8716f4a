#pragma once
// Everything that talks to the user or the desktop outside our own windows goes through one
// interface, so the windows never call Qt's dialogs, the clipboard or the screen directly and the
// tests can answer every dialog and see every message, beep and clipboard write.
#include "platform/canvas.h"
#include "platform/tcolor.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

struct FileDialogOptions {
  QString Title;
  // "Name|*.ext;*.ext2|Name2|*.x" as the windows give it.
  QString Filter;
  int FilterIndex = 1;
  // Appended (with its ".") to a name typed without an extension.
  QString DefaultExt;
  QString InitialDir;
  QString FileName;
  bool MultiSelect = false;
  bool FileMustExist = false;
  bool PathMustExist = false;
  bool OverwritePrompt = false;
};

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
// The results of a message box, numbered as the desktop's own message boxes number them.
enum DialogResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// A copy of part of the screen, or why the screen cannot be read (no screen, or a desktop that
// keeps its pixels from programs): then the image is null and `problem` says so.
struct ScreenGrab {
  QImage image;
  QString problem;
  explicit operator bool() const { return !image.isNull(); }
};

class Services {
public:
  virtual ~Services() = default;

  // Open dialog: the chosen files (full paths), or nothing when cancelled.
  virtual std::optional<QStringList> OpenFiles(QWidget *owner, const FileDialogOptions &options) = 0;
  // Save dialog: the chosen path, or nothing when cancelled.
  virtual std::optional<QString> SaveFile(QWidget *owner, const FileDialogOptions &options) = 0;
  // Colour dialog preset to `colour`. True for OK with `colour` the choice; false for Cancel
  // with `colour` left at the preset.
  virtual bool ChooseColour(QWidget *owner, TColor &colour, bool fullOpen) = 0;
  // Font dialog with name, size, style and colour, preset to `font`; true for OK.
  virtual bool ChooseFont(QWidget *owner, FontSpec &font) = 0;
  // A modal message box owned by `owner`: returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(QWidget *owner, const QString &text, const QString &caption, MsgButtons buttons) = 0;
  // The standard message dialog: the text and an OK button.
  virtual void ShowMessage(const QString &text) = 0;
  // The default report of an error that ended an action.
  virtual void ReportError(const QString &text) = 0;
  virtual void Beep() = 0;

  virtual void SetClipboardText(const QString &text) = 0;
  virtual QString ClipboardText() = 0;
  virtual void SetClipboardImage(const QImage &image) = 0;

  // Opens a file or page in the desktop's default program for it (a web page in the browser).
  virtual bool OpenDocument(const QString &path) = 0;
  // The desktop calculator's program, or empty when none is installed.
  virtual QString FindCalculator() = 0;
  virtual bool StartProgram(const QString &program) = 0;

  // The primary screen's size in device pixels, and a copy of a rectangle of it given in device
  // pixels, exactly its size (pixels outside the screen come back black).
  virtual QSize ScreenSize() = 0;
  virtual ScreenGrab GrabScreen(const QRect &rect) = 0;

  virtual void SetWaitCursor(bool on) = 0;
  // Blocks without letting any event run.
  virtual void Sleep(int milliseconds) = 0;
  // Lets the pending events run, repaints among them; the user's input waits until the
  // handler that asks has ended.
  virtual void ProcessMessages() = 0;
};

// The services in use; the program installs the desktop ones, tests a scripted double.
Services &services();
void SetServices(std::unique_ptr<Services> replacement);

// The desktop implementation on Qt.
std::unique_ptr<Services> MakeQtServices();

// "Name|*.a;*.b|Other|*.c" as Qt's "Name (*.a *.b);;Other (*.c)", and the patterns of one entry.
QString ToQtFilter(const QString &filter);
// The name with the default extension added when it has none (".ext" appended).
QString WithDefaultExt(const QString &path, const QString &defaultExt);
// The extension a name typed without one gets while entry `index` (from 1) of `filter` is the
// chosen type: that entry's own when it is one pattern "*.ext" naming a plain extension (JPEG's
// "*.jpg" saves a JPEG), else `defaultExt`; none when `defaultExt` is empty, as then the dialog
// appends nothing.
QString ChosenTypeExt(const QString &filter, int index, const QString &defaultExt);

// The names typed into an open dialog's name field: each name between double quotes when the
// text has any, else the whole text as one name; blanks around a name do not count.
QStringList TypedFileNames(const QString &text);
// A typed name as a full path: a relative name lies in `folder`; a name without an extension that
// does not exist as typed gets the default extension when the file with it exists.
QString ResolveTypedName(const QString &name, const QString &folder, const QString &defaultExt);
// What an open dialog that wants existing files says of a typed name that is not there.
QString FileNotFoundText(const QString &name);
// A save dialog whose path must exist refuses a name whose folder is not there (or is no
// folder), saying so with PathNotFoundText, and stays open.
bool SaveFolderMissing(const QString &path, const FileDialogOptions &options);
QString PathNotFoundText(const QString &path);
