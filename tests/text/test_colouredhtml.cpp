// The bytes of the coloured text fragment, of the preview page and of the saved file, and the
// decisions and checks the coloured text window takes from this core.
#include "platform/runtime.h"
#include "text/colouredhtml.h"
#include "support/testfiles.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// No test helper here sets PageBackHex unless the test is about it, so the default FFFFFF appears.
// The line ends with its own CR LF, and it follows the opening size tag when there is one.
const char *const kComment = "<!-- The background colour selected is #FFFFFF -->\r\n";

// Keeps the shown messages in order, so a test can check the wording and also that exactly one
// message, or none, was given.
struct Recorder {
  QStringList shown;
  MessageFn Fn()
  {
    // The lambda holds a pointer to this Recorder, so the Recorder must outlive the builder that
    // got it and must not be moved. The tests declare it before the builder for that reason.
    return [this](const QString &m) { shown << m; };
  }
};

// Takes a fresh builder per call, so no stops or earlier fragment carry over. A fontSize of 0
// leaves out the size tag and its closing tag.
QString Blend(const QString &text, const char *start, const char *end, int fontSize = 0)
{
  ColouredTextBuilder builder;
  builder.FontSize = fontSize;
  builder.Gradient(text, QString::fromLatin1(start), QString::fromLatin1(end));
  // EXPECT rather than ASSERT, because the fatal form needs a function that returns void.
  EXPECT_FALSE(builder.Stops.ColourError);
  return builder.HTMLCode;
}

std::string Bytes(const QString &html)
{
  return html.toStdString();
}

// Looks at UTF-16 units. Both halves of a surrogate pair lie above 0x80, so an emoji that was not
// escaped fails here too.
bool IsAscii(const QString &s)
{
  for (QChar c : s)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// Fills in only black to white. Blend list, font size and page colour keep their defaults, and a
// test that depends on one of them sets it itself.
ColouredTextRequest Request(BlendOption option, const QString &text)
{
  ColouredTextRequest r;
  r.Option = option;
  r.Text = text;
  r.StartHex = QStringLiteral("000000");
  r.EndHex = QStringLiteral("FFFFFF");
  return r;
}

} // namespace

TEST(ColouredHtml, TwoLettersAtFontSizeThree)
{
  // With two letters there is one step, so the second letter is already the end colour. The
  // closing size tag is set off by CR LF but has none after it; the page and the saved file add
  // that themselves.
  EXPECT_EQ(Bytes(Blend(QStringLiteral("Hi"), "000000", "FFFFFF", 3)),
            std::string("<FONT SIZE=3>\r\n") + kComment +
                "<FONT COLOR=#000000>H</FONT><FONT COLOR=#FFFFFF>i</FONT>\r\n</FONT>");
}

TEST(ColouredHtml, FiveLettersAtDefaultSize)
{
  EXPECT_EQ(Bytes(Blend(QStringLiteral("abcde"), "000000", "FFFFFF")),
            std::string(kComment) + "<FONT COLOR=#000000>a</FONT><FONT COLOR=#404040>b</FONT>"
                                    "<FONT COLOR=#808080>c</FONT><FONT COLOR=#BFBFBF>d</FONT>"
                                    "<FONT COLOR=#FFFFFF>e</FONT>");
}

TEST(ColouredHtml, LineBreakIsTwoLettersInTwoTags)
{
  // Four letters: 255 / 3 = 85 per step.
  EXPECT_EQ(Bytes(Blend(QStringLiteral("A\r\nB"), "000000", "FFFFFF")),
            std::string(kComment) + "<FONT COLOR=#000000>A</FONT><FONT COLOR=#555555>\r</FONT>"
                                    "<FONT COLOR=#AAAAAA>\n</FONT><FONT COLOR=#FFFFFF>B</FONT>");
}

TEST(ColouredHtml, BlankKeepsTheColourAndIsNoStep)
{
  // Two letters, so B is one whole step away and white. If the blank counted, there would be two
  // steps and the blank would be 808080.
  EXPECT_EQ(Bytes(Blend(QStringLiteral("A B"), "000000", "FFFFFF")),
            std::string(kComment) +
                "<FONT COLOR=#000000>A</FONT><FONT COLOR=#000000> </FONT><FONT COLOR=#FFFFFF>B</FONT>");
  // A blank inside a longer blend takes the colour of the letter before it.
  EXPECT_EQ(TagColours(Blend(QStringLiteral("ab cde"), "000000", "FFFFFF")),
            QStringList({"000000", "404040", "404040", "808080", "BFBFBF", "FFFFFF"}));
}

