/*
 * Fills a list with the path to the current folder and its subfolders, and ties a drive box to it.
 * Each row carries its full path as user data, since its visible text is indented. Double clicks,
 * Enter and a chosen drive all end in SetDirectory, which rebuilds the rows and then reports a
 * changed folder. The drive box does not follow the list by itself: ShowDriveOf has to be called
 * for that.
 */
#include "platform/folderlist.h"

#include "platform/controls.h"

#include <QDir>
#include <QKeyEvent>

namespace {

constexpr int kIndent = 2;  // blanks per level

} // namespace

DirectoryListBox::DirectoryListBox(QWidget *parent, const QString &name, const QString &hint) : QListWidget(parent)
{
  Name(this, name, hint);
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { OpenRow(row(item)); });
}

void DirectoryListBox::SetDirectory(const QString &folder)
{
  const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
  // Compared before directory_ is overwritten: reopening the same folder rereads its subfolders
  // but does not fire OnChange.
  const bool changed = clean != directory_;
  directory_ = clean;
  clear();
  // The path from the root down, each folder one level deeper than the one above it.
  QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString path = QStringLiteral("/");
  auto *root = new QListWidgetItem(QStringLiteral("/"), this);
  root->setData(Qt::UserRole, path);
  int level = 1;
  for (const QString &part : parts) {
    path = QDir(path).filePath(part);
    auto *item = new QListWidgetItem(QString(level * kIndent, QLatin1Char(' ')) + part, this);
    item->setData(Qt::UserRole, path);
    ++level;
  }
  // This must come before the subfolders are added, while the last row is still the current
  // folder: row 2 for "/home/ann".
  setCurrentRow(count() - 1);
  const QStringList subfolders = QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString &sub : subfolders) {
    auto *item = new QListWidgetItem(QString(level * kIndent, QLatin1Char(' ')) + sub, this);
    item->setData(Qt::UserRole, QDir(clean).filePath(sub));
  }
  if (changed && OnChange) OnChange();
}

QString DirectoryListBox::FolderOf(int row) const
{
  const QListWidgetItem *it = item(row);
  return it ? it->data(Qt::UserRole).toString() : QString();
}

void DirectoryListBox::OpenRow(int row)
{
  const QString folder = FolderOf(row);
  if (!folder.isEmpty()) SetDirectory(folder);
}

void DirectoryListBox::keyPressEvent(QKeyEvent *e)
{
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    OpenRow(currentRow());
    e->accept();
    return;
  }
  QListWidget::keyPressEvent(e);
}

DriveComboBox::DriveComboBox(QWidget *parent, const QString &name, const QString &hint) : QComboBox(parent)
{
  Name(this, name, hint);
  drives_ = WindowsDrives();
  for (const DriveEntry &d : drives_)
    addItem(d.label == d.path ? d.label : d.label + QStringLiteral("  ") + d.path);
  // Qt sends activated only for the user's own choice, so ShowDriveOf cannot throw the list back
  // to a drive's root.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (list_ && index >= 0 && index < int(drives_.size())) list_->SetDirectory(drives_[std::size_t(index)].path);
  });
}

void DriveComboBox::ShowDriveOf(const QString &folder)
{
  // The drive whose folder is the longest start of this one.
  const QString with = QDir::cleanPath(folder) + QLatin1Char('/');
  // With "c:" at "/home/ann/.wine/drive_c/" and "z:" at "/", a folder inside drive_c starts with
  // both paths and the longer one wins. No match leaves -1, which clears the box.
  int best = -1;
  qsizetype length = -1;
  for (std::size_t i = 0; i < drives_.size(); ++i)
    if (with.startsWith(drives_[i].path) && drives_[i].path.size() > length) {
      best = int(i);
      length = drives_[i].path.size();
    }
  const QSignalBlocker quiet(this);
  setCurrentIndex(best);
}
