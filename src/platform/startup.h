#pragma once
#include <QString>

// The pictures the controls use, from the program's resources.
inline const QString CopyGlyph = QStringLiteral(":/copy.png");
inline const QString ProgramIcon = QStringLiteral(":/quorlin.png");
inline const QString AdvertPicture = QStringLiteral(":/advert.png");

// Prepares Qt for our windows: one look on every desktop, the button-face palette the layouts
// were drawn against, and the font substitutions that give the Windows face names a close match.
void InitPlatform();
