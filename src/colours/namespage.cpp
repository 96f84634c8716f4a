#include "colours/namespage.h"

Tfo3Names *fo3Names = nullptr;
