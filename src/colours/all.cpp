/*
 * Builds the window's two mirrored groups of controls and ties them to the shared colour strings
 * and channel levels. A moved bar, an edit being left, a colour button or a click on the chart
 * writes the side's shared hex value and ends in SidePanel. There SetSide splits that value into
 * levels and rewrites the side's fields before the preview is drawn from the levels. An entry that
 * cannot be read leaves the shared value as it was.
 */
#include "colours/all.h"

#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/startup.h"
#include "shared/colourstate.h"

Tfo2all *fo2all = nullptr;

namespace {

using Side = Tfo2all::Side;

constexpr Channel Channels[3] = {Channel::Red, Channel::Green, Channel::Blue};
// The number serves twice: as the slot in a group's arrays and, doubled, as the place of the
// channel's digits in RRGGBB, so blue starts at 2 * 2 = 4. Reordering Channel would break both.
int Index(Channel channel) { return int(channel); }

// Hands out the shared string itself, so assigning through the result changes the colour at once.
QString &SideHex(Side side) { return side == Side::Fore ? ForeColourHex : BackColourHex; }

int &Component(Side side, Channel channel)
{
  if (side == Side::Fore) {
    switch (channel) {
    case Channel::Red: return ForeRed;
    case Channel::Green: return ForeGreen;
    case Channel::Blue: break;
    }
    return ForeBlue;
  }
  switch (channel) {
  case Channel::Red: return BackRed;
  case Channel::Green: return BackGreen;
  case Channel::Blue: break;
  }
  return BackBlue;
}

// The side's controls move with its colour unless the other side is the only one wanted: its
// group is disabled then, and its bars stay where they were.
bool BarsFollow(Side side) { return side == Side::Fore ? !SelectingBackground : !SelectingForeground; }
// Enter at the end of a side's fields stays on that side while only that side is wanted.
bool EnterStaysOnSide(Side side) { return side == Side::Fore ? SelectingForeground : SelectingBackground; }
Side Other(Side side) { return side == Side::Fore ? Side::Back : Side::Fore; }

// Places inside a group's 300 x 112 panel: a title line, three channel rows (title, bar, decimal
// edit, pair edit), and the six-digit value with its buttons along the bottom.
constexpr int GroupLeft = 16, GroupWidth = 300, GroupHeight = 112;
constexpr int TitleTop = 4;
// Rows start at 21, 43 and 65; the last edit ends at 65 + 20 = 85, two pixels above the value row
// at 87. A larger pitch or edit height means moving that row too.
constexpr int RowTop = 21, RowPitch = 22;
constexpr int EditHeight = 20;
constexpr int RowTitleLeft = 10;
constexpr int BarLeft = 50, BarWidth = 150, BarHeight = 16;
constexpr int DecimalLeft = 210, DecimalWidth = 36;
constexpr int PairLeft = 256, PairWidth = 32;
constexpr int ValueRowTop = 87;
constexpr int ValueLeft = 72, ValueWidth = 56;
constexpr int NavigatorLeft = 136, NavigatorWidth = 60;
constexpr int HueLeft = 202, HueWidth = 44;
constexpr int CopyLeft = PairLeft, CopyWidth = PairWidth;
constexpr int ButtonHeight = 22;
// Labels sit this far below the top of the edit they name, so their text lines up with the
// edit's.
constexpr int LabelDrop = 3;

const QString LeftClickText = QStringLiteral("Left click samples for foreground colour");
const QString RightClickText = QStringLiteral("Right click samples for background colour");
const QString WarningText =
    QStringLiteral("These colours may be dithered if the video display palette is configured for 256 colours");

} // namespace

// The panel has to stay first, since FormPaint enables and disables in this order. A control added
// to Group belongs here too, or FormPaint will not switch it. Before CreateGroup has run the
// entries are null.
std::vector<QWidget *> Tfo2all::Group::Members() const
{
  std::vector<QWidget *> all{panel, title};
  for (Label *l : rowTitles) all.push_back(l);
  all.insert(all.end(), {decimalTitle, hexTitle, valueTitle});
  for (ScrollBar *b : bars) all.push_back(b);
  for (Edit *e : decimals) all.push_back(e);
  for (Edit *e : pairs) all.push_back(e);
  all.insert(all.end(), {value, navigator, hue, copy});
  return all;
}

