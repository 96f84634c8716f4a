/*
 * Passes Qt's toggled signal on to OnClick, so setting the state already held runs no handler.
 */
#include "platform/checkbox.h"

#include "platform/controls.h"

CheckBox::CheckBox(QWidget *parent, const QString &name, const QString &caption, const QString &hint) : QCheckBox(caption, parent)
{
  Name(this, name, hint);
  connect(this, &QCheckBox::toggled, this, [this] {
    if (OnClick) OnClick();
  });
}

void CheckBox::DoEnter()
{
  if (OnEnter) OnEnter();
}
