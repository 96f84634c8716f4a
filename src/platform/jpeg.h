#pragma once
// JPEG files through libjpeg. Every libjpeg failure becomes a FileError; libjpeg never prints and
// never ends the program. Reasons: "Not a JPEG file", "JPEG data is truncated",
// "JPEG image is too large", "Unsupported JPEG colour format", "JPEG data is invalid (...)"
// with libjpeg's own words in the brackets.
#include "platform/bmp.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The reason given for data that ends before what is asked of it.
inline const QString JpegTruncatedReason = QStringLiteral("JPEG data is truncated");

// The picture's size from its frame header, without decoding any pixel. Data that ends after the
// frame header (before or inside the scans) still gives the size. Throws FileError.
QSize ReadJpegSize(const QByteArray &data);

// The picture as QImage::Format_RGB32. Greyscale, YCbCr, RGB, CMYK and YCCK files are read; CMYK
// data written with an Adobe marker is taken as stored inverted, as Adobe's programs store it.
// A file that ends before its last scan is an error. Pictures larger than ImageSizeAllowed()
// allows are refused before any pixel is decoded. Throws FileError.
QImage DecodeJpeg(const QByteArray &data);

// Reads and decodes a file; the FileError carries the path.
QImage LoadJpegFile(const QString &path);

// As DecodeJpeg, but through libjpeg's DCT scaling: at the smallest scale n/8 (n = 1..8) whose
// picture still has at least atLeast's width and height, so that a small copy of a large picture
// costs a fraction of decoding it whole. fullSize gets the picture's own size. The size limit
// applies to the picture's own size. Throws FileError.
QImage DecodeJpegScaled(const QByteArray &data, QSize atLeast, QSize &fullSize);

// A baseline JFIF file (YCbCr, 4:2:0) at the quality given, clamped to 1..100. The colour of each
// pixel is written as it is; alpha is dropped. Throws FileError for an empty picture.
QByteArray EncodeJpeg(const QImage &image, int quality);

// As EncodeJpeg, for the rows of a 24-bit bitmap as they lie in its file (Bgr24RowsOf), without
// a copy of the picture: the same bytes as EncodeJpeg of the decoded bitmap.
QByteArray EncodeJpegBgr(const BgrRows &rows, int quality);

// The picture as a 24-bit bitmap file (EncodeBmp24's bytes), decoded straight into the file's
// rows. Errors as DecodeJpeg.
QByteArray DecodeJpegToBmp24(const QByteArray &data);

// EncodeJpeg saved atomically to path; the FileError carries the path.
void SaveJpegFile(const QString &path, const QImage &image, int quality);