Tfo2all::Tfo2all() : ColourWindow(QStringLiteral("fo2all"))
{
  SetCaption(QStringLiteral("24 bit Colours - 16,777,216 colours"));
  SetStayOnTop(true);
  SetBounds(5, 0, 624, 452);

  CreateGroup(Side::Fore, 12);
  CreateGroup(Side::Back, 132);

  // These members are copies of the group's pointers, not further controls. They are taken after
  // both CreateGroup calls because the pointers are null until then.
  pa2fore = fore_.panel;
  la2fore = fore_.title;
  la2ForeRed = fore_.rowTitles[0];
  la2ForeGreen = fore_.rowTitles[1];
  la2ForeBlue = fore_.rowTitles[2];
  la2ForeRedDecimal = fore_.decimalTitle;
  la2ForeHex = fore_.hexTitle;
  la2ForeValue = fore_.valueTitle;
  sc2ForeRed = fore_.bars[0];
  sc2ForeGreen = fore_.bars[1];
  sc2ForeBlue = fore_.bars[2];
  ed2ForeRedDecimal = fore_.decimals[0];
  ed2ForeGreenDecimal = fore_.decimals[1];
  ed2ForeBlueDecimal = fore_.decimals[2];
  ed2ForeRedHex = fore_.pairs[0];
  ed2ForeGreenHex = fore_.pairs[1];
  ed2ForeBlueHex = fore_.pairs[2];
  ed2ForeHexValue = fore_.value;
  bu2ForeNavigator = fore_.navigator;
  bu2ForeHue = fore_.hue;
  bb2ForeHexCopy = fore_.copy;

  pa2back = back_.panel;
  la2back = back_.title;
  la2BackRed = back_.rowTitles[0];
  la2BackGreen = back_.rowTitles[1];
  la2BackBlue = back_.rowTitles[2];
  la2BackRedDecimal = back_.decimalTitle;
  la2BackHex = back_.hexTitle;
  la2BackValue = back_.valueTitle;
  sc2BackRed = back_.bars[0];
  sc2BackGreen = back_.bars[1];
  sc2BackBlue = back_.bars[2];
  ed2BackRedDecimal = back_.decimals[0];
  ed2BackGreenDecimal = back_.decimals[1];
  ed2BackBlueDecimal = back_.decimals[2];
  ed2BackRedHex = back_.pairs[0];
  ed2BackGreenHex = back_.pairs[1];
  ed2BackBlueHex = back_.pairs[2];
  ed2BackHexValue = back_.value;
  bu2BackNavgator = back_.navigator;
  bu2BackHue = back_.hue;
  bb2BackHexCopy = back_.copy;

  bu2OK = new Button(this, QStringLiteral("bu2OK"), QStringLiteral("OK"), QStringLiteral("Accept colours"));
  Place(bu2OK, 255, 296, 75, 25);
  bu2OK->SetTabStop(false);
  bu2OK->OnClick = [this] { bu2OKClick(); };
  bu2Cancel = new Button(this, QStringLiteral("bu2Cancel"), QStringLiteral("Cancel"), QStringLiteral("Ignore selections"));
  Place(bu2Cancel, 256, 352, 75, 25);
  bu2Cancel->SetTabStop(false);
  bu2Cancel->OnClick = [this] { bu2CancelClick(); };

  la2warning = new Label(this, QStringLiteral("la2warning"), WarningText);
  // Two lines between the preview's left edge and the chart's row labels.
  la2warning->SetWordWrapBox(300, 26);
  PlaceAt(la2warning, 30, 398);

  // The fields in reading order, the foreground group before the background group; bars and
  // buttons take no tab stop.
  QWidget *previous = nullptr;
  // `previous` carries over from one group to the next, so the foreground value leads on to the
  // background's red decimal edit.
  for (const Group *g : {&fore_, &back_}) {
    for (int i = 0; i < 3; ++i) {
      for (QWidget *w : {static_cast<QWidget *>(g->decimals[size_t(i)]), static_cast<QWidget *>(g->pairs[size_t(i)])}) {
        if (previous) setTabOrder(previous, w);
        previous = w;
      }
    }
    setTabOrder(previous, g->value);
    previous = g->value;
  }

  FormCreate();
}

