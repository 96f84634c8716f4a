#pragma once
// The pages the program writes for the default browser to show (the coloured text, the image
// viewing page).
#include <QByteArray>
#include <QString>

class QWidget;

// Writes `page` as `name` into the program's private temporary folder rather than beside the
// program, which may not be writable and is shared by every user. `path` is set to where the page
// goes before anything is written. When the folder could not be made or the page cannot be
// written, a message box over `owner` with `caption` says "Cannot create temporary file" with the
// path and the reason, and false comes back; the caller opens the page only after true.
bool WriteTemporaryPage(QWidget *owner, const QString &name, const QByteArray &page, const QString &caption, QString &path);