TEST(ColouredHtml, LeadingBlanksTakeTheFirstStop)
{
  // No stop has been taken before the first letter; the blanks show the colour the text starts with.
  EXPECT_EQ(TagColours(Blend(QStringLiteral("  ab "), "FF0000", "0000FF")),
            QStringList({"FF0000", "FF0000", "FF0000", "0000FF", "0000FF"}));

  // The generator is shared by the whole program and keeps its state between tests. Without this
  // reset the colours would depend on which tests ran before.
  ProgramRandom().Reset(0);
  ColouredTextBuilder random;
  random.Randomize(QStringLiteral(" ab"));
  // The leading blank shows the colour drawn for a and uses no draw of its own: these are the same
  // two colours a fresh run gives for "ab".
  EXPECT_EQ(TagColours(random.HTMLCode), QStringList({"0008DC", "0008DC", "3345AB"}));
}

TEST(ColouredHtml, EscapesMarkupAndWritesPlainAscii)
{
  // Each character is one letter and one tag, the emoji (a surrogate pair) included; 255 / 5 = 51.
  const QString html = Blend(QString::fromUtf8("<&>\"é😀"), "000000", "FFFFFF");
  // References are decimal code points: é is 0xE9 = 233, and the emoji is 0x1F600 = 128512, one
  // number for the whole pair. The step of 51 is 0x33, which gives 33, 66, 99, CC and FF.
  EXPECT_EQ(Bytes(html), std::string(kComment) + "<FONT COLOR=#000000>&lt;</FONT>"
                                                 "<FONT COLOR=#333333>&amp;</FONT>"
                                                 "<FONT COLOR=#666666>&gt;</FONT>"
                                                 "<FONT COLOR=#999999>&quot;</FONT>"
                                                 "<FONT COLOR=#CCCCCC>&#233;</FONT>"
                                                 "<FONT COLOR=#FFFFFF>&#128512;</FONT>");
  EXPECT_TRUE(IsAscii(html));
}

TEST(ColouredHtml, LoneSurrogateIsOneCharacter)
{
  QString text = QStringLiteral("a");
  // The first half of a pair with no second half, since b cannot complete it. It must neither
  // swallow the b nor vanish.
  text += QChar(0xD83D);
  text += QStringLiteral("b");
  const QString html = Blend(text, "000000", "FFFFFF");
  // Three letters make two steps, and 255 / 2 = 127.5 goes to 128 = 0x80. A lost or doubled
  // character would change both the number of colours and the middle value.
  EXPECT_EQ(TagColours(html), QStringList({"000000", "808080", "FFFFFF"}));
  // 65533 is U+FFFD, the Unicode replacement character; a reference to a surrogate itself would
  // not be valid in HTML.
  EXPECT_TRUE(html.contains(QStringLiteral(">&#65533;</FONT>")));
  EXPECT_TRUE(IsAscii(html));
}

TEST(ColouredHtml, TabsAndOtherAsciiPassAsTheyAre)
{
  // The apostrophe stays as it is although the double quote is written as an entity.
  EXPECT_EQ(Bytes(Blend(QStringLiteral("\t'"), "000000", "000000")),
            std::string(kComment) + "<FONT COLOR=#000000>\t</FONT><FONT COLOR=#000000>'</FONT>");
}

TEST(ColouredHtml, FontSizeSevenWrapsTheFragment)
{
  // A single letter takes the start colour, so the end colour given here appears nowhere.
  const std::string html = Bytes(Blend(QStringLiteral("x"), "000000", "FFFFFF", 7));
  EXPECT_EQ(html, std::string("<FONT SIZE=7>\r\n") + kComment + "<FONT COLOR=#000000>x</FONT>\r\n</FONT>");
}

TEST(ColouredHtml, StartFontSize)
{
  // Zero and negative sizes both give an empty string, which is how a fragment without a size
  // wrapper comes about.
  const struct {
    int size;
    const char *bytes;
  } rows[] = {{-1, ""}, {0, ""}, {1, "<FONT SIZE=1>\r\n"}, {3, "<FONT SIZE=3>\r\n"}, {7, "<FONT SIZE=7>\r\n"}};
  for (const auto &row : rows)
    EXPECT_EQ(Bytes(ColouredTextBuilder::StartFontSize(row.size)), std::string(row.bytes)) << "size " << row.size;
}

