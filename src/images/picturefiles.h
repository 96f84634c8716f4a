#pragma once
// The image-size dialog: an open dialog whose right-hand side shows the size and a preview of the
// image file highlighted in its list. BMP, icon, JPEG and metafile files are loaded and drawn; GIF
// and PNG files, which the program does not decode, get their size from the header readers and a
// line of text in place of the picture. The file chosen is not used.
#include "images/wmf.h"
#include "platform/trect.h"

#include <QFileDialog>
#include <QImage>
#include <QString>
#include <optional>

class Canvas;
class Label;
class Panel;
class PaintBox;

// The preview area stands for a GIF (PNG) whose size came from its header. Set at each selection
// change; they outlive the dialog.
extern bool GIFShown;
extern bool PNGShown;

// Where a picture larger than the preview box is drawn: from the box's top-left corner, scaled by
// the smaller of the two ratios box / picture, so that the whole picture fits and keeps its shape
// (the other side rounded to the nearest pixel). pictureWidth must be above 0.
TRect FitPicture(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

// How much of a metafile the preview plays (WmfPicture::DrawWithin): ordinary pictures whole,
// and the largest file no longer than a fraction of a second.
inline constexpr qint64 kPreviewMetafileWork = 100000;

// The loaded picture of the highlighted file: a raster picture (bitmap, icon, JPEG) or a metafile,
// which is played at the size it is first drawn at rather than scaled from pixels.
class PreviewPicture {
public:
  bool Empty() const { return image_.isNull() && !metafile_; }
  // 0 x 0 when empty; a metafile's size at 96 pixels per inch.
  int Width() const;
  int Height() const;
  void Clear();
  void SetImage(QImage image);
  void SetMetafile(WmfPicture picture);
  const QImage &Image() const { return image_; }
  bool IsMetafile() const { return bool(metafile_); }
  // Draws the picture scaled into dest (nearest neighbour for pixels; alpha is blended). A
  // metafile is played only once, within kPreviewMetafileWork, into an image of the first size it
  // is drawn at: every later repaint (a resize step, an exposure) blits that image, scaled when
  // dest's size has changed.
  void Draw(Canvas &canvas, const TRect &dest) const;
  // A metafile that has been drawn: whether all of it was played.
  bool PlayedWhole() const { return playedWhole_; }

private:
  QImage image_;
  std::optional<WmfPicture> metafile_;
  // What the one play of the metafile drew; a cache, hence changed by the const Draw.
  mutable QImage played_;
  mutable bool playedWhole_ = true;
};

// Loads a file by its extension in lower case: ".bmp", ".ico", ".jpg" and ".jpeg", ".wmf". Throws
// FileError (with the file name) when the file cannot be read or no reader knows its extension.
PreviewPicture LoadPreviewPicture(const QString &fileName);

class TOpenImages : public QFileDialog {
  Q_OBJECT
public:
  explicit TOpenImages(QWidget *owner);
  ~TOpenImages() override;

  // Runs the dialog modally; true when a file was chosen.
  bool Execute();

  // The dialog is about to show: the preview starts empty.
  void DoShow();
  // The highlighted file changed (any path: a file, a folder or nothing that exists).
  void DoSelectionChange(const QString &fileName);
  // Draws the preview into the paint box's canvas.
  void PaintBoxPaint(Canvas &canvas);

  PreviewPicture Picture;
  Panel *PicturePanel = nullptr;
  Label *PictureLabel = nullptr;
  Panel *PaintPanel = nullptr;
  ::PaintBox *PaintBox = nullptr;

  // The size line's text before the size.
  static inline const QString SizeCaption = QStringLiteral("    Image size :");
  static inline const QString Filter = QStringLiteral(
      "All (*.bmp;*.gif;*.ico;*.jpg;*.jpeg;*.png;*.wmf)|*.BMP;*.GIF;*.ICO;*.JPG;*.JPEG;*.PNG;*.WMF|BMP files "
      "(*.bmp)|*.BMP|GIF files (*.gif)|*.GIF|Icons (*.ico)|*.ICO|JPEG files (*.jpg;*.jpeg)|*.JPG;*.JPEG|PNG files "
      "(*.png)|*.PNG|Windows metafile (*.wmf)|*.WMF");

protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The label at the top of the preview panel, the framed paint area filling the rest.
  void AlignPreview();
  // Puts the preview panel into the dialog's layout once the layout exists.
  void PlacePreview();
  void ShowSize(quint32 width, quint32 height);
  void ShowBareLabel();
};

// Creates the image-size dialog owned by `owner`, runs it once and frees it.
void RunImageSizeDialog(QWidget *owner);
