/*
 * Holds the one Services object behind services() and the text rules for file dialogs. services()
 * builds the Qt implementation on first use unless SetServices has put another in the slot. The
 * other functions keep no state: they turn filter strings and typed names into Qt filters,
 * extensions and full paths, or word the refusals.
 */
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
std::unique_ptr<Services> &Slot()
{
  static std::unique_ptr<Services> current;
  return current;
}
} // namespace

Services &services()
{
  auto &s = Slot();
  if (!s) s = MakeQtServices();
  return *s;
}

// Destroys the previous object, so a reference taken from services() earlier must not be used
// afterwards. A null replacement makes the next services() call build the Qt one.
void SetServices(std::unique_ptr<Services> replacement)
{
  Slot() = std::move(replacement);
}

QString ToQtFilter(const QString &filter)
{
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  // Parts go in pairs of name and patterns; a last name without patterns is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i].trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out.join(QStringLiteral(";;"));
}

QString WithDefaultExt(const QString &path, const QString &defaultExt)
{
  if (defaultExt.isEmpty() || path.isEmpty()) return path;
  const QString name = QFileInfo(path).fileName();
  // Only the last path component counts: "v1.2/pic" still gets the extension, "pic.old" does not.
  if (name.contains(QLatin1Char('.'))) return path;
  return path + QLatin1Char('.') + defaultExt;
}

QString ChosenTypeExt(const QString &filter, int index, const QString &defaultExt)
{
  if (defaultExt.isEmpty()) return defaultExt;
  const QStringList parts = filter.split(QLatin1Char('|'));
  // Patterns sit at odd positions: index 2 of "A|*.a|B|*.b" gives 3, "*.b".
  const qsizetype at = 2 * qsizetype(index - 1) + 1;
  if (index < 1 || at >= parts.size()) return defaultExt;
  const QString pattern = parts[at].trimmed();
  if (!pattern.startsWith(QLatin1String("*."))) return defaultExt;
  const QString ext = pattern.mid(2);
  // "*.jpg;*.jpeg" leaves "jpg;jpeg" here, and its ";" selects the default.
  for (const QChar c : ext)
    if (!c.isLetterOrNumber()) return defaultExt;
  return ext.isEmpty() ? defaultExt : ext;
}

QStringList TypedFileNames(const QString &text)
{
  QStringList names;
  if (!text.contains(QLatin1Char('"'))) {
    const QString name = text.trimmed();
    if (!name.isEmpty()) names << name;
    return names;
  }
  // Text outside the quotes separates names; an unclosed quote runs to the end.
  for (qsizetype at = text.indexOf(QLatin1Char('"')); at >= 0; at = text.indexOf(QLatin1Char('"'), at)) {
    const qsizetype end = text.indexOf(QLatin1Char('"'), at + 1);
    const QString name = text.mid(at + 1, end < 0 ? -1 : end - at - 1).trimmed();
    if (!name.isEmpty()) names << name;
    if (end < 0) break;
    // Steps past the closing quote, which would otherwise be taken as the next opening one.
    at = end + 1;
  }
  return names;
}

QString ResolveTypedName(const QString &name, const QString &folder, const QString &defaultExt)
{
  const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
  if (QFileInfo::exists(path)) return path;
  const QString withExt = WithDefaultExt(path, defaultExt);
  // When neither file exists, the path comes back without the added extension.
  return QFileInfo::exists(withExt) ? withExt : path;
}

QString FileNotFoundText(const QString &name)
{
  return name + QStringLiteral("\nFile not found.\nPlease verify the correct file name was given.");
}

bool SaveFolderMissing(const QString &path, const FileDialogOptions &options)
{
  return options.PathMustExist && !QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

QString PathNotFoundText(const QString &path)
{
  return path + QStringLiteral("\nPath does not exist.\nPlease verify the correct path was given.");
}
