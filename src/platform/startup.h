#pragma once
#include <QString>
#include <QStringList>

// The pictures the controls use, from the program's resources.
inline const QString CopyGlyph = QStringLiteral(":/copy.png");
inline const QString ProgramIcon = QStringLiteral(":/quorlin.png");
inline const QString AdvertPicture = QStringLiteral(":/advert.png");

// Prepares Qt for our windows: one look on every desktop, the button-face palette the layouts
// were drawn against, and the font substitutions that give the Windows face names a close match.
void InitPlatform();

// Where temporary files go: TMPDIR when it names an existing folder by an absolute path, else
// /tmp. A TMPDIR that leads nowhere must not send them to the current folder or to the root of
// the file system.
QString TempFolderBase();

// Sets TMPDIR to TempFolderBase() when it names no usable folder, so that Qt's own temporary and
// runtime folders and the programs we start (the browser) use it too. Call before the
// application object is made.
void SettleTempFolderVariable();

// The program's private folder for the pages it writes and opens in the browser, with a trailing
// "/": made on first use in TempFolderBase() as "quorlin-<process id>-XXXXXX", readable by this
// user only, and removed with everything in it at exit. Empty when it cannot be made.
QString ProgramTempFolder();
void RemoveProgramTempFolder();

// Removes the folders that earlier runs of the program left in TempFolderBase() when they did
// not end normally (a crash, SIGKILL): those of this user whose process is gone. A folder whose
// process still runs (another copy of the program) is left alone, and so is anything that is
// not a real folder of this user's. Gives the folders removed.
QStringList RemoveLeftoverTempFolders();
