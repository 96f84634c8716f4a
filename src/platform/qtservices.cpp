#include "platform/application.h"
#include "platform/fontdialog.h"
#include "platform/screenpixels.h"
#include "platform/services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString ProgramCaption = QStringLiteral("Quorlin");

// A dialog that has closed leaves a repaint owed to the windows it covered.
void DialogClosed(QWidget *dialog)
{
  Application::Instance().WindowHidden(dialog->frameGeometry(), dialog);
}

// Runs a dialog in front of the windows that stay on top. It holds the program's input for its
// run, and a window manager keeps those windows over every other: a dialog without an owner among
// them (a message shown while the screen copy's frozen screen covers the desktop) would open
// under them, where it can be neither seen nor answered.
int RunInView(QDialog &dialog)
{
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  return dialog.exec();
}

// A dialog the tool gives no title is called what it does, "Open" or "Save As", rather than after
// the program, which says nothing of what it asks for.
void Prepare(QFileDialog &d, const FileDialogOptions &o, const QString &untitled)
{
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setOption(QFileDialog::HideNameFilterDetails, true);
  d.setWindowTitle(o.Title.isEmpty() ? untitled : o.Title);
  if (!o.DefaultExt.isEmpty()) d.setDefaultSuffix(o.DefaultExt);
  if (!o.Filter.isEmpty()) {
    const QStringList filters = ToQtFilter(o.Filter).split(QStringLiteral(";;"));
    d.setNameFilters(filters);
    // A name typed without an extension gets the chosen type's, as the desktop's dialogs give it.
    // The dialog names a type by the text it shows, which without the details is the entry's
    // own name.
    auto typeChosen = [&d, filters, o](const QString &chosen) {
      qsizetype index = filters.indexOf(chosen);
      for (qsizetype i = 0; index < 0 && i < filters.size(); ++i)
        if (filters[i].left(filters[i].lastIndexOf(QLatin1String(" ("))).trimmed() == chosen.trimmed()) index = i;
      d.setDefaultSuffix(ChosenTypeExt(o.Filter, int(index) + 1, o.DefaultExt));
    };
    QObject::connect(&d, &QFileDialog::filterSelected, &d, typeChosen);
    if (o.FilterIndex >= 1 && o.FilterIndex <= filters.size()) d.selectNameFilter(filters[o.FilterIndex - 1]);
    typeChosen(d.selectedNameFilter());
  }
  if (!o.InitialDir.isEmpty()) d.setDirectory(o.InitialDir);
  if (!o.FileName.isEmpty()) d.selectFile(o.FileName);
}

// The open dialog takes the names typed into its name field over the files highlighted in its
// list (the list may show neither a typed name that its filter hides nor one that is missing),
// and where it wants existing files it refuses a typed name that is not there and stays open.
class OpenDialog final : public QFileDialog {
public:
  OpenDialog(QWidget *owner, bool mustExist) : QFileDialog(owner), mustExist_(mustExist) {}
  QStringList Chosen() const { return chosen_.isEmpty() ? selectedFiles() : chosen_; }

  void accept() override
  {
    auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QStringList typed = field ? TypedFileNames(field->text()) : QStringList();
    // A dialog for one file reads several quoted names as the dialog itself reads them.
    if (typed.size() > 1 && fileMode() != QFileDialog::ExistingFiles) typed.clear();
    QStringList paths;
    for (const QString &name : typed) {
      const QString path = ResolveTypedName(name, directory().absolutePath(), defaultSuffix());
      // A folder typed alone is opened in the dialog, as the dialog itself does.
      if (QFileInfo(path).isDir()) break;
      if (mustExist_ && !QFileInfo::exists(path)) {
        QMessageBox::warning(this, windowTitle(), FileNotFoundText(name));
        return;
      }
      paths << path;
    }
    if (typed.isEmpty() || paths.size() != typed.size()) {
      QFileDialog::accept();
      return;
    }
    chosen_ = paths;
    QDialog::accept();
  }

private:
  bool mustExist_;
  QStringList chosen_;
};

// The save dialog refuses, and stays open on, a typed name in a folder that is not there when
// its options want the path to exist; the dialog alone would take it and leave the failure to
// the writer, after the tool has asked all it asks before writing.
class SaveDialog final : public QFileDialog {
public:
  SaveDialog(QWidget *owner, const FileDialogOptions &options) : QFileDialog(owner), options_(options) {}

  void accept() override
  {
    auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QString typed = field ? field->text().trimmed() : QString();
    // The dialog reads "~" as the home folder; another user's "~name" is left to its own reading.
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"))) typed = QDir::homePath() + typed.mid(1);
    else if (typed.startsWith(QLatin1Char('~'))) typed.clear();
    if (!typed.isEmpty()) {
      const QString path = QDir::cleanPath(directory().absoluteFilePath(typed));
      if (!QFileInfo(path).isDir() && SaveFolderMissing(path, options_)) {
        QMessageBox::warning(this, windowTitle(), PathNotFoundText(QDir::toNativeSeparators(path)));
        return;
      }
    }
    QFileDialog::accept();
  }

private:
  FileDialogOptions options_;
};

