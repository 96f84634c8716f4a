#include "text/colouredfont.h"

TfoKColourFont *foKColourFont = nullptr;
