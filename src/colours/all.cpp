#include "colours/all.h"

Tfo2all *fo2all = nullptr;
