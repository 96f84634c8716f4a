#pragma once
// Where the Windows drives of the tools' file names are on this desktop. The drive of the Windows
// folder is the Wine prefix's drive_c when there is one (WINEPREFIX, else ~/.wine), else the file
// system's root. Windows paths under it use "\" and are matched without regard to case, as the
// Windows file system matches them.
#include <QString>

#include <vector>

// The folder that stands for the drive root, ending in "/": "/home/ann/.wine/drive_c/" or "/".
QString WindowsDriveRoot();

// A relative Windows path ("Windows\System\Shell32.dll") under `root`: each part is the entry of
// that folder whose name matches it without regard to case (an exact match first); from the first
// part that matches nothing on, the parts are kept as written, so the result still names the
// file that was looked for.
QString ResolveWindowsPath(const QString &root, const QString &windowsPath);

struct DriveEntry {
  QString label;  // "c:" for a Wine drive, "/" for the root
  QString path;   // the folder, ending in "/"
};
// The drives a folder choice offers: the Wine prefix's drive letters that lead to folders, in
// letter order, or the root alone when there is no prefix.
std::vector<DriveEntry> WindowsDrives();
