/*
 * Writes and reads files for tests, runs outside programs and compares images pixel by pixel. The
 * writers report trouble as test failures at once, while the image checks return a result or rows
 * of text for the caller to assert on. An unreadable file or a missing program comes back as a
 * value and not as a failure.
 */
#include "support/testfiles.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>

void WriteTestFile(const QString &path, const QByteArray &bytes)
{
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  EXPECT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

// EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
// function that gives back the path.
QString WriteSparseTestFile(const QString &path, const QByteArray &head, qint64 size)
{
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  EXPECT_EQ(f.write(head), head.size()) << path.toStdString();
  EXPECT_TRUE(f.resize(size)) << path.toStdString();
  return path;
}

QString WriteTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
  const QString path = dir.filePath(name);
  WriteTestFile(path, bytes);
  return path;
}

// Nothing comes back for a program that is not found, takes longer than 30 seconds, crashes or
// exits with a code other than 0.
std::optional<QByteArray> RunOutside(const QString &program, const QStringList &args)
{
  if (QStandardPaths::findExecutable(program).isEmpty()) return std::nullopt;
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
  return p.readAllStandardOutput();
}

::testing::AssertionResult RegionIs(const QImage &image, const TRect &r, TColor want)
{
  // Right and Bottom lie outside the region, so an empty rectangle passes.
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      const TColor got = FromPixel(image.pixel(x, y));
      if (got != want)
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << got << ", want " << want;
    }
  return ::testing::AssertionSuccess();
}

std::vector<std::string> Inverted(const QImage &before, const QImage &after)
{
  std::vector<std::string> rows;
  for (int y = 0; y < before.height(); ++y) {
    std::string row;
    for (int x = 0; x < before.width(); ++x) {
      // An inverted pixel keeps its alpha: 0xFF000000 against 0xFFFFFFFF differs by 0x00FFFFFF and
      // gives '#'. `after` has to be at least as large as `before`.
      const QRgb a = before.pixel(x, y), b = after.pixel(x, y);
      if (a == b) row += '.';
      else if ((a ^ b) == 0x00FFFFFFu) row += '#';
      else row += '?';
    }
    rows.push_back(row);
  }
  return rows;
}

::testing::AssertionResult SameIcon(const QImage &got, const QImage &want)
{
  if (got.size() != want.size()) return ::testing::AssertionFailure() << "size " << got.width() << "x" << got.height();
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) {
      const QRgb g = got.pixel(x, y), w = want.pixel(x, y);
      if (qAlpha(g) != qAlpha(w) || (qAlpha(w) != 0 && g != w))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << g << ", want " << w;
    }
  return ::testing::AssertionSuccess();
}

void PrintTo(const QString &s, std::ostream *os)
{
  *os << '"' << s.toStdString() << '"';
}

QByteArray ReadTestFile(const QString &path)
{
  QFile f(path);
  // The marker keeps an unreadable file apart from an empty one.
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return f.readAll();
}

QStringList TagColours(const QString &html)
{
  // Matches upper-case digits only, so a colour written in lower case would be absent from the
  // list.
  static const QRegularExpression tag(QStringLiteral("<FONT COLOR=#([0-9A-F]{6})>"));
  QStringList colours;
  for (auto it = tag.globalMatch(html); it.hasNext();) colours << it.next().captured(1);
  return colours;
}
