/*
 * Builds the program's controls on Qt widgets, with client-area coordinates and optional On...
 * callbacks that are skipped while unset. A key press is first turned into a character by KeyChar
 * and shown to OnKeyPress, which can null it to swallow it, and only then acts on the control.
 * Clipboard text goes through services() rather than Qt's clipboard, so paste keys and paste menu
 * items are intercepted before Qt's handlers. Costly work waits until it is needed: labels are
 * measured and tab bars laid out at the Polish event, and a picture file is decoded on demand or
 * at the first Paint event.
 */
#include "platform/controls.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/services.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPixmapCache>
#include <QTextBlock>

namespace {

// Only a direct child of a Form is shifted. A control inside a panel is already positioned
// relative to that panel, and one without a parent gets 0.
int ClientTopOf(const QWidget *control)
{
  if (auto *form = qobject_cast<const Form *>(control->parentWidget())) return form->ClientTop();
  return 0;
}

// The character a key press stands for in the key handlers, or 0 for keys they never see.
QChar KeyChar(const QKeyEvent *e)
{
  // These keys are matched before the modifiers are looked at, so Ctrl+Backspace still yields
  // KeyBackspace, whereas Ctrl+C falls through to 0 and is left to Qt.
  switch (e->key()) {
  case Qt::Key_Backspace: return QChar(KeyBackspace);
  case Qt::Key_Return:
  case Qt::Key_Enter: return QChar(KeyEnter);
  case Qt::Key_Escape: return QChar(KeyEscape);
  default: break;
  }
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return QChar(0);
  const QString t = e->text();
  // Arrows and function keys carry no text, and Tab's text is not printable, so they too end as 0.
  if (t.size() == 1 && t[0].isPrint()) return t[0];
  return QChar(0);
}

// Return and the keypad's Enter are folded into one code, and keys without a code of their own
// here keep Qt's key number. Unlike KeyChar it ignores modifiers and has no "none" result.
int KeyCode(const QKeyEvent *e)
{
  switch (e->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter: return KeyEnter;
  case Qt::Key_Backspace: return KeyBackspace;
  case Qt::Key_Escape: return KeyEscape;
  default: return e->key();
  }
}

// Draws nested one-pixel rings from the outside in. Width 2 on a 10 by 6 rectangle draws a 10 by 6
// ring and then an 8 by 4 one, and the loop stops early once nothing is left inside. The rectangle
// is a copy, so the caller must shrink its own.
void PaintBevel(QPainter &p, QRect r, Bevel bevel, int width)
{
  if (bevel == Bevel::None) return;
  const QColor light(255, 255, 255), dark(128, 128, 128);
  const QColor topLeft = bevel == Bevel::Raised ? light : dark;
  const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
  // Whole pixels filled rather than lines stroked: at a scale factor a one-pixel pen straddles
  // device pixels and leaves the last row and column of the face showing.
  for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // The bottom and right edges are drawn last, so the top right and bottom left corners take
    // their colour.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    r.adjust(1, 1, -1, -1);
  }
}

// Runs a text control's standard context menu with its paste item reading the services'
// clipboard, as the paste key does, rather than Qt's own.
void RunMenuPastingThrough(QMenu *menu, const QPoint &at, QWidget *control, const std::function<void()> &paste)
{
  for (QAction *a : menu->actions()) {
    if (a->objectName() == QLatin1String("edit-paste")) {
      // Qt's own paste slot has to go first, or one click would paste twice.
      QObject::disconnect(a, nullptr, nullptr, nullptr);
      QObject::connect(a, &QAction::triggered, control, paste);
    }
  }
  // exec returns once the menu has closed. The menu belongs to this function from the call on, so
  // callers must hand over one they do not keep.
  menu->exec(at);
  delete menu;
}

} // namespace

// The top is counted from the form's client area: with a ClientTop of 20, a top of 8 becomes y 28
// on the form but stays 8 inside a panel. The offset is read once, at the call.
void Place(QWidget *control, int left, int top, int width, int height)
{
  control->setGeometry(left, top + ClientTopOf(control), width, height);
}

