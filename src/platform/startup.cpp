#include "platform/startup.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/tcolor.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <limits>
#include <map>
#include <tuple>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The one look of every desktop, with its standard icons made once each: every menu bar asks for
// its overflow button's icon as it is made, and the style reads the icon's pictures from the
// resources anew at each request.
class ProgramStyle : public QProxyStyle {
public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
  {
    // Without an option the icon depends only on the program's layout direction and the icon
    // theme; an option may carry anything, so those are asked for afresh.
    if (option) return QProxyStyle::standardIcon(which, option, widget);
    const auto key = std::make_tuple(which, QGuiApplication::isRightToLeft(), QIcon::themeName());
    auto found = icons_.find(key);
    if (found == icons_.end()) found = icons_.emplace(key, QProxyStyle::standardIcon(which, option, widget)).first;
    return found->second;
  }

private:
  mutable std::map<std::tuple<StandardPixmap, bool, QString>, QIcon> icons_;
};

} // namespace

void InitPlatform()
{
  QApplication::setStyle(new ProgramStyle);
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
  InstallFontSubstitutions();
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

const QString TempFolderPrefix = QStringLiteral("quorlin-");

// The process id in a folder name "quorlin-<id>-XXXXXX", or 0 when the name is not one of ours.
pid_t FolderProcess(const QString &name)
{
  if (!name.startsWith(TempFolderPrefix)) return 0;
  const QStringList parts = name.mid(TempFolderPrefix.size()).split(QLatin1Char('-'));
  if (parts.size() != 2 || parts[1].size() != 6) return 0;
  bool ok = false;
  const qlonglong id = parts[0].toLongLong(&ok);
  if (!ok || id <= 0 || id > std::numeric_limits<pid_t>::max() || parts[0] != QString::number(id)) return 0;
  return pid_t(id);
}

bool ProcessGone(pid_t id) { return ::kill(id, 0) != 0 && errno == ESRCH; }

} // namespace

QString TempFolderBase()
{
  const QString variable = qEnvironmentVariable("TMPDIR");
  const QFileInfo info(variable);
  if (!variable.isEmpty() && info.isAbsolute() && info.isDir()) return QDir::cleanPath(variable);
  return QStringLiteral("/tmp");
}

void SettleTempFolderVariable()
{
  if (qEnvironmentVariableIsEmpty("TMPDIR")) return;  // everyone takes /tmp then
  const QString base = TempFolderBase();
  if (base != QDir::cleanPath(qEnvironmentVariable("TMPDIR"))) qputenv("TMPDIR", QFile::encodeName(base));
}

QString ProgramTempFolder()
{
  auto &dir = TempDir();
  if (!dir)
    dir = std::make_unique<QTemporaryDir>(TempFolderBase() + QLatin1Char('/') + TempFolderPrefix +
                                          QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
  return dir->isValid() ? dir->path() + QLatin1Char('/') : QString();
}

void RemoveProgramTempFolder()
{
  TempDir().reset();
}

QStringList RemoveLeftoverTempFolders()
{
  QStringList removed;
  const QString base = TempFolderBase();
  const QStringList names = QDir(base).entryList({TempFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString &name : names) {
    const pid_t id = FolderProcess(name);
    if (id == 0 || id == ::getpid() || !ProcessGone(id)) continue;
    const QString path = base + QLatin1Char('/') + name;
    struct stat info {};
    // Only a real folder (not a link to one) that this user owns.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
      continue;
    if (QDir(path).removeRecursively()) removed << path;
  }
  return removed;
}
