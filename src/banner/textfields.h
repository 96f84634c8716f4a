#pragma once
// The text dialog's rules: font sizes of 6 to 80 points, the four style rows, and where the
// sample sits in its frame.
#include "banner/fieldchecks.h"
#include "platform/canvas.h"
#include "platform/trect.h"

#include <QString>

inline constexpr int MinFontSize = 6;
inline constexpr int MaxFontSize = 80;

// Leaving the size field: an empty text becomes "0"; 6..80 is accepted, anything else refused
// with the message and the text kept.
NumberCheck CheckFontSize(const QString &text);
inline const QString InvalidFontSizeMessage = QStringLiteral("Invalid font size entered ( 6 - 80 pixels )");
inline const QString NoTextMessage = QStringLiteral("No text entered");

// The rows of the style list and of the size list.
extern const char *const FontStyleNames[4];
extern const char *const FontSizeNames[8];

// Row 0 regular, 1 italic, 2 bold, 3 bold italic; the row a style selects, and a row's style.
int FontStyleRow(bool bold, bool italic);
void SetFontStyleRow(FontSpec &font, int row);

// A font of `points` points as the platform keeps it: its height in pixels at 96 pixels per
// inch, negative (12 points is -16).
void SetPointSize(FontSpec &font, int points);

// The sample's top-left corner centring it in its frame: d = frame height - 2 - sample height,
// top = d div 2 (toward zero), but 2 when d is 0; left alike from the widths.
TPoint CentredSample(int frameWidth, int frameHeight, int sampleWidth, int sampleHeight);
