#pragma once
// A folder choice as the desktop's older dialogs offered it: a list of the folders from the root
// down to the current one, then the current folder's subfolders, and a box of drives tied to it.
// Hidden folders are left out.
#include "platform/drives.h"

#include <QComboBox>
#include <QListWidget>
#include <functional>

class DirectoryListBox : public QListWidget {
  Q_OBJECT
public:
  DirectoryListBox(QWidget *parent, const QString &name, const QString &hint = QString());
  // The current folder, without a trailing "/" except for the root.
  QString Directory() const { return directory_; }
  // Opens a folder: the list shows its path and its subfolders. A folder that cannot be read
  // shows its path alone.
  void SetDirectory(const QString &folder);
  // The folder of a row (its full path).
  QString FolderOf(int row) const;
  std::function<void()> OnChange;

protected:
  void keyPressEvent(QKeyEvent *e) override;

private:
  void OpenRow(int row);
  QString directory_;
};

class DriveComboBox : public QComboBox {
  Q_OBJECT
public:
  DriveComboBox(QWidget *parent, const QString &name, const QString &hint = QString());
  // Choosing a drive opens its root in the folder list.
  void SetDirList(DirectoryListBox *list) { list_ = list; }
  // Shows the drive that holds the folder.
  void ShowDriveOf(const QString &folder);

private:
  std::vector<DriveEntry> drives_;
  DirectoryListBox *list_ = nullptr;
};
