#pragma once
// The screen as our tools see it: device pixels of the primary screen, (0, 0) at its top-left
// corner, the pixels a screenshot holds. Qt measures the screen in logical pixels (device pixels
// divided by the scale factor), and its screen grab takes logical coordinates and returns device
// pixels; every conversion between the two happens here.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

// The device pixel at which a logical point of the screen (relative to its top-left corner) lies.
// A mouse position is a device pixel divided by the ratio, so it comes back exactly.
QPoint LogicalToDevice(QPointF logical, qreal ratio);

// The device pixel of the primary screen at a point in Qt's global coordinates.
QPoint ScreenDevicePoint(QPointF global);

// Copies the device pixels `device` of a screen `screen` device pixels large through
// `grabLogical`, which copies a rectangle given in logical coordinates and returns its device
// pixels, as the desktop's grab does (a null image when it cannot). The copy is exactly
// device.size() (at least 1 x 1); pixels off the screen, or that the grab did not return, are
// black. Null when the grab failed.
using LogicalScreenGrab = std::function<QImage(const QRect &logical)>;
QImage CopyDevicePixels(const QRect &device, QSize screen, qreal ratio, const LogicalScreenGrab &grabLogical);