void Tfo2all::FormCreate()
{
  SetColor(WindowColour);
}

// The handlers capture the side, and where needed the channel, by value; that is how one set of
// methods serves both groups. Control names are joined from the prefix: "la" + "2Fore" + "Red"
// gives la2ForeRed.
void Tfo2all::CreateGroup(Side side, int top)
{
  const bool fore = side == Side::Fore;
  const QString pre = fore ? QStringLiteral("2Fore") : QStringLiteral("2Back");
  Group &g = GroupOf(side);

  g.panel = new Panel(this, fore ? QStringLiteral("pa2fore") : QStringLiteral("pa2back"));
  Place(g.panel, GroupLeft, top, GroupWidth, GroupHeight);

  g.title = new Label(g.panel, fore ? QStringLiteral("la2fore") : QStringLiteral("la2back"),
                      fore ? QStringLiteral("Foreground") : QStringLiteral("Background"));
  PlaceAt(g.title, RowTitleLeft, TitleTop);
  g.decimalTitle = new Label(g.panel, QStringLiteral("la") + pre + QStringLiteral("RedDecimal"), QStringLiteral("Decimal"));
  PlaceAt(g.decimalTitle, DecimalLeft, TitleTop);
  g.hexTitle = new Label(g.panel, QStringLiteral("la") + pre + QStringLiteral("Hex"), QStringLiteral("Hex."));
  PlaceAt(g.hexTitle, PairLeft, TitleTop);

  const QString channelNames[3] = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
  for (int i = 0; i < 3; ++i) {
    const Channel channel = Channels[i];
    const QString &name = channelNames[i];
    const int rowTop = RowTop + RowPitch * i;
    const size_t k = size_t(i);

    g.rowTitles[k] = new Label(g.panel, QStringLiteral("la") + pre + name, name);
    PlaceAt(g.rowTitles[k], RowTitleLeft, rowTop + LabelDrop);

    ScrollBar *bar = new ScrollBar(g.panel, QStringLiteral("sc") + pre + name);
    bar->SetRange(0, 255);
    bar->SetSteps(1, 1);
    bar->SetTabStop(false);
    Place(bar, BarLeft, rowTop + (EditHeight - BarHeight) / 2, BarWidth, BarHeight);
    // Attached after the range is set, so nothing in the setup can run ScrollBarChange, which
    // reads the bar from g.bars before it is stored there.
    bar->OnChange = [this, side, channel] { ScrollBarChange(side, channel); };
    g.bars[k] = bar;

    Edit *decimal = new Edit(g.panel, QStringLiteral("ed") + pre + name + QStringLiteral("Decimal"));
    decimal->MaxLength = 3;
    Place(decimal, DecimalLeft, rowTop, DecimalWidth, EditHeight);
    decimal->OnKeyPress = [this, decimal](QChar &key) { EditKeyPress(decimal, key); };
    decimal->OnExit = [this, side, channel] { DecimalExit(side, channel); };
    g.decimals[k] = decimal;

    Edit *pair = new Edit(g.panel, QStringLiteral("ed") + pre + name + QStringLiteral("Hex"));
    pair->MaxLength = 2;
    pair->SetUpperCase(true);
    Place(pair, PairLeft, rowTop, PairWidth, EditHeight);
    pair->OnKeyPress = [this, pair](QChar &key) { EditKeyPress(pair, key); };
    pair->OnExit = [this, side, channel] { HexExit(side, channel); };
    g.pairs[k] = pair;
  }

  g.valueTitle = new Label(g.panel, QStringLiteral("la") + pre + QStringLiteral("Value"), QStringLiteral("Hex. value"));
  PlaceAt(g.valueTitle, RowTitleLeft, ValueRowTop + LabelDrop);
  g.value = new Edit(g.panel, QStringLiteral("ed") + pre + QStringLiteral("HexValue"));
  g.value->MaxLength = 6;
  g.value->SetUpperCase(true);
  Place(g.value, ValueLeft, ValueRowTop, ValueWidth, EditHeight);
  Edit *value = g.value;
  g.value->OnKeyPress = [this, value](QChar &key) { EditKeyPress(value, key); };
  g.value->OnExit = [this, side] { HexValueExit(side); };

  // The background button keeps its long-standing name and hint, misspelling and double blank included.
  g.navigator = new Button(g.panel, fore ? QStringLiteral("bu2ForeNavigator") : QStringLiteral("bu2BackNavgator"),
                           QStringLiteral("Browser"),
                           fore ? QStringLiteral("Convert to nearest undithered Netscape Navigator colour")
                                : QStringLiteral("Convert to nearest undithered  Netscape Navigator colour"));
  Place(g.navigator, NavigatorLeft, ValueRowTop - 1, NavigatorWidth, ButtonHeight);
  g.navigator->SetTabStop(false);
  g.navigator->OnClick = [this, side] { NavigatorClick(side); };

  g.hue = new Button(g.panel, QStringLiteral("bu") + pre + QStringLiteral("Hue"), QStringLiteral("HSL"),
                     QStringLiteral("Alter hue, saturation and luminosity"));
  Place(g.hue, HueLeft, ValueRowTop - 1, HueWidth, ButtonHeight);
  g.hue->SetTabStop(false);
  g.hue->OnClick = [this, side] { HueClick(side); };

  g.copy = new BitBtn(g.panel, QStringLiteral("bb") + pre + QStringLiteral("HexCopy"), CopyGlyph,
                      fore ? QStringLiteral("Copy foreground value to clipboard") : QStringLiteral("Copy background value to clipboard"));
  Place(g.copy, CopyLeft, ValueRowTop - 1, CopyWidth, ButtonHeight);
  g.copy->SetTabStop(false);
  g.copy->OnClick = [this, side] { HexCopyClick(side); };
}

