#pragma once
// What the image file converter does with files: BMP to JPEG at a quality, JPEG to a 24-bit BMP,
// and the rule its output names must keep. No window here: the converter's menu handlers and the
// command-line bench call the same functions.
#include <QString>

#include <functional>

// The converter's output names may hold at most one "." in the file's own name; folders above it
// may hold any number (a folder such as "my.pics" is common here).
bool OneDotName(const QString &path);

// Loads the bitmap file `in`, then asks `quality` for the JPEG quality (so a file that does not
// load asks nothing), then writes `out` as a JPEG at that quality (clamped to 1..100), atomically.
// Throws FileError naming the file that failed; `out` is then untouched.
void ConvertBmpToJpeg(const QString &in, const QString &out, const std::function<int()> &quality);

// Loads the JPEG file `in` and writes its picture to `out` as a 24-bit bitmap of the same size,
// atomically. Throws FileError naming the file that failed.
void ConvertJpegToBmp(const QString &in, const QString &out);
