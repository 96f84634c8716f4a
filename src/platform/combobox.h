#pragma once
// An editable drop-down list whose typed text goes through an Edit, so that its keys are
// filtered and limited like any entry field's, with exit and enter handlers for focus moves
// inside its window.
#include "platform/controls.h"
#include "platform/focuslistener.h"

#include <QComboBox>
#include <functional>

class ComboBox : public QComboBox, public FocusListener {
  Q_OBJECT
public:
  ComboBox(QWidget *parent, const QString &name, const QString &hint = QString());
  // The typed part: its OnKeyPress, OnKeyUp and MaxLength work as for any edit.
  Edit *Field() const { return field_; }
  QString Text() const { return currentText(); }
  void SetText(const QString &text);
  void SetItems(const QStringList &items);
  // Selects an item (its text becomes the text); -1 selects none and keeps the text.
  void SetItemIndex(int index);
  void SetFocus() { setFocus(Qt::OtherFocusReason); }

  std::function<void()> OnEnter;
  std::function<void()> OnExit;
  void DoEnter() override;
  void DoExit() override;

private:
  Edit *field_;
};
