#pragma once
// The icon window's plain rules: the size of its one-row icon grid, the geometry of the icon
// button, the faces icons are drawn on, the names Save Icon accepts (Save Button shares the button
// makers' rule, ImageSaveNameAccepted), and the search for files holding icons with the items of
// its found list. No window is needed to use any of them.
#include "platform/tcolor.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// ---- The grid

struct IconGridSize {
  int width = 0;
  int height = 0;
  bool scrollBar = false;
};
// Fewer than six icons all show: 32 pixels a column plus the frame, 36 high. Six or more show
// five at a time in 164 pixels, with a scroll bar under them (52 high).
IconGridSize IconGridSizeFor(int iconCount);

// ---- The button

struct IconButtonGeometry {
  int size = 0;        // the panel is square
  int iconOffset = 0;  // left and top of the 32 x 32 face inside it
};
// Two bevels, two borders and the face: 4 x bevel + 2 x border + 32, the face at
// 2 x bevel + border. Both bevels count even when one of them is none.
IconButtonGeometry IconButtonGeometryFor(int bevelWidth, int borderWidth);

// The icon drawn at (0, 0) on a picture of its size filled with the colour (Format_RGB32): the
// button's face in the foreground colour, and the white picture that Save Icon writes as BMP and
// Copy Icon copies. A null icon (one that could not be read) gives the plain colour.
QImage IconOnColour(const QImage &icon, TColor colour, int size = 32);

// ---- Names

// Save Icon: the extension of the file name (from its last "." on), lower-cased: ".ico" writes an
// icon file, ".bmp" a bitmap; anything else is refused.
enum class IconSaveKind { Refused, Ico, Bmp };
IconSaveKind IconSaveKindOf(const QString &path);

// ---- The useful files and the search

// The files the useful-files list offers, as paths under the drive root, in list order.
extern const QStringList UsefulIconFiles;

// Whether a file name may hold icons: its last three characters, lower-cased, are "dll", "exe",
// "icl", "ico" or "cpl".
bool HasIconFileEnding(const QString &name);

// One line of the found list: the icon count right-aligned in four characters, two blanks, the
// name ("   7  shell.dll").
QString FoundListItem(int iconCount, const QString &name);

struct FoundIconFile {
  QString name;  // the file name inside the folder
  int iconCount = 0;
};
// The ordinary files of one folder (no subfolders are entered; folders, hidden files and anything
// but regular files are left out) whose names may hold icons and that do hold at least one, in
// name order. `countIcons` is given the full path and answers as the icon count does.
std::vector<FoundIconFile> FindIconFiles(const QString &folder,
                                         const std::function<int(const QString &path)> &countIcons);
