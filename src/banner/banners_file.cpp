// The banner objects file: Save banner components writes the banner panel and every object on
// it, back to front; Open existing banner reads them into an empty banner and renders the
// background again from its type and colour list, as the file holds no picture of it.
#include "banner/banners.h"

#include "banner/bannerdetails.h"
#include "banner/bannerstate.h"
#include "banner/objectsfile.h"
#include "platform/application.h"
#include "platform/fileerror.h"
#include "platform/savefile.h"

namespace {

constexpr int BannerTop = 32;

} // namespace

BannerPanelData TfoLBanner::PanelData() const
{
  BannerPanelData p;
  // Left and Top keep their defaults: the panel's fixed place in the window's client area.
  p.Tag = paLBanner->Tag;
  p.Width = paLBanner->width();
  p.Height = paLBanner->height();
  p.Hint = paLBanner->property("hint").toString();
  p.Color = paLBanner->Color();
  return p;
}

void TfoLBanner::TakePanelData(const BannerPanelData &panel)
{
  // The panel keeps its place and look in the window; the file gives the banner's own.
  paLBanner->Tag = panel.Tag;
  Place(paLBanner, paLBanner->x(), BannerTop, panel.Width, panel.Height);
  paLBanner->setProperty("hint", panel.Hint);
}

QStringList TfoLBanner::ComponentNames() const
{
  QStringList names;
  for (const QObject *o : findChildren<QObject *>())
    if (!o->objectName().isEmpty()) names.append(o->objectName());
  return names;
}

void TfoLBanner::mmLSaveObjectsClick()
{
  PopTools();
  const std::optional<QString> path = services().SaveFile(this, sdLSaveObjects);
  if (!path) return;
  const QString error = WriteObjectsFile(*path);
  if (!error.isEmpty()) services().ReportError(error);
}

QString TfoLBanner::WriteObjectsFile(const QString &path)
{
  const QByteArray bytes = EncodeBannerObjects(PanelData(), ObjectsData());
  try {
    // The whole file or none of it: a failed write leaves an existing file as it was.
    SaveFileAtomically(path, bytes);
  } catch (const FileError &e) {
    return WithCause(stream_text::CannotCreateFile(path), e);
  }
  return QString();
}

void TfoLBanner::mmLOpenObjectsClick()
{
  PopTools();
  const std::optional<QStringList> paths = services().OpenFiles(this, odLReadObjects);
  if (!paths || paths->isEmpty()) return;
  const QString error = ReadObjectsFile(paths->first());
  if (!error.isEmpty()) services().ReportError(error);
}

QString TfoLBanner::ReadObjectsFile(const QString &path)
{
  // Each read starts from an empty panel: what an earlier failed read left goes first.
  ClearAllText();
  if (!imLBase->Picture().isNull()) {
    Canvas &canvas = imLBase->GetCanvas();
    canvas.brush = {colours::Silver, BrushStyle::Solid};
    canvas.FillRect(BannerRect);
    imLBase->Changed();
  }
  QByteArray bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const FileError &e) {
    return WithCause(stream_text::CannotOpenFile(path), e);
  }
  const BannerFileContents read = DecodeBannerObjects(bytes, PanelData(), ComponentNames());
  TakePanelData(read.Panel);
  for (const BannerObjectData &o : read.Objects) MakeObjectFrom(o);
  if (!read.Complete()) return read.Error;

  TfoMBannerDetails *details = foMBannerDetails;
  paLBanner->show();
  ShowTools();
  details->edMColours->SetTextQuietly(ColourListOfHint(read.Panel.Hint));
  EnableAllFile();

  const int w = read.Panel.Width, h = read.Panel.Height;
  details->edMBannerWidth->SetTextQuietly(QString::number(w));
  details->edMBannerHeight->SetTextQuietly(QString::number(h));
  sbLStatus->SetPanelText(0, QString::number(w) + QStringLiteral(" x ") + QString::number(h));
  imLBase->resize(w, h);
  // A fresh work canvas of the file's size, as a new banner gets: a solid fill paints over it
  // without resizing it.
  ClearWorkCanvas();
  MakeWorkCanvas(w, h);

  switch (paLBanner->Tag) {
  case int(BackgroundType::SpectrumHorizontal): details->MakeSpectrum(true); break;
  case int(BackgroundType::SpectrumVertical): details->MakeSpectrum(false); break;
  case int(BackgroundType::MultiblendHorizontal): details->MultiColour(true); break;
  case int(BackgroundType::MultiblendVertical): details->MultiColour(false); break;
  case int(BackgroundType::Circular):
    services().ProcessMessages();
    details->Circular();
    break;
  // Checked as the details dialog checks a solid list before it paints it.
  case int(BackgroundType::Solid): details->FillColour(); break;
  default: break;
  }

  imLBase->SetPicture(BannerBitmap);
  mmLFront->setEnabled(true);
  details->rgMDisplay->SetItemIndex(paLBanner->Tag);
  mmLOpenObjects->setEnabled(false);
  details->ResetSwatch();
  DetailsFromFile = true;

  mmLGrid->setEnabled(true);
  mmLRestore->setEnabled(false);
  ListHiddenObjects();
  return QString();
}

