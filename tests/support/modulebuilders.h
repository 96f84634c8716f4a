#pragma once
// Small program modules built field by field (a PE file of one resource section, an NE file with
// a resource table), so a test can write a good module or a broken one. Nothing here uses the
// product's readers.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct ResourceSpec {
  std::optional<QString> name;  // a named resource; otherwise numbered by `id`
  quint16 id = 1;
  QByteArray data;
  int languages = 1;  // PE only: the data is listed under this many languages (1033, 1034, ...)
};

struct ResourceTypeSpec {
  quint16 type = 3;  // 3 icon image, 14 group icon
  std::vector<ResourceSpec> resources;
};

// A group icon's directory entry: the fields an icon file's directory has, ending in the number
// of the icon resource instead of an offset.
struct GroupEntrySpec {
  int width = 32;
  int height = 32;
  int colourCount = 0;
  quint16 planes = 1;
  quint16 bitCount = 32;
  quint32 bytes = 0;
  quint16 id = 1;
};
QByteArray BuildGroupDirectory(const std::vector<GroupEntrySpec> &entries);

// Resources for icons: group g (numbered 100 + g) lists the images of groups[g], which become icon
// resources numbered 1, 2, 3 ... in order. Types listed icon images first, then group icons.
std::vector<ResourceTypeSpec> IconResources(const std::vector<std::vector<QByteArray>> &groups);

struct BuiltModule {
  QByteArray bytes;
  qsizetype headerAt = 0;     // the "PE\0\0" or "NE" signature
  qsizetype optionalAt = 0;   // PE: the optional header
  qsizetype sectionsAt = 0;   // PE: the section table (one section)
  qsizetype resourcesAt = 0;  // the resource table
};

// A PE32 (or, `wide`, PE32+) file: DOS header, signature, file header, optional header with 16
// data directories of which the third points at the resources, one section ".rsrc" at address
// 0x1000 holding the resource directories, data entries, names and data.
BuiltModule BuildPe(const std::vector<ResourceTypeSpec> &types, bool wide = false);

// A NE file: DOS header, the NE header, its resource table (shift 4) and the resident names,
// then the resources' data at 16-byte boundaries.
BuiltModule BuildNe(const std::vector<ResourceTypeSpec> &types);
