/*
 * Builds a font dialog around a preset and turns the state of its controls back into a font on
 * request. The controls themselves hold the user's selection; the preset is kept unchanged beside
 * them as the source of fallbacks. A change in a control runs UpdateSample, which asks Choice for
 * the font and shows it on the sample label, so the sample and the result come from the same
 * reading. The style rows and colour entries are tied to their meaning by position alone.
 */
#include "platform/fontdialog.h"

#include "platform/runtime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The order is a code: the row number is 2 for bold plus 1 for italic, so Bold Italic is row 3.
// The constructor encodes it and Choice decodes it, so reordering the names means changing both.
const QStringList StyleNames = {QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"), QStringLiteral("Bold Italic")};
const int SizeChoices[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
} // namespace

const std::vector<std::pair<QString, TColor>> &FontDialog::ColourChoices()
{
  // Built at the first call and kept for the program's life, so the returned reference stays
  // valid. The combo box is filled in this order and Choice looks colours up by the same index.
  static const std::vector<std::pair<QString, TColor>> choices = {
      {QStringLiteral("Black"), RGBColor(0, 0, 0)},       {QStringLiteral("Maroon"), RGBColor(128, 0, 0)},
      {QStringLiteral("Green"), RGBColor(0, 128, 0)},     {QStringLiteral("Olive"), RGBColor(128, 128, 0)},
      {QStringLiteral("Navy"), RGBColor(0, 0, 128)},      {QStringLiteral("Purple"), RGBColor(128, 0, 128)},
      {QStringLiteral("Teal"), RGBColor(0, 128, 128)},    {QStringLiteral("Gray"), RGBColor(128, 128, 128)},
      {QStringLiteral("Silver"), RGBColor(192, 192, 192)}, {QStringLiteral("Red"), RGBColor(255, 0, 0)},
      {QStringLiteral("Lime"), RGBColor(0, 255, 0)},      {QStringLiteral("Yellow"), RGBColor(255, 255, 0)},
      {QStringLiteral("Blue"), RGBColor(0, 0, 255)},      {QStringLiteral("Fuchsia"), RGBColor(255, 0, 255)},
      {QStringLiteral("Aqua"), RGBColor(0, 255, 255)},    {QStringLiteral("White"), RGBColor(255, 255, 255)},
  };
  return choices;
}

FontDialog::FontDialog(QWidget *owner, const FontSpec &preset) : QDialog(owner), preset_(preset)
{
  setObjectName(QStringLiteral("FontDialog"));
  setWindowTitle(QStringLiteral("Font"));
  auto *grid = new QGridLayout(this);

  auto *faceLabel = new QLabel(QStringLiteral("&Font:"), this);
  auto *styleLabel = new QLabel(QStringLiteral("Font st&yle:"), this);
  auto *sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
  grid->addWidget(faceLabel, 0, 0);
  grid->addWidget(styleLabel, 0, 1);
  grid->addWidget(sizeLabel, 0, 2);

  faces_ = new QListWidget(this);
  QStringList families = QFontDatabase::families();
  // A preset face that is not installed is listed all the same, so that it can be selected and
  // opening the dialog does not switch to another font.
  if (!families.contains(preset.Name)) families << preset.Name;
  families.sort(Qt::CaseInsensitive);
  faces_->addItems(families);
  if (auto items = faces_->findItems(preset.Name, Qt::MatchExactly); !items.isEmpty()) faces_->setCurrentItem(items.first());
  grid->addWidget(faces_, 1, 0, 2, 1);
  faceLabel->setBuddy(faces_);

  styles_ = new QListWidget(this);
  styles_->addItems(StyleNames);
  styles_->setCurrentRow((preset.Bold ? 2 : 0) + (preset.Italic ? 1 : 0));
  grid->addWidget(styles_, 1, 1, 2, 1);
  styleLabel->setBuddy(styles_);

  size_ = new QLineEdit(QString::number(preset.PointSize()), this);
  grid->addWidget(size_, 1, 2);
  sizeLabel->setBuddy(size_);
  sizes_ = new QListWidget(this);
  // No row is selected here, so a preset size outside the list, such as 13, stays in the edit as
  // it is.
  for (int s : SizeChoices) sizes_->addItem(QString::number(s));
  grid->addWidget(sizes_, 2, 2);

  auto *effects = new QGroupBox(QStringLiteral("Effects"), this);
  auto *ev = new QVBoxLayout(effects);
  strikeOut_ = new QCheckBox(QStringLiteral("Stri&keout"), effects);
  underline_ = new QCheckBox(QStringLiteral("&Underline"), effects);
  strikeOut_->setChecked(preset.StrikeOut);
  underline_->setChecked(preset.Underline);
  colour_ = new QComboBox(effects);
  int current = 0;
  for (size_t i = 0; i < ColourChoices().size(); ++i) {
    colour_->addItem(ColourChoices()[i].first);
    if (ColourChoices()[i].second == preset.Color) current = int(i);
  }
  colour_->setCurrentIndex(current);
  ev->addWidget(strikeOut_);
  ev->addWidget(underline_);
  auto *colourLabel = new QLabel(QStringLiteral("&Color:"), effects);
  colourLabel->setBuddy(colour_);
  ev->addWidget(colourLabel);
  ev->addWidget(colour_);
  grid->addWidget(effects, 3, 0);

  sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);
  sample_->setMinimumSize(160, 60);
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setFrameShape(QFrame::StyledPanel);
  grid->addWidget(sample_, 3, 1, 1, 2);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, 4, 0, 1, 3);

  // Connected only now, when every control exists and holds its preset value: Choice reads them
  // all, and an earlier signal would reach pointers not yet set. The direct call at the end draws
  // the first sample.
  connect(faces_, &QListWidget::currentRowChanged, this, &FontDialog::UpdateSample);
  connect(styles_, &QListWidget::currentRowChanged, this, &FontDialog::UpdateSample);
  // The edit is the only place Choice reads the size from, so a size picked in the list has to be
  // copied there.
  connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString &t) {
    size_->setText(t);
    UpdateSample();
  });
  connect(size_, &QLineEdit::textChanged, this, &FontDialog::UpdateSample);
  connect(strikeOut_, &QCheckBox::toggled, this, &FontDialog::UpdateSample);
  connect(underline_, &QCheckBox::toggled, this, &FontDialog::UpdateSample);
  connect(colour_, &QComboBox::currentIndexChanged, this, &FontDialog::UpdateSample);
  UpdateSample();
}

