/*
 * Plays the desktop for tests: a dialog call records what it was given, takes a queued answer
 * where it has one to give, and closes through DialogClosed() before it returns. DialogClosed()
 * works out a frame, keeps it and passes it to Application as an uncovered area, so repaints
 * follow as they would after a dialog on a screen. The callbacks run inside these calls, so they
 * can change the script midway. InstallScriptedServices() hands the object over to the program and
 * keeps a plain reference for the test.
 */
#include "support/scriptedservices.h"

#include "platform/application.h"
#include "platform/form.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {
// The answer queued next, or nothing (Cancel) when none is. Swapped out rather than copied:
// the optimiser misreads a copy of an optional text as possibly uninitialised.
template <class T>
std::optional<T> NextAnswer(std::deque<std::optional<T>> &answers)
{
  // An empty queue and a queued empty answer both come back as nothing, so the caller cannot tell
  // them apart.
  std::optional<T> a;
  if (answers.empty()) return a;
  a.swap(answers.front());
  answers.pop_front();
  return a;
}
} // namespace

QStringList ScriptedServices::ShownTexts() const
{
  QStringList out;
  for (const Shown &s : shown) out << s.text;
  return out;
}

// Queued answers and the current clipboard text survive, so a test can queue answers first or
// check that an older text is still there.
void ScriptedServices::Clear()
{
  shown.clear();
  beeps = 0;
  clipboardTexts.clear();
  opened.clear();
  started.clear();
  fileDialogs.clear();
  colourPresets.clear();
  closedDialogs.clear();
}

QRect ScriptedServices::CentredDialog(QWidget *owner, QSize size) const
{
  QWidget *over = owner ? owner->window() : QApplication::activeWindow();
  if (!over) over = Application::Instance().LastActive();
  const QRect screen(QPoint(0, 0), screenSize);
  QRect frame(QPoint(0, 0), size);
  frame.moveCenter(over ? over->frameGeometry().center() : screen.center());
  // Kept on the screen, the top-left corner first when it does not fit.
  frame.moveLeft(std::max(0, std::min(frame.left(), screen.right() + 1 - frame.width())));
  // bottom() is the last row inside, so 1 is added: on 768 rows a box 74 high can start at 694 at
  // most. A frame taller than the screen gives a negative limit, which max() turns into 0.
  frame.moveTop(std::max(0, std::min(frame.top(), screen.bottom() + 1 - frame.height())));
  return frame;
}

// The frame is recorded first and reported second, and onDialogClosed runs last, so a callback
// finds both done.
void ScriptedServices::DialogClosed(QWidget *owner, QSize size)
{
  const QRect frame = placeDialog ? placeDialog(owner, size) : CentredDialog(owner, size);
  closedDialogs.push_back(frame);
  Application::Instance().WindowHidden(frame);
  if (onDialogClosed) onDialogClosed();
}

std::optional<QStringList> ScriptedServices::OpenFiles(QWidget *owner, const FileDialogOptions &options)
{
  fileDialogs.push_back(options);
  std::optional<QStringList> a;
  while (!openAnswers.empty()) {
    a = NextAnswer(openAnswers);
    if (!a || !options.FileMustExist) break;
    const auto missing = std::find_if(a->begin(), a->end(), [](const QString &path) { return !QFileInfo::exists(path); });
    if (missing == a->end()) break;
    shown.push_back({QStringLiteral("box"), FileNotFoundText(QFileInfo(*missing).fileName()), options.Title, owner});
    if (onShown) onShown(shown.back());
    // Dropped so that a queue running out after a missing file ends as Cancel and not with that
    // file.
    a.reset();
  }
  DialogClosed(owner, dialogSizes.file);
  return a;
}

std::optional<QString> ScriptedServices::SaveFile(QWidget *owner, const FileDialogOptions &options)
{
  fileDialogs.push_back(options);
  std::optional<QString> a = NextAnswer(saveAnswers);
  if (a) *a = WithDefaultExt(*a, options.DefaultExt);
  DialogClosed(owner, dialogSizes.file);
  return a;
}

bool ScriptedServices::ChooseColour(QWidget *owner, TColor &colour, bool)
{
  colourPresets.push_back(colour);
  const std::optional<TColor> a = NextAnswer(colourAnswers);
  if (a) colour = *a;
  DialogClosed(owner, dialogSizes.colour);
  return a.has_value();
}

bool ScriptedServices::ChooseFont(QWidget *owner, FontSpec &font)
{
  fontPresets.push_back(font);
  const std::optional<FontSpec> a = NextAnswer(fontAnswers);
  if (a) font = *a;
  DialogClosed(owner, dialogSizes.font);
  return a.has_value();
}

int ScriptedServices::MessageBox(QWidget *owner, const QString &text, const QString &caption, MsgButtons)
{
  shown.push_back({QStringLiteral("box"), text, caption, owner});
  if (onShown) onShown(shown.back());
  // The queue is read after onShown, so the callback can still queue the answer for the box it was
  // told about.
  int a = IDOK;
  if (!messageBoxAnswers.empty()) {
    a = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
  }
  DialogClosed(owner, dialogSizes.message);
  return a;
}

void ScriptedServices::ShowMessage(const QString &text)
{
  shown.push_back({QStringLiteral("message"), text, QString(), nullptr});
  if (onShown) onShown(shown.back());
  DialogClosed(nullptr, dialogSizes.message);
}

void ScriptedServices::ReportError(const QString &text)
{
  shown.push_back({QStringLiteral("error"), text, QString(), nullptr});
  if (onShown) onShown(shown.back());
  DialogClosed(nullptr, dialogSizes.message);
}

void ScriptedServices::SetClipboardText(const QString &text)
{
  clipboardText = text;
  clipboardTexts.push_back(text);
}

bool ScriptedServices::OpenDocument(const QString &path)
{
  opened.push_back(path);
  return true;
}

bool ScriptedServices::StartProgram(const QString &program)
{
  started.push_back(program);
  return true;
}

ScreenGrab ScriptedServices::GrabScreen(const QRect &rect)
{
  // The request is recorded and onGrab runs before the failure is looked at, so refused grabs
  // count too and onGrab can set the problem itself.
  grabs.push_back(rect);
  if (onGrab) onGrab();
  if (!screenProblem.isEmpty()) return {QImage(), screenProblem};
  // At least one pixel each way, even for an empty rectangle.
  QImage out(rect.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const int sx = rect.x() + x, sy = rect.y() + y;
      const bool on = sx >= 0 && sy >= 0 && sx < screenSize.width() && sy < screenSize.height();
      out.setPixel(x, y, on ? ToPixel(screenPixel(sx, sy)) : 0xFF000000u);
    }
  return {out, QString()};
}

void ScriptedServices::ProcessMessages()
{
  ++processMessagesCalls;
  ProcessEvents();
}

ScriptedServices &InstallScriptedServices()
{
  auto s = std::make_unique<ScriptedServices>();
  ScriptedServices &ref = *s;
  SetServices(std::move(s));
  return ref;
}

void ProcessEvents()
{
  // Handlers may post further events; the later rounds pick up what the earlier ones posted.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}
