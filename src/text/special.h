#pragma once
#include "platform/form.h"

class Tfo7Special : public Form {
  Q_OBJECT
public:
  Tfo7Special() : Form(QStringLiteral("fo7Special")) {}
};

extern Tfo7Special *fo7Special;
