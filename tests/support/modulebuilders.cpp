/*
 * Assembles small PE and NE modules in memory from a list of typed resources, working out each
 * offset from the sizes of the parts it joins. Both builders start from the same DOS header and
 * note in the returned BuiltModule where the parts begin, so a caller can find and change a field.
 * Offsets are written before the parts they point to are joined, so the sizes counted up front,
 * the order of filling and the order of joining have to agree.
 */
#include "support/modulebuilders.h"

#include "support/imagebuilders.h"

#include <QtEndian>

namespace {

void Pad(QByteArray &out, qsizetype multiple)
{
  while (out.size() % multiple != 0) AppendU8(out, 0);
}

// The field at 0x3C holds 0x40, which is also this header's length, so the caller has to append
// the PE or NE header straight after it with nothing between.
QByteArray DosHeader()
{
  QByteArray out(0x40, '\0');
  out[0] = 'M';
  out[1] = 'Z';
  PutU32(out, 0x3C, 0x40);
  return out;
}

} // namespace

// A 6-byte header and 14 bytes per entry, so one entry makes 20 bytes. Width and height are cut to
// a byte, which turns 256 into 0, the way icon directories write that size.
QByteArray BuildGroupDirectory(const std::vector<GroupEntrySpec> &entries)
{
  QByteArray out;
  AppendU16(out, 0);
  AppendU16(out, 1);
  AppendU16(out, quint16(entries.size()));
  for (const GroupEntrySpec &e : entries) {
    AppendU8(out, quint8(e.width & 0xFF));
    AppendU8(out, quint8(e.height & 0xFF));
    AppendU8(out, quint8(e.colourCount));
    AppendU8(out, 0);
    AppendU16(out, e.planes);
    AppendU16(out, e.bitCount);
    AppendU32(out, e.bytes);
    AppendU16(out, e.id);
  }
  return out;
}

std::vector<ResourceTypeSpec> IconResources(const std::vector<std::vector<QByteArray>> &groups)
{
  ResourceTypeSpec icons{3, {}};
  ResourceTypeSpec directories{14, {}};
  // Image numbers run on across the groups: groups of two and one images give icons 1 and 2 in
  // group 100 and icon 3 in group 101.
  quint16 next = 1;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    std::vector<GroupEntrySpec> entries;
    for (const QByteArray &image : groups[g]) {
      GroupEntrySpec e;
      e.bytes = quint32(image.size());
      e.id = next;
      entries.push_back(e);
      icons.resources.push_back(ResourceSpec{std::nullopt, next, image});
      ++next;
    }
    directories.resources.push_back(ResourceSpec{std::nullopt, quint16(100 + g), BuildGroupDirectory(entries)});
  }
  return {icons, directories};
}

