#pragma once
// The font dialog: face, style, size, effects and colour, as the tools' font choices need them.
#include "platform/canvas.h"

#include <QDialog>

class QListWidget;
class QLineEdit;
class QCheckBox;
class QComboBox;
class QLabel;

class FontDialog : public QDialog {
  Q_OBJECT
public:
  FontDialog(QWidget *owner, const FontSpec &preset);
  FontSpec Choice() const;
  // The colours the colour list offers, with their names.
  static const std::vector<std::pair<QString, TColor>> &ColourChoices();

private:
  void UpdateSample();
  QListWidget *faces_;
  QListWidget *styles_;
  QLineEdit *size_;
  QListWidget *sizes_;
  QCheckBox *strikeOut_;
  QCheckBox *underline_;
  QComboBox *colour_;
  QLabel *sample_;
  FontSpec preset_;
};
