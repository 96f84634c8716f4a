#pragma once
// The icons that program and library modules carry as resources: PE files (32 and 64 bits:
// programs, libraries, control-panel applets) and NE files (16 bits: icon libraries and old
// programs). Only the headers and the resource table are read. Every offset, count and size is
// checked against the data before it is used, and the walk of a resource table has a fixed depth,
// so a table that points back into itself cannot make it loop.
//
// Errors are FileError with the reasons "Not a program or library file", "Program file is
// truncated", "Program resources are invalid", "No such icon in the file" and "Group icon is
// invalid".
#include "platform/ico.h"

#include <QByteArray>

#include <optional>
#include <unordered_map>
#include <vector>

enum class ModuleFormat { Pe, Ne };

// Whether the bytes begin as a PE or NE module does: "MZ", and the "PE\0\0" or "NE" signature at
// the offset that the DOS header's last field gives. Nothing further is checked.
std::optional<ModuleFormat> ModuleFormatOf(const QByteArray &data);

class ModuleIcons {
public:
  // Reads the module's headers and resource table. A module without resources has no group
  // icons; that is no error. The data is shared, not copied. Throws FileError.
  explicit ModuleIcons(const QByteArray &data);

  ModuleFormat Format() const { return format_; }

  // The group icons in the order of the resource table (in a PE file the named ones first, then
  // the numbered ones, as its table sorts them). A group counts once, however many languages it
  // comes in; its first language serves.
  int GroupCount() const { return int(groups_.size()); }

  // The images that group `index` lists, in the order of its directory; an entry naming an icon
  // resource that the module lacks, or that lies outside the file, is left out. Throws FileError
  // when there is no such group, when the group's own directory is broken, or when none of its
  // images is there.
  std::vector<ByteSpan> GroupImages(int index) const;

  // The icon of group `index` for a slot of `size` x `size` pixels, as IconForSlot gives it.
  QImage GroupIcon(int index, int size = 32) const;
  // As GroupIcon, with a null image where it throws: for a caller that goes through every group
  // of a library (a hostile table can list 131070) and has no use for each one's reason.
  QImage GroupIconOrNull(int index, int size = 32) const;

  const QByteArray &Data() const { return data_; }

private:
  void ReadPe(qint64 header);
  void ReadNe(qint64 header);
  // Appends the images of group `index` to `images`: nullptr when there are any, or why not.
  const char *FindGroupImages(int index, std::vector<ByteSpan> &images) const;

  QByteArray data_;
  ModuleFormat format_ = ModuleFormat::Pe;
  // Where each group's directory lies; an empty span for a group whose table entry is broken,
  // so that it keeps its index and fails on its own.
  std::vector<ByteSpan> groups_;
  // Icon images by resource number; the first language of each number.
  std::unordered_map<quint32, ByteSpan> icons_;
  // Groups share images: each is decoded once for the life of this reading.
  mutable SlotImageCache slots_;
};