BuiltModule BuildPe(const std::vector<ResourceTypeSpec> &types, bool wide)
{
  constexpr quint32 kSectionRva = 0x1000;
  constexpr qsizetype kRawAt = 0x200;

  // The resource section: directories first, then data entries, names and the data itself.
  QByteArray dirs;
  QByteArray leaves;  // data entries
  QByteArray names;
  QByteArray blobs;
  std::size_t resourceCount = 0;
  std::size_t languageCount = 0;
  for (const ResourceTypeSpec &t : types) {
    resourceCount += t.resources.size();
    for (const ResourceSpec &r : t.resources) languageCount += std::size_t(r.languages);
  }
  // With one type, one resource and one language the three directory levels take 24 bytes each, so
  // the data entries start at 72 and the names at 88.
  const qsizetype rootSize = 16 + 8 * qsizetype(types.size());
  qsizetype nameDirsSize = 16 * qsizetype(types.size()) + 8 * qsizetype(resourceCount);
  const qsizetype languageDirsSize = 16 * qsizetype(resourceCount) + 8 * qsizetype(languageCount);
  const qsizetype leavesAt = rootSize + nameDirsSize + languageDirsSize;
  const qsizetype namesAt = leavesAt + 16 * qsizetype(languageCount);
  for (const ResourceTypeSpec &t : types)
    for (const ResourceSpec &r : t.resources)
      if (r.name) {
        AppendU16(names, quint16(r.name->size()));
        for (QChar c : *r.name) AppendU16(names, c.unicode());
      }
  Pad(names, 8);
  const qsizetype blobsAt = namesAt + names.size();
  // The first pass over the names only measured them. They are written again below in the order of
  // the directory entries, which can change their offsets but not their total length.
  names.clear();

  const auto dirHeader = [](QByteArray &out, int named, int numbered) {
    AppendU32(out, 0);
    AppendU32(out, 0);
    AppendU16(out, 0);
    AppendU16(out, 0);
    AppendU16(out, quint16(named));
    AppendU16(out, quint16(numbered));
  };
  QByteArray root;
  dirHeader(root, 0, int(types.size()));
  QByteArray nameDirs;
  QByteArray languageDirs;
  for (const ResourceTypeSpec &t : types) {
    AppendU32(root, t.type);
    // The high bit marks an offset to another directory, counted from the start of the section.
    // The size is taken before dirHeader() appends this type's directory, so it points at that
    // header.
    AppendU32(root, 0x80000000u | quint32(rootSize + nameDirs.size()));
    int named = 0;
    for (const ResourceSpec &r : t.resources) named += r.name ? 1 : 0;
    dirHeader(nameDirs, named, int(t.resources.size()) - named);
    // Named entries come first, as real tables sort them.
    for (int pass = 0; pass < 2; ++pass)
      for (const ResourceSpec &r : t.resources) {
        if (bool(r.name) != (pass == 0)) continue;
        if (r.name) {
          AppendU32(nameDirs, 0x80000000u | quint32(namesAt + names.size()));
          AppendU16(names, quint16(r.name->size()));
          for (QChar c : *r.name) AppendU16(names, c.unicode());
        } else {
          AppendU32(nameDirs, r.id);
        }
        // Uses the final size of the name directories, since nameDirs is still growing here.
        AppendU32(nameDirs, 0x80000000u | quint32(rootSize + nameDirsSize + languageDirs.size()));
        dirHeader(languageDirs, 0, r.languages);
        for (int l = 0; l < r.languages; ++l) {
          AppendU32(languageDirs, quint32(1033 + l));
          AppendU32(languageDirs, quint32(leavesAt + leaves.size()));
          // An address in the loaded image, not a section offset, hence the added section address.
          // The blob is appended after this loop, so the languages of a resource share the same
          // bytes.
          AppendU32(leaves, kSectionRva + quint32(blobsAt + blobs.size()));
          AppendU32(leaves, quint32(r.data.size()));
          AppendU32(leaves, 0);
          AppendU32(leaves, 0);
        }
        blobs += r.data;
        Pad(blobs, 8);
      }
  }
  Pad(names, 8);
  QByteArray section = root + nameDirs + languageDirs + leaves + names + blobs;
  Pad(section, 0x200);

  BuiltModule built;
  QByteArray &out = built.bytes;
  out = DosHeader();
  built.headerAt = out.size();
  out.append("PE\0\0", 4);
  AppendU16(out, wide ? 0x8664 : 0x14C);  // machine
  AppendU16(out, 1);                      // one section
  AppendU32(out, 0);
  AppendU32(out, 0);
  AppendU32(out, 0);
  const quint16 optionalSize = wide ? 240 : 224;
  AppendU16(out, optionalSize);
  AppendU16(out, 0x2102);  // a DLL
  built.optionalAt = out.size();
  QByteArray optional(optionalSize, '\0');
  PutU16(optional, 0, wide ? 0x20B : 0x10B);
  // Sixteen directories of 8 bytes fill the rest of the optional header: 96 + 128 = 224, or 112 +
  // 128 = 240. The resource entry is the third, 16 bytes in.
  const qsizetype dirsAt = wide ? 112 : 96;
  PutU32(optional, dirsAt - 4, 16);  // number of data directories
  PutU32(optional, dirsAt + 16, kSectionRva);
  PutU32(optional, dirsAt + 20, quint32(section.size()));
  out += optional;
  built.sectionsAt = out.size();
  QByteArray header(40, '\0');
  header.replace(0, 5, ".rsrc");
  PutU32(header, 8, quint32(section.size()));
  PutU32(header, 12, kSectionRva);
  PutU32(header, 16, quint32(section.size()));
  PutU32(header, 20, quint32(kRawAt));
  out += header;
  while (out.size() < kRawAt) AppendU8(out, 0);
  built.resourcesAt = out.size();
  out += section;
  return built;
}

BuiltModule BuildNe(const std::vector<ResourceTypeSpec> &types)
{
  constexpr int kShift = 4;
  BuiltModule built;
  QByteArray &out = built.bytes;
  out = DosHeader();
  built.headerAt = out.size();
  QByteArray header(64, '\0');
  header[0] = 'N';
  header[1] = 'E';
  out += header;
  built.resourcesAt = out.size();

  // The table's size decides where the data starts; the names follow the table's end mark.
  qsizetype tableSize = 2 + 2;
  for (const ResourceTypeSpec &t : types) tableSize += 8 + 12 * qsizetype(t.resources.size());
  QByteArray names;
  qsizetype dataAt = built.resourcesAt + tableSize;
  for (const ResourceTypeSpec &t : types)
    for (const ResourceSpec &r : t.resources)
      if (r.name) dataAt += 1 + r.name->size();
  dataAt += 1;  // the resident names: just their end mark
  // One numbered resource gives a table of 4 + 8 + 12 = 24 bytes. With the table at 128 and one
  // byte of resident names the data would start at 153; it moves up to 160, stored as 10 after the
  // shift.
  dataAt = (dataAt + 15) / 16 * 16;

  QByteArray table;
  AppendU16(table, kShift);
  QByteArray data;
  for (const ResourceTypeSpec &t : types) {
    AppendU16(table, quint16(0x8000 | t.type));
    AppendU16(table, quint16(t.resources.size()));
    AppendU32(table, 0);
    for (const ResourceSpec &r : t.resources) {
      AppendU16(table, quint16((dataAt + data.size()) >> kShift));
      // Lengths are in 16-byte units rounded up, so 100 bytes are listed as 7 units, or 112 bytes.
      AppendU16(table, quint16((r.data.size() + 15) >> kShift));
      AppendU16(table, 0x1030);  // moveable, shareable
      if (r.name) {
        AppendU16(table, quint16(tableSize + names.size()));
        AppendU8(names, quint8(r.name->size()));
        names += r.name->toLatin1();
      } else {
        AppendU16(table, quint16(0x8000 | r.id));
      }
      AppendU32(table, 0);
      data += r.data;
      Pad(data, 16);
    }
  }
  AppendU16(table, 0);
  table += names;
  const qsizetype residentAt = built.resourcesAt + table.size();
  table += QByteArray(1, '\0');
  // Both offsets count from the NE header, not from the start of the file.
  PutU16(out, built.headerAt + 0x24, quint16(built.resourcesAt - built.headerAt));
  PutU16(out, built.headerAt + 0x26, quint16(residentAt - built.headerAt));
  out += table;
  while (out.size() < dataAt) AppendU8(out, 0);
  out += data;
  return built;
}
