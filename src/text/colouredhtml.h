#pragma once
// The coloured text builders and their HTML: every character of a text in a FONT tag of its own
// colour, the colours coming from a two-colour blend, random colours, the six-colour spectrum or
// a blend through a user's colour list. Also the decisions of the window's View, Copy and Save
// and the checks of its entry fields, as plain functions the window only wires up.
//
// Texts arrive with CR LF line breaks, so a line break is two letters. Characters are Unicode
// code points: a surrogate pair is one character, one letter and one tag.
#include "text/colourstops.h"

#include <QByteArray>
#include <QString>
#include <optional>

enum class BlendOption { None, TwoColour, Random, Spectrum, MultiColour };

// What the window holds when an output is asked for.
struct ColouredTextRequest {
  BlendOption Option = BlendOption::None;
  QString Text;
  QString StartHex = QStringLiteral("000000");
  QString EndHex = QStringLiteral("000000");
  QString PageBackHex = QStringLiteral("FFFFFF");
  QString BlendList;
  int FontSize = 0; // 0: the browser's default, no size tag
};

struct ViewOutcome {
  // The preview page to write, when the fragment was built.
  std::optional<QByteArray> Page;
  // The blend list was refused: the window puts the focus back on it.
  bool FocusBlendList = false;
};

class ColouredTextBuilder {
public:
  explicit ColouredTextBuilder(MessageFn message = {}) : Message(std::move(message)) {}

  // Receives every refusal text; the window connects its message dialog.
  MessageFn Message;

  ColourStopList Stops;
  // The random stops in Stops are current and are reused (with ColourText) instead of drawing.
  bool RandomDone = false;
  QString ColourText;
  int LetterCount = 0; // code points of ColourText other than the blank
  QString HTMLCode;    // the last fragment built; a refusal leaves it as it was

  // Rendering settings read by ProcessBlend.
  QString PageBackHex = QStringLiteral("FFFFFF");
  int FontSize = 0;

  // The builders: each refusal shows one message, sets Stops.ColourError and renders nothing;
  // otherwise the stops are built and ProcessBlend leaves the fragment in HTMLCode.
  void Gradient(const QString &text, const QString &startHex, const QString &endHex);
  // While RandomDone is set (and the stops are still there), the text is not read: the cached
  // stops and ColourText are rendered again. The other builders replace the stops and so clear
  // RandomDone. Draws come from ProgramRandom(): red, green, blue
  // for each non-blank character.
  void Randomize(const QString &text);
  void CreateSpectrum(const QString &text);
  void MultiBlend(const QString &text, const QString &blendList);

  void CountLetters(const QString &text);
  void ForgetRandomColours() { RandomDone = false; }
  void FreeColourList() { Stops.FreeColourList(); }

  // Renders ColourText with the stops into HTMLCode (one reading pass: appends an end marker).
  void ProcessBlend();
  // "<FONT SIZE=n>" + CR LF for a size of 1 or more, else empty.
  static QString StartFontSize(int fontSize);

  // Runs the chosen option's builder with the request's colours and settings; true when the
  // fragment was built. No option builds nothing and shows nothing.
  bool Generate(const ColouredTextRequest &request);

  // View: "No option selected", "No text has been entered", with the multi-colour option an
  // empty list gives "Enter colour hex values"; then the build. Gives the page bytes to write.
  ViewOutcome View(const ColouredTextRequest &request);
  // Copy: "No option selected", then the build; gives the text for the clipboard.
  std::optional<QString> Copy(const ColouredTextRequest &request);
  // Save, before the file dialog: "No option selected", " No text to colour " for an empty text.
  bool SaveAllowed(const ColouredTextRequest &request);
  // Save, after the name was accepted: builds the fragment first and gives the file's bytes only
  // when it was built, so a refused build writes no file at all.
  std::optional<QByteArray> SaveContent(const ColouredTextRequest &request);

private:
  void Show(const QString &text) const;
  void Refuse(const QString &text);
  bool Built() const { return !Stops.ColourError; }
};

// The preview page: three lines each ended by CR LF: "<BODY BGCOLOR=#" + page background + ">",
// the fragment, "</BODY>".
QByteArray PreviewPage(const QString &pageBackHex, const QString &htmlCode);
// The saved file: the fragment alone as one line ended by CR LF.
QByteArray SaveFileBytes(const QString &htmlCode);

// The save name rule: N is the file-name part of the path, P the 1-based position of its first
// "." (0 for none); the name is refused when P < length(N) - 3, so the first full stop must be
// one of the last four characters, and a name without one may have at most three. Gives N for
// the "Invalid file extension" message box when refused.
std::optional<QString> RefusedSaveName(const QString &path);

// The blend list's exit check: empty, or groups of six characters of 0-9 and A-F, each followed
// by "," when more text follows.
bool BlendListAccepted(const QString &list);

// A colour edit's text padded on the left with "0" to six characters (longer texts unchanged).
QString PadHex(const QString &text);
