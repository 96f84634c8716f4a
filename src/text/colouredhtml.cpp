#include "text/colouredhtml.h"

#include "platform/htmltext.h"
#include "platform/runtime.h"
#include "shared/colourstate.h"

#include <QFileInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

qsizetype CodePointWidth(const QString &s, qsizetype i)
{
  if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) return 2;
  return 1;
}

qsizetype CodePointCount(const QString &s)
{
  qsizetype n = 0;
  for (qsizetype i = 0; i < s.size(); i += CodePointWidth(s, i)) ++n;
  return n;
}

void AppendHexByte(QString &out, int value)
{
  static const char digits[] = "0123456789ABCDEF";
  out += QLatin1Char(digits[(value >> 4) & 0xF]);
  out += QLatin1Char(digits[value & 0xF]);
}

QString HexByte(int value)
{
  QString s;
  AppendHexByte(s, value);
  return s;
}

} // namespace

void ColouredTextBuilder::Show(const QString &text) const
{
  if (Message) Message(text);
}

void ColouredTextBuilder::Refuse(const QString &text)
{
  Show(text);
  Stops.ColourError = true;
}

void ColouredTextBuilder::CountLetters(const QString &text)
{
  ColourText = text;
  int count = 0;
  for (qsizetype i = 0; i < text.size(); i += CodePointWidth(text, i))
    if (text[i] != QLatin1Char(' ')) ++count;
  LetterCount = count;
}

void ColouredTextBuilder::Gradient(const QString &text, const QString &startHex, const QString &endHex)
{
  ColourText = text;
  Stops.ColourError = false;
  Stops.FreeColourList();
  RandomDone = false; // the random stops are gone
  CountLetters(text);
  if (LetterCount < 1) {
    Refuse(QStringLiteral("No text to colour"));
    return;
  }
  // One letter gives the start stop a count of -1: the letter takes the start colour and the
  // end stop is never reached.
  Stops.LettersPerColour = LetterCount - 2;
  Stops.ExtraLetters = 0;
  Stops.CreateColourList();
  Stops.AddStop(startHex, LetterCount - 2);
  Stops.AddStop(endHex, 0);
  Stops.ColourCount = 2;
  ProcessBlend();
}

void ColouredTextBuilder::Randomize(const QString &text)
{
  // The cache is only good while its stops exist: every other build, and freeing the list,
  // throws them away.
  if (!(RandomDone && Stops.ColourListMade && Stops.ColourCount >= 1)) {
    Stops.ColourError = false;
    Stops.FreeColourList();
    ColourText = text;
    CountLetters(text);
    if (LetterCount < 1) {
      Refuse(QStringLiteral("No text to colour"));
      return;
    }
    RandomDone = true;
    Stops.CreateColourList();
    Stops.ColourCount = 0;
    Stops.ColourList.reserve(LetterCount + 1);
    RandomSource &random = ProgramRandom();
    for (qsizetype i = 0; i < ColourText.size(); i += CodePointWidth(ColourText, i)) {
      if (ColourText[i] == QLatin1Char(' ')) continue;
      // The order of the draws fixes the colours of every run: red, then green, then blue.
      const int red = random.Draw(256);
      const int green = random.Draw(256);
      const int blue = random.Draw(256);
      Stops.AddStop(HexByte(red) + HexByte(green) + HexByte(blue), 0);
      ++Stops.ColourCount;
    }
  }
  ProcessBlend();
}

void ColouredTextBuilder::CreateSpectrum(const QString &text)
{
  Stops.ColourError = false;
  Stops.FreeColourList();
  RandomDone = false; // the random stops are gone
  ColourText = text;
  CountLetters(text);
  if (ColourText.isEmpty()) {
    Refuse(QStringLiteral("No text to colour"));
    return;
  }
  // Six stops, each with at least one blended letter between neighbours, need 6 + 5 + 3 more.
  if (LetterCount < 14) {
    Refuse(QStringLiteral("Text too short to colour"));
    return;
  }
  const int k = LetterCount - 6;
  Stops.LettersPerColour = k / 5;
  Stops.ExtraLetters = k % 5;
  Stops.CreateColourList();
  for (int i = 0; i <= 5; ++i)
    Stops.AddStop(QString::fromLatin1(SpectrumColours[i]),
                  i < Stops.ExtraLetters ? Stops.LettersPerColour + 1 : Stops.LettersPerColour);
  Stops.ColourCount = 6;
  ProcessBlend();
}

void ColouredTextBuilder::MultiBlend(const QString &text, const QString &blendList)
{
  QString colours;
  Stops.UnpackMultiColour(blendList, colours, Message);
  RandomDone = false; // the random stops are gone
  if (Stops.ColourError) return;
  CountLetters(text);
  if (LetterCount < 3) {
    Refuse(QStringLiteral("Insufficient text"));
    return;
  }
  // Every pair of neighbouring stops needs at least one blended letter between them.
  if ((static_cast<long long>(LetterCount) - Stops.ColourCount) / (Stops.ColourCount - 1) < 1) {
    Refuse(QStringLiteral("Too many colours for text length"));
    return;
  }
  Stops.SetIncrements(LetterCount, colours);
  ProcessBlend();
}

QString ColouredTextBuilder::StartFontSize(int fontSize)
{
  if (fontSize < 1) return QString();
  return QStringLiteral("<FONT SIZE=") + QString::number(fontSize) + QStringLiteral(">") + kCrLf;
}

