#pragma once
#include "platform/form.h"

class Tfo6Picker : public Form {
  Q_OBJECT
public:
  Tfo6Picker() : Form(QStringLiteral("fo6Picker")) {}
};

extern Tfo6Picker *fo6Picker;
