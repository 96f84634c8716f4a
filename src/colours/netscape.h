#pragma once
#include "platform/form.h"

class Tfo5Netscape : public Form {
  Q_OBJECT
public:
  Tfo5Netscape() : Form(QStringLiteral("fo5Netscape")) {}
};

extern Tfo5Netscape *fo5Netscape;
