#pragma once
// The base of every window of the program. A form keeps a backing image of its client area: the
// window's own drawing goes there (also outside paint, for frames and rubber bands), and the
// paint event only copies it to the screen. The form's logical repaint, FormPaint, runs outside
// the paint event: when the form is shown, when code asks for it, and when another of our windows
// that covered it goes away. FormPaint may change state and controls; it draws into the backing
// image, which is cleared to the form's colour first.
#include "platform/canvas.h"
#include "platform/tcolor.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

class QAbstractButton;
class QEventLoop;
class QMenuBar;

enum class CloseAction { None, Hide };
// None: no frame and no caption bar; the client area is the whole window.
enum class BorderStyle { Sizeable, Dialog, Single, None };
enum ModalResults { mrNone = 0, mrOk = 1, mrCancel = 2 };

class Form : public QWidget {
  Q_OBJECT
public:
  // `colour` is the form's colour from the start: controls made after it take it up as they are
  // made, where a colour set once they exist has to reach each of them.
  explicit Form(const QString &name, TColor colour = colours::ButtonFace);
  ~Form() override;

  // Frame and border icons; set them before the form is first shown.
  void SetBorder(BorderStyle style, bool systemMenu = true, bool minimizeBox = true, bool maximizeBox = true);
  BorderStyle Border() const { return border_; }
  void SetStayOnTop(bool onTop);
  bool StaysOnTop() const { return stayOnTop_; }
  // Outer position and size as the layouts give them; the client area is the outer size less
  // the frame of the border style (and a menu bar's height when the form has one).
  void SetBounds(int left, int top, int outerWidth, int outerHeight);
  void SetClientSize(int width, int height);
  // The frame a border style adds around the client area: width and height.
  static QSize FrameExtent(BorderStyle style);
  void SetCaption(const QString &caption) { setWindowTitle(caption); }
  QString Caption() const { return windowTitle(); }
  void SetColor(TColor colour);
  TColor Color() const { return colour_; }
  void SetFormFont(const FontSpec &font);
  const FontSpec &FormFont() const { return font_; }
  // The top of the client area below a menu bar (0 without one).
  int ClientTop() const { return clientTop_; }
  void SetMenuBarHeight(int height);
  // A menu bar across the top; the client area starts below it.
  QMenuBar *CreateMenuBar(const QString &name);

  // Visible := true: shows a hidden form at the front of its band, where the window manager puts
  // it, and activates it; a visible form keeps its place in the stacking order.
  void MakeVisible();
  // Shows the form, brings it to the front and activates it.
  void Show();
  // Visible := false.
  void Hide();
  bool Visible() const { return isVisible(); }
  // As the close box: FormClose decides whether the form hides.
  void Close();

  // Runs FormPaint now.
  void Repaint();
  // Runs FormPaint soon (once, however often it is asked before it runs).
  void Invalidate();
  bool PaintPending() const { return paintPending_; }
  // Runs a pending FormPaint at once.
  void FlushPaint();

  // The canvas on the backing image; drawing on it shows at the next paint event.
  Canvas &GetCanvas();
  QImage &BackingImage();
  // The backing image in device pixels rather than layout pixels: `pixels` large whatever the
  // client size, shown at `ratio` device pixels per layout pixel, so a window that shows a
  // picture of the screen shows it pixel for pixel at any scale factor. Its canvas then draws in
  // device pixels.
  void SetDeviceBacking(QSize pixels, qreal ratio);
  // Frees the backing image; the next drawing makes a fresh one, filled with the form's colour.
  void ReleaseBacking();
  // The form's client area as it looks, backing image and child controls, in layout pixels at
  // any screen scale (a backing image in device pixels comes scaled to them).
  QImage Snapshot();

  // Runs the form modally: the program's other windows that are visible now stop taking input
  // until ModalResult is set. Hiding the form does not end the run; the program ending does (the
  // result is then mrCancel).
  int ShowModal();
  void SetModalResult(int result);
  int ModalResult() const { return modalResult_; }
  bool InModalRun() const { return modalLoop_ != nullptr; }
  void SetInputBlocked(bool blocked) { inputBlocked_ = blocked; }
  bool InputBlocked() const { return inputBlocked_; }
  void SetHasCloseBox(bool has) { hasCloseBox_ = has; }
  // The dialog's cancel button: Esc anywhere in the form clicks it (the focus stays where it is).
  void SetCancelButton(QAbstractButton *button);

  // The global position (Qt's logical coordinates) of a client point that a mouse handler was
  // given: the event's own, exact at any scale factor where whole client points are not, for
  // the point of the event being handled; otherwise the point mapped as it stands.
  QPointF GlobalPointOf(int x, int y) const;

  // The handlers a window overrides.
  virtual void FormActivate() {}
  virtual void FormClose(CloseAction &) {}
  virtual void FormPaint() {}
  virtual void FormResize() {}
  virtual void FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
  virtual void FormMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
  virtual void FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

  void setVisible(bool visible) override;

protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  void ApplyFlags();
  void NoteScreen();
  // Remembers a mouse event's exact position and gives its client point.
  QPoint NoteMouse(const QMouseEvent *e);
  void RunPaint();
  void EnsureBacking();
  void ResizeBacking();
  QSize BackingSize() const;

  BorderStyle border_ = BorderStyle::Sizeable;
  bool systemMenu_ = true, minimizeBox_ = true, maximizeBox_ = true, stayOnTop_ = false;
  bool hasCloseBox_ = true;
  TColor colour_ = colours::ButtonFace;
  FontSpec font_;
  int clientTop_ = 0;
  QImage backing_;
  // Set by SetDeviceBacking: the backing image's fixed size and its device pixels per layout pixel.
  QSize devicePixels_;
  qreal deviceRatio_ = 0;
  std::unique_ptr<Canvas> canvas_;
  bool paintPending_ = false;
  bool painting_ = false;
  int modalResult_ = mrNone;
  QEventLoop *modalLoop_ = nullptr;
  bool inputBlocked_ = false;
  // The window has not been shown yet, so its screen is still the one named from its position.
  bool screenPending_ = true;
  QPoint mouseAt_;
  std::optional<QPointF> mouseGlobal_;
  // The exact global position of the last mouse event the window received.
  std::optional<QPointF> windowMouse_;
};
