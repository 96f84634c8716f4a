#pragma once
// The icon window: the 32 pixel icons of a program, library, control-panel, icon-library or icon
// file in a one-row grid, saved as ICO or BMP or copied; a search for the files of one folder that
// hold icons; and an icon button (a bevelled square panel around the chosen icon on the
// foreground colour), saved as BMP or copied. It takes part in the colour selection protocol as
// a tool (picker caller code 2). The rules it follows live in icontools.h; the icons come from our
// own readers (platform/iconextract.h).
#include "platform/controls.h"
#include "platform/folderlist.h"
#include "platform/form.h"
#include "platform/imagecontrol.h"
#include "platform/services.h"
#include "platform/cellstrip.h"

#include <functional>
#include <memory>
#include <vector>

class QMenuBar;

class Tfo8Icons : public Form {
  Q_OBJECT
public:
  Tfo8Icons();
  void FormCreate();

  void FormClose(CloseAction &action) override;
  void FormPaint() override;
  void FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override { ClearMenues(); }

  // Controls.
  CellStrip *sg8Icons32;
  Edit *ed8FileName, *ed8HexColour;
  Panel *pa8Options;
  BitBtn *bb8MakeButton, *bb8GetColour, *bb8Border, *bb8BevelWidth, *bb8InnerBevel, *bb8OuterBevel;
  ListBox *lb8Size, *lb8Border, *lb8Bevels, *lb8FileList, *lb8Found;
  DriveComboBox *dc8Drive;
  DirectoryListBox *dl8Folders;
  Button *bu8Search, *bu8Cancel, *bu8SeeList;
  Panel *pa8Button;
  ImageControl *im8Icon;
  FileDialogOptions od8OpenFile, sd8SaveIcon, sd8SaveButton;

  // Main menu.
  QMenuBar *mm8Main;
  QMenu *mb8File;
  QAction *mb8Open, *mb8Useful, *mb8Find, *mb8SaveIcon, *mb8CopyIcon, *mb8SaveButton, *mb8CopyButton, *mb8Exit;

  // The colour sources.
  PopupMenu *pm8Options;
  QAction *pm8Quick, *pm824bit, *pm8HTML, *pm8Browser, *pm8Screen;

  // The icons of the file, one per column; a null picture stands in for an icon that could not
  // be read, so that every column keeps the index of its icon.
  std::vector<QImage> il8Icons;

  // Window state.
  QString IconFileName;
  int IconCount = 0;
  // The chosen icon: the grid's column, taken when the grid loses the focus and by the icon saves.
  int SelectedIcon = 0;
  QImage ButtonIcon;
  // The button as the window draws it, made for one save or copy and released at its end.
  std::unique_ptr<QImage> IconButtonBitmap;
  QString DriveRoot;
  QString SearchFolder;
  bool FileChosen = false;
  bool FoundListFilled = false;
  bool UsefulListShown = false;
  // A colour source was used: every repaint puts the icon on the button again in the current
  // foreground colour.
  bool ColourRequested = false;
  bool EditingInnerBevel = false;
  // The button panel's look.
  Bevel BevelOuter = Bevel::Raised, BevelInner = Bevel::Raised;
  int BevelWidth = 1, BorderWidth = 0;

  // Shows the colour sources at a screen point and returns when they are closed. The window
  // pops pm8Options up; a test puts a non-blocking step here and triggers the items itself.
  std::function<void(int screenX, int screenY)> ShowColourSources;

  // The window's routines.
  void GetIcons();
  void PutIconOnButton();
  void MakeBitmapImage();
  void clearbuttons();
  void DisableTools();
  void EnableTools();
  void ClearMenues();
  void ClearSearch();
  void ClearFileList();
  void Finish();

  // Handlers.
  void mb8OpenClick();
  void mb8UsefulClick();
  void mb8FindClick();
  void mb8SaveIconClick();
  void mb8CopyIconClick();
  void mb8SaveButtonClick();
  void mb8CopyButtonClick();
  void mb8ExitClick() { Finish(); }
  void lb8FileListClick();
  void bu8SearchClick();
  void lb8FoundClick();
  void bu8SeeListClick();
  void bu8CancelClick() { ClearSearch(); }
  void bb8MakeButtonClick();
  void bb8GetColourClick();
  void bb8BorderClick();
  void bb8BevelWidthClick();
  void bb8InnerBevelClick();
  void bb8OuterBevelClick();
  void lb8BorderClick();
  void lb8SizeClick();
  void lb8BevelsClick();
  void pm8QuickClick();
  void pm824bitClick();
  void pm8HTMLClick();
  void pm8BrowserClick();
  void pm8ScreenClick();
  void sg8Icons32Exit() { SelectedIcon = sg8Icons32->Col(); }

  // The screen point the colour sources open at.
  QPoint ColourSourcesPoint() const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  BitBtn *ToolButton(const QString &name, const QString &glyph, const QString &hint, int left, void (Tfo8Icons::*handler)());
  ListBox *MenuList(const QString &name, const QStringList &items, void (Tfo8Icons::*handler)());
  void SetIconItemsEnabled(bool enabled);
  void SetButtonItemsEnabled(bool enabled);
  void ShowBevels(bool inner);
  // A colour source that is a window of its own: made visible, its colour taken up at the repaint.
  void OpenColourWindow(Form *window);
  void ApplyBevels();
  TColor ButtonColour() const;
  // The icon of a column, or a null picture for a placeholder or a column out of range.
  QImage IconAt(int index) const;
  // Runs an action that writes a file, reporting its error as the desktop's default report.
  void Reporting(const std::function<void()> &action);
};

extern Tfo8Icons *fo8Icons;
