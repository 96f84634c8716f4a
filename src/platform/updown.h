#pragma once
// An up-down: two small arrow buttons, one above the other, that step a position through
// [Min, Max] by Increment (the upper arrow adds it, the lower one takes it away; a negative
// increment turns that round). With Wrap a step past one end lands on the other, without it the
// position stops at the end. OnClick follows every press of an arrow, after the step.
#include <QWidget>
#include <functional>

enum class UpDownButton { Next, Previous };  // upper arrow, lower arrow

class UpDown : public QWidget {
  Q_OBJECT
public:
  UpDown(QWidget *parent, const QString &name, const QString &hint = QString());

  int Min = 0, Max = 100, Increment = 1;
  bool Wrap = false;

  int Position() const { return position_; }
  // Set by the program: kept within [Min, Max], no OnClick.
  void SetPosition(int position);
  // A press of an arrow as the mouse gives it. Nothing when disabled.
  void Click(UpDownButton button);

  std::function<void(UpDownButton)> OnClick;

  QSize sizeHint() const override { return {17, 23}; }

protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  int position_ = 0;
  int pressed_ = -1;  // the arrow held down: 0 upper, 1 lower
};
