// banner IN.obd OUT.bmp: the banner window opens an objects file and saves the banner as BMP.
// Both run through the window itself (its reader, the details dialog's fills, its capture), on
// the offscreen platform with nothing shown, so the file written is the one its Save writes.
#include "command.h"

#include "banner/bannerdetails.h"
#include "banner/banners.h"
#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/fileerror.h"
#include "platform/services.h"

#include <QApplication>
#include <memory>

namespace quorlin_bench {

namespace {

// The desktop with no one at it: what the windows would show a user is kept for the report, and
// nothing waits for an answer.
class UnattendedServices : public Services {
public:
  QStringList messages;

  std::optional<QStringList> OpenFiles(QWidget *, const FileDialogOptions &) override { return std::nullopt; }
  std::optional<QString> SaveFile(QWidget *, const FileDialogOptions &) override { return std::nullopt; }
  bool ChooseColour(QWidget *, TColor &, bool) override { return false; }
  bool ChooseFont(QWidget *, FontSpec &) override { return false; }
  int MessageBox(QWidget *, const QString &text, const QString &, MsgButtons) override
  {
    messages.append(text);
    return IDOK;
  }
  void ShowMessage(const QString &text) override { messages.append(text); }
  void ReportError(const QString &text) override { messages.append(text); }
  void Beep() override {}
  void SetClipboardText(const QString &) override {}
  QString ClipboardText() override { return QString(); }
  void SetClipboardImage(const QImage &) override {}
  bool OpenDocument(const QString &) override { return false; }
  QString FindCalculator() override { return QString(); }
  bool StartProgram(const QString &) override { return false; }
  QSize ScreenSize() override { return {}; }
  ScreenGrab GrabScreen(const QRect &) override { return {QImage(), QStringLiteral("No screen")}; }
  void SetWaitCursor(bool) override {}
  void Sleep(int) override {}
  void ProcessMessages() override { QApplication::processEvents(); }
};

} // namespace

int banner(const Invocation &invocation)
{
  if (invocation.args.size() != 2) return kUsage;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "quorlin-bench";
  char *argv[] = {name, nullptr};
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  auto owned = std::make_unique<UnattendedServices>();
  UnattendedServices *desk = owned.get();
  SetServices(std::move(owned));
  // In the order of start-up: the banner window, then its details dialog.
  foLBanner = new TfoLBanner;
  foMBannerDetails = new TfoMBannerDetails;
  const auto done = [&](int status) {
    delete foMBannerDetails;
    foMBannerDetails = nullptr;
    delete foLBanner;
    foLBanner = nullptr;
    return status;
  };
  foLBanner->MakeVisible();
  const QString error = foLBanner->ReadObjectsFile(invocation.args[0]);
  if (!error.isEmpty()) {
    Report(error);
    return done(kFileFailed);
  }
  // Save: the window repaints, then its banner is captured and written.
  services().ProcessMessages();
  foLBanner->CaptureBanner();
  try {
    SaveBmpFile(invocation.args[1], foLBanner->BannerCapture);
  } catch (const FileError &e) {
    Report(e);
    return done(kFileFailed);
  }
  // A colour list that the fill refused leaves the background unrendered, as in the window,
  // where its message is shown.
  if (!desk->messages.isEmpty()) {
    Report(desk->messages.first());
    return done(kFileFailed);
  }
  return done(kSuccess);
}

} // namespace quorlin_bench