TEST(ColouredHtml, CommentNamesThePageBackground)
{
  // The page colour belongs to the builder and must be set before Gradient, because Gradient also
  // renders the fragment.
  ColouredTextBuilder builder;
  builder.PageBackHex = QStringLiteral("12AB0F");
  builder.Gradient(QStringLiteral("x"), QStringLiteral("000000"), QStringLiteral("000000"));
  EXPECT_EQ(Bytes(builder.HTMLCode),
            std::string("<!-- The background colour selected is #12AB0F -->\r\n<FONT COLOR=#000000>x</FONT>"));
}

TEST(ColouredHtml, SpectrumFragmentOfFourteenLetters)
{
  ColouredTextBuilder builder;
  builder.CreateSpectrum(QStringLiteral("abcdefg hijklmn"));
  ASSERT_FALSE(builder.Stops.ColourError);
  const QStringList colours = TagColours(builder.HTMLCode);
  // Fourteen letters and one blank. This is an ASSERT because the at() calls below need the
  // entries to be there.
  ASSERT_EQ(colours.size(), 15);
  EXPECT_EQ(colours.at(0), QStringLiteral("FF0000"));
  EXPECT_EQ(colours.at(7), colours.at(6)); // the blank
  EXPECT_EQ(colours.at(14), QStringLiteral("FF00FF"));
}

TEST(ColouredHtml, EveryRenderAppendsOneEndMarker)
{
  ColouredTextBuilder builder;
  // Twenty letters are above the spectrum's minimum of fourteen, so every Generate below builds.
  ColouredTextRequest request = Request(BlendOption::Spectrum, QString(20, QLatin1Char('s')));
  for (int pass = 1; pass <= 3; ++pass) {
    ASSERT_TRUE(builder.Generate(request));
    // Six spectrum stops and the one end marker of this render. If the old list were kept, the
    // size would grow with each pass.
    EXPECT_EQ(builder.Stops.ColourList.size(), 6 + 1) << "a rebuild starts from a fresh list";
  }
  // Rendering again without a build keeps the list, so each call leaves another marker: 6 stops, 1
  // marker from the last Generate and 2 from here make 9.
  builder.ProcessBlend();
  builder.ProcessBlend();
  EXPECT_EQ(builder.Stops.ColourList.size(), 6 + 3);
}

TEST(PreviewPage, ThreeLinesEndedByCrLf)
{
  // The page puts a CR LF behind the fragment, which does not bring one of its own.
  EXPECT_EQ(PreviewPage(QStringLiteral("FFEBD7"), QStringLiteral("<FONT COLOR=#000000>x</FONT>")).toStdString(),
            std::string("<BODY BGCOLOR=#FFEBD7>\r\n<FONT COLOR=#000000>x</FONT>\r\n</BODY>\r\n"));
}

TEST(SaveFileBytes, FragmentAloneAsOneLine)
{
  const QString html = Blend(QStringLiteral("Hi"), "000000", "FFFFFF", 3);
  // The file is the fragment plus one closing CR LF, without the BODY lines of the preview.
  EXPECT_EQ(SaveFileBytes(html).toStdString(),
            std::string("<FONT SIZE=3>\r\n") + kComment +
                "<FONT COLOR=#000000>H</FONT><FONT COLOR=#FFFFFF>i</FONT>\r\n</FONT>\r\n");
}

