/*
 * Maps the drives and paths of Windows programs onto this machine's folders through a Wine prefix,
 * with the file system's root as the fallback. Folders get a closing slash before they are handed
 * out or built on, so names can be appended directly. Nothing read from the disk is cached, so a
 * prefix created while the program runs is seen at the next call.
 */
#include "platform/drives.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString WithSlash(QString path)
{
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path;
}

QString WinePrefix()
{
  const QString set = qEnvironmentVariable("WINEPREFIX");
  if (!set.isEmpty()) return set;
  return QDir::home().filePath(QStringLiteral(".wine"));
}

} // namespace

QString WindowsDriveRoot()
{
  const QString driveC = QDir(WinePrefix()).filePath(QStringLiteral("drive_c"));
  return QFileInfo(driveC).isDir() ? WithSlash(QDir::cleanPath(driveC)) : QStringLiteral("/");
}

QString ResolveWindowsPath(const QString &root, const QString &windowsPath)
{
  QString path = WithSlash(root);
  const QStringList parts = windowsPath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
  bool found = true;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString &part = parts[i];
    QString name = part;
    // Once a part matches nothing, `found` stays false and the disk is no longer asked: if
    // "windows" has no "system" entry, "windows\system\x.dll" keeps its last two parts as written.
    if (found && !QFileInfo::exists(path + part)) {
      found = false;
      const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      for (const QString &entry : entries)
        if (entry.compare(part, Qt::CaseInsensitive) == 0) {
          name = entry;
          found = true;
          break;
        }
    }
    path += name;
    if (i + 1 < parts.size()) path += QLatin1Char('/');
  }
  return path;
}

std::vector<DriveEntry> WindowsDrives()
{
  std::vector<DriveEntry> drives;
  const QDir devices(QDir(WinePrefix()).filePath(QStringLiteral("dosdevices")));
  static const QRegularExpression letter(QStringLiteral("^[a-z]:$"));
  if (devices.exists())
    for (const QString &name : devices.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
      if (!letter.match(name).hasMatch()) continue;
      const QFileInfo target(devices.filePath(name));
      if (target.isDir()) drives.push_back(DriveEntry{name, WithSlash(target.canonicalFilePath())});
    }
  // A prefix whose letters all lead nowhere ends up here too, so the result is never empty.
  if (drives.empty()) drives.push_back(DriveEntry{QStringLiteral("/"), QStringLiteral("/")});
  return drives;
}
