#pragma once
#include "platform/form.h"

class TfoKColourFont : public Form {
  Q_OBJECT
public:
  TfoKColourFont() : Form(QStringLiteral("foKColourFont")) {}
};

extern TfoKColourFont *foKColourFont;
