#include "platform/startup.h"

#include "platform/application.h"
#include "platform/tcolor.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

void InitPlatform()
{
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette p = QApplication::palette();
  const QColor face = ToQColor(colours::ButtonFace);
  p.setColor(QPalette::Window, face);
  p.setColor(QPalette::Button, face);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::black);
  p.setColor(QPalette::Text, Qt::black);
  // Disabled controls show grey text, as the tools expect when they disable a side.
  const QColor grey(128, 128, 128);
  p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
  p.setColor(QPalette::Disabled, QPalette::Text, grey);
  QApplication::setPalette(p);
  // Windows face names are kept (they are written to files) and drawn with the nearest fonts here.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  QFont::insertSubstitutions(QStringLiteral("RossonSSK"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  QApplication::setWindowIcon(QIcon(ProgramIcon));
  QApplication::setApplicationName(QStringLiteral("Quorlin"));
  Application::Instance();
}

namespace {
std::unique_ptr<QTemporaryDir> &TempDir()
{
  static std::unique_ptr<QTemporaryDir> dir;
  return dir;
}
} // namespace

QString ProgramTempFolder()
{
  auto &dir = TempDir();
  if (!dir) dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorlin-XXXXXX"));
  return dir->isValid() ? dir->path() + QLatin1Char('/') : QString();
}

void RemoveProgramTempFolder()
{
  TempDir().reset();
}