// Both values are copied up front because the handlers write the shared strings straight away,
// leaving nothing else here to go back to.
void Tfo2all::ActivateColours()
{
  // Unlike the other colour windows, Cancel here goes back to what the window was opened with.
  SavedForeHex = ForeColourHex;
  SavedBackHex = BackColourHex;
}

// Splits the shared value, moves the bars, then writes the texts. For FF8000 the levels become
// 255, 128 and 0, and the pairs are cut out at 0, 2 and 4 as FF, 80 and 00. A side whose bars do
// not follow still gets its levels and texts renewed.
void Tfo2all::SetSide(Side side)
{
  Group &g = GroupOf(side);
  int &red = Component(side, Channel::Red);
  int &green = Component(side, Channel::Green);
  int &blue = Component(side, Channel::Blue);
  HexToRGB(SideHex(side), red, green, blue);
  // Moving a bar runs its change handler, which writes the same channel back and refreshes the
  // side once more; that nested refresh finds the moved bars in place and stops when all three
  // agree. The shared values are therefore read afresh after every move.
  if (BarsFollow(side))
    for (Channel c : Channels) g.bars[size_t(Index(c))]->SetPosition(Component(side, c));
  for (Channel c : Channels) g.pairs[size_t(Index(c))]->SetText(SideHex(side).mid(2 * Index(c), 2));
  g.value->SetText(SideHex(side));
  for (Channel c : Channels) g.decimals[size_t(Index(c))]->SetText(IntToStr(Component(side, c)));
}

// The fields come first because SetSide also renews the shared levels the preview is drawn from.
// update() only asks Qt for a later repaint, so the nested calls set off by moving bars do not
// each repaint the whole window.
void Tfo2all::SidePanel(Side side)
{
  SetSide(side);
  Draw24BitSample();
  update();
}

