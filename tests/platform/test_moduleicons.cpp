#include "platform/fileerror.h"
#include "platform/moduleicons.h"
#include "support/imagebuilders.h"
#include "support/modulebuilders.h"
#include "support/testfiles.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);
const std::vector<QRgb> kFour = {kRed, kGreen, kBlue, kWhite};

QByteArray Dib(int size, QRgb colour, int bits)
{
  return BuildIconDib(MarkedIcon(colour, size), bits, bits <= 8 ? kFour : std::vector<QRgb>{});
}

std::string ReasonOf(const std::function<void()> &f)
{
  try {
    f();
  } catch (const FileError &e) {
    return e.Reason().toStdString();
  }
  return "no error";
}

// Three groups: a plain 4-bit icon; one with 16, 32 (4 and 8 bits) and 48 pixel images, of which
// the 32 x 32 at 8 bits is the one a 32 pixel slot shows; and a 24-bit one.
std::vector<std::vector<QByteArray>> ThreeGroups()
{
  return {{Dib(32, kRed, 4)},
          {Dib(16, kWhite, 32), Dib(32, kBlue, 4), Dib(32, kGreen, 8), Dib(48, kWhite, 32)},
          {Dib(32, kBlue, 24)}};
}

} // namespace

TEST(ModuleIcons, ReadsTheGroupIconsOfPeAndNeModules)
{
  struct Case {
    const char *name;
    QByteArray bytes;
    ModuleFormat format;
  };
  const Case cases[] = {
      {"PE32", BuildPe(IconResources(ThreeGroups())).bytes, ModuleFormat::Pe},
      {"PE32+", BuildPe(IconResources(ThreeGroups()), true).bytes, ModuleFormat::Pe},
      {"NE", BuildNe(IconResources(ThreeGroups())).bytes, ModuleFormat::Ne},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const ModuleIcons module(c.bytes);
    EXPECT_EQ(module.Format(), c.format);
    ASSERT_EQ(module.GroupCount(), 3);
    EXPECT_EQ(module.GroupImages(1).size(), 4u);
    EXPECT_TRUE(SameIcon(module.GroupIcon(0), MarkedIcon(kRed)));
    EXPECT_TRUE(SameIcon(module.GroupIcon(1), MarkedIcon(kGreen)));
    EXPECT_TRUE(SameIcon(module.GroupIcon(2), MarkedIcon(kBlue)));
    EXPECT_EQ(ReasonOf([&] { module.GroupImages(3); }), "No such icon in the file");
    EXPECT_EQ(ReasonOf([&] { module.GroupImages(-1); }), "No such icon in the file");
  }
}

TEST(ModuleIcons, PngImagesAndSizesOtherThanTheSlot)
{
  QImage translucent(32, 32, QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) translucent.setPixel(x, y, qRgba(x * 8, y * 8, 99, (x * 7 + y) & 0xFF));
  QImage big(256, 256, QImage::Format_ARGB32);
  big.fill(kWhite);
  QImage quarter(64, 64, QImage::Format_ARGB32);
  quarter.fill(kBlue);
  const std::vector<std::vector<QByteArray>> groups = {
      {BuildPng(translucent)},
      {BuildPng(big), Dib(32, kRed, 4)},  // a 256 pixel image does not outrank the slot's size
      {BuildPng(quarter)},                // only 64 x 64: scaled down to the slot
  };
  for (bool ne : {false, true}) {
    SCOPED_TRACE(ne ? "NE" : "PE");
    const QByteArray bytes = ne ? BuildNe(IconResources(groups)).bytes : BuildPe(IconResources(groups)).bytes;
    const ModuleIcons module(bytes);
    ASSERT_EQ(module.GroupCount(), 3);
    // A PNG keeps its alpha; where that is 0 the colour does not matter.
    EXPECT_TRUE(SameIcon(module.GroupIcon(0), translucent));
    EXPECT_TRUE(SameIcon(module.GroupIcon(1), MarkedIcon(kRed)));
    QImage blue(32, 32, QImage::Format_ARGB32);
    blue.fill(kBlue);
    EXPECT_TRUE(SameIcon(module.GroupIcon(2), blue));
  }
}

