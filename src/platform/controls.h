#pragma once
// The controls the windows are built from: thin Qt subclasses that add what the windows rely on
// and Qt lacks (key filtering before a key lands, typing-only length limits, exit and enter
// handlers inside a window, change handlers that our own writes can keep quiet, bevelled panels,
// fixed-width status panels, clamping radio groups). Every control carries its name as
// objectName and its hint in the "hint" property.
#include "platform/canvas.h"
#include "platform/focuslistener.h"
#include "platform/tcolor.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <vector>

class QMenuBar;

// Places a control at client coordinates of its window (below a form's menu bar).
void Place(QWidget *control, int left, int top, int width, int height);
void PlaceAt(QWidget *control, int left, int top);
// Gives a control its name and hint.
void Name(QWidget *control, const QString &name, const QString &hint = QString());

// Key codes the key handlers see: characters as typed, Backspace #8, Enter #13, Esc #27.
constexpr char16_t KeyBackspace = 8;
constexpr char16_t KeyEnter = 13;
constexpr char16_t KeyEscape = 27;

class Label : public QLabel {
  Q_OBJECT
public:
  Label(QWidget *parent, const QString &name, const QString &caption = QString());
  void SetCaption(const QString &caption);
  QString Caption() const { return text(); }
  void SetFontColor(TColor colour);
  void SetFontSpec(const FontSpec &font);
  // A word-wrapped label keeps its width and height; others size themselves to their text.
  void SetWordWrapBox(int width, int height);
  void SetTransparent(bool transparent);
  // A press and release of the left button on the label.
  std::function<void()> OnClick;

protected:
  // For a label whose size is read while its window has never been shown (a banner's text
  // objects, laid out and saved by windows that may never show): it sizes itself at every change.
  void SizeAtOnce();
  bool event(QEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  void AutoSize();
  bool autoSize_ = true;
  bool atOnce_ = false;
  bool sizePending_ = false;
};

class Edit : public QLineEdit, public FocusListener {
  Q_OBJECT
public:
  Edit(QWidget *parent, const QString &name, const QString &hint = QString());
  QString Text() const { return text(); }
  // Fires OnChange when the text changes, as a user's edit does.
  void SetText(const QString &text);
  // Sets the text without firing OnChange.
  void SetTextQuietly(const QString &text);
  // The most characters the user may type (0: no limit); the program's own texts are never cut.
  int MaxLength = 0;
  void SetUpperCase(bool upper) { upperCase_ = upper; }
  void SetTabStop(bool stop);
  void SetReadOnlyField(bool readOnly);
  void SetColor(TColor colour);
  void SetFocus();
  bool Focused() const { return hasFocus(); }
  void SelectAll() { selectAll(); }
  // Copies the selection to the clipboard through the services.
  void CopyToClipboard();
  // Types one key as the keyboard would (the tests' way in).
  void TypeKey(QChar key);

  std::function<void(QChar &)> OnKeyPress;
  std::function<void(int key)> OnKeyUp;
  std::function<void()> OnChange;
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

  void DoEnter() override;
  void DoExit() override;

protected:
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;
  void contextMenuEvent(QContextMenuEvent *e) override;

private:
  void InsertTyped(QChar key);
  void PasteTyped();
  bool quiet_ = false;
  bool upperCase_ = false;
};

// A multi-line edit whose Text() joins its lines with CR LF.
class Memo : public QPlainTextEdit {
  Q_OBJECT
public:
  Memo(QWidget *parent, const QString &name, const QString &hint = QString());
  QString Text() const;
  void SetText(const QString &text);
  void SelectAll() { selectAll(); }
  void CopyToClipboard();
  // Inserts the services' clipboard text at the cursor (CR LF as line breaks).
  void Paste();
  std::function<void()> OnChange;
  std::function<void(QChar &)> OnKeyPress;

protected:
  void keyPressEvent(QKeyEvent *e) override;
  void contextMenuEvent(QContextMenuEvent *e) override;
};

class Button : public QPushButton {
  Q_OBJECT
public:
  Button(QWidget *parent, const QString &name, const QString &caption, const QString &hint = QString());
  std::function<void()> OnClick;
  // A button with a modal result ends its form's modal run with it when clicked.
  int ModalResult = 0;
  void SetTabStop(bool stop);
  void Click();
};

// A button showing a small picture (the copy glyph, for instance).
class BitBtn : public Button {
  Q_OBJECT
public:
  BitBtn(QWidget *parent, const QString &name, const QString &glyph, const QString &hint = QString());
};

enum class Bevel { None, Lowered, Raised };

class Panel : public QWidget {
  Q_OBJECT
public:
  Panel(QWidget *parent, const QString &name, const QString &hint = QString());
  void SetBevels(Bevel outer, Bevel inner = Bevel::None, int bevelWidth = 1, int borderWidth = 0);
  void SetColor(TColor colour);
  TColor Color() const { return colour_; }
  void SetCaption(const QString &caption);
  std::function<void(Qt::MouseButton, int, int)> OnMouseDown;
  std::function<void(Qt::MouseButton, int, int)> OnMouseUp;

protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  Bevel outer_ = Bevel::Raised, inner_ = Bevel::None;
  int bevelWidth_ = 1, borderWidth_ = 0;
  TColor colour_ = colours::ButtonFace;
  bool ownColour_ = false;
  QString caption_;
};

class ScrollBar : public QScrollBar {
  Q_OBJECT
public:
  ScrollBar(QWidget *parent, const QString &name, Qt::Orientation orientation = Qt::Horizontal);
  void SetRange(int min, int max) { setRange(min, max); }
  int Position() const { return value(); }
  // Fires OnChange when the position changes, as a user's move does.
  void SetPosition(int position) { setValue(position); }
  void SetSteps(int small, int large);
  void SetTabStop(bool stop);
  std::function<void()> OnChange;
};

class ListBox : public QListWidget {
  Q_OBJECT
public:
  ListBox(QWidget *parent, const QString &name, const QString &hint = QString());
  void SetItems(const QStringList &items);
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index);
  void SetItemHeight(int height);
  std::function<void(Qt::MouseButton)> OnMouseUp;
  std::function<void(int key)> OnKeyUp;
  // The user chose an entry: a left click on one, or a key that moved the selection.
  std::function<void()> OnClick;
  // A typed key (Esc #27, Enter #13); set it to 0 to drop it.
  std::function<void(QChar &)> OnKeyPress;

protected:
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;
};

