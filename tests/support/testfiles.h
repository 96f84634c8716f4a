#pragma once
// Small helpers the tests share: files written into a test folder, and regions of an image
// checked pixel by pixel.
#include "platform/tcolor.h"
#include "platform/trect.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failures: texts print as texts.
void PrintTo(const QString &s, std::ostream *os);

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray ReadTestFile(const QString &path);
// Writes bytes to the path; a failure to write is a test failure.
void WriteTestFile(const QString &path, const QByteArray &bytes);
// Writes bytes to `name` in the folder and gives the path.
QString WriteTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
// Writes the bytes, then lets the file run on to `size` bytes of zeros without using disk (a
// sparse file): a picture of hundreds of megabytes that only a header reader can afford.
QString WriteSparseTestFile(const QString &path, const QByteArray &head, qint64 size);

// Runs an outside program (an independent reader of our files); its standard output, or nothing
// when it is not installed or fails.
std::optional<QByteArray> RunOutside(const QString &program, const QStringList &args);

// Every pixel of r in the image has the colour; the first that does not is named.
::testing::AssertionResult RegionIs(const QImage &image, const TRect &r, TColor want);

// A picture drawn over in an inverting mode, as rows of '#' (pixel inverted), '.' (pixel as it was)
// and '?' (anything else).
std::vector<std::string> Inverted(const QImage &before, const QImage &after);

// Two icon pictures agree: the same size, the same alpha everywhere, and the same colour wherever
// alpha is not 0 (a masked pixel's colour does not show).
::testing::AssertionResult SameIcon(const QImage &got, const QImage &want);

// The colours of the FONT COLOR tags of coloured HTML, in order.
QStringList TagColours(const QString &html);
