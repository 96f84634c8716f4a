#include "platform/services.h"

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

void SetServices(std::unique_ptr<Services> replacement)
{
  Slot() = std::move(replacement);
}

QString ToQtFilter(const QString &filter)
{
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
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
  if (name.contains(QLatin1Char('.'))) return path;
  return path + QLatin1Char('.') + defaultExt;
}
