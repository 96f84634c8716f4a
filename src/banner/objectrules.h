#pragma once
// What the banner's objects do with their pixels and their place: where a drag leaves an object,
// the see-through colour of a transparent image, the picture of an image object, and reading a
// banner image from its file.
#include <QImage>
#include <QString>

// Where a dragged object's edge goes on one axis: position - (dragAt - mouseAt), but not before
// 0, and then not past the banner: an object whose far edge would pass `limit` ends with that
// edge on it (so an object larger than the banner ends with its far edge on the banner's edge).
int DraggedPosition(int position, int dragAt, int mouseAt, int size, int limit);

// A transparent image object's picture as drawn: every pixel of the colour of its bottom-left
// pixel is see-through (alpha 0), the rest opaque. A null picture stays null.
QImage KeyedPicture(const QImage &picture);

// A new W x H picture with the source stretched onto it, nearest neighbour; white where there
// is no source. Null when no picture of that size can be made.
QImage StretchedPicture(const QImage &source, int width, int height);

// A BMP or JPEG picture recognised by its content (a bitmap starts "BM", a JPEG with its start
// marker), as QImage::Format_RGB32. Throws FileError: the decoder's reason, or
// NotBannerPictureReason for anything else.
QImage DecodeBannerPicture(const QByteArray &data);

// Reads a BMP or JPEG file for a banner image through the shared file rules (regular files only,
// a bounded size) and decodes it by its content whatever its extension says. Throws FileError
// naming the file.
QImage LoadBannerPicture(const QString &path);

inline const QString NotBannerPictureReason = QStringLiteral("Not a BMP or JPEG picture");
