#pragma once
// A check box whose click handler runs whenever its state changes, by the user or by code, and
// that hears the focus coming to it before a click on it changes its state.
#include "platform/focuslistener.h"

#include <QCheckBox>
#include <functional>

class CheckBox : public QCheckBox, public FocusListener {
  Q_OBJECT
public:
  CheckBox(QWidget *parent, const QString &name, const QString &caption, const QString &hint = QString());
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }
  void SetFocus() { setFocus(Qt::OtherFocusReason); }

  std::function<void()> OnClick;
  std::function<void()> OnEnter;
  void DoEnter() override;
  void DoExit() override {}
};
