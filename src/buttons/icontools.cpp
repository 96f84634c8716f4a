/*
 * Works out sizes, names and faces for icons and lists the files in a folder that hold them. The
 * functions keep no state between calls, and the search leaves the counting to a function the
 * caller passes in, so it never opens a file itself.
 */
#include "buttons/icontools.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

constexpr int kCell = 32;
constexpr int kFrame = 2;
constexpr int kColumnsInView = 5;
constexpr int kScrollBar = 16;

} // namespace

IconGridSize IconGridSizeFor(int iconCount)
{
  // Five icons and six both give a width of 5 x 32 + 4 = 164; the sixth adds only the scroll bar's
  // 16 to the height.
  if (iconCount < kColumnsInView + 1) return IconGridSize{iconCount * kCell + 2 * kFrame, kCell + 2 * kFrame, false};
  return IconGridSize{kColumnsInView * kCell + 2 * kFrame, kCell + 2 * kFrame + kScrollBar, true};
}

IconButtonGeometry IconButtonGeometryFor(int bevelWidth, int borderWidth)
{
  // A bevel of 2 and a border of 3 give a side of 8 + 6 + 32 = 46 and an offset of 7, which leaves
  // 7 on each side of the face.
  return IconButtonGeometry{4 * bevelWidth + 2 * borderWidth + kCell, 2 * bevelWidth + borderWidth};
}

QImage IconOnColour(const QImage &icon, TColor colour, int size)
{
  QImage face(size, size, QImage::Format_RGB32);
  face.fill(ToQColor(colour));
  if (!icon.isNull()) {
    QPainter p(&face);
    // The icon is not scaled, so whatever reaches beyond the face is cut off. The painter ends
    // with this block, before the face is returned.
    p.drawImage(0, 0, icon);
  }
  return face;
}

IconSaveKind IconSaveKindOf(const QString &path)
{
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return IconSaveKind::Refused;
  const QString ext = name.mid(dot).toLower();
  if (ext == QLatin1String(".ico")) return IconSaveKind::Ico;
  if (ext == QLatin1String(".bmp")) return IconSaveKind::Bmp;
  return IconSaveKind::Refused;
}

const QStringList UsefulIconFiles = {
    QStringLiteral("Windows\\Moricons.dll"),          QStringLiteral("Windows\\System\\Iconlib.dll"),
    QStringLiteral("Windows\\System\\Shell32.dll"),   QStringLiteral("Windows\\System\\Pifmgr.dll"),
    QStringLiteral("Windows\\System\\Appwiz.cpl"),    QStringLiteral("Windows\\System\\Main.cpl"),
    QStringLiteral("Windows\\System\\Mmsys.cpl"),     QStringLiteral("Windows\\System\\Sysdm.cpl"),
    QStringLiteral("Program Files\\Accessories\\Mspaint.exe"),
};

bool HasIconFileEnding(const QString &name)
{
  static const QStringList endings = {QStringLiteral("dll"), QStringLiteral("exe"), QStringLiteral("icl"),
                                      QStringLiteral("ico"), QStringLiteral("cpl")};
  // No dot is required: a file named "mydll" passes as well as "my.dll".
  return endings.contains(name.right(3).toLower());
}

QString FoundListItem(int iconCount, const QString &name)
{
  // The padding never shortens a number, so a count of 12345 pushes the name one place to the
  // right.
  return QString::number(iconCount).rightJustified(4, QLatin1Char(' ')) + QStringLiteral("  ") + name;
}

std::vector<FoundIconFile> FindIconFiles(const QString &folder, const std::function<int(const QString &path)> &countIcons)
{
  std::vector<FoundIconFile> found;
  const QDir dir(folder);
  // Without QDir::Hidden and QDir::System: hidden files, sockets, pipes and devices stay out.
  const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo &entry : entries) {
    // The ending is tested before the count, so countIcons runs only for files whose names
    // qualify.
    if (!entry.isFile() || !HasIconFileEnding(entry.fileName())) continue;
    const int count = countIcons(entry.filePath());
    if (count > 0) found.push_back(FoundIconFile{entry.fileName(), count});
  }
  return found;
}
