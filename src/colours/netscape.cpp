#include "colours/netscape.h"

Tfo5Netscape *fo5Netscape = nullptr;
