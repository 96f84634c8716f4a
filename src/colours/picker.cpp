#include "colours/picker.h"

Tfo6Picker *fo6Picker = nullptr;
