#pragma once
// Small helpers the tests share: files written into a test folder, and regions of an image
// checked pixel by pixel.
#include "platform/tcolor.h"
#include "platform/trect.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Writes bytes to the path; a failure to write is a test failure.
void WriteTestFile(const QString &path, const QByteArray &bytes);
// Writes bytes to `name` in the folder and gives the path.
QString WriteTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);

// Every pixel of r in the image has the colour; the first that does not is named.
::testing::AssertionResult RegionIs(const QImage &image, const TRect &r, TColor want);