TEST(ModuleIcons, TableOrderNamesLanguagesAndMissingImages)
{
  // Named groups come before numbered ones in a PE table; a group in two languages counts once;
  // an entry naming an icon the module lacks is left out of its group.
  std::vector<ResourceTypeSpec> types = IconResources({{Dib(32, kRed, 4)}, {Dib(32, kGreen, 4)}});
  types[1].resources[1].name = QStringLiteral("MAINICON");
  types[1].resources[0].languages = 2;
  GroupEntrySpec missing;
  missing.id = 77;
  GroupEntrySpec blue;
  blue.id = 3;
  types[0].resources.push_back(ResourceSpec{std::nullopt, 3, Dib(32, kBlue, 4)});
  types[1].resources.push_back(ResourceSpec{std::nullopt, 300, BuildGroupDirectory({missing, blue})});
  types[1].resources.push_back(ResourceSpec{std::nullopt, 301, BuildGroupDirectory({missing})});
  // Other resource types are passed over, whatever they hold.
  types.push_back(ResourceTypeSpec{5, {ResourceSpec{std::nullopt, 1, QByteArray(40, 'x')}}});

  const ModuleIcons pe(BuildPe(types).bytes);
  ASSERT_EQ(pe.GroupCount(), 4);
  EXPECT_TRUE(SameIcon(pe.GroupIcon(0), MarkedIcon(kGreen)));  // "MAINICON"
  EXPECT_TRUE(SameIcon(pe.GroupIcon(1), MarkedIcon(kRed)));
  EXPECT_EQ(pe.GroupImages(2).size(), 1u);
  EXPECT_TRUE(SameIcon(pe.GroupIcon(2), MarkedIcon(kBlue)));
  EXPECT_EQ(ReasonOf([&] { pe.GroupImages(3); }), "Group icon is invalid");

  // An NE table keeps its own order, names and numbers mixed.
  const ModuleIcons ne(BuildNe(types).bytes);
  ASSERT_EQ(ne.GroupCount(), 4);
  EXPECT_TRUE(SameIcon(ne.GroupIcon(0), MarkedIcon(kRed)));
  EXPECT_TRUE(SameIcon(ne.GroupIcon(1), MarkedIcon(kGreen)));
}

TEST(ModuleIcons, ModulesWithoutIconsHaveNoGroups)
{
  const std::vector<ResourceTypeSpec> onlyDialogs = {ResourceTypeSpec{5, {ResourceSpec{std::nullopt, 1, QByteArray(8, 'd')}}}};
  EXPECT_EQ(ModuleIcons(BuildPe(onlyDialogs).bytes).GroupCount(), 0);
  EXPECT_EQ(ModuleIcons(BuildNe(onlyDialogs).bytes).GroupCount(), 0);
  EXPECT_EQ(ModuleIcons(BuildNe({}).bytes).GroupCount(), 0);

  // No resource directory at all, and a resource table without a single type.
  BuiltModule pe = BuildPe(IconResources(ThreeGroups()));
  PutU32(pe.bytes, pe.optionalAt + 96 + 16, 0);
  EXPECT_EQ(ModuleIcons(pe.bytes).GroupCount(), 0);
  EXPECT_EQ(ModuleIcons(BuildPe({}).bytes).GroupCount(), 0);
  BuiltModule ne = BuildNe(IconResources(ThreeGroups()));
  PutU16(ne.bytes, ne.headerAt + 0x24, qFromLittleEndian<quint16>(ne.bytes.constData() + ne.headerAt + 0x26));
  EXPECT_EQ(ModuleIcons(ne.bytes).GroupCount(), 0);
}

