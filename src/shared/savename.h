#pragma once
// The name rule of the image saves that take any extension and write a bitmap whatever it says
// (the simple button maker, the icon window's button, the screen copy).
#include <QString>

// The file name without its folder must hold a "." with at most four characters after the last
// one; a full stop in a folder name plays no part.
bool ImageSaveNameAccepted(const QString &path);
