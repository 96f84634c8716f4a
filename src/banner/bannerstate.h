#pragma once
// The state the banner editor's windows share: the background picture the fills render into,
// and the flags the banner window sets for its dialogs. One instance each, owned by the banner
// window, on the one GUI thread.
#include "banner/fills.h"

#include <QString>

// The work canvas: BannerBitmap is the banner's background, BannerRect = (0, 0, W, H) of it.
// The band and ring fills resize it; the banner window shows a copy, never the work canvas itself.
extern WorkCanvas BannerWork;
extern QImage &BannerBitmap;
extern TRect &BannerRect;
extern bool BannerBitmapMade;

// The image dialog is opened for a new image (true) or to change one.
extern bool AddingImage;
// The shape being drawn or changed keeps width = height.
extern bool EqualSides;
// Lower-case file name, without folder, of the image loaded last.
extern QString BannerImageName;
// An objects file has just been read: the details dialog renders its swatch at its next showing.
extern bool DetailsFromFile;