TEST(ModuleIcons, HostileModulesGiveAClearError)
{
  const BuiltModule pe = BuildPe(IconResources(ThreeGroups()));
  const BuiltModule ne = BuildNe(IconResources(ThreeGroups()));
  const auto peWith = [&](const std::function<void(QByteArray &)> &change) {
    QByteArray bytes = pe.bytes;
    change(bytes);
    return bytes;
  };
  const auto neWith = [&](const std::function<void(QByteArray &)> &change) {
    QByteArray bytes = ne.bytes;
    change(bytes);
    return bytes;
  };
  const qsizetype root = pe.resourcesAt;
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *reason;
  };
  const Case cases[] = {
      {"empty", QByteArray(), "Not a program or library file"},
      {"a DOS program", peWith([](QByteArray &b) { b[0x40] = 'X'; }), "Not a program or library file"},
      {"header offset past the end", peWith([](QByteArray &b) { PutU32(b, 0x3C, 0xFFFFFFF0u); }),
       "Not a program or library file"},
      {"cut inside the file header", pe.bytes.left(pe.headerAt + 10), "Program file is truncated"},
      {"cut inside the optional header", pe.bytes.left(pe.optionalAt + 50), "Program file is truncated"},
      {"optional header of unknown kind", peWith([&](QByteArray &b) { PutU16(b, pe.optionalAt, 0x107); }),
       "Not a program or library file"},
      {"optional header declared huge", peWith([&](QByteArray &b) { PutU16(b, pe.headerAt + 20, 0xFFFF); }),
       "Program file is truncated"},
      {"65535 sections declared", peWith([&](QByteArray &b) { PutU16(b, pe.headerAt + 6, 0xFFFF); }),
       "Program file is truncated"},
      {"resources outside every section", peWith([&](QByteArray &b) { PutU32(b, pe.optionalAt + 96 + 16, 0x9000); }),
       "Program resources are invalid"},
      {"section stored past the end", peWith([&](QByteArray &b) { PutU32(b, pe.sectionsAt + 20, 0x7FFFFFF0u); }),
       "Program file is truncated"},
      {"section cut by the end of the file", pe.bytes.left(pe.resourcesAt + 0x100), "Program file is truncated"},
      {"root entry count past the section", peWith([&](QByteArray &b) { PutU16(b, root + 14, 0xFFFF); }),
       "Program resources are invalid"},
      {"type directory outside the section", peWith([&](QByteArray &b) { PutU32(b, root + 16 + 4, 0xFFFFFFF0u); }),
       "Program resources are invalid"},
      {"NE cut inside its header", ne.bytes.left(ne.headerAt + 40), "Program file is truncated"},
      {"NE resource table past the end", neWith([&](QByteArray &b) { PutU16(b, ne.headerAt + 0x24, 0xFFF0); }),
       "Program file is truncated"},
      {"NE shift of 40", neWith([&](QByteArray &b) { PutU16(b, ne.resourcesAt, 40); }), "Program resources are invalid"},
      {"NE type count past the end", neWith([&](QByteArray &b) { PutU16(b, ne.resourcesAt + 2 + 2, 0xFFFF); }),
       "Program file is truncated"},
      {"NE table without its end mark", ne.bytes.left(ne.resourcesAt + 2 + 8 + 12 * 5), "Program file is truncated"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReasonOf([&] { ModuleIcons m(c.bytes); }), c.reason);
  }
}

