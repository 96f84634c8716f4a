#pragma once
// The program-wide side of our windows: which of them exist, which is active and how they are
// stacked, the focus moves between controls (exit before enter, refusable), the hint of the
// control under the mouse, and the repaint that a hidden window owes the windows it uncovered.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class Form;
class QWidget;

class Application : public QObject {
  Q_OBJECT
public:
  static Application &Instance();

  void Register(Form *form);
  void Unregister(Form *form);
  const std::vector<Form *> &Forms() const { return forms_; }
  Form *FindForm(const QString &name) const;

  // The window of this program that was active last; kept while another program is active, so
  // that coming back to the same window is not an activation.
  Form *LastActive() const { return lastActive_; }
  void FormActivated(Form *form);
  void FormHidden(Form *form);

  // How our windows lie on each other, topmost first: the stay-on-top ones above the rest, and
  // within each band the one brought to the front last first. A new window starts at the front
  // of its band; a hidden one keeps its place, so making it visible again puts it back there.
  // Hidden windows are listed too.
  std::vector<Form *> StackingOrder() const;
  // Showing a window, and the user activating one, put it at the front of its band.
  void BringToFront(Form *form);
  // The part of `form`'s frame that no visible window of ours above it covers.
  QRegion UncoveredPart(const Form *form) const;

  // A window of ours that lay over `frame` is gone. Each visible form under it repaints when the
  // closing uncovered some of it: a part inside `frame` that no other visible window of ours above
  // that form still covers. `closed` is the form that hid, which lay where the stacking order
  // says; anything else (a dialog, a message box) lay above all our forms.
  void WindowHidden(const QRect &frame, const QWidget *closed = nullptr);

  // The hint of the control under the mouse (its "hint" property, or a menu item's status tip);
  // the window that is active installs the handler that shows it.
  using HintHandler = std::function<void(const QString &)>;
  void SetHintHandler(HintHandler handler) { hintHandler_ = std::move(handler); }
  const QString &Hint() const { return hint_; }
  void SetHint(const QString &hint);

  // Ends the program once the current event has run. The quit ends every event loop that runs,
  // a modal run's among them, and a loop started after it returns at once.
  void Terminate();
  // A Terminate() is on its way: a modal run ends as cancelled instead of waiting for a result.
  bool Terminating() const { return terminating_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  Application();
  void FocusChanged(QWidget *old, QWidget *now);

  std::vector<Form *> forms_;
  // Most recently brought to the front first, whatever the band; StackingOrder sorts the bands.
  std::vector<Form *> recency_;
  Form *lastActive_ = nullptr;
  HintHandler hintHandler_;
  QString hint_;
  // The control each window last had focused, for exit-before-enter inside that window.
  std::map<QWidget *, QPointer<QWidget>> activeControl_;
  bool dispatchingFocus_ = false;
  bool terminating_ = false;
  // A control whose focus was refused keeps the click that moved the focus from happening.
  QPointer<QWidget> swallowClicksOf_;
};

// Hint text of a widget (the "hint" dynamic property, which the controls set).
QString HintOf(const QWidget *widget);
void SetHintOf(QWidget *widget, const QString &hint);