void PlaceAt(QWidget *control, int left, int top)
{
  control->move(left, top + ClientTopOf(control));
}

// An empty hint leaves any hint the control already has; it does not clear it.
void Name(QWidget *control, const QString &name, const QString &hint)
{
  control->setObjectName(name);
  if (!hint.isEmpty()) SetHintOf(control, hint);
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget *parent, const QString &name, const QString &caption) : QLabel(parent)
{
  Name(this, name);
  setAutoFillBackground(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetCaption(caption);
}

void Label::SetCaption(const QString &caption)
{
  // Plain text keeps a caption that looks like markup, such as "<b>", from being interpreted.
  setTextFormat(Qt::PlainText);
  setText(caption);
  AutoSize();
}

// Measuring a text is most of what a label costs, and start-up makes every window while it shows
// only one: a label of a window not yet shown is measured when the window is polished for its
// first show (or the label for a size hint), with the text and font it has by then.
void Label::AutoSize()
{
  if (!autoSize_) return;
  // Measures now if SizeAtOnce was called or if the label or its window is already polished.
  // Otherwise only the flag is left, and event() makes good on it at the Polish event.
  if (atOnce_ || testAttribute(Qt::WA_WState_Polished) || window()->testAttribute(Qt::WA_WState_Polished)) {
    sizePending_ = false;
    adjustSize();
  } else {
    sizePending_ = true;
  }
}

// For a label whose size is needed before its window is first shown. It catches up on a
// measurement still owed, and later caption or font changes measure immediately.
void Label::SizeAtOnce()
{
  atOnce_ = true;
  if (sizePending_) AutoSize();
}

bool Label::event(QEvent *e)
{
  // The base class must go first: its Polish handling sets the polished attribute that AutoSize
  // tests. In the other order a label in an unpolished window would only be marked pending again
  // and keep its old size.
  const bool done = QLabel::event(e);
  if (e->type() == QEvent::Polish && sizePending_) AutoSize();
  return done;
}

void Label::SetFontColor(TColor colour)
{
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(colour));
  setPalette(p);
}

void Label::SetFontSpec(const FontSpec &font)
{
  QFont f = ToQFont(font);
  f.setStyleStrategy(QFont::PreferDefault);
  setFont(f);
  SetFontColor(font.Color);
  // Measured last, so that the new font counts.
  AutoSize();
}

// Ends automatic sizing for good: later captions and fonts wrap inside this box, because AutoSize
// then returns at once.
void Label::SetWordWrapBox(int width, int height)
{
  autoSize_ = false;
  sizePending_ = false;
  setWordWrap(true);
  resize(width, height);
}

void Label::SetTransparent(bool transparent)
{
  setAutoFillBackground(!transparent);
}

// Accepting the press keeps it from travelling on to the parent, where a Panel would report it as
// its own OnMouseDown.
void Label::mousePressEvent(QMouseEvent *e) { e->accept(); }
void Label::mouseReleaseEvent(QMouseEvent *e)
{
  e->accept();
  // A press dragged off the label and released outside it is not a click.
  if (OnClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) OnClick();
}

// ---------------------------------------------------------------- Edit

Edit::Edit(QWidget *parent, const QString &name, const QString &hint) : QLineEdit(parent)
{
  Name(this, name, hint);
  // textChanged comes for typed and programmed changes alike, so only quiet_ tells them apart.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!quiet_ && OnChange) OnChange();
  });
}

void Edit::SetText(const QString &text)
{
  setText(upperCase_ ? text.toUpper() : text);
}

// setText emits its signal before it returns, so the flag covers exactly this change.
void Edit::SetTextQuietly(const QString &text)
{
  quiet_ = true;
  SetText(text);
  quiet_ = false;
}

