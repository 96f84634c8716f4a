#pragma once
// Windows icon files (.ico, and .cur with the same layout) and the icon images they hold.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

struct IconEntry {
  int width = 0;
  int height = 0;
  int bitCount = 0;  // of the stored bitmap; 32 for a PNG image
  // Format_ARGB32. A bitmap's mask makes its pixels transparent (alpha 0, colour kept); 32-bit
  // bitmaps whose alpha bytes are not all zero use those instead; a PNG image keeps its own alpha.
  QImage image;
};

// One icon image as an icon file's directory entry or a program's icon resource holds it: a PNG
// file, or a bitmap without file header whose header height counts the colour rows and the 1-bit
// mask rows after them. A missing or short mask leaves the picture opaque. Throws FileError.
IconEntry DecodeIconImage(const QByteArray &bytes);

// Every entry of an icon file that decodes, in directory order. Throws FileError when the header
// or the directory is bad or when no entry decodes. Entries past a budget of 16 Mi pixels in
// all are left out, so a directory that points many times at one large image stays cheap.
std::vector<IconEntry> DecodeIco(const QByteArray &data);

// The entry that an icon slot of `size` x `size` pixels shows: the nearest in size (the sum of the
// width's and the height's distance), then the one with more colours, then the larger, then the
// first. `entries` must not be empty.
std::size_t ChooseIconEntry(const std::vector<IconEntry> &entries, int size = 32);

// The entries in the order a slot of `size` x `size` pixels prefers them, best first; the first is
// the one ChooseIconEntry picks.
std::vector<std::size_t> RankIconEntries(const std::vector<IconEntry> &entries, int size = 32);

// The image a 32 x 32 icon slot shows from an icon file; the FileError carries the path.
QImage LoadIcoFile(const QString &path);

// ---- One icon as a slot shows it, from the images of an icon file or of a program's group icon

// A run of bytes inside a file's data.
struct ByteSpan {
  qint64 offset = 0;
  qint64 length = 0;
};

// The images an icon file's directory points at, in directory order. Entries that lie outside the
// data are left out. Throws FileError for a bad header or directory, as DecodeIco does.
std::vector<ByteSpan> IcoImageSpans(const QByteArray &data);

// The picture of one icon for a slot of `size` x `size` pixels, as Format_ARGB32 with its mask in
// the alpha channel: of the images whose headers read, the one RankIconEntries puts first
// (the next when it does not decode), scaled to the slot when its size differs. The images tried
// add up to at most 16 Mi pixels; larger ones are passed over. Every span must lie inside
// `data`. Throws FileError ("No image of the icon can be read") when none decodes.
QImage IconForSlot(const QByteArray &data, const std::vector<ByteSpan> &images, int size = 32);
// As IconForSlot, with a null image where it throws.
QImage IconForSlotOrNull(const QByteArray &data, const std::vector<ByteSpan> &images, int size = 32);

// What the images of one file's data gave for a slot, by their place in it and the slot's size:
// the groups of a program share images, and a hostile table lists thousands of groups naming the
// same few, each of which would otherwise be decoded again for every group. Pictures are kept
// up to 4 Mi pixels in all (those past it are decoded each time); images that do not decode are
// always remembered. For one file's data only, and for one thread.
class SlotImageCache {
public:
  struct Slot {
    bool decoded = false;  // false: the image does not decode within its declared size
    QImage picture;        // the slot's picture when it does
  };
  const Slot *Find(const ByteSpan &span, int size) const;
  void Keep(const ByteSpan &span, int size, Slot slot);

private:
  std::map<std::tuple<qint64, qint64, int>, Slot> slots_;
  qint64 pixels_ = 0;
};

// As IconForSlot and IconForSlotOrNull, taking what `cache` already holds for an image instead of
// decoding it again, and keeping what they decode there. The icon, or the error, is the same.
QImage IconForSlot(const QByteArray &data, const std::vector<ByteSpan> &images, int size,
                   SlotImageCache &cache);
QImage IconForSlotOrNull(const QByteArray &data, const std::vector<ByteSpan> &images, int size,
                         SlotImageCache &cache);

// An icon file holding the one picture (1 to 256 pixels a side): 32-bit colour with the picture's
// alpha, and the mask set where alpha is 0. Throws FileError for a picture of another size.
// sync: DecodeIco reads what this writes.
QByteArray EncodeIco(const QImage &image);