class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  RadioGroup(QWidget *parent, const QString &name, const QString &caption, const QStringList &items, int columns = 1);
  int ItemIndex() const { return index_; }
  // -1 selects nothing; values past either end are clamped to the items there are.
  void SetItemIndex(int index);
  int Count() const { return int(buttons_.size()); }
  std::function<void()> OnClick;

private:
  std::vector<QRadioButton *> buttons_;
  int index_ = -1;
};

// A status bar of panels with fixed widths; the last one takes what is left. It keeps itself
// at the bottom of its parent.
class StatusBar : public QWidget {
  Q_OBJECT
public:
  StatusBar(QWidget *parent, const QString &name, const std::vector<int> &panelWidths);
  QString PanelText(int index) const;
  void SetPanelText(int index, const QString &text);
  int PanelCount() const { return int(texts_.size()); }

protected:
  void paintEvent(QPaintEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Dock();
  std::vector<int> widths_;
  std::vector<QString> texts_;
};

// A picture control; shows its image at its own size.
class ImageBox : public QLabel {
  Q_OBJECT
public:
  ImageBox(QWidget *parent, const QString &name);
  void SetPicture(const QImage &image);
  // The picture in a file, read when the box is first painted or its picture is first asked for:
  // a window made at start-up and never shown reads nothing. The file's header gives its size.
  void SetPictureFile(const QString &path);
  QSize PictureSize() const;
  const QImage &Picture() const;

protected:
  bool event(QEvent *e) override;

private:
  mutable QImage image_;
  QString file_;
  QSize fileSize_;
};

// A drawing surface with its own backing image; OnPaint draws into it when it repaints.
class PaintBox : public QWidget {
  Q_OBJECT
public:
  PaintBox(QWidget *parent, const QString &name);
  std::function<void(Canvas &)> OnPaint;
  void SetColor(TColor colour) { colour_ = colour; }
  TColor Color() const { return colour_; }
  // Clears to the colour and runs OnPaint now.
  void Repaint();
  QImage &BackingImage() { return backing_; }

protected:
  void paintEvent(QPaintEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  QImage backing_;
  TColor colour_ = colours::ButtonFace;
};

class PageControl : public QTabWidget {
  Q_OBJECT
public:
  PageControl(QWidget *parent, const QString &name);
  // A page (tab sheet) with its caption.
  QWidget *AddPage(const QString &name, const QString &caption);

protected:
  bool event(QEvent *e) override;
};

// Menus: an item's caption keeps its "&" access key, its hint goes to the hint handler when it
// is highlighted.
QAction *MenuItem(QMenu *menu, const QString &name, const QString &caption, const QString &hint, std::function<void()> onClick);
QMenu *SubMenu(QMenuBar *bar, const QString &name, const QString &caption, const QString &hint = QString());
QAction *MenuCommand(QMenuBar *bar, const QString &name, const QString &caption, const QString &hint, std::function<void()> onClick);
// Routes the hints of a menu's items to the application's hint handler.
void RouteMenuHints(QMenu *menu);

class PopupMenu : public QMenu {
  Q_OBJECT
public:
  PopupMenu(QWidget *parent, const QString &name);
  // Shows the menu at a screen point and returns when it is closed (an item's handler has run).
  void Popup(int screenX, int screenY);
};

// Sets an edit's text without firing its change handler.
void SetTextQuietly(Edit *edit, const QString &text);
