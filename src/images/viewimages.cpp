#include "images/viewimages.h"

void DisplayImagesPage(QWidget *) {}
