#include "support/scriptedservices.h"

#include <QCoreApplication>
#include <QStringList>

QStringList ScriptedServices::ShownTexts() const
{
  QStringList out;
  for (const Shown &s : shown) out << s.text;
  return out;
}

void ScriptedServices::Clear()
{
  shown.clear();
  beeps = 0;
  clipboardTexts.clear();
  opened.clear();
  started.clear();
  fileDialogs.clear();
  colourPresets.clear();
}

std::optional<QStringList> ScriptedServices::OpenFiles(QWidget *, const FileDialogOptions &options)
{
  fileDialogs.push_back(options);
  if (openAnswers.empty()) return std::nullopt;
  std::optional<QStringList> a;
  a.swap(openAnswers.front());
  openAnswers.pop_front();
  return a;
}

std::optional<QString> ScriptedServices::SaveFile(QWidget *, const FileDialogOptions &options)
{
  fileDialogs.push_back(options);
  if (saveAnswers.empty()) return std::nullopt;
  auto a = saveAnswers.front();
  saveAnswers.pop_front();
  if (a) *a = WithDefaultExt(*a, options.DefaultExt);
  return a;
}

bool ScriptedServices::ChooseColour(QWidget *, TColor &colour, bool)
{
  colourPresets.push_back(colour);
  if (colourAnswers.empty()) return false;
  auto a = colourAnswers.front();
  colourAnswers.pop_front();
  if (!a) return false;
  colour = *a;
  return true;
}

bool ScriptedServices::ChooseFont(QWidget *, FontSpec &font)
{
  fontPresets.push_back(font);
  if (fontAnswers.empty()) return false;
  auto a = fontAnswers.front();
  fontAnswers.pop_front();
  if (!a) return false;
  font = *a;
  return true;
}

int ScriptedServices::MessageBox(QWidget *owner, const QString &text, const QString &caption, MsgButtons)
{
  shown.push_back({QStringLiteral("box"), text, caption, owner});
  if (onShown) onShown(shown.back());
  if (messageBoxAnswers.empty()) return IDOK;
  const int a = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return a;
}

void ScriptedServices::ShowMessage(const QString &text)
{
  shown.push_back({QStringLiteral("message"), text, QString(), nullptr});
  if (onShown) onShown(shown.back());
}

void ScriptedServices::ReportError(const QString &text)
{
  shown.push_back({QStringLiteral("error"), text, QString(), nullptr});
  if (onShown) onShown(shown.back());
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

QImage ScriptedServices::GrabScreen(const QRect &rect)
{
  grabs.push_back(rect);
  QImage out(rect.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const int sx = rect.x() + x, sy = rect.y() + y;
      const bool on = sx >= 0 && sy >= 0 && sx < screenSize.width() && sy < screenSize.height();
      out.setPixel(x, y, on ? ToPixel(screenPixel(sx, sy)) : 0xFF000000u);
    }
  return out;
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
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}
