#pragma once
// Flat tool buttons with a small picture, and the bar that holds them. Speed buttons of one
// parent that share a GroupIndex above 0 form a group in which at most one is down: pressing an
// up button puts it down and raises the others; pressing the button that is down raises it only
// when the group allows all up. A button of group 0 never stays down.
#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <functional>

class SpeedButton : public QAbstractButton {
  Q_OBJECT
public:
  SpeedButton(QWidget *parent, const QString &name, const QString &hint = QString());

  int GroupIndex = 0;
  bool AllowAllUp = false;
  int Tag = 0;

  bool Down() const { return down_; }
  // Puts the button down or up; down raises the rest of its group.
  void SetDown(bool down);
  void SetGlyph(const QImage &glyph);
  const QImage &Glyph() const { return glyph_; }
  // A press as the mouse gives it: the group rules, then OnClick. Nothing when disabled.
  void Click();

  std::function<void()> OnClick;

  QSize sizeHint() const override { return {25, 25}; }

protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  QImage glyph_;
  bool down_ = false;
  bool pressing_ = false;
};

// A bar across the top of its window with a raised edge on all four sides; its buttons are
// placed on it by the window.
class ToolBar : public QWidget {
  Q_OBJECT
public:
  ToolBar(QWidget *parent, const QString &name);

protected:
  void paintEvent(QPaintEvent *e) override;
};
