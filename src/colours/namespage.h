#pragma once
#include "platform/form.h"

class Tfo3Names : public Form {
  Q_OBJECT
public:
  Tfo3Names() : Form(QStringLiteral("fo3Names")) {}
};

extern Tfo3Names *fo3Names;