TEST(Decisions, RefusalsBeforeAnyBuild)
{
  enum Action { View, Copy, Save };
  struct Row {
    const char *name;
    Action action;
    BlendOption option;
    const char *text;
    const char *blendList;
    const char *message;
  };
  // The wording depends on the action: for missing text, View and Save have their own messages,
  // and Save's has a blank at each end, while Copy shows the one Gradient gives. Messages are
  // compared whole, so those blanks count.
  const Row rows[] = {
      {"view, no option", View, BlendOption::None, "abc", "", "No option selected"},
      {"copy, no option", Copy, BlendOption::None, "abc", "", "No option selected"},
      {"save, no option", Save, BlendOption::None, "abc", "", "No option selected"},
      {"view, no text", View, BlendOption::TwoColour, "", "", "No text has been entered"},
      {"save, no text", Save, BlendOption::Random, "", "", " No text to colour "},
      {"view, multi, empty list", View, BlendOption::MultiColour, "abc", "", "Enter colour hex values"},
      {"copy, blend, no text", Copy, BlendOption::TwoColour, "", "", "No text to colour"},
      {"copy, spectrum, short", Copy, BlendOption::Spectrum, "short", "", "Text too short to colour"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    Recorder messages;
    ColouredTextBuilder builder(messages.Fn());
    ColouredTextRequest request = Request(row.option, QString::fromLatin1(row.text));
    request.BlendList = QString::fromLatin1(row.blendList);
    switch (row.action) {
    case View: {
      const ViewOutcome outcome = builder.View(request);
      EXPECT_FALSE(outcome.Page.has_value());
      // An empty blend list is refused with the focus flag down. A list that was entered but is
      // wrong raises it, as ViewRefusedBlendListTakesTheFocusBack shows.
      EXPECT_FALSE(outcome.FocusBlendList);
      break;
    }
    case Copy: EXPECT_FALSE(builder.Copy(request).has_value()); break;
    case Save: EXPECT_FALSE(builder.SaveAllowed(request)); break;
    }
    EXPECT_EQ(messages.shown, QStringList({QString::fromLatin1(row.message)}));
  }
}

TEST(Decisions, ViewGivesThePreviewPage)
{
  Recorder messages;
  ColouredTextBuilder builder(messages.Fn());
  ColouredTextRequest request = Request(BlendOption::TwoColour, QStringLiteral("Hi"));
  // One value goes to two places, the BODY tag and the comment inside the fragment.
  request.PageBackHex = QStringLiteral("FFEBD7");
  request.FontSize = 2;
  const ViewOutcome outcome = builder.View(request);
  ASSERT_TRUE(outcome.Page.has_value());
  EXPECT_EQ(outcome.Page->toStdString(),
            std::string("<BODY BGCOLOR=#FFEBD7>\r\n<FONT SIZE=2>\r\n"
                        "<!-- The background colour selected is #FFEBD7 -->\r\n"
                        "<FONT COLOR=#000000>H</FONT><FONT COLOR=#FFFFFF>i</FONT>\r\n</FONT>\r\n</BODY>\r\n"));
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(Decisions, ViewRefusedBlendListTakesTheFocusBack)
{
  Recorder messages;
  ColouredTextBuilder builder(messages.Fn());
  ColouredTextRequest request = Request(BlendOption::MultiColour, QStringLiteral("abcdef"));
  // Three characters are doubled to six, which is still short of the two colours a blend needs.
  // The six letters of text are enough, so the list alone causes the refusal.
  request.BlendList = QStringLiteral("ABC");
  const ViewOutcome outcome = builder.View(request);
  EXPECT_FALSE(outcome.Page.has_value());
  EXPECT_TRUE(outcome.FocusBlendList);
  EXPECT_EQ(messages.shown, QStringList({"Incorrect hex value entered"}));

  // Other builders' refusals end View without moving the focus.
  messages.shown.clear();
  const ViewOutcome spectrum = builder.View(Request(BlendOption::Spectrum, QStringLiteral("short")));
  EXPECT_FALSE(spectrum.FocusBlendList);
  EXPECT_EQ(messages.shown, QStringList({"Text too short to colour"}));
}

TEST(Decisions, CopyWithAnEmptyBlendListColoursBlack)
{
  // Built without a message function. Copy lacks View's refusal of an empty list; the list becomes
  // two black stops instead, and all three letters come out black.
  ColouredTextBuilder builder;
  const std::optional<QString> copied = builder.Copy(Request(BlendOption::MultiColour, QStringLiteral("abc")));
  ASSERT_TRUE(copied.has_value());
  EXPECT_EQ(TagColours(*copied), QStringList({"000000", "000000", "000000"}));
}

TEST(Decisions, RefusedBuildKeepsTheEarlierFragmentAndWritesNothing)
{
  Recorder messages;
  ColouredTextBuilder builder(messages.Fn());
  // Leaves a good fragment in HTMLCode for the refused build to keep.
  ASSERT_TRUE(builder.Copy(Request(BlendOption::TwoColour, QStringLiteral("ok"))).has_value());
  const QString earlier = builder.HTMLCode;

  EXPECT_FALSE(builder.SaveContent(Request(BlendOption::Spectrum, QStringLiteral("too short"))).has_value());
  // HTMLCode still holds the old fragment after a refusal, so it cannot tell whether a build
  // worked. Callers must go by the empty optional.
  EXPECT_EQ(builder.HTMLCode, earlier);
  EXPECT_EQ(messages.shown, QStringList({"Text too short to colour"}));

  // The same builder works again after a refusal, without any reset.
  const std::optional<QByteArray> saved = builder.SaveContent(Request(BlendOption::TwoColour, QStringLiteral("Hi")));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->toStdString(), std::string(kComment) +
                                      "<FONT COLOR=#000000>H</FONT><FONT COLOR=#FFFFFF>i</FONT>\r\n");
}

TEST(Decisions, RandomOutputsStayTheSameWhileCached)
{
  ProgramRandom().Reset(0);
  ColouredTextBuilder builder;
  const ColouredTextRequest request = Request(BlendOption::Random, QStringLiteral("Hello"));
  const std::optional<QString> first = builder.Copy(request);
  const ViewOutcome view = builder.View(request);
  ASSERT_TRUE(first && view.Page);
  // Wrapping the copied fragment must give the viewed page byte for byte. Had View drawn new
  // colours, the two would differ.
  EXPECT_EQ(PreviewPage(request.PageBackHex, *first), *view.Page);
}

TEST(SaveName, FirstFullStopAmongTheLastFourCharacters)
{
  // The rows fit one rule: the position of the first full stop, counted from 1 and 0 if there is
  // none, must be at least the name's length less 3. For page.htm 5 >= 5 passes; for my.page.htm 3
  // >= 8 fails; abc passes with 0 >= 0 and abcd fails with 0 >= 1. Lengths are in code points: in
  // UTF-16 units, ab with an emoji would be four long and refused.
  const struct {
    const char *path;
    bool accepted;
  } rows[] = {
      {"/home/u/page.htm", true},
      {"/home/u/page.html", false},
      {"/home/u/my.page.htm", false},
      {"/home/u/abcd", false},
      {"/home/u/abc", true},
      {"/home/u/a.b", true},
      {"/home/u/.htm", true},
      {"/home/u/page.", true},
      {"/home/my.dir/page.htm", true}, // only the name counts
      {"page.htm", true},
      {"/home/u/\xC3\xA9t\xC3\xA9.htm", true},     // é counts one
      {"/home/u/\xF0\x9F\x98\x80.htm", true},      // so does an emoji
      {"/home/u/ab\xF0\x9F\x98\x80", true},        // three characters, no full stop
      {"/home/u/abc\xF0\x9F\x98\x80", false},      // four
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.path);
    const QString path = QString::fromUtf8(row.path);
    // An empty result means the name is accepted. Otherwise it holds the refused name without its
    // directories, ready to be shown.
    const std::optional<QString> refused = RefusedSaveName(path);
    EXPECT_EQ(!refused.has_value(), row.accepted);
    if (refused) {
      EXPECT_EQ(*refused, path.section(QLatin1Char('/'), -1));
    }
  }
}