// ---------------------------------------------------------------- objects and their records

namespace {

QString MenuReferenceOf(const QMenu *menu)
{
  return menu ? QStringLiteral("foLBanner.") + menu->objectName() : QString();
}

BannerObjectData DataOf(const DrawObject &object)
{
  const QWidget *c = object.Control();
  BannerObjectData o;
  o.Name = c->objectName();
  o.Left = c->x();
  o.Top = c->y();
  o.Width = c->width();
  o.Height = c->height();
  o.HandCursor = object.HandCursor();
  o.Hint = c->property("hint").toString();
  o.Visible = !c->isHidden();
  o.PopupMenu = MenuReferenceOf(object.PopupMenu);
  switch (object.Kind()) {
  case ObjectKind::Text: {
    const auto *label = dynamic_cast<const TDrawLabel *>(&object);
    o.Class = BannerClass::Text;
    o.Caption = label->Caption();
    o.Color = label->Color();
    o.Font = label->Font();
    o.Transparent = label->Transparent();
    break;
  }
  case ObjectKind::Image: {
    const auto *image = dynamic_cast<const TDrawImage *>(&object);
    o.Class = BannerClass::Image;
    o.Picture = image->Picture();
    o.Transparent = image->Transparent();
    break;
  }
  case ObjectKind::Shape: {
    const auto *shape = dynamic_cast<const TDrawShape *>(&object);
    o.Class = BannerClass::Shape;
    o.Shape = shape->Shape();
    o.Pen = shape->Pen();
    o.Brush = shape->Brush();
    break;
  }
  }
  return o;
}

} // namespace

std::vector<BannerObjectData> TfoLBanner::ObjectsData() const
{
  std::vector<BannerObjectData> out;
  for (const DrawObject *object : Objects()) out.push_back(DataOf(*object));
  return out;
}

void TfoLBanner::MakeObjectFrom(const BannerObjectData &data)
{
  const auto menuOf = [this](const QString &reference) -> PopupMenu * {
    if (reference == TextMenuReference) return pmLText;
    if (reference == ImageMenuReference) return pmLImage;
    if (reference == ShapeMenuReference) return pmLShape;
    return nullptr;
  };
  DrawObject *object = nullptr;
  switch (data.Class) {
  case BannerClass::Text: {
    auto *label = new TDrawLabel(paLBanner);
    label->SetCaption(data.Caption);
    label->SetColor(data.Color);
    label->SetFont(data.Font);
    label->SetTransparent(data.Transparent);
    LastLabel = label;
    object = label;
    break;
  }
  case BannerClass::Image: {
    auto *image = new TDrawImage(paLBanner);
    image->SetPicture(data.Picture);
    image->SetTransparent(data.Transparent);
    LastImage = image;
    object = image;
    break;
  }
  case BannerClass::Shape: {
    auto *shape = new TDrawShape(paLBanner);
    shape->SetShape(data.Shape);
    shape->SetPen(data.Pen);
    shape->SetBrush(data.Brush);
    LastShape = shape;
    object = shape;
    break;
  }
  }
  // The reader gives each object its kind's menu; a shape's record never names one.
  object->PopupMenu = data.Class == BannerClass::Shape ? pmLShape : menuOf(data.PopupMenu);
  QWidget *control = object->Control();
  control->setObjectName(data.Name);
  SetHintOf(control, data.Hint);
  if (data.HandCursor) object->SetHandCursor();
  control->setVisible(data.Visible);
  control->setGeometry(data.Left, data.Top, data.Width, data.Height);
}

void TfoLBanner::ListHiddenObjects()
{
  FillObjectList(lbLHidden, HiddenEntries, true);
  mmLRestore->setEnabled(!HiddenEntries.empty());
}
