#pragma once
#include <QString>

// Text for an HTML page as plain ASCII: "<", ">", "&" and the double quote become entities and
// every character beyond ASCII a decimal numeric reference of its code point, so the page shows
// the text as typed whatever character set the browser assumes. Other ASCII characters, line
// breaks included, pass unchanged.
QString HtmlEscapeAscii(const QString &text);