TEST(BlendList, ExitCheck)
{
  // Six upper case hex digits per colour with single commas between, so good lengths are 6, 13, 20
  // and so on. "FF0000,,FF000" has length 13 but a comma where a digit belongs. This is stricter
  // than UnpackMultiColour, which drops blanks and takes lower case. The last literal is split
  // because the hex escape would otherwise run on into F0000.
  const struct {
    const char *list;
    bool accepted;
  } rows[] = {
      {"", true},
      {"FF0000", true},
      {"FF0000,00FF00", true},
      {"FF0000,00FF00,0000FF", true},
      {"FF000", false},          // cut short
      {"ABC", false},
      {"FF0000,", false},        // length 7
      {"FF0000,00FF0", false},   // length 12
      {"FF0000;00FF00", false},  // wrong separator
      {"FF0000,00FG00", false},  // not hex
      {"ff0000", false},         // the edit is upper case; lower case is not taken
      {"FF0000,,FF000", false},
      {"FF0000 00FF00", false},
      {"\xC3\xA9" "F0000", false},
  };
  for (const auto &row : rows)
    EXPECT_EQ(BlendListAccepted(QString::fromUtf8(row.list)), row.accepted) << row.list;
}

TEST(PadHex, LeadingZerosToSix)
{
  // Pads but never cuts: seven digits come back as seven, so the result can be longer than six.
  const struct {
    const char *in;
    const char *out;
  } rows[] = {{"", "000000"}, {"F", "00000F"}, {"ABCD", "00ABCD"}, {"123456", "123456"}, {"1234567", "1234567"}};
  for (const auto &row : rows) EXPECT_EQ(PadHex(QString::fromLatin1(row.in)), QString::fromLatin1(row.out)) << row.in;
}
