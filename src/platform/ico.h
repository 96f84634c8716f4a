#pragma once
// Windows icon files (.ico, and .cur with the same layout) and the icon images they hold.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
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

// The image a 32 x 32 icon slot shows from an icon file; the FileError carries the path.
QImage LoadIcoFile(const QString &path);
