#include "text/convert.h"

TfoUConvert *foUConvert = nullptr;
