#include "text/special.h"

Tfo7Special *fo7Special = nullptr;
