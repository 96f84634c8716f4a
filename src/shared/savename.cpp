#include "shared/savename.h"

#include <QFileInfo>

bool ImageSaveNameAccepted(const QString &path)
{
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // Characters, not UTF-16 units: a letter outside the basic plane counts once.
  return dot >= 0 && name.mid(dot + 1).toUcs4().size() <= 4;
}
