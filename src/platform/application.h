#pragma once
// The program-wide side of our windows: which of them exist and which is active, the focus
// moves between controls (exit before enter, refusable), the hint of the control under the
// mouse, and the repaint that a hidden window owes the windows it covered.
#include <QObject>
#include <QPointer>
#include <QRect>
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
  // A window that is not one of our forms (a dialog, a message box) covered `frame` and is gone:
  // every visible form it overlapped repaints.
  void WindowHidden(const QRect &frame, const QWidget *except = nullptr);

  // The hint of the control under the mouse (its "hint" property, or a menu item's status tip);
  // the window that is active installs the handler that shows it.
  using HintHandler = std::function<void(const QString &)>;
  void SetHintHandler(HintHandler handler) { hintHandler_ = std::move(handler); }
  const QString &Hint() const { return hint_; }
  void SetHint(const QString &hint);

  // Ends the program once the current event has run.
  void Terminate();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  Application();
  void FocusChanged(QWidget *old, QWidget *now);

  std::vector<Form *> forms_;
  Form *lastActive_ = nullptr;
  HintHandler hintHandler_;
  QString hint_;
  // The control each window last had focused, for exit-before-enter inside that window.
  std::map<QWidget *, QPointer<QWidget>> activeControl_;
  bool dispatchingFocus_ = false;
  // A control whose focus was refused keeps the click that moved the focus from happening.
  QPointer<QWidget> swallowClicksOf_;
};

// Hint text of a widget (the "hint" dynamic property, which the controls set).
QString HintOf(const QWidget *widget);
void SetHintOf(QWidget *widget, const QString &hint);