class QtServices final : public Services {
public:
  std::optional<QStringList> OpenFiles(QWidget *owner, const FileDialogOptions &o) override
  {
    OpenDialog d(owner, o.FileMustExist);
    Prepare(d, o, QStringLiteral("Open"));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(o.MultiSelect ? QFileDialog::ExistingFiles : (o.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    const bool ok = RunInView(d) == QDialog::Accepted;
    DialogClosed(&d);
    if (!ok) return std::nullopt;
    return d.Chosen();
  }

  std::optional<QString> SaveFile(QWidget *owner, const FileDialogOptions &o) override
  {
    SaveDialog d(owner, o);
    Prepare(d, o, QStringLiteral("Save As"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, !o.OverwritePrompt);
    const bool ok = RunInView(d) == QDialog::Accepted && !d.selectedFiles().isEmpty();
    DialogClosed(&d);
    if (!ok) return std::nullopt;
    return d.selectedFiles().first();
  }

  bool ChooseColour(QWidget *owner, TColor &colour, bool) override
  {
    QColorDialog d(ToQColor(colour), owner);
    d.setOption(QColorDialog::DontUseNativeDialog, true);
    const bool ok = RunInView(d) == QDialog::Accepted;
    DialogClosed(&d);
    if (ok) colour = FromQColor(d.selectedColor());
    return ok;
  }

  bool ChooseFont(QWidget *owner, FontSpec &font) override
  {
    FontDialog d(owner, font);
    const bool ok = RunInView(d) == QDialog::Accepted;
    DialogClosed(&d);
    if (ok) font = d.Choice();
    return ok;
  }

  int MessageBox(QWidget *owner, const QString &text, const QString &caption, MsgButtons buttons) override
  {
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    }
    const int r = RunInView(box);
    DialogClosed(&box);
    switch (r) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
    }
  }

  void ShowMessage(const QString &text) override
  {
    QMessageBox box(QMessageBox::NoIcon, ProgramCaption, text, QMessageBox::Ok, QApplication::activeWindow());
    RunInView(box);
    DialogClosed(&box);
  }

  void ReportError(const QString &text) override
  {
    QMessageBox box(QMessageBox::Critical, ProgramCaption, text, QMessageBox::Ok, QApplication::activeWindow());
    RunInView(box);
    DialogClosed(&box);
  }

  void Beep() override { QApplication::beep(); }

  void SetClipboardText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
  QString ClipboardText() override { return QGuiApplication::clipboard()->text(); }
  void SetClipboardImage(const QImage &image) override { QGuiApplication::clipboard()->setImage(image); }

  bool OpenDocument(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

  QString FindCalculator() override
  {
    static const char *const candidates[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "qalculate-qt", "xcalc"};
    // The converter asks while start-up makes it: a plain look along PATH, one system call a
    // place, where the general search costs several.
    const QList<QByteArray> folders = qgetenv("PATH").split(':');
    for (const char *c : candidates)
      for (const QByteArray &folder : folders) {
        if (folder.isEmpty()) continue;
        const QByteArray file = folder + '/' + c;
        struct stat info {};
        if (::stat(file.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(file.constData(), X_OK) == 0)
          return QDir::cleanPath(QFileInfo(QFile::decodeName(file)).absoluteFilePath());
      }
    return QString();
  }

  bool StartProgram(const QString &program) override { return QProcess::startDetached(program, {}); }

  QSize ScreenSize() override
  {
    QScreen *s = QGuiApplication::primaryScreen();
    if (!s) return {};
    const QRect geometry = s->geometry();
    const qreal ratio = s->devicePixelRatio();
    if (geometry == measuredGeometry_ && ratio == measuredRatio_) return measuredSize_;
    // At a whole ratio the logical size scales back exactly; at a fractional one it was rounded,
    // and only a grab of the whole screen, which the desktop does in its own pixels, tells.
    QSize size = geometry.size() * ratio;
    if (ratio != std::floor(ratio)) {
      const QSize grabbed = s->grabWindow(0).size();
      if (!grabbed.isEmpty()) size = grabbed;
    }
    measuredGeometry_ = geometry;
    measuredRatio_ = ratio;
    measuredSize_ = size;
    return size;
  }

  ScreenGrab GrabScreen(const QRect &rect) override
  {
    QScreen *s = QGuiApplication::primaryScreen();
    if (!s) return {QImage(), QStringLiteral("There is no screen to read")};
    // A Wayland desktop keeps other programs' pixels to itself, also from X programs under it.
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")) || (platform == QLatin1String("xcb") && qgetenv("XDG_SESSION_TYPE") == "wayland"))
      return {QImage(), QStringLiteral("This desktop does not let programs read the screen")};
    QImage out = CopyDevicePixels(rect, ScreenSize(), s->devicePixelRatio(), [s](const QRect &logical) {
      return s->grabWindow(0, logical.x(), logical.y(), logical.width(), logical.height()).toImage();
    });
    if (out.isNull()) return {QImage(), QStringLiteral("The screen could not be read")};
    return {out, QString()};
  }

  void SetWaitCursor(bool on) override
  {
    if (on) {
      if (waitDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (waitDepth_ > 0 && --waitDepth_ == 0) {
      QApplication::restoreOverrideCursor();
    }
  }

  void Sleep(int milliseconds) override { QThread::msleep(std::max(0, milliseconds)); }

  void ProcessMessages() override
  {
    QCoreApplication::sendPostedEvents();
    // Input waits for the handler to end: a press and release handled inside the handler that
    // let them run would reach a button out of order and leave it stuck down.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

private:
  int waitDepth_ = 0;
  // The screen's size in device pixels, measured again when its geometry or ratio changes.
  QRect measuredGeometry_;
  qreal measuredRatio_ = 0;
  QSize measuredSize_;
};

} // namespace

std::unique_ptr<Services> MakeQtServices()
{
  return std::make_unique<QtServices>();
}
