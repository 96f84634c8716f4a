#include "platform/form.h"

#include "platform/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QScreen>
#include <QWindow>

#include <map>

namespace {
// Posted to a form to run its logical repaint once the current event is done.
const QEvent::Type LogicalPaintEvent = QEvent::Type(QEvent::User + 101);
// The height the tools' layouts give a one-line menu bar in the frame.
constexpr int LayoutMenuHeight = 19;
} // namespace

Form::Form(const QString &name, TColor colour) : QWidget(nullptr), colour_(colour)
{
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAttribute(Qt::WA_QuitOnClose, false);
  SetFormFont(font_);
  ApplyFlags();
  SetColor(colour_);
  NoteScreen();
  Application::Instance().Register(this);
}

Form::~Form()
{
  Application::Instance().Unregister(this);
}

void Form::ApplyFlags()
{
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (systemMenu_) {
    f |= Qt::WindowSystemMenuHint;
    if (hasCloseBox_) f |= Qt::WindowCloseButtonHint;
    if (minimizeBox_) f |= Qt::WindowMinimizeButtonHint;
    if (maximizeBox_ && border_ == BorderStyle::Sizeable) f |= Qt::WindowMaximizeButtonHint;
  }
  if (border_ == BorderStyle::Dialog) f |= Qt::Dialog;
  if (border_ == BorderStyle::None) f = Qt::Window | Qt::FramelessWindowHint;
  if (stayOnTop_) f |= Qt::WindowStaysOnTopHint;
  const bool wasVisible = isVisible();
  setWindowFlags(f);
  if (wasVisible) show();
}

void Form::NoteScreen()
{
  // Until a window is first shown it has no screen of its own, and Qt looks one up from the
  // window's position every time one of its controls takes up a font: a twentieth of start-up.
  // Naming the screen that lookup finds, which is also the one Qt would make the window on,
  // answers it at once; once shown, the window has its own screen and this is not used again.
  if (!screenPending_ || windowHandle()) {
    screenPending_ = false;
    return;
  }
  QScreen *screen = QGuiApplication::screenAt(geometry().center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) setScreen(screen);
}

void Form::setVisible(bool visible)
{
  if (visible) {
    NoteScreen();
    screenPending_ = false;
  }
  QWidget::setVisible(visible);
}

void Form::SetBorder(BorderStyle style, bool systemMenu, bool minimizeBox, bool maximizeBox)
{
  border_ = style;
  systemMenu_ = systemMenu;
  minimizeBox_ = minimizeBox;
  maximizeBox_ = maximizeBox;
  hasCloseBox_ = systemMenu;
  ApplyFlags();
}

void Form::SetStayOnTop(bool onTop)
{
  stayOnTop_ = onTop;
  ApplyFlags();
}

QSize Form::FrameExtent(BorderStyle style)
{
  // Left and right borders plus the caption bar and the bottom border of the frames the layouts
  // were measured with.
  switch (style) {
  case BorderStyle::Sizeable: return {8, 27};
  case BorderStyle::Dialog: return {6, 25};
  case BorderStyle::Single: return {6, 25};
  case BorderStyle::None: return {0, 0};
  }
  return {8, 27};
}

void Form::SetBounds(int left, int top, int outerWidth, int outerHeight)
{
  const QSize frame = FrameExtent(border_);
  const int menu = clientTop_ > 0 ? LayoutMenuHeight : 0;
  move(left, top);
  SetClientSize(outerWidth - frame.width(), outerHeight - frame.height() - menu);
  NoteScreen();
}

void Form::SetClientSize(int width, int height)
{
  const QSize size(std::max(1, width), std::max(1, height + clientTop_));
  // A fixed size set before holds a plain resize back.
  if (border_ != BorderStyle::Sizeable) setFixedSize(size);
  else resize(size);
  ResizeBacking();
}

void Form::SetMenuBarHeight(int height)
{
  const int clientHeight = this->height() - clientTop_;
  clientTop_ = height;
  resize(width(), clientHeight + clientTop_);
  ResizeBacking();
}

QMenuBar *Form::CreateMenuBar(const QString &name)
{
  auto *bar = new QMenuBar(this);
  bar->setObjectName(name);
  bar->setNativeMenuBar(false);
  // The bar keeps the desktop's face colour, set apart from the window's own.
  QPalette barPalette = bar->palette();
  barPalette.setColor(QPalette::Window, ToQColor(colours::ButtonFace));
  barPalette.setColor(QPalette::Button, ToQColor(colours::ButtonFace));
  bar->setPalette(barPalette);
  bar->setAutoFillBackground(true);
  // An empty bar measures thinner than one with menus; it is measured with a stand-in item, once
  // for each font, as every bar in that font measures the same.
  static std::map<QString, int> heights;
  auto measured = heights.find(bar->font().key());
  if (measured == heights.end()) {
    QAction *probe = bar->addAction(QStringLiteral("X"));
    measured = heights.emplace(bar->font().key(), bar->sizeHint().height()).first;
    bar->removeAction(probe);
    delete probe;
  }
  const int h = measured->second;
  bar->setGeometry(0, 0, width(), h);
  SetMenuBarHeight(h);
  return bar;
}

