/*
 * Writes a page into the program's temporary folder and turns a failure into a message box and a
 * false result; path is filled in either way.
 */
#include "shared/temppage.h"

#include "platform/fileerror.h"
#include "platform/savefile.h"
#include "platform/services.h"
#include "platform/startup.h"

bool WriteTemporaryPage(QWidget *owner, const QString &name, const QByteArray &page, const QString &caption, QString &path)
{
  const QString folder = ProgramTempFolder();
  path = folder + name;
  try {
    // Without a folder, path would be a bare name in the current folder.
    if (folder.isEmpty()) throw FileError(QStringLiteral("No temporary folder"), path);
    SaveFileAtomically(path, page);
  } catch (const FileError &e) {
    services().MessageBox(owner, WithCause(QStringLiteral("Cannot create temporary file ") + path, e), caption, MsgButtons::Ok);
    return false;
  }
  return true;
}
