#pragma once
#include <QString>

// The pictures the controls use, from the program's resources.
inline const QString CopyGlyph = QStringLiteral(":/copy.png");
inline const QString ProgramIcon = QStringLiteral(":/quorlin.png");
inline const QString AdvertPicture = QStringLiteral(":/advert.png");

// Prepares Qt for our windows: one look on every desktop, the button-face palette the layouts
// were drawn against, and the font substitutions that give the Windows face names a close match.
void InitPlatform();

// The program's private folder for the pages it writes and opens in the browser: made on first
// use (readable by this user only) and removed with everything in it at exit.
QString ProgramTempFolder();
void RemoveProgramTempFolder();