TEST(ModuleIcons, BrokenGroupsFailAloneAndKeepTheirPlace)
{
  // The second group's language entry points outside the section, the third's directory claims
  // more entries than it holds: both still count, and the first still loads.
  BuiltModule pe = BuildPe(IconResources(ThreeGroups()));
  // Layout of the builder: root (16 + 2 types * 8), icon names (16 + 6 * 8), group names
  // (16 + 3 * 8), then language directories of 24 bytes, icons' first.
  const qsizetype languages = pe.resourcesAt + 32 + 64 + 40;
  PutU32(pe.bytes, languages + 24 * 7 + 16 + 4, 0x7FFFFF00u);
  const qsizetype leaves = languages + 24 * 9;
  const qsizetype thirdGroup = leaves + 16 * 8;
  const quint32 thirdGroupAt = qFromLittleEndian<quint32>(pe.bytes.constData() + thirdGroup) - 0x1000;
  PutU16(pe.bytes, pe.resourcesAt + thirdGroupAt + 4, 40);
  const ModuleIcons module(pe.bytes);
  ASSERT_EQ(module.GroupCount(), 3);
  EXPECT_TRUE(SameIcon(module.GroupIcon(0), MarkedIcon(kRed)));
  EXPECT_EQ(ReasonOf([&] { module.GroupImages(1); }), "Group icon is invalid");
  EXPECT_EQ(ReasonOf([&] { module.GroupImages(2); }), "Group icon is invalid");

  // An image that does not decode gives way to the group's next best; none left is an error.
  const QByteArray garbage(200, '\x33');
  const ModuleIcons fallback(BuildPe(IconResources({{garbage, Dib(16, kBlue, 4)}, {garbage}})).bytes);
  EXPECT_EQ(fallback.GroupIcon(0).size(), QSize(32, 32));
  EXPECT_EQ(QColor(fallback.GroupIcon(0).pixel(20, 20)), QColor(kBlue));
  EXPECT_EQ(ReasonOf([&] { fallback.GroupIcon(1); }), "No image of the icon can be read");
}

TEST(ModuleIcons, GroupsSharingImagesGiveWhatEachWouldAlone)
{
  // Image 1 is a good red icon, 2 a 32 x 32 PNG whose pixel data is garbage (its header reads,
  // so it outranks the others and then fails to decode), 3 a 16 pixel blue one, 4 a 48 pixel
  // green one.
  QByteArray broken = BuildPng(MarkedIcon(kRed));
  const qsizetype idat = broken.indexOf("IDAT");
  ASSERT_GT(idat, 0);
  const qsizetype idatLength = qFromBigEndian<quint32>(broken.constData() + idat - 4);
  broken.replace(idat + 4, idatLength, QByteArray(idatLength, '\xA5'));
  const auto group = [](quint16 number, std::vector<quint16> ids) {
    std::vector<GroupEntrySpec> entries;
    for (quint16 id : ids) entries.push_back(GroupEntrySpec{.id = id});
    return ResourceSpec{std::nullopt, number, BuildGroupDirectory(entries)};
  };
  const std::vector<ResourceTypeSpec> types = {
      {3,
       {ResourceSpec{std::nullopt, 1, Dib(32, kRed, 4)}, ResourceSpec{std::nullopt, 2, broken},
        ResourceSpec{std::nullopt, 3, Dib(16, kBlue, 4)}, ResourceSpec{std::nullopt, 4, Dib(48, kGreen, 32)}}},
      {14,
       {group(100, {2}), group(101, {1}), group(102, {2, 3}), group(103, {1, 4}), group(104, {2}),
        group(105, {4, 2, 1}), group(106, {2, 3})}},
  };
  for (bool ne : {false, true}) {
    SCOPED_TRACE(ne ? "NE" : "PE");
    const QByteArray bytes = ne ? BuildNe(types).bytes : BuildPe(types).bytes;
    const ModuleIcons module(bytes);
    ASSERT_EQ(module.GroupCount(), 7);
    // The broken image fails every group that has nothing else, the first time and later.
    for (int g : {0, 4}) {
      EXPECT_TRUE(module.GroupIconOrNull(g).isNull());
      EXPECT_EQ(ReasonOf([&] { module.GroupIcon(g); }), "No image of the icon can be read");
    }
    EXPECT_TRUE(SameIcon(module.GroupIcon(1), MarkedIcon(kRed)));
    EXPECT_TRUE(SameIcon(module.GroupIcon(3), MarkedIcon(kRed)));
    EXPECT_EQ(QColor(module.GroupIcon(2).pixel(20, 20)), QColor(kBlue));
    EXPECT_EQ(module.GroupIcon(6), module.GroupIcon(2));
    // Each slot size has its own picture of a shared image, in whatever order they are asked.
    for (int size : {48, 32, 16, 48}) {
      SCOPED_TRACE(size);
      for (int g = 0; g < module.GroupCount(); ++g) {
        const QImage alone = IconForSlotOrNull(module.Data(), module.GroupImages(g), size);
        EXPECT_EQ(module.GroupIconOrNull(g, size), alone);
        if (!alone.isNull()) {
          EXPECT_EQ(alone.size(), QSize(size, size));
        }
      }
    }
  }
}