// Shows each colour against the other: a background box with both hints written in the foreground
// colour, and a foreground block set 30 pixels inside it on all four sides. It reads the levels,
// not the hex strings, so SetSide must have run for both sides.
void Tfo2all::Draw24BitSample()
{
  Canvas &c = GetCanvas();
  const TColor foreColour = RGBColor(ForeRed, ForeGreen, ForeBlue);
  const TColor backColour = RGBColor(BackRed, BackGreen, BackBlue);
  c.pen = Pen{colours::White, 2, PenStyle::Solid, PenMode::Copy};
  c.brush = Brush{backColour, BrushStyle::Solid};
  c.Rectangle(30, 254, 240, 392);
  c.font.Color = foreColour;
  // With a clear brush the letters sit directly on the box; the brush is made solid again for the
  // block below.
  c.brush.Style = BrushStyle::Clear;
  c.TextOut(41, 260, LeftClickText);
  c.TextOut(36, 372, RightClickText);
  c.brush = Brush{foreColour, BrushStyle::Solid};
  c.FillRect(TRect{60, 284, 210, 362});
  c.font.Color = colours::Black;
}

void Tfo2all::DrawChart()
{
  Canvas &c = GetCanvas();
  // Replaces the white two-pixel pen that Draw24BitSample leaves behind, which would otherwise
  // outline the samples.
  c.pen = Pen{};
  for (int column = 0; column < ChartColumns; ++column) {
    for (int row = 0; row < ChartRows; ++row) {
      c.brush = Brush{SampleColour(column, row), BrushStyle::Solid};
      c.Rectangle(SampleRect(column, row));
    }
  }
  // The labels are written with a clear brush in the window's colour; the solid style left by the
  // last sample is put back afterwards.
  c.brush.Color = Color();
  const BrushStyle style = c.brush.Style;
  c.brush.Style = BrushStyle::Clear;
  for (const ChartLabel &label : ChartLabels()) {
    c.font.Color = label.colour;
    c.TextOut(label.x, label.y, label.text);
  }
  c.brush.Style = style;
  c.font.Color = colours::Black;
}

// Which side is enabled is decided anew at each paint, so a change of the selection flags takes
// effect with the next one. Both sides are refreshed before the preview, which needs the levels of
// both.
void Tfo2all::FormPaint()
{
  const bool foreOn = ForegroundEnabled();
  const bool backOn = BackgroundEnabled();
  // The panel goes first: a focused edit inside a panel that is being disabled just loses the
  // focus, where on its own it would pass the focus on and run its exit check.
  for (QWidget *w : fore_.Members()) w->setEnabled(foreOn);
  for (QWidget *w : back_.Members()) w->setEnabled(backOn);
  SetFore();
  SetBack();
  Draw24BitSample();
  DrawChart();
}

void Tfo2all::FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
  if (!ButtonMayChoose(button)) return;
  // Stored before the lookup because SampleColourAt takes no arguments and reads the point from
  // these members.
  mouseX_ = x;
  mouseY_ = y;
  const QString sample = SampleColourAt();
  if (sample.isEmpty()) return;
  const Side side = ChoosesForeground(button) ? Side::Fore : Side::Back;
  Edit *value = GroupOf(side).value;
  value->SetText(sample);
  // The value is read back from the edit, and the "$" makes ReadInt take it as hex. If it does not
  // read as a number the shared colour stays, and SidePanel writes that colour over the edit
  // again.
  if (ReadInt(QLatin1Char('$') + value->Text())) SideHex(side) = value->Text();
  SidePanel(side);
}

// The bar's range of 0..255 guarantees a two-digit pair. With 336699 and the green bar at 128, the
// value becomes 338099. SetSide also comes through here when it moves a bar, and then the same
// channel is written back unchanged.
void Tfo2all::ScrollBarChange(Side side, Channel channel)
{
  const int position = GroupOf(side).bars[size_t(Index(channel))]->Position();
  Component(side, channel) = position;
  SideHex(side) = ReplaceChannelPair(SideHex(side), channel, ChannelPair(position));
  SidePanel(side);
}