void Form::SetColor(TColor colour)
{
  colour_ = colour;
  // Most windows take their colour again once their controls exist: the same colour leaves the
  // palette as it is, and comparing palettes is most of what setting one costs.
  const QColor want = ToQColor(colour);
  if (!testAttribute(Qt::WA_SetPalette) || palette().color(QPalette::Window) != want) {
    QPalette p = palette();
    p.setColor(QPalette::Window, want);
    setPalette(p);
  }
  ResizeBacking();
  if (!backing_.isNull() && !painting_) backing_.fill(ToQColor(colour));
  update();
}

void Form::SetFormFont(const FontSpec &font)
{
  font_ = font;
  QFont f = ToQFont(font);
  f.setStyleStrategy(QFont::PreferDefault);
  setFont(f);
}

void Form::ResizeBacking()
{
  // A form that nothing has drawn on yet gets its image when it is first needed: most windows
  // are made at start-up and never shown, and sizing them would otherwise make and fill one
  // image per step.
  if (backing_.isNull()) return;
  const QSize want = BackingSize();
  if (backing_.size() == want) return;
  QImage next(want, QImage::Format_RGB32);
  next.fill(ToQColor(colour_));
  if (!backing_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, backing_);
  }
  backing_ = std::move(next);
  canvas_.reset();
}

QSize Form::BackingSize() const
{
  if (deviceRatio_ > 0) return devicePixels_;
  return {std::max(1, width()), std::max(1, height() - clientTop_)};
}

void Form::SetDeviceBacking(QSize pixels, qreal ratio)
{
  devicePixels_ = pixels.expandedTo(QSize(1, 1));
  deviceRatio_ = ratio > 0 ? ratio : 1;
  ResizeBacking();
  update();
}

void Form::ReleaseBacking()
{
  canvas_.reset();
  backing_ = QImage();
}

void Form::EnsureBacking()
{
  if (backing_.isNull()) {
    backing_ = QImage(BackingSize(), QImage::Format_RGB32);
    backing_.fill(ToQColor(colour_));
    canvas_.reset();
  }
  ResizeBacking();
}

QImage &Form::BackingImage()
{
  EnsureBacking();
  return backing_;
}

Canvas &Form::GetCanvas()
{
  EnsureBacking();
  if (!canvas_) {
    canvas_ = std::make_unique<Canvas>(backing_);
    canvas_->font = font_;
    canvas_->brush.Color = colour_;
  }
  return *canvas_;
}

QImage Form::Snapshot()
{
  FlushPaint();
  // In the window's own pixels whatever the screen's scale: rendered onto an image of the client
  // size, the backing image copies one to one and the controls draw at their layout sizes.
  QImage image(std::max(1, width()), std::max(1, height() - clientTop_), QImage::Format_RGB32);
  image.fill(ToQColor(colour_));
  render(&image, QPoint(), QRegion(0, clientTop_, width(), height() - clientTop_));
  return image;
}

void Form::MakeVisible()
{
  if (isVisible()) return;
  show();
  activateWindow();
  // A window that is mapped again comes up at the front of its band: the window manager puts it
  // there and the activation raises it. Taking it as left behind would keep the windows it covers
  // from repainting when it goes, and a colour chosen in it would never be taken up.
  Application::Instance().BringToFront(this);
  Application::Instance().FormActivated(this);
}

void Form::Show()
{
  show();
  raise();
  activateWindow();
  Application::Instance().BringToFront(this);
  Application::Instance().FormActivated(this);
}

void Form::Hide()
{
  hide();
}

void Form::Close()
{
  close();
}

void Form::Invalidate()
{
  if (paintPending_) return;
  paintPending_ = true;
  QCoreApplication::postEvent(this, new QEvent(LogicalPaintEvent));
}

void Form::Repaint()
{
  paintPending_ = false;
  RunPaint();
}

void Form::FlushPaint()
{
  if (paintPending_) {
    paintPending_ = false;
    RunPaint();
  }
}

void Form::RunPaint()
{
  if (painting_) return; // a repaint asked for by the repaint itself is already being done
  QPointer<Form> self(this);
  painting_ = true;
  EnsureBacking();
  backing_.fill(ToQColor(colour_));
  Canvas &c = GetCanvas();
  c.pen = Pen{};
  c.brush = Brush{colour_, BrushStyle::Solid};
  c.font = font_;
  FormPaint();
  if (!self) return;
  painting_ = false;
  update();
}

bool Form::event(QEvent *e)
{
  if (e->type() == LogicalPaintEvent) {
    FlushPaint();
    return true;
  }
  switch (e->type()) {
  case QEvent::UpdateRequest:
    // A blit is due: the logical repaint it would show comes first.
    FlushPaint();
    break;
  case QEvent::WindowActivate: {
    // The user activating another of our windows brings it to the front; the activation that
    // follows our own MakeVisible or Show finds the form active already and moves nothing.
    Application &app = Application::Instance();
    if (app.LastActive() != this) app.BringToFront(this);
    app.FormActivated(this);
    break;
  }
  default: break;
  }
  return QWidget::event(e);
}