void Edit::SetTabStop(bool stop)
{
  // Without a tab stop the field still takes the focus on a click.
  setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Edit::SetReadOnlyField(bool readOnly)
{
  setReadOnly(readOnly);
}

void Edit::SetColor(TColor colour)
{
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(colour));
  setPalette(p);
}

void Edit::SetFocus()
{
  setFocus(Qt::OtherFocusReason);
}

void Edit::CopyToClipboard()
{
  if (hasSelectedText()) services().SetClipboardText(selectedText());
}

void Edit::DoEnter()
{
  if (OnEnter) OnEnter();
}

void Edit::DoExit()
{
  if (OnExit) OnExit();
}

// Adds one character, replacing any selection. Selected characters are about to vanish and so do
// not count towards MaxLength: with a limit of 5, "HELLO" refuses another letter, but with two
// letters selected 5 - 2 + 1 = 4 fits. A MaxLength of 0 means no limit.
void Edit::InsertTyped(QChar key)
{
  if (isReadOnly()) return;
  if (upperCase_) key = key.toUpper();
  if (MaxLength > 0 && text().size() - selectedText().size() + 1 > MaxLength) return;
  insert(QString(key));
}

// The common path of typed and pasted characters. OnKeyPress sees the key first, even in a
// read-only field, and may replace it or null it; everything below works with what the handler
// left.
void Edit::TypeKey(QChar key)
{
  if (OnKeyPress) OnKeyPress(key);
  if (key.isNull()) return;
  if (key == QChar(KeyBackspace)) {
    if (isReadOnly()) return;
    if (hasSelectedText()) del();
    else backspace();
    return;
  }
  // Enter and Escape exist for the handler alone. They insert nothing, and since keyPressEvent
  // does not pass them on, QLineEdit never emits returnPressed for them.
  if (key == QChar(KeyEnter) || key == QChar(KeyEscape)) return;
  InsertTyped(key);
}

void Edit::PasteTyped()
{
  // Pasted text is typed key by key, so it passes the same filters and limits.
  const QString clip = services().ClipboardText();
  // Unprintable characters are dropped, so the two lines "AB" and "CD" arrive as "ABCD". The
  // handler and OnChange can run once for each character.
  for (QChar c : clip)
    if (c.isPrint()) TypeKey(c);
}

void Edit::keyPressEvent(QKeyEvent *e)
{
  // Tested before KeyChar, which gives 0 for Ctrl+V; the key would then reach QLineEdit, whose own
  // paste skips the filters and the services' clipboard.
  if (e->matches(QKeySequence::Paste)) {
    PasteTyped();
    return;
  }
  const QChar key = KeyChar(e);
  if (key.isNull()) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  TypeKey(key);
}

void Edit::keyReleaseEvent(QKeyEvent *e)
{
  // Auto-repeat sends releases while a key is held down; only the real one is reported.
  if (OnKeyUp && !e->isAutoRepeat()) OnKeyUp(KeyCode(e));
  QLineEdit::keyReleaseEvent(e);
}

void Edit::contextMenuEvent(QContextMenuEvent *e)
{
  RunMenuPastingThrough(createStandardContextMenu(), e->globalPos(), this, [this] { PasteTyped(); });
}

void SetTextQuietly(Edit *edit, const QString &text)
{
  edit->SetTextQuietly(text);
}

// ---------------------------------------------------------------- Memo

