#include "platform/moduleicons.h"

#include "platform/fileerror.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kNotModule[] = "Not a program or library file";
constexpr char kTruncated[] = "Program file is truncated";
constexpr char kBadResources[] = "Program resources are invalid";
constexpr char kNoSuchIcon[] = "No such icon in the file";
constexpr char kBadGroup[] = "Group icon is invalid";

constexpr quint32 kIconType = 3;
constexpr quint32 kGroupIconType = 14;

[[noreturn]] void Fail(const char *reason)
{
  throw FileError(QString::fromLatin1(reason));
}

// Bounds-checked little-endian reads: `Has` first, then the readers, which assume it passed.
bool Has(const QByteArray &data, qint64 at, qint64 length)
{
  return at >= 0 && length >= 0 && at <= data.size() && length <= data.size() - at;
}

quint16 U16(const QByteArray &data, qint64 at)
{
  return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 U32(const QByteArray &data, qint64 at)
{
  return qFromLittleEndian<quint32>(data.constData() + at);
}

// Where the DOS header says the module's own header lies, if it is inside the data.
std::optional<qint64> NewHeaderOffset(const QByteArray &data)
{
  if (!Has(data, 0, 0x40) || data[0] != 'M' || data[1] != 'Z') return std::nullopt;
  const qint64 at = U32(data, 0x3C);
  if (!Has(data, at, 2)) return std::nullopt;
  return at;
}

struct Section {
  quint32 virtualAddress = 0;
  quint32 rawSize = 0;
  quint32 rawOffset = 0;
};

// Maps addresses of the loaded image to offsets in the file through the section table. Only the
// bytes a section stores in the file count; a section cut off by the end of the file counts up to
// that end.
class AddressMap {
public:
  AddressMap(const QByteArray &data, std::vector<Section> sections) : data_(data), sections_(std::move(sections)) {}

  // The file offset of [rva, rva + length) when one section holds all of it.
  std::optional<qint64> Offset(quint32 rva, qint64 length) const
  {
    for (const Section &s : sections_) {
      if (rva < s.virtualAddress) continue;
      const qint64 into = qint64(rva) - s.virtualAddress;
      const qint64 stored = std::min<qint64>(s.rawSize, std::max<qint64>(0, data_.size() - qint64(s.rawOffset)));
      if (into < stored && length <= stored - into) return qint64(s.rawOffset) + into;
    }
    return std::nullopt;
  }

  // The section whose stored bytes hold rva.
  const Section *SectionOf(quint32 rva) const
  {
    for (const Section &s : sections_)
      if (rva >= s.virtualAddress && qint64(rva) - s.virtualAddress < s.rawSize) return &s;
    return nullptr;
  }

private:
  const QByteArray &data_;
  std::vector<Section> sections_;
};

// A PE resource table: directories of 16-byte headers followed by 8-byte entries, whose offsets
// count from the table's start; the leaves are data entries holding an address and a size.
class ResourceTable {
public:
  ResourceTable(const QByteArray &data, const AddressMap &map, qint64 start, qint64 end)
      : data_(data), map_(map), start_(start), end_(end)
  {
  }

  struct Entry {
    bool named = false;
    quint32 id = 0;            // for numbered entries
    bool subdirectory = false;
    qint64 target = 0;         // offset in the table of the subdirectory or data entry
  };

  // The entries of the directory at `offset`, named ones first as the table keeps them.
  std::vector<Entry> Directory(qint64 offset) const
  {
    const qint64 at = start_ + offset;
    if (offset < 0 || !Inside(at, 16)) Fail(kBadResources);
    const qint64 count = qint64(U16(data_, at + 12)) + U16(data_, at + 14);
    if (!Inside(at + 16, count * 8)) Fail(kBadResources);
    std::vector<Entry> entries;
    entries.reserve(std::size_t(count));
    for (qint64 i = 0; i < count; ++i) {
      const quint32 name = U32(data_, at + 16 + i * 8);
      const quint32 target = U32(data_, at + 16 + i * 8 + 4);
      entries.push_back(Entry{(name & 0x80000000u) != 0, name & 0xFFFFu, (target & 0x80000000u) != 0,
                              qint64(target & 0x7FFFFFFFu)});
    }
    return entries;
  }

  // The bytes of a resource whose language directory is at `offset`: its first language's data.
  // An empty span when that is broken.
  ByteSpan FirstLanguage(const Entry &name) const
  {
    try {
      if (!name.subdirectory) return {};
      for (const Entry &language : Directory(name.target)) {
        if (language.subdirectory) continue;
        const qint64 at = start_ + language.target;
        if (!Inside(at, 16)) return {};
        const quint32 rva = U32(data_, at);
        const qint64 size = U32(data_, at + 4);
        if (size == 0) return {};
        const std::optional<qint64> offset = map_.Offset(rva, size);
        if (!offset) return {};
        return ByteSpan{*offset, size};
      }
    } catch (const FileError &) {
    }
    return {};
  }

private:
  bool Inside(qint64 at, qint64 length) const { return at >= start_ && length >= 0 && at <= end_ && length <= end_ - at; }

  const QByteArray &data_;
  const AddressMap &map_;
  qint64 start_;
  qint64 end_;
};

} // namespace

