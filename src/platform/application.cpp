#include "platform/application.h"

#include "platform/focuslistener.h"
#include "platform/form.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QTimer>
#include <algorithm>

QString HintOf(const QWidget *widget)
{
  // A control without a hint of its own shows its parent's.
  for (; widget; widget = widget->parentWidget()) {
    const QString h = widget->property("hint").toString();
    if (!h.isEmpty()) return h;
    if (widget->isWindow()) break;
  }
  return QString();
}

void SetHintOf(QWidget *widget, const QString &hint)
{
  widget->setProperty("hint", hint);
  widget->setToolTip(hint);
}

Application &Application::Instance()
{
  static Application *instance = new Application;
  return *instance;
}

Application::Application()
{
  QApplication::setQuitOnLastWindowClosed(false);
  qApp->installEventFilter(this);
  // Once the main loop has ended, nothing is on its way out any more (tests run loops again).
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { terminating_ = false; });
  connect(qApp, &QApplication::focusChanged, this, &Application::FocusChanged);
}

void Application::Register(Form *form)
{
  forms_.push_back(form);
  recency_.insert(recency_.begin(), form);
}

void Application::Unregister(Form *form)
{
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  recency_.erase(std::remove(recency_.begin(), recency_.end(), form), recency_.end());
  if (lastActive_ == form) lastActive_ = nullptr;
  activeControl_.erase(form);
}

Form *Application::FindForm(const QString &name) const
{
  for (Form *f : forms_)
    if (f->objectName() == name) return f;
  return nullptr;
}

void Application::FormActivated(Form *form)
{
  if (lastActive_ == form) return;
  lastActive_ = form;
  form->FormActivate();
}

void Application::FormHidden(Form *form)
{
  if (lastActive_ == form) lastActive_ = nullptr;
  WindowHidden(form->frameGeometry(), form);
}

std::vector<Form *> Application::StackingOrder() const
{
  std::vector<Form *> order = recency_;
  std::stable_partition(order.begin(), order.end(), [](const Form *f) { return f->StaysOnTop(); });
  return order;
}

void Application::BringToFront(Form *form)
{
  const auto it = std::find(recency_.begin(), recency_.end(), form);
  if (it == recency_.end()) return;
  std::rotate(recency_.begin(), it, it + 1);
}

QRegion Application::UncoveredPart(const Form *form) const
{
  QRegion part(form->frameGeometry());
  for (const Form *f : StackingOrder()) {
    if (f == form) break;
    if (f->isVisible()) part -= f->frameGeometry();
  }
  return part;
}

void Application::WindowHidden(const QRect &frame, const QWidget *closed)
{
  const std::vector<Form *> order = StackingOrder();
  // Only the windows below the closed one were under it; a window that is not one of our forms
  // was above them all.
  auto under = std::find(order.begin(), order.end(), closed);
  under = under == order.end() ? order.begin() : under + 1;
  for (; under != order.end(); ++under) {
    Form *f = *under;
    if (f->isVisible() && !(UncoveredPart(f) & frame).isEmpty()) f->Invalidate();
  }
}

void Application::SetHint(const QString &hint)
{
  if (hint == hint_) return;
  hint_ = hint;
  if (hintHandler_) hintHandler_(hint_);
}

void Application::Terminate()
{
  terminating_ = true;
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void Application::FocusChanged(QWidget *, QWidget *now)
{
  if (!dispatchingFocus_) swallowClicksOf_ = nullptr;
  if (!now || dispatchingFocus_) {
    if (now) activeControl_[now->window()] = now;
    return;
  }
  QWidget *window = now->window();
  QPointer<QWidget> previous = activeControl_[window];
  activeControl_[window] = now;
  if (previous == now) return;
  dispatchingFocus_ = true;
  QPointer<QWidget> target(now);
  // The control being left may refuse by taking the focus back.
  if (auto *listener = dynamic_cast<FocusListener *>(previous.data())) listener->DoExit();
  dispatchingFocus_ = false;
  QWidget *focus = QApplication::focusWidget();
  if (target && focus && focus != target && focus->window() == window) {
    activeControl_[window] = focus;
    swallowClicksOf_ = target;
    return;
  }
  if (auto *listener = dynamic_cast<FocusListener *>(target.data())) listener->DoEnter();
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
  const QEvent::Type t = event->type();
  switch (t) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  case QEvent::Wheel:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::ContextMenu: {
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w) break;
    if (auto *form = qobject_cast<Form *>(w->window()); form && form->InputBlocked()) return true;
    if (swallowClicksOf_ && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick)) {
      if (w == swallowClicksOf_ || swallowClicksOf_->isAncestorOf(w)) {
        if (t == QEvent::MouseButtonRelease) swallowClicksOf_ = nullptr;
        return true;
      }
    }
    if (t == QEvent::MouseButtonPress) swallowClicksOf_ = nullptr;
    break;
  }
  case QEvent::Enter: {
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && !qobject_cast<QMenu *>(w)) SetHint(HintOf(w));
    break;
  }
  case QEvent::Leave: {
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && !qobject_cast<QMenu *>(w) && w->parentWidget()) SetHint(HintOf(w->parentWidget()));
    break;
  }
  default: break;
  }
  return QObject::eventFilter(watched, event);
}