void Form::paintEvent(QPaintEvent *e)
{
  EnsureBacking();
  QPainter p(this);
  const QRect r = e->rect();
  if (deviceRatio_ > 0) {
    // The painter maps layout pixels to device pixels: a source rectangle `ratio` times the
    // target's size lands one to one.
    const QRectF source(QPointF(r.x(), r.y() - clientTop_) * deviceRatio_, QSizeF(r.size()) * deviceRatio_);
    p.drawImage(QRectF(r), backing_, source);
    return;
  }
  p.drawImage(r.topLeft(), backing_, r.translated(0, -clientTop_));
}

void Form::resizeEvent(QResizeEvent *)
{
  if (auto *bar = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) bar->setGeometry(0, 0, width(), clientTop_);
  ResizeBacking();
  FormResize();
}

void Form::showEvent(QShowEvent *)
{
  // Widgets get mouse positions rounded to whole logical pixels; the window sees them exactly.
  if (QWindow *window = windowHandle()) window->installEventFilter(this);
  Invalidate();
}

void Form::hideEvent(QHideEvent *e)
{
  if (!e->spontaneous()) Application::Instance().FormHidden(this);
}

void Form::closeEvent(QCloseEvent *e)
{
  if (inputBlocked_ || !hasCloseBox_) {
    e->ignore();
    return;
  }
  CloseAction action = CloseAction::Hide;
  QPointer<Form> self(this);
  FormClose(action);
  if (!self) return;
  if (action == CloseAction::None) {
    e->ignore();
    return;
  }
  if (modalLoop_) SetModalResult(mrCancel);
  e->accept();
}

QPoint Form::NoteMouse(const QMouseEvent *e)
{
  mouseAt_ = e->position().toPoint() - QPoint(0, clientTop_);
  // The window saw the exact position of this event before it was rounded for the widget.
  const bool sameEvent = windowMouse_ && windowMouse_->toPoint() == e->globalPosition().toPoint();
  mouseGlobal_ = sameEvent ? *windowMouse_ : e->globalPosition();
  return mouseAt_;
}

bool Form::eventFilter(QObject *watched, QEvent *e)
{
  switch (e->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
    if (watched == windowHandle()) windowMouse_ = static_cast<QMouseEvent *>(e)->globalPosition();
    break;
  default: break;
  }
  return QWidget::eventFilter(watched, e);
}

QPointF Form::GlobalPointOf(int x, int y) const
{
  if (QPoint(x, y) == mouseAt_ && mouseGlobal_) return *mouseGlobal_;
  return QPointF(mapToGlobal(QPoint(x, y + clientTop_)));
}

void Form::mousePressEvent(QMouseEvent *e)
{
  const QPoint p = NoteMouse(e);
  FormMouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void Form::mouseDoubleClickEvent(QMouseEvent *e)
{
  // A second press is a press like the first for the tools.
  mousePressEvent(e);
}

void Form::mouseMoveEvent(QMouseEvent *e)
{
  const QPoint p = NoteMouse(e);
  FormMouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
}

void Form::mouseReleaseEvent(QMouseEvent *e)
{
  const QPoint p = NoteMouse(e);
  FormMouseUp(e->button(), e->modifiers(), p.x(), p.y());
}

int Form::ShowModal()
{
  Q_ASSERT_X(!modalLoop_, "Form::ShowModal", "the form is already running modally");
  if (modalLoop_) return mrNone;
  modalResult_ = mrNone;
  std::vector<QPointer<Form>> blocked;
  for (Form *f : Application::Instance().Forms()) {
    if (f != this && f->isVisible() && !f->InputBlocked()) {
      f->SetInputBlocked(true);
      blocked.emplace_back(f);
    }
  }
  QEventLoop loop;
  modalLoop_ = &loop;
  // A window manager keeps the windows that stay on top over every other, so the dialog that
  // holds the program's input would open under one of them; for its run it joins them.
  const bool ownTopmost = stayOnTop_;
  if (!ownTopmost) SetStayOnTop(true);
  Show();
  // A quit ends the loop without a result, and every loop started after it returns at once.
  while (modalResult_ == mrNone && !Application::Instance().Terminating()) loop.exec();
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  modalLoop_ = nullptr;
  for (auto &f : blocked)
    if (f) f->SetInputBlocked(false);
  Hide();
  if (!ownTopmost) SetStayOnTop(false);
  return modalResult_;
}

void Form::SetCancelButton(QAbstractButton *button)
{
  auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  esc->setContext(Qt::WindowShortcut);
  connect(esc, &QShortcut::activated, button, [button] {
    if (button->isEnabled() && button->isVisible()) button->click();
  });
}

void Form::SetModalResult(int result)
{
  modalResult_ = result;
  if (modalLoop_ && result != mrNone) modalLoop_->quit();
}
