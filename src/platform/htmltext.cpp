/*
 * Escapes text in a single pass over its code points, so the ampersands it writes are not escaped
 * again.
 */
#include "platform/htmltext.h"

#include <QList>
#include <cstdint>

QString HtmlEscapeAscii(const QString &text)
{
  QString out;
  out.reserve(text.size());
  // Going by code points keeps a surrogate pair together: U+1F600 gives one reference, 128512, not
  // two.
  for (const char32_t cp : text.toUcs4()) {
    switch (cp) {
    case U'<': out += QStringLiteral("&lt;"); break;
    case U'>': out += QStringLiteral("&gt;"); break;
    case U'&': out += QStringLiteral("&amp;"); break;
    case U'"': out += QStringLiteral("&quot;"); break;
    default:
      if (cp < 0x80) out += QChar(char16_t(cp));
      else out += QStringLiteral("&#%1;").arg(std::uint32_t(cp));
    }
  }
  return out;
}
