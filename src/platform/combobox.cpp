#include "platform/combobox.h"

ComboBox::ComboBox(QWidget *parent, const QString &name, const QString &hint) : QComboBox(parent)
{
  Name(this, name, hint);
  setInsertPolicy(QComboBox::NoInsert);
  // Our field makes the box editable by itself; setEditable first would make a field of Qt's own
  // with its completer, only to throw both away here.
  field_ = new Edit(this, name + QStringLiteral("Field"));
  setLineEdit(field_);
  // A typed text that is not an item must stay typed, not be completed to one.
  setCompleter(nullptr);
}

void ComboBox::SetText(const QString &text)
{
  field_->SetText(text);
}

void ComboBox::SetItems(const QStringList &items)
{
  const QString kept = Text();
  clear();
  addItems(items);
  field_->SetTextQuietly(kept);
}

void ComboBox::SetItemIndex(int index)
{
  if (index < 0 || index >= count()) return;
  setCurrentIndex(index);
  field_->SetText(itemText(index));
}

void ComboBox::DoEnter()
{
  if (OnEnter) OnEnter();
}

void ComboBox::DoExit()
{
  if (OnExit) OnExit();
}
