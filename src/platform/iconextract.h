#pragma once
// Our answer to the shell's icon extraction from icon, program, library, control-panel and icon
// library files. What a file holds decides, not its name: an icon file holds one icon (the best
// of its images), a PE or NE module one per group icon.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class ModuleIcons;

// One file read once, for its icon count and any of its icons.
class IconSource {
public:
  // Reads the file through ReadWholeFile. A file that cannot be read, or that is no icon,
  // program or library file, gives a source with no icons that says why on Load.
  explicit IconSource(const QString &fileName);
  ~IconSource();
  IconSource(const IconSource &) = delete;
  IconSource &operator=(const IconSource &) = delete;

  // What the extraction answers for index -1: 1 for an icon file, the number of group icons for
  // a module, 0 for anything else and for a module whose resource table is broken.
  int Count() const { return count_; }

  // Icon `index` as a 32 x 32 Format_ARGB32 picture, its mask in the alpha channel. Throws
  // FileError naming the file where the extraction gives no icon: index out of range or an icon
  // whose images cannot be read (its answer 0), a file that is no icon, program or library file
  // (its answer 1), a file that cannot be read.
  QImage Load(int index) const;
  // As Load, with a null image where it throws: for a window that shows every icon of a library
  // and leaves a gap for one that does not read.
  QImage LoadOrNull(int index) const;

private:
  enum class Kind { Unreadable, Other, Ico, Module };
  QString fileName_;
  Kind kind_ = Kind::Other;
  QString reason_;  // why a source without icons has none
  QByteArray data_;
  std::unique_ptr<ModuleIcons> module_;
  int count_ = 0;
};

// The extraction's answer for index -1: the number of icons in the file.
int IconCountOf(const QString &fileName);

// A new icon holding icon `index` of the file, as IconSource::Load gives it. Throws FileError.
QImage LoadIconOf(int index, const QString &fileName);
