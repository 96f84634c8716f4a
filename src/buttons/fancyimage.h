#pragma once
// The fancy button's picture without its window: the seven greyscale templates, the tint that
// turns a template into a button of the current colours, the cleaning of its edges, the stretch
// of the resize and the centred text. The window keeps the pictures and calls these; the whole-
// process bench calls the same to render a component file.
#include "platform/canvas.h"
#include "platform/tcolor.h"

#include <QImage>
#include <QString>

// The button styles by the numbers the window and the component file use; 0 is no style yet.
enum FancyStyleCode : int {
  fsNone = 0,
  fsCylinder = 1,
  fsDimple = 2,
  fsRound = 3,
  fsPill = 4,
  fsRectangle = 5,
  fsPanel = 6,
  fsGouged = 7,
};
constexpr bool IsFancyStyle(int style) { return style >= fsCylinder && style <= fsGouged; }

// The resource name of a style's template ("cylinder", "dimple", "round", "pill", "oblong",
// "panel", "gouged"), empty for any other value.
QString StyleResourceName(int style);
// The style's template at its natural size as Format_RGB32, or an empty image for any other value.
QImage StyleTemplate(int style);

// Pure white marks the surround; every other pixel is part of the shape.
constexpr TColor TemplateSurround = 0xFFFFFF;
// Template pixels whose three channels all lie above this join the surround when they are
// reached from a row's end.
constexpr int NearWhite = 220;

// The tint of every pixel of `mask`: pure white becomes `back`; any other pixel's channels c
// become clamp(fore's channel + c - adjust) into 0..255. At adjust 128 a grey of 128 gives
// `fore` exactly.
QImage TintTemplate(const QImage &mask, TColor fore, TColor back, int adjust);

// Edge cleaning: along every row, walking from the left end rightwards and then from the right
// end leftwards, each pixel of `picture` whose pixel in `mask` has all channels above NearWhite
// takes `back`, up to the first mask pixel that does not. Pixels beyond either image's size are
// left alone.
void AntiAlias(QImage &picture, const QImage &mask, TColor back);

// The picture without its text: the tint, then the edge cleaning for every style but the
// Cylinder, whose row ends keep their tint.
QImage PaintTextless(const QImage &mask, int style, TColor fore, TColor back, int adjust);

// The natural template scaled to width x height by dropping or repeating rows and columns,
// never smoothed.
QImage StretchTemplate(const QImage &natural, int width, int height);

// Draws the text without a background in `font`, its top-left corner at
// (width div 2 - text width div 2, height div 2 - text height div 2).
void DrawCentredText(QImage &picture, const QString &text, const FontSpec &font);

// The picture name rule of the save: the file name's extension (from its last ".", in lower
// case) must be ".bmp", ".jpg" or ".jpeg".
enum class ImageSaveKind { Refused, Bmp, Jpeg };
ImageSaveKind SaveKindOf(const QString &path);