std::optional<ModuleFormat> ModuleFormatOf(const QByteArray &data)
{
  const std::optional<qint64> at = NewHeaderOffset(data);
  if (!at) return std::nullopt;
  if (Has(data, *at, 4) && std::memcmp(data.constData() + *at, "PE\0\0", 4) == 0) return ModuleFormat::Pe;
  if (data[*at] == 'N' && data[*at + 1] == 'E') return ModuleFormat::Ne;
  return std::nullopt;
}

ModuleIcons::ModuleIcons(const QByteArray &data) : data_(data)
{
  const std::optional<ModuleFormat> format = ModuleFormatOf(data_);
  if (!format) Fail(kNotModule);
  format_ = *format;
  if (format_ == ModuleFormat::Pe)
    ReadPe(*NewHeaderOffset(data_));
  else
    ReadNe(*NewHeaderOffset(data_));
}

void ModuleIcons::ReadPe(qint64 header)
{
  // The file header (machine, section count, ..., optional header size, flags) follows the
  // signature; the optional header follows it.
  if (!Has(data_, header, 24)) Fail(kTruncated);
  const int sectionCount = U16(data_, header + 6);
  const qint64 optionalSize = U16(data_, header + 20);
  const qint64 optional = header + 24;
  if (!Has(data_, optional, optionalSize) || optionalSize < 2) Fail(kTruncated);
  qint64 directories = 0;
  qint64 directoryCount = 0;
  switch (U16(data_, optional)) {
  case 0x10B: directories = 96; directoryCount = 92; break;   // 32-bit
  case 0x20B: directories = 112; directoryCount = 108; break; // 64-bit
  default: Fail(kNotModule);
  }
  // The resource table is the third data directory; a module that stops short of it has none.
  if (optionalSize < directoryCount + 4 || U32(data_, optional + directoryCount) < 3 ||
      optionalSize < directories + 3 * 8)
    return;
  const quint32 resourceRva = U32(data_, optional + directories + 16);
  if (resourceRva == 0) return;

  const qint64 table = optional + optionalSize;
  if (!Has(data_, table, qint64(sectionCount) * 40)) Fail(kTruncated);
  std::vector<Section> sections;
  for (int i = 0; i < sectionCount; ++i) {
    const qint64 at = table + qint64(i) * 40;
    sections.push_back(Section{U32(data_, at + 12), U32(data_, at + 16), U32(data_, at + 20)});
  }
  const AddressMap map(data_, std::move(sections));
  const Section *home = map.SectionOf(resourceRva);
  if (!home) Fail(kBadResources);
  // The system refuses to load a module whose sections run past the end of the file, and so
  // finds no icons in it; the section with the resources is the one that matters here.
  if (!Has(data_, home->rawOffset, home->rawSize)) Fail(kTruncated);
  const qint64 start = qint64(home->rawOffset) + (resourceRva - home->virtualAddress);
  const ResourceTable resources(data_, map, start, qint64(home->rawOffset) + home->rawSize);

  bool groupsSeen = false;
  bool iconsSeen = false;
  for (const ResourceTable::Entry &type : resources.Directory(0)) {
    if (type.named || !type.subdirectory) continue;
    // A table naming a type twice is broken; its first listing serves.
    if (type.id == kGroupIconType && !groupsSeen) {
      groupsSeen = true;
      for (const ResourceTable::Entry &group : resources.Directory(type.target))
        groups_.push_back(resources.FirstLanguage(group));
    } else if (type.id == kIconType && !iconsSeen) {
      iconsSeen = true;
      for (const ResourceTable::Entry &icon : resources.Directory(type.target)) {
        if (icon.named) continue;  // a group names its images by number
        const ByteSpan span = resources.FirstLanguage(icon);
        if (span.length > 0) icons_.emplace(icon.id, span);
      }
    }
  }
}

