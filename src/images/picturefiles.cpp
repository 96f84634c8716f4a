#include "images/picturefiles.h"

void RunImageSizeDialog(QWidget *) {}
