#pragma once
// The thumbnail window: small pictures of chosen BMP and JPEG files in a grid of three columns,
// ordered by file name, the short name above each; the status bar gives the picture's size, its
// name and folder, and the full path can be copied. The sizes, names and pictures come from the
// widget-free core (thumbnailmaker.h); this window lays them out and wires the menu.
#include "images/thumbnailmaker.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/stringgrid.h"

#include <vector>

class QMenuBar;

class TfoJThumbnails : public Form {
  Q_OBJECT
public:
  TfoJThumbnails();
  void FormCreate();
  void FormActivate() override;
  void FormClose(CloseAction &action) override;

  StringGrid *sgJImages;
  StatusBar *sbJStatus;
  Edit *edJTemp;
  FileDialogOptions odJOpen;
  QMenuBar *mmJMenu;
  QMenu *mmJFile;
  QAction *mmJOpen, *mmJCopy, *mmJExit;

  // Thumbnails in the grid, and one record each in grid order (name, sizes, picture), so no
  // name is ever parsed back out of a text.
  int ThumbCount = 0;
  std::vector<Thumbnail> ThumbInfo;
  // The folder of the chosen files, with its trailing "/".
  QString ThumbFolder;
  // The grid holds thumbnails that ClearGrid must release.
  bool GridFilled = false;

  void mmJOpenClick();
  void mmJCopyClick();
  void ClearGrid();
  int ConvertToIndex() const;
  void PanelInfo();
  void Finish();
  void sgJImagesMouseUp();
  void sgJImagesKeyUp(int key, Qt::KeyboardModifiers shift);
  void sgJImagesDrawCell(QPainter &painter, int col, int row, const QRect &cell);

private:
  void ClearPanels();
};

extern TfoJThumbnails *foJThumbnails;
