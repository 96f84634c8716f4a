#pragma once
#include "platform/form.h"

class Tfo2all : public Form {
  Q_OBJECT
public:
  Tfo2all() : Form(QStringLiteral("fo2all")) {}
};

extern Tfo2all *fo2all;