// A refused entry, such as 300, keeps its text and gets the focus back, while the shared colour
// stays as it was. An accepted one replaces just this channel's two digits.
void Tfo2all::DecimalExit(Side side, Channel channel)
{
  Edit *edit = GroupOf(side).decimals[size_t(Index(channel))];
  // A disabled field holds no entry of the user's; the next refresh rewrites it anyway.
  if (!edit->isEnabled()) return;
  const auto level = ReadDecimalChannel(edit->Text());
  if (!level) {
    services().Beep();
    edit->SetFocus();
    return;
  }
  Component(side, channel) = *level;
  SideHex(side) = ReplaceChannelPair(SideHex(side), channel, ChannelPair(*level));
  SidePanel(side);
}

// Only the hex value is written here; the channel's level follows when SidePanel splits it. A
// single "a" is taken as 0A.
void Tfo2all::HexExit(Side side, Channel channel)
{
  Edit *edit = GroupOf(side).pairs[size_t(Index(channel))];
  if (!edit->isEnabled()) return;
  const auto pair = ReadChannelPair(edit->Text());
  if (!pair) {
    services().Beep();
    edit->SetFocus();
    return;
  }
  SideHex(side) = ReplaceChannelPair(SideHex(side), channel, *pair);
  SidePanel(side);
}

// Replaces all three channels at once, so nothing of the old value is kept. Five digits such as
// 6699F become 06699F.
void Tfo2all::HexValueExit(Side side)
{
  Edit *edit = GroupOf(side).value;
  if (!edit->isEnabled()) return;
  const auto value = ReadSixDigitValue(edit->Text());
  if (!value) {
    RejectHexValue(side);
    return;
  }
  SideHex(side) = *value;
  SidePanel(side);
}

void Tfo2all::RejectHexValue(Side side)
{
  services().Beep();
  GroupOf(side).value->SetFocus();
}

// Enter goes down a column, unlike Tab, which goes across from decimal to pair. From the blue row
// it wraps to the red row: with neither side wanted alone, the foreground's blue decimal leads to
// the background's red decimal, but with only the foreground wanted it leads back to its own red
// decimal. A value edit that stays on its side goes to the red decimal, since it has no other
// value edit to go to. An edit of neither group gives null.
Edit *Tfo2all::EnterTarget(const Edit *edit) const
{
  for (Side side : {Side::Fore, Side::Back}) {
    const Group &g = GroupOf(side);
    const Group &other = GroupOf(Other(side));
    const Group &wrap = EnterStaysOnSide(side) ? g : other;
    for (size_t i = 0; i < 3; ++i) {
      if (edit == g.decimals[i]) return i < 2 ? g.decimals[i + 1] : wrap.decimals[0];
      if (edit == g.pairs[i]) return i < 2 ? g.pairs[i + 1] : wrap.pairs[0];
    }
    if (edit == g.value) return EnterStaysOnSide(side) ? g.decimals[0] : other.value;
  }
  return nullptr;
}

void Tfo2all::EditKeyPress(Edit *edit, QChar &key)
{
  if (key != QChar(KeyEnter)) return;
  // The key is passed by reference, so the caller finds zero in place of Enter.
  key = QChar(0);
  // Leaving by Enter is a focus change like any other: the edit's check runs and may refuse.
  if (Edit *next = EnterTarget(edit)) next->SetFocus();
}

void Tfo2all::NavigatorClick(Side side)
{
  QString hex = SideHex(side);
  NearestBrowserColour(hex);
  SideHex(side) = hex;
  SidePanel(side);
}

// An unreadable colour is reported and the dialog is not opened. SwapHexOrder works on a copy, so
// the message can show the digits rearranged without touching the shared value.
void Tfo2all::HueClick(Side side)
{
  const auto preset = HexToColour(SideHex(side));
  if (!preset) {
    QString reference = SideHex(side);
    SwapHexOrder(reference);
    services().ReportError(QStringLiteral("'$%1' is not a valid integer value").arg(reference));
    return;
  }
  // Cancel leaves the preset in the dialog, so the side keeps its colour.
  TColor colour = *preset;
  services().ChooseColour(this, colour, true);
  SideHex(side) = ColourToHex(colour);
  SidePanel(side);
}

// Selects the whole text first, so that the copy does not depend on what the user had marked.
void Tfo2all::HexCopyClick(Side side)
{
  Edit *value = GroupOf(side).value;
  value->SelectAll();
  value->CopyToClipboard();
}