void ColouredTextBuilder::ProcessBlend()
{
  static const QString open = QStringLiteral("<FONT COLOR=#");
  static const QString close = QStringLiteral("</FONT>");

  QString html;
  // A tag is 27 characters around its letter; reserving keeps the building linear in one buffer.
  html.reserve(ColourText.size() * 28 + 96);
  html += StartFontSize(FontSize);
  html += QStringLiteral("<!-- The background colour selected is #") + PageBackHex + QStringLiteral(" -->") + kCrLf;

  ColourStopReader reader(Stops);
  // Blanks before the first other character have no stop of their own yet; they take the first
  // stop's colour, the colour the text starts with.
  StopRGB colour = reader.FirstStopColour();
  for (qsizetype i = 0; i < ColourText.size();) {
    const qsizetype w = CodePointWidth(ColourText, i);
    // A blank keeps the colour before it and is not a step of the blend.
    if (ColourText[i] != QLatin1Char(' ')) colour = reader.Next();
    html += open;
    AppendHexByte(html, colour.Red);
    AppendHexByte(html, colour.Green);
    AppendHexByte(html, colour.Blue);
    html += QLatin1Char('>');
    // Each character is escaped on its own so the fragment is plain ASCII; CR and LF pass as
    // they are, each inside its own tag.
    html += HtmlEscapeAscii(ColourText.mid(i, w));
    html += close;
    i += w;
  }
  if (FontSize >= 1) html += kCrLf + close;
  HTMLCode = std::move(html);
}

bool ColouredTextBuilder::Generate(const ColouredTextRequest &request)
{
  PageBackHex = request.PageBackHex;
  FontSize = request.FontSize;
  switch (request.Option) {
  case BlendOption::TwoColour: Gradient(request.Text, request.StartHex, request.EndHex); break;
  case BlendOption::Random: Randomize(request.Text); break;
  case BlendOption::Spectrum: CreateSpectrum(request.Text); break;
  case BlendOption::MultiColour: MultiBlend(request.Text, request.BlendList); break;
  case BlendOption::None: return false;
  }
  return Built();
}

ViewOutcome ColouredTextBuilder::View(const ColouredTextRequest &request)
{
  ViewOutcome outcome;
  if (request.Option == BlendOption::None) {
    Show(QStringLiteral("No option selected"));
    return outcome;
  }
  if (request.Text.isEmpty()) {
    Show(QStringLiteral("No text has been entered"));
    return outcome;
  }
  if (request.Option == BlendOption::MultiColour) {
    if (request.BlendList.isEmpty()) {
      Show(QStringLiteral("Enter colour hex values"));
      return outcome;
    }
    if (!Generate(request)) {
      outcome.FocusBlendList = true;
      return outcome;
    }
  } else if (!Generate(request)) {
    return outcome;
  }
  outcome.Page = PreviewPage(request.PageBackHex, HTMLCode);
  return outcome;
}

std::optional<QString> ColouredTextBuilder::Copy(const ColouredTextRequest &request)
{
  if (request.Option == BlendOption::None) {
    Show(QStringLiteral("No option selected"));
    return std::nullopt;
  }
  if (!Generate(request)) return std::nullopt;
  return HTMLCode;
}

bool ColouredTextBuilder::SaveAllowed(const ColouredTextRequest &request)
{
  if (request.Option == BlendOption::None) {
    Show(QStringLiteral("No option selected"));
    return false;
  }
  if (request.Text.isEmpty()) {
    Show(QStringLiteral(" No text to colour "));
    return false;
  }
  return true;
}

std::optional<QByteArray> ColouredTextBuilder::SaveContent(const ColouredTextRequest &request)
{
  if (!Generate(request)) return std::nullopt;
  return SaveFileBytes(HTMLCode);
}

QByteArray PreviewPage(const QString &pageBackHex, const QString &htmlCode)
{
  const QString page = QStringLiteral("<BODY BGCOLOR=#") + pageBackHex + QStringLiteral(">") + kCrLf + htmlCode + kCrLf +
                       QStringLiteral("</BODY>") + kCrLf;
  return page.toUtf8();
}

QByteArray SaveFileBytes(const QString &htmlCode)
{
  return (htmlCode + kCrLf).toUtf8();
}

std::optional<QString> RefusedSaveName(const QString &path)
{
  const QString name = QFileInfo(path).fileName();
  // Positions and lengths count code points, like every other character count here.
  qsizetype position = 0;
  qsizetype index = 0;
  for (qsizetype i = 0; i < name.size(); i += CodePointWidth(name, i)) {
    ++index;
    if (position == 0 && name[i] == QLatin1Char('.')) position = index;
  }
  if (position < CodePointCount(name) - 3) return name;
  return std::nullopt;
}

bool BlendListAccepted(const QString &list)
{
  const qsizetype length = list.size();
  if (length == 0) return true;
  if (length > 6 && (length + 1) % 7 != 0) return false;
  for (qsizetype start = 0; start < length; start += 7) {
    if (start + 6 > length) return false; // a group cut short by the end of the text
    for (qsizetype i = start; i < start + 6; ++i) {
      const char16_t u = list[i].unicode();
      if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F'))) return false;
    }
    if (start + 6 < length && list[start + 6] != QLatin1Char(',')) return false;
  }
  return true;
}

QString PadHex(const QString &text)
{
  return text.rightJustified(6, QLatin1Char('0'));
}