void ModuleIcons::ReadNe(qint64 header)
{
  // Offsets of the resource table and of the resident names, which follow it, from the header.
  if (!Has(data_, header, 64)) Fail(kTruncated);
  const quint16 resourceOffset = U16(data_, header + 0x24);
  if (resourceOffset == U16(data_, header + 0x26)) return;  // no resource table
  qint64 at = header + resourceOffset;
  if (!Has(data_, at, 2)) Fail(kTruncated);
  // Resource offsets and lengths count in units of 2^shift bytes.
  const int shift = U16(data_, at);
  if (shift >= 32) Fail(kBadResources);
  at += 2;
  // Type records (type, count, 4 reserved bytes), each followed by its resources' records of 12
  // bytes (offset, length, flags, number or name, 4 reserved bytes); a type of 0 ends the table.
  for (;;) {
    if (!Has(data_, at, 2)) Fail(kTruncated);
    const quint16 type = U16(data_, at);
    if (type == 0) break;
    if (!Has(data_, at, 8)) Fail(kTruncated);
    const qint64 count = U16(data_, at + 2);
    at += 8;
    if (!Has(data_, at, count * 12)) Fail(kTruncated);
    for (qint64 i = 0; i < count; ++i, at += 12) {
      if (type != (0x8000 | kIconType) && type != (0x8000 | kGroupIconType)) continue;
      const qint64 offset = qint64(U16(data_, at)) << shift;
      // The last resource's length is rounded up to whole units and may run past the file's end.
      const qint64 length = std::min(qint64(U16(data_, at + 2)) << shift, data_.size() - offset);
      const quint16 id = U16(data_, at + 6);
      const ByteSpan span = offset < data_.size() && length > 0 ? ByteSpan{offset, length} : ByteSpan{};
      if (type == (0x8000 | kGroupIconType))
        groups_.push_back(span);
      else if ((id & 0x8000) != 0 && span.length > 0)
        icons_.emplace(quint32(id & 0x7FFF), span);
    }
  }
}

const char *ModuleIcons::FindGroupImages(int index, std::vector<ByteSpan> &images) const
{
  if (index < 0 || index >= GroupCount()) return kNoSuchIcon;
  const ByteSpan group = groups_[std::size_t(index)];
  // A directory as an icon file's (reserved, type, count), with entries of 14 bytes whose last
  // field numbers the image's icon resource instead of giving its offset.
  if (group.length < 6) return kBadGroup;
  const qint64 count = U16(data_, group.offset + 4);
  if (6 + count * 14 > group.length) return kBadGroup;
  for (qint64 i = 0; i < count; ++i) {
    const quint16 id = U16(data_, group.offset + 6 + i * 14 + 12);
    const auto found = icons_.find(id & (format_ == ModuleFormat::Ne ? 0x7FFFu : 0xFFFFu));
    if (found != icons_.end()) images.push_back(found->second);
  }
  if (images.empty()) return kBadGroup;
  return nullptr;
}

std::vector<ByteSpan> ModuleIcons::GroupImages(int index) const
{
  std::vector<ByteSpan> images;
  if (const char *refused = FindGroupImages(index, images)) Fail(refused);
  return images;
}

QImage ModuleIcons::GroupIcon(int index, int size) const
{
  return IconForSlot(data_, GroupImages(index), size, slots_);
}

QImage ModuleIcons::GroupIconOrNull(int index, int size) const
{
  std::vector<ByteSpan> images;
  if (FindGroupImages(index, images)) return QImage();
  return IconForSlotOrNull(data_, images, size, slots_);
}
