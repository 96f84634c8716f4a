#pragma once
#include "platform/form.h"

class TfoUConvert : public Form {
  Q_OBJECT
public:
  TfoUConvert() : Form(QStringLiteral("foUConvert")) {}
};

extern TfoUConvert *foUConvert;
