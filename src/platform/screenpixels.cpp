#include "platform/screenpixels.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {

bool IsWhole(qreal value) { return std::abs(value - std::round(value)) < 1e-9; }

// How far a cover's start may move back to reach a logical pixel that begins on a whole device
// pixel: enough for ratios in quarters (1.25, 1.5, 1.75), the ones desktops offer.
constexpr int AlignReach = 4;

} // namespace

QPoint LogicalToDevice(QPointF logical, qreal ratio)
{
  return QPoint(int(std::lround(logical.x() * ratio)), int(std::lround(logical.y() * ratio)));
}

QPoint ScreenDevicePoint(QPointF global)
{
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return global.toPoint();
  return LogicalToDevice(global - QPointF(screen->geometry().topLeft()), screen->devicePixelRatio());
}

QImage CopyDevicePixels(const QRect &device, QSize screen, qreal ratio, const LogicalScreenGrab &grabLogical)
{
  QImage out(device.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  out.fill(Qt::black);
  const QRect part = device.intersected(QRect(QPoint(0, 0), screen));
  if (part.isEmpty() || ratio <= 0) return out;
  // The logical rectangle that covers the part. Its start is moved back, where that takes only a
  // few pixels, to a logical pixel that begins on a whole device pixel, so that where the grab
  // starts is known without relying on how the grab rounds a fractional start.
  auto start = [ratio](int deviceStart) {
    int logical = int(std::floor(deviceStart / ratio));
    for (int k = 0; k < AlignReach && logical > 0 && !IsWhole(logical * ratio); ++k) --logical;
    return logical;
  };
  const int left = start(part.left());
  const int top = start(part.top());
  const int right = int(std::ceil((part.right() + 1) / ratio));
  const int bottom = int(std::ceil((part.bottom() + 1) / ratio));
  QImage grabbed = grabLogical(QRect(left, top, std::max(1, right - left), std::max(1, bottom - top)));
  if (grabbed.isNull()) return QImage();
  grabbed.setDevicePixelRatio(1);
  const QPoint grabbedAt = LogicalToDevice(QPoint(left, top), ratio);
  QPainter p(&out);
  p.setClipRect(part.translated(-device.topLeft()));
  p.drawImage(grabbedAt - device.topLeft(), grabbed);
  return out;
}