TEST(ModuleIcons, KeptSlotPicturesAreBounded)
{
  SlotImageCache cache;
  cache.Keep(ByteSpan{0, 10}, 32, SlotImageCache::Slot{false, QImage()});
  cache.Keep(ByteSpan{10, 10}, 32, SlotImageCache::Slot{true, QImage(2048, 2047, QImage::Format_ARGB32)});
  cache.Keep(ByteSpan{20, 10}, 32, SlotImageCache::Slot{true, QImage(2048, 1, QImage::Format_ARGB32)});
  ASSERT_NE(cache.Find(ByteSpan{0, 10}, 32), nullptr);
  EXPECT_FALSE(cache.Find(ByteSpan{0, 10}, 32)->decoded);
  EXPECT_EQ(cache.Find(ByteSpan{0, 10}, 16), nullptr);
  EXPECT_NE(cache.Find(ByteSpan{10, 10}, 32), nullptr);
  EXPECT_NE(cache.Find(ByteSpan{20, 10}, 32), nullptr);
  // Past 4 Mi pixels in all, pictures are no longer kept; failures still are.
  cache.Keep(ByteSpan{30, 10}, 32, SlotImageCache::Slot{true, QImage(1, 1, QImage::Format_ARGB32)});
  EXPECT_EQ(cache.Find(ByteSpan{30, 10}, 32), nullptr);
  cache.Keep(ByteSpan{40, 10}, 32, SlotImageCache::Slot{false, QImage()});
  EXPECT_NE(cache.Find(ByteSpan{40, 10}, 32), nullptr);
}

TEST(ModuleIcons, DirectoriesThatPointBackStayBounded)
{
  // Every directory entry of the type level points at the root again: the walk has a fixed depth,
  // so this ends with groups that fail, not with a loop.
  BuiltModule pe = BuildPe(IconResources(ThreeGroups()));
  for (int i = 0; i < 2; ++i) PutU32(pe.bytes, pe.resourcesAt + 16 + i * 8 + 4, 0x80000000u);
  const ModuleIcons module(pe.bytes);
  for (int g = 0; g < module.GroupCount(); ++g) EXPECT_THROW(module.GroupImages(g), FileError);
}

TEST(ModuleIcons, EveryCutOfAModuleIsAnErrorOrFewerIcons)
{
  // The sanitizer run is what this relies on for reads outside the data; here every prefix must
  // end in a FileError or in groups that load or fail with one.
  for (const QByteArray &whole :
       {BuildPe(IconResources(ThreeGroups())).bytes, BuildNe(IconResources(ThreeGroups())).bytes}) {
    for (qsizetype n = 0; n < whole.size(); n += (n < 0x300 ? 1 : 7)) {
      const QByteArray cut = whole.left(n);
      try {
        const ModuleIcons module(cut);
        for (int g = 0; g < module.GroupCount(); ++g) {
          try {
            EXPECT_EQ(module.GroupIcon(g).size(), QSize(32, 32));
          } catch (const FileError &) {
          }
        }
      } catch (const FileError &) {
      }
    }
  }
}
