// Where the banner window makes its objects. A text and an image go at StartPoint, a shape from
// StartPoint to EndPoint; each is made through its own dialog, and the objects and their dialogs
// are built together, so until then a tool adds nothing.
#include "banner/banners.h"

void TfoLBanner::NewText() {}

void TfoLBanner::NewImage() {}

void TfoLBanner::NewShape() {}
