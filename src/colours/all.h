#pragma once
// The 24-bit colour window: a chart of 192 samples, three scroll bars and three pairs of entry
// fields per side, a six-digit value per side with its browser rounding, colour dialog and copy
// buttons, and a preview of both colours. It keeps no colour of its own: every field shows the
// shared current colours and every action writes them at once.
#include "colours/chart24.h"
#include "colours/colourwindow.h"
#include "platform/controls.h"

#include <array>
#include <vector>

class Tfo2all : public ColourWindow {
  Q_OBJECT
public:
  Tfo2all();
  void FormCreate();

  void FormPaint() override;
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) override;

  enum class Side { Fore, Back };

  // Refreshes every field of a side from its shared colour.
  void SetFore() { SetSide(Side::Fore); }
  void SetBack() { SetSide(Side::Back); }
  void SetSide(Side side);
  // Where every change of a side ends: its fields, then the preview.
  void ForePanel() { SidePanel(Side::Fore); }
  void BackPanel() { SidePanel(Side::Back); }
  void SidePanel(Side side);
  void Draw24BitSample();
  void DrawChart();
  // The colour value of the sample under the last mouse-down point, or empty.
  QString SampleColourAt() const { return ::SampleColourAt(mouseX_, mouseY_); }
  void RejectHexValue(Side side);

  // The channel family: a scroll bar moved, a decimal or pair edit left, a six-digit edit left.
  void ScrollBarChange(Side side, Channel channel);
  void DecimalExit(Side side, Channel channel);
  void HexExit(Side side, Channel channel);
  void HexValueExit(Side side);
  // Enter in any of the window's edits moves the focus; every other key passes.
  void EditKeyPress(Edit *edit, QChar &key);
  // The edit Enter moves to from `edit`, by the selection flags of the moment.
  Edit *EnterTarget(const Edit *edit) const;

  void bu2ForeNavigatorClick() { NavigatorClick(Side::Fore); }
  void bu2BackNavgatorClick() { NavigatorClick(Side::Back); }
  void bu2ForeHueClick() { HueClick(Side::Fore); }
  void bu2BackHueClick() { HueClick(Side::Back); }
  void bb2ForeHexCopyClick() { HexCopyClick(Side::Fore); }
  void bb2BackHexCopyClick() { HexCopyClick(Side::Back); }
  void bu2OKClick() { AcceptAndHide(); }
  void bu2CancelClick() { CancelColours(); }

  // One side's group of controls, by channel where there are three.
  struct Group {
    Panel *panel = nullptr;
    Label *title = nullptr;
    std::array<Label *, 3> rowTitles{};
    Label *decimalTitle = nullptr, *hexTitle = nullptr, *valueTitle = nullptr;
    std::array<ScrollBar *, 3> bars{};
    std::array<Edit *, 3> decimals{};
    std::array<Edit *, 3> pairs{};
    Edit *value = nullptr;
    Button *navigator = nullptr, *hue = nullptr;
    BitBtn *copy = nullptr;
    // Every control of the group, the panel first.
    std::vector<QWidget *> Members() const;
  };
  Group &GroupOf(Side side) { return side == Side::Fore ? fore_ : back_; }
  const Group &GroupOf(Side side) const { return side == Side::Fore ? fore_ : back_; }

  Panel *pa2fore, *pa2back;
  Label *la2fore, *la2back;
  Label *la2ForeRed, *la2ForeGreen, *la2ForeBlue, *la2BackRed, *la2BackGreen, *la2BackBlue;
  Label *la2ForeRedDecimal, *la2ForeHex, *la2ForeValue, *la2BackRedDecimal, *la2BackHex, *la2BackValue;
  ScrollBar *sc2ForeRed, *sc2ForeGreen, *sc2ForeBlue, *sc2BackRed, *sc2BackGreen, *sc2BackBlue;
  Edit *ed2ForeRedDecimal, *ed2ForeGreenDecimal, *ed2ForeBlueDecimal;
  Edit *ed2BackRedDecimal, *ed2BackGreenDecimal, *ed2BackBlueDecimal;
  Edit *ed2ForeRedHex, *ed2ForeGreenHex, *ed2ForeBlueHex, *ed2BackRedHex, *ed2BackGreenHex, *ed2BackBlueHex;
  Edit *ed2ForeHexValue, *ed2BackHexValue;
  Button *bu2ForeNavigator, *bu2BackNavgator, *bu2ForeHue, *bu2BackHue;
  BitBtn *bb2ForeHexCopy, *bb2BackHexCopy;
  Button *bu2OK, *bu2Cancel;
  Label *la2warning;

protected:
  void ActivateColours() override;

private:
  void CreateGroup(Side side, int top);
  void NavigatorClick(Side side);
  void HueClick(Side side);
  void HexCopyClick(Side side);

  Group fore_, back_;
  // The last mouse-down point, for the chart's hit test.
  int mouseX_ = 0, mouseY_ = 0;
};

extern Tfo2all *fo2all;
