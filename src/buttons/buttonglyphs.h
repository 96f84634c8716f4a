#pragma once
// The small pictures on the simple button maker's tool buttons, drawn when the window is made.
#include <QImage>

enum class ButtonGlyph { Draw, PaintForm, Colour, Narrower, Wider, Lower, Higher, Font, UpDown, Shade, BevelColour };

// A 16 x 16 picture with a transparent background.
QImage MakeButtonGlyph(ButtonGlyph glyph);