Memo::Memo(QWidget *parent, const QString &name, const QString &hint) : QPlainTextEdit(parent)
{
  Name(this, name, hint);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

// Line breaks are CR LF outside the memo and a single LF inside it. Each break therefore makes
// this text one character longer than the document, so its offsets do not match cursor positions.
QString Memo::Text() const
{
  QString t = toPlainText();
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

void Memo::SetText(const QString &text)
{
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(t);
}

void Memo::CopyToClipboard()
{
  QString t = textCursor().selectedText();
  // Qt's selectedText marks breaks with Unicode paragraph and line separators rather than LF, so
  // both have to be turned into CR LF. An empty selection leaves the clipboard alone.
  t.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  t.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  if (!t.isEmpty()) services().SetClipboardText(t);
}

void Memo::Paste()
{
  // Needed because insertPlainText would change a read-only memo as well. The text goes in as one
  // piece, replacing the selection, without a call of OnKeyPress for each character.
  if (isReadOnly()) return;
  QString t = services().ClipboardText();
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  insertPlainText(t);
}

void Memo::contextMenuEvent(QContextMenuEvent *e)
{
  RunMenuPastingThrough(createStandardContextMenu(), e->globalPos(), this, [this] { Paste(); });
}

void Memo::keyPressEvent(QKeyEvent *e)
{
  if (e->matches(QKeySequence::Paste)) {
    Paste();
    return;
  }
  if (OnKeyPress) {
    QChar key = KeyChar(e);
    if (!key.isNull()) {
      OnKeyPress(key);
      // A handler can only swallow the key here. Another character put in its place has no effect,
      // because the original event is what goes on to Qt.
      if (key.isNull()) return;
    }
  }
  QPlainTextEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------- Button

Button::Button(QWidget *parent, const QString &name, const QString &caption, const QString &hint) : QPushButton(caption, parent)
{
  Name(this, name, hint);
  // Keeps a focused button in a dialog from becoming the one that Enter presses.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

// Serves both user clicks and calls from code. The form gets its modal result before OnClick runs,
// and a ModalResult of 0 leaves the form alone. Setting the result may destroy the form together
// with this button, hence the guarded pointer before OnClick is touched.
void Button::Click()
{
  QPointer<Button> self(this);
  if (ModalResult != 0)
    if (auto *form = qobject_cast<Form *>(window())) form->SetModalResult(ModalResult);
  if (self && OnClick) OnClick();
}

void Button::SetTabStop(bool stop)
{
  setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

BitBtn::BitBtn(QWidget *parent, const QString &name, const QString &glyph, const QString &hint) : Button(parent, name, QString(), hint)
{
  // Many buttons show the same glyph: it is read from the resources once.
  QPixmap picture;
  if (!QPixmapCache::find(glyph, &picture)) {
    picture.load(glyph);
    QPixmapCache::insert(glyph, picture);
  }
  setIcon(QIcon(picture));
  setIconSize(QSize(16, 16));
}

// ---------------------------------------------------------------- Panel

Panel::Panel(QWidget *parent, const QString &name, const QString &hint) : QWidget(parent)
{
  Name(this, name, hint);
}

void Panel::SetBevels(Bevel outer, Bevel inner, int bevelWidth, int borderWidth)
{
  outer_ = outer;
  inner_ = inner;
  bevelWidth_ = bevelWidth;
  borderWidth_ = borderWidth;
  update();
}

void Panel::SetColor(TColor colour)
{
  colour_ = colour;
  // From now on the panel no longer follows the palette's window colour.
  ownColour_ = true;
  update();
}

void Panel::SetCaption(const QString &caption)
{
  caption_ = caption;
  update();
}

// The outer bevel lies on the edge and the inner one is inset by the bevel and border widths. With
// an outer bevel, bevel width 1 and border 2, a 100 by 40 panel has its inner bevel around 94 by
// 34. Without an outer bevel only the border counts.
void Panel::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  p.fillRect(rect(), ownColour_ ? ToQColor(colour_) : palette().color(QPalette::Window));
  QRect r = rect();
  PaintBevel(p, r, outer_, bevelWidth_);
  if (outer_ != Bevel::None) r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
  r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  PaintBevel(p, r, inner_, bevelWidth_);
  if (!caption_.isEmpty()) {
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
    // Centred in the whole panel, whatever the bevels take up.
    p.drawText(rect(), Qt::AlignCenter, caption_);
  }
}

void Panel::mousePressEvent(QMouseEvent *e)
{
  e->accept();
  if (OnMouseDown) OnMouseDown(e->button(), int(e->position().x()), int(e->position().y()));
}

void Panel::mouseReleaseEvent(QMouseEvent *e)
{
  e->accept();
  // Qt sends the release to the panel that got the press, so the position can be negative or
  // beyond the panel's size after a drag.
  if (OnMouseUp) OnMouseUp(e->button(), int(e->position().x()), int(e->position().y()));
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(QWidget *parent, const QString &name, Qt::Orientation orientation) : QScrollBar(orientation, parent)
{
  Name(this, name);
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

void ScrollBar::SetSteps(int small, int large)
{
  setSingleStep(small);
  setPageStep(large);
}

void ScrollBar::SetTabStop(bool stop)
{
  // Unlike an Edit, a bar without a tab stop does not take the focus on a click either, so the
  // focus stays where it was.
  setFocusPolicy(stop ? Qt::StrongFocus : Qt::NoFocus);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget *parent, const QString &name, const QString &hint) : QListWidget(parent)
{
  Name(this, name, hint);
}

// The items are created anew, so heights given by SetItemHeight are lost and have to be set again
// afterwards.
void ListBox::SetItems(const QStringList &items)
{
  clear();
  addItems(items);
}

// An index out of range clears the current row. OnClick is not called from here; it follows mouse
// and key input.
void ListBox::SetItemIndex(int index)
{
  if (index < 0 || index >= count()) {
    setCurrentRow(-1);
    return;
  }
  setCurrentRow(index);
  scrollToItem(item(index));
}

void ListBox::SetItemHeight(int height)
{
  setUniformItemSizes(true);
  // One new layout for all the items rather than one notice of a change for each.
  {
    // With the model silenced the view hears nothing of the new heights, so the layout has to be
    // requested explicitly below.
    const QSignalBlocker quiet(model());
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, height));
  }
  scheduleDelayedItemsLayout();
}

void ListBox::mouseReleaseEvent(QMouseEvent *e)
{
  QListWidget::mouseReleaseEvent(e);
  // OnMouseUp may destroy the list, so the pointer is checked before OnClick is read. A release on
  // the empty space below the items is no click.
  QPointer<ListBox> self(this);
  if (OnMouseUp) OnMouseUp(e->button());
  if (self && OnClick && e->button() == Qt::LeftButton && itemAt(e->position().toPoint())) OnClick();
}

void ListBox::keyPressEvent(QKeyEvent *e)
{
  if (OnKeyPress) {
    QChar key = KeyChar(e);
    if (!key.isNull()) {
      OnKeyPress(key);
      if (key.isNull()) return;
    }
  }
  // Remembered so that a key which moves to another row counts as a click, while Down on the last
  // row does not.
  const int row = currentRow();
  QListWidget::keyPressEvent(e);
  if (OnClick && currentRow() != row && currentRow() >= 0) OnClick();
}

void ListBox::keyReleaseEvent(QKeyEvent *e)
{
  QListWidget::keyReleaseEvent(e);
  if (OnKeyUp && !e->isAutoRepeat()) OnKeyUp(KeyCode(e));
}

// ---------------------------------------------------------------- RadioGroup

RadioGroup::RadioGroup(QWidget *parent, const QString &name, const QString &caption, const QStringList &items, int columns)
    : QGroupBox(caption, parent)
{
  Name(this, name);
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setSpacing(0);
  const int cols = std::max(1, columns);
  // Rounded up, and the items then run down each column: 5 items in 2 columns give (5 + 2 - 1) / 2
  // = 3 rows, so item 4 lands in row 1 of column 1.
  const int rows = (int(items.size()) + cols - 1) / cols;
  for (int i = 0; i < items.size(); ++i) {
    auto *b = new QRadioButton(items[i], this);
    b->setObjectName(name + QStringLiteral("_item%1").arg(i));
    grid->addWidget(b, i % std::max(1, rows), i / std::max(1, rows));
    buttons_.push_back(b);
    // clicked comes from the user and not from setChecked, so SetItemIndex does not set this off.
    // Clicking the button already chosen calls OnClick again.
    connect(b, &QRadioButton::clicked, this, [this, i] {
      index_ = i;
      if (OnClick) OnClick();
    });
  }
}

// Clamps rather than rejects: with 3 buttons, 7 becomes 2 and -5 becomes -1, meaning none. A real
// change calls OnClick once, as a user's click would; the same index again, or a group without
// buttons, does not.
void RadioGroup::SetItemIndex(int index)
{
  if (buttons_.empty()) {
    index_ = -1;
    return;
  }
  if (index < -1) index = -1;
  if (index >= Count()) index = Count() - 1;
  if (index == index_) return;
  index_ = index;
  for (int i = 0; i < Count(); ++i) {
    // Qt will not uncheck the checked button of an exclusive group, so exclusivity is lifted while
    // each button is set. Without this, index -1 could not clear the choice.
    buttons_[size_t(i)]->setAutoExclusive(false);
    buttons_[size_t(i)]->setChecked(i == index);
    buttons_[size_t(i)]->setAutoExclusive(true);
  }
  if (OnClick) OnClick();
}

// ---------------------------------------------------------------- StatusBar

StatusBar::StatusBar(QWidget *parent, const QString &name, const std::vector<int> &panelWidths)
    : QWidget(parent), widths_(panelWidths), texts_(panelWidths.size())
{
  Name(this, name);
  // The bar follows its parent's resizing through this filter, so the parent must not be null.
  parent->installEventFilter(this);
  Dock();
}

QString StatusBar::PanelText(int index) const
{
  return index >= 0 && index < PanelCount() ? texts_[size_t(index)] : QString();
}

void StatusBar::SetPanelText(int index, const QString &text)
{
  if (index < 0 || index >= PanelCount()) return;
  texts_[size_t(index)] = text;
  update();
}

void StatusBar::Dock()
{
  const int h = fontMetrics().height() + 8;
  setGeometry(0, parentWidget()->height() - h, parentWidget()->width(), h);
  // Keeps the bar above siblings that reach down into its strip.
  raise();
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == parentWidget() && event->type() == QEvent::Resize) Dock();
  // The event is only observed; returning true would keep it from the parent.
  return false;
}

void StatusBar::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  p.fillRect(rect(), QColor(212, 208, 200));
  int x = 0;
  for (int i = 0; i < PanelCount(); ++i) {
    // The last panel takes whatever is left and its stored width is ignored: widths 100 and 50 in
    // a bar of 400 are drawn as 100 and 300.
    const int w = (i + 1 == PanelCount()) ? std::max(0, width() - x) : widths_[size_t(i)];
    const QRect r(x, 2, w - 2, height() - 3);
    PaintBevel(p, r, Bevel::Lowered, 1);
    p.setPen(Qt::black);
    p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, texts_[size_t(i)]);
    x += w;
  }
}

// ---------------------------------------------------------------- ImageBox

ImageBox::ImageBox(QWidget *parent, const QString &name) : QLabel(parent)
{
  Name(this, name);
}

void ImageBox::SetPicture(const QImage &image)
{
  file_.clear();
  image_ = image;
  setPixmap(QPixmap::fromImage(image));
}

// Only the size is asked of the file here. The path is kept in file_, and a non-empty file_ means
// that the picture has not been put up yet.
void ImageBox::SetPictureFile(const QString &path)
{
  image_ = QImage();
  file_ = path;
  fileSize_ = QImageReader(path).size();
  clear();
}

QSize ImageBox::PictureSize() const { return file_.isEmpty() ? image_.size() : fileSize_; }

const QImage &ImageBox::Picture() const
{
  // Decoded at the first request and kept in image_, so a later paint does not read the file
  // again.
  if (!file_.isEmpty() && image_.isNull()) image_ = QImage(file_);
  return image_;
}

bool ImageBox::event(QEvent *e)
{
  // The file's picture goes up before the first paint that would show the box empty.
  if (e->type() == QEvent::Paint && !file_.isEmpty()) SetPicture(Picture());
  return QLabel::event(e);
}

// ---------------------------------------------------------------- PaintBox

PaintBox::PaintBox(QWidget *parent, const QString &name) : QWidget(parent)
{
  Name(this, name);
}

// Runs OnPaint at once into the backing image; update() then only schedules copying it to the
// screen. Uncovering the box therefore does not call the handler again.
void PaintBox::Repaint()
{
  // A box of no size still gets a 1 by 1 image, because an empty QImage is null and cannot be
  // painted on.
  if (backing_.size() != size()) backing_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  backing_.fill(ToQColor(colour_));
  Canvas c(backing_);
  c.brush.Color = colour_;
  if (OnPaint) OnPaint(c);
  update();
}

void PaintBox::paintEvent(QPaintEvent *)
{
  // Catches a paint that arrives before the backing image has been made for the current size.
  if (backing_.size() != size()) Repaint();
  QPainter p(this);
  p.drawImage(0, 0, backing_);
}

void PaintBox::resizeEvent(QResizeEvent *)
{
  Repaint();
}

// ---------------------------------------------------------------- PageControl

PageControl::PageControl(QWidget *parent, const QString &name) : QTabWidget(parent)
{
  Name(this, name);
  // While its tabs are added before the first show, the bar is kept out of the way: a shown bar
  // measures every tab's caption again at each new tab. It comes back when the control is
  // polished for its first show, and then lays its tabs out once.
  tabBar()->hide();
}

bool PageControl::event(QEvent *e)
{
  if (e->type() == QEvent::Polish) tabBar()->show();
  return QTabWidget::event(e);
}

// The page belongs to the tab control; callers use the returned widget as the parent of their
// controls.
QWidget *PageControl::AddPage(const QString &name, const QString &caption)
{
  auto *page = new QWidget(this);
  page->setObjectName(name);
  page->setAutoFillBackground(true);
  addTab(page, caption);
  return page;
}

// ---------------------------------------------------------------- Menus

void RouteMenuHints(QMenu *menu)
{
  // An item without a hint has an empty status tip, so moving onto it clears the hint of the item
  // before.
  QObject::connect(menu, &QMenu::hovered, menu, [](QAction *a) { Application::Instance().SetHint(a->statusTip()); });
}

// The hint is stored as the status tip, which is where RouteMenuHints looks for it. An empty
// onClick leaves an item that does nothing until the caller connects it.
QAction *MenuItem(QMenu *menu, const QString &name, const QString &caption, const QString &hint, std::function<void()> onClick)
{
  auto *a = new QAction(caption, menu);
  a->setObjectName(name);
  a->setStatusTip(hint);
  if (onClick) QObject::connect(a, &QAction::triggered, menu, [f = std::move(onClick)] { f(); });
  menu->addAction(a);
  return a;
}

QMenu *SubMenu(QMenuBar *bar, const QString &name, const QString &caption, const QString &hint)
{
  QMenu *m = bar->addMenu(caption);
  m->setObjectName(name);
  // The menu and its entry in the bar are separate objects; both get the name, so either can be
  // found by it.
  m->menuAction()->setObjectName(name);
  m->menuAction()->setStatusTip(hint);
  RouteMenuHints(m);
  return m;
}

QAction *MenuCommand(QMenuBar *bar, const QString &name, const QString &caption, const QString &hint, std::function<void()> onClick)
{
  auto *a = new QAction(caption, bar);
  a->setObjectName(name);
  a->setStatusTip(hint);
  if (onClick) QObject::connect(a, &QAction::triggered, bar, [f = std::move(onClick)] { f(); });
  bar->addAction(a);
  return a;
}

PopupMenu::PopupMenu(QWidget *parent, const QString &name) : QMenu(parent)
{
  setObjectName(name);
  RouteMenuHints(this);
}

// Takes screen coordinates and returns only after the menu has closed.
void PopupMenu::Popup(int screenX, int screenY)
{
  exec(QPoint(screenX, screenY));
}
