#pragma once
// How the banner's objects are named: a word for the kind, the object's number, "_" and a tail
// taken from what the object shows (its text, its file name, its size), cut to 20 characters.
// The number keeps names apart; the tail tells the user which object a list entry is.
#include <QString>
#include <QStringList>

inline constexpr int MaxObjectNameLength = 20;

// The words of texts and images, and of the six shape kinds in kind order.
inline const QString TextNameWord = QStringLiteral("TEXT");
inline const QString ImageNameWord = QStringLiteral("IMAGE");
extern const char *const ShapeNames[6];

// The first 20 characters of prefix + text, where text is lower-cased and keeps only "0".."9"
// and "a".."z" (so "Hello, World!" gives "helloworld").
QString MakeObjectName(const QString &prefix, const QString &text);

// Cuts a name after its first "_", turning it back into its prefix (TEXT3_hello gives TEXT3_).
// A name without "_" (the cut to 20 characters can take it away after a long number) is left
// whole, so that it still leads the new name.
void KeepNamePrefix(QString &name);

// The prefix of a new object's name: word + number + "_".
QString ObjectPrefix(const QString &word, int number);
// The name word of a shape kind; kinds outside 0..5 are named as rectangles.
QString ShapeNameWord(int kind);
// A shape's name tail: width, "x", height.
QString ShapeSizeTail(int width, int height);

// The number in a name made by MakeObjectName: letters, then the digits that follow them up to
// "_" or the end. 0 for a name of another form, and for a number too large to be one of ours.
int ObjectNumber(const QString &name);

// The number of the next object: one above the counter and above every number that the names of
// the objects on the banner carry, so that a banner read from a file with higher numbers than
// the counter still gets names of its own.
int NextObjectNumber(int counter, const QStringList &names);

// The shape dialog's type field: as the shape buttons write it ("Rounded Rectangle") and as a
// change of a shape writes it ("Rounded rectangle").
QString ShapeToolTypeName(int kind);
QString ShapeObjectTypeName(int kind);
