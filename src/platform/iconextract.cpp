/*
 * Sorts a file by its leading bytes into icon file, module or neither, and hands out its icons as
 * 32 x 32 pictures. The constructor does the reading and never lets a FileError out: it leaves
 * count_ at 0 and usually a reason, which Load throws later. The free functions build a source for
 * one call and drop it.
 */
#include "platform/iconextract.h"

#include "platform/fileerror.h"
#include "platform/ico.h"
#include "platform/moduleicons.h"
#include "platform/savefile.h"

#include <QtEndian>

namespace {

constexpr int kSlot = 32;

// An icon or cursor file's header: reserved 0, type 1 or 2, at least one image.
bool LooksLikeIco(const QByteArray &data)
{
  // The three 16-bit fields read below take six bytes, so shorter data is turned down first.
  if (data.size() < 6) return false;
  const quint16 reserved = qFromLittleEndian<quint16>(data.constData());
  const quint16 type = qFromLittleEndian<quint16>(data.constData() + 2);
  const quint16 count = qFromLittleEndian<quint16>(data.constData() + 4);
  return reserved == 0 && (type == 1 || type == 2) && count > 0;
}

} // namespace

IconSource::IconSource(const QString &fileName) : fileName_(fileName)
{
  try {
    data_ = ReadWholeFile(fileName);
  } catch (const FileError &e) {
    kind_ = Kind::Unreadable;
    reason_ = e.Reason();
    return;
  }
  if (LooksLikeIco(data_)) {
    kind_ = Kind::Ico;
    try {
      // Called only for its checks: a bad header or directory throws before count_ becomes 1.
      // Whether an image decodes shows only in Load.
      IcoImageSpans(data_);
      count_ = 1;
    } catch (const FileError &e) {
      reason_ = e.Reason();
    }
    return;
  }
  if (ModuleFormatOf(data_)) {
    kind_ = Kind::Module;
    try {
      module_ = std::make_unique<ModuleIcons>(data_);
      count_ = module_->GroupCount();
    } catch (const FileError &e) {
      reason_ = e.Reason();
    }
    return;
  }
  reason_ = QStringLiteral("Not an icon, program or library file");
}

// Defined here because unique_ptr needs the complete ModuleIcons to delete it, and the header only
// declares that class.
IconSource::~IconSource() = default;

QImage IconSource::Load(int index) const
{
  try {
    // Also keeps a null module_ from being used, as count_ is above 0 only once module_ is built.
    // The reason is empty for a module that reads but has no groups.
    if (count_ == 0) throw FileError(reason_.isEmpty() ? QStringLiteral("No icons in the file") : reason_);
    if (index < 0 || index >= count_) throw FileError(QStringLiteral("No such icon in the file"));
    if (kind_ == Kind::Ico) return IconForSlot(data_, IcoImageSpans(data_), kSlot);
    return module_->GroupIcon(index, kSlot);
  } catch (const FileError &e) {
    throw e.WithFile(fileName_);
  }
}

QImage IconSource::LoadOrNull(int index) const
{
  // Must come before module_ is used, which is null when the module failed to read.
  if (index < 0 || index >= count_) return QImage();
  // A library can list thousands of groups that do not read: they cost no exception each.
  if (kind_ == Kind::Module) return module_->GroupIconOrNull(index, kSlot);
  try {
    return Load(index);
  } catch (const FileError &) {
    return QImage();
  }
}

int IconCountOf(const QString &fileName)
{
  return IconSource(fileName).Count();
}

QImage LoadIconOf(int index, const QString &fileName)
{
  return IconSource(fileName).Load(index);
}
