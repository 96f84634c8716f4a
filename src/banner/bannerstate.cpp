/*
 * Defines the shared editor state; BannerWork comes before the references to its members.
 */
#include "banner/bannerstate.h"

WorkCanvas BannerWork;
QImage &BannerBitmap = BannerWork.Bitmap;
TRect &BannerRect = BannerWork.Rect;
bool BannerBitmapMade = false;
bool AddingImage = false;
bool EqualSides = false;
QString BannerImageName;
bool DetailsFromFile = false;