FontSpec FontDialog::Choice() const
{
  // Starting from the preset carries over whatever the dialog has no control for.
  FontSpec f = preset_;
  if (faces_->currentItem()) f.Name = faces_->currentItem()->text();
  // With no row selected currentRow is -1, which counts as Regular.
  const int style = std::max(0, styles_->currentRow());
  f.Bold = style >= 2;
  f.Italic = style % 2 == 1;
  // Text that is not a number, as while the edit is empty during typing, falls back to the
  // preset's size. Numbers are held to the range, so 0 becomes 1 and 5000 becomes 1638.
  const int points = std::clamp(ReadInt(size_->text()).value_or(preset_.PointSize()), 1, 1638);
  f.Size = points;
  // Height restates the size just chosen, so the preset's old height must not survive: 12 points
  // give -16.
  f.Height = -MulDiv(points, 96, 72);
  f.StrikeOut = strikeOut_->isChecked();
  f.Underline = underline_->isChecked();
  const int c = colour_->currentIndex();
  if (c >= 0 && c < int(ColourChoices().size())) f.Color = ColourChoices()[size_t(c)].second;
  return f;
}

void FontDialog::UpdateSample()
{
  const FontSpec f = Choice();
  QFont q = ToQFont(f);
  q.setStyleStrategy(QFont::PreferDefault);
  sample_->setFont(q);
  // Changing a copy of the label's palette leaves its other colours alone.
  QPalette p = sample_->palette();
  p.setColor(QPalette::WindowText, ToQColor(f.Color));
  sample_->setPalette(p);
}
