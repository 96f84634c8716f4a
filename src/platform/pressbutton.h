#pragma once
// A button that acts when a mouse button goes down on it, whichever button, and never on a key or
// a click: OK buttons that must check their dialog before anything else happens.
#include "platform/controls.h"

#include <functional>

class PressButton : public Button {
  Q_OBJECT
public:
  using Button::Button;
  std::function<void(Qt::MouseButton)> OnMouseDown;

protected:
  void mousePressEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
};
