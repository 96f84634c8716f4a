// The desktop services' own rules: how typed file names are read and resolved, and the open
// dialog as the user meets it, driven through the real dialog on the offscreen platform.
#include "platform/services.h"
#include "support/testfiles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

TEST(TypedFileNames, QuotedNamesOrTheWholeText)
{
  const struct {
    const char *text;
    QStringList names;
  } rows[] = {
      {"", {}},
      {"   ", {}},
      {"photo.jpg", {"photo.jpg"}},
      {"  my photo.jpg  ", {"my photo.jpg"}},
      {"\"k32.ico\" \"b300x200.gif\" \"nosuchfile.gif\"", {"k32.ico", "b300x200.gif", "nosuchfile.gif"}},
      {"\"a b.gif\"\"c.png\"", {"a b.gif", "c.png"}},
      {"\"one.gif\" \"\" \"two.gif\"", {"one.gif", "two.gif"}},
      {"\"unclosed.gif", {"unclosed.gif"}},
      {"\"/abs/path.bmp\" \"rel.bmp\"", {"/abs/path.bmp", "rel.bmp"}},
  };
  for (const auto &row : rows) EXPECT_EQ(TypedFileNames(QString::fromUtf8(row.text)), row.names) << row.text;
}

TEST(TypedFileNames, ResolveInTheDialogsFolderWithTheDefaultExtensionWhenThatExists)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  WriteTestFile(dir, QStringLiteral("photo.jpg"), "x");
  WriteTestFile(dir, QStringLiteral("plain"), "x");
  const QString d = dir.path();
  const struct {
    const char *name;
    QString path;
  } rows[] = {
      {"photo.jpg", d + "/photo.jpg"},
      {"photo", d + "/photo.jpg"},         // the default extension finds the file
      {"plain", d + "/plain"},             // the name as typed exists
      {"missing", d + "/missing"},         // neither exists: the name as typed
      {"missing.gif", d + "/missing.gif"}, // an extension of its own gets none added
      {"sub/../photo.jpg", d + "/photo.jpg"},
      {"/elsewhere/x.bmp", "/elsewhere/x.bmp"},
  };
  for (const auto &row : rows) EXPECT_EQ(ResolveTypedName(QString::fromUtf8(row.name), d, QStringLiteral("jpg")), row.path) << row.name;
  EXPECT_EQ(FileNotFoundText(QStringLiteral("nosuchfile.gif")),
            "nosuchfile.gif\nFile not found.\nPlease verify the correct file name was given.");
}

TEST(ChosenTypeExt, TheChosenTypesOwnExtensionOrTheDefault)
{
  const QString banner = QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg");
  const QString pictures = QStringLiteral("All (*.bmp;*.jpeg;*.jpg)|*.bmp;*.jpeg;*.jpg|Bitmaps (*.bmp)|*.bmp");
  const struct {
    QString filter;
    int index;
    const char *defaultExt;
    const char *ext;
  } rows[] = {
      {banner, 1, "bmp", "bmp"},
      {banner, 2, "bmp", "jpg"},
      {banner, 3, "bmp", "bmp"},  // no such entry
      {banner, 0, "bmp", "bmp"},
      {banner, 2, "", ""},        // a dialog without a default extension appends nothing
      {pictures, 1, "bmp", "bmp"}, // several patterns: the default
      {pictures, 2, "jpg", "bmp"},
      {QStringLiteral("Any (*.*)|*.*"), 1, "obd", "obd"},
      {QStringLiteral("Any (*)|*"), 1, "obd", "obd"},
      {QStringLiteral("Odd (*.b?p)|*.b?p"), 1, "bmp", "bmp"},
      {QStringLiteral("Objects ( *.obd )| *.obd "), 1, "x", "obd"},
  };
  for (const auto &row : rows)
    EXPECT_EQ(ChosenTypeExt(row.filter, row.index, QString::fromLatin1(row.defaultExt)), QString::fromLatin1(row.ext))
        << row.filter.toStdString() << " " << row.index;
}

// ---------------------------------------------------------------- the real open dialog

class OpenDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    for (const char *name : {"k32.ico", "b300x200.gif", "other.gif", "photo.jpg"}) WriteTestFile(dir, QString::fromLatin1(name), "x");
    real = MakeQtServices();
    // The viewing page's dialog.
    options.Title = QStringLiteral("Select image files to display");
    options.Filter = QStringLiteral("All images (*.bmp,*.gif, *.jpg, *.jpeg, *.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png");
    options.DefaultExt = QStringLiteral("jpg");
    options.InitialDir = dir.path();
    options.MultiSelect = true;
    options.FileMustExist = true;
    options.PathMustExist = true;
  }

  static QFileDialog *OpenDialogNow() { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }

  // Highlights files in the dialog's list, as clicks with Ctrl would.
  static void Highlight(QFileDialog *d, const QStringList &names)
  {
    auto *view = d->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    auto *model = view->model();
    // The folder's entries arrive from the model's own thread.
    for (int i = 0; i < 200 && model->rowCount(view->rootIndex()) < 3; ++i) QTest::qWait(10);
    ASSERT_GE(model->rowCount(view->rootIndex()), 3);
    view->selectionModel()->clearSelection();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
      const QModelIndex index = model->index(row, 0, view->rootIndex());
      if (names.contains(index.data().toString())) view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }

  // Types into the name field and presses Enter.
  void TypeAndEnter(QFileDialog *d, const QString &text) { Enter(d, text, true); }
  // Puts a name into the name field whole, as a paste does, and presses Enter: the completion of
  // the folder's names cannot change it.
  void PasteAndEnter(QFileDialog *d, const QString &text) { Enter(d, text, false); }

  // A message box that the dialog shows meanwhile is read and closed (the look-out goes with the
  // dialog, so it cannot outlive this test).
  void Enter(QFileDialog *d, const QString &text, bool typed)
  {
    auto *field = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->clear();
    if (typed) QTest::keyClicks(field, text);
    else field->setText(text);
    // The completion list would take the Enter for itself; the user presses Enter once more.
    if (QCompleter *completer = field->completer(); completer && completer->popup()->isVisible()) completer->popup()->hide();
    QTimer::singleShot(50, d, [this] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        messages << box->text();
        box->accept();
      }
    });
    QTest::keyClick(field, Qt::Key_Return);
  }

  // Runs the dialog with `drive` acting as the user once it is open.
  std::optional<QStringList> Run(std::function<void(QFileDialog *)> drive, bool save = false)
  {
    QTimer::singleShot(0, [drive] {
      QFileDialog *d = nullptr;
      for (int i = 0; i < 100 && !(d = OpenDialogNow()); ++i) QTest::qWait(10);
      if (!d) return;
      drive(d);
      // Whatever the steps left open is cancelled, so a failing test does not hang; a dialog
      // that has closed meanwhile is gone, and a later one is not this step's business.
      QTimer::singleShot(0, [dialog = QPointer<QFileDialog>(d)] {
        if (dialog) dialog->reject();
      });
    });
    if (!save) return real->OpenFiles(nullptr, options);
    const std::optional<QString> path = real->SaveFile(nullptr, options);
    return path ? std::optional<QStringList>(QStringList{*path}) : std::nullopt;
  }

  QTemporaryDir dir;
  std::unique_ptr<Services> real;
  FileDialogOptions options;
  QStringList messages;
};

TEST_F(OpenDialog, TypedNamesWinOverHighlightedFilesAndEachMustExist)
{
  bool stayedOpen = false;
  const auto chosen = Run([&](QFileDialog *d) {
    Highlight(d, {QStringLiteral("b300x200.gif"), QStringLiteral("other.gif")});
    TypeAndEnter(d, QStringLiteral("\"k32.ico\" \"b300x200.gif\" \"nosuchfile.gif\""));
    stayedOpen = OpenDialogNow() == d;
    if (stayedOpen) TypeAndEnter(d, QStringLiteral("\"k32.ico\" \"b300x200.gif\""));
  });
  EXPECT_EQ(messages, QStringList{FileNotFoundText(QStringLiteral("nosuchfile.gif"))});
  EXPECT_TRUE(stayedOpen) << "a missing name keeps the dialog open";
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, (QStringList{dir.filePath(QStringLiteral("k32.ico")), dir.filePath(QStringLiteral("b300x200.gif"))}))
      << "the typed names in their order, the one the filter hides among them";
}

TEST_F(OpenDialog, ANameWithoutExtensionFindsTheDefaultOneAndHighlightingAloneStillChooses)
{
  const auto typed = Run([&](QFileDialog *d) { TypeAndEnter(d, QStringLiteral("photo")); });
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_TRUE(typed.has_value());
  EXPECT_EQ(*typed, QStringList{dir.filePath(QStringLiteral("photo.jpg"))});

  const auto highlighted = Run([&](QFileDialog *d) {
    Highlight(d, {QStringLiteral("other.gif")});
    QMetaObject::invokeMethod(d, "accept");
  });
  ASSERT_TRUE(highlighted.has_value());
  EXPECT_EQ(*highlighted, QStringList{dir.filePath(QStringLiteral("other.gif"))});
}

// A save dialog whose path must exist refuses a name in a folder that is not there (or under a
// file), says so and stays open, rather than handing the tool a name it cannot write after it has
// asked all it asks before writing; without that option the dialog takes the name as typed.
TEST_F(OpenDialog, ASaveWhosePathMustExistRefusesAMissingFolderAndStaysOpen)
{
  options = FileDialogOptions{};
  options.Title = QStringLiteral("File for created JPEG image");
  options.Filter = QStringLiteral("JPG (*.jpg)|*.jpg");
  options.DefaultExt = QStringLiteral("jpg");
  options.InitialDir = dir.path();
  options.PathMustExist = true;
  bool stayedOpen = false;
  const auto chosen = Run(
      [&](QFileDialog *d) {
        PasteAndEnter(d, QStringLiteral("no folder/out.jpg"));
        PasteAndEnter(d, QStringLiteral("photo.jpg/out.jpg"));
        PasteAndEnter(d, QStringLiteral("~/no folder of ours/out.jpg"));
        stayedOpen = OpenDialogNow() == d;
        if (stayedOpen) PasteAndEnter(d, QStringLiteral("my out"));
      },
      true);
  EXPECT_EQ(messages, (QStringList{PathNotFoundText(dir.filePath(QStringLiteral("no folder/out.jpg"))),
                                   PathNotFoundText(dir.filePath(QStringLiteral("photo.jpg/out.jpg"))),
                                   PathNotFoundText(QDir::homePath() + QStringLiteral("/no folder of ours/out.jpg"))}));
  EXPECT_TRUE(stayedOpen);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, QStringList{dir.filePath(QStringLiteral("my out.jpg"))});

  options.PathMustExist = false;
  messages.clear();
  const auto taken = Run([&](QFileDialog *d) { PasteAndEnter(d, QStringLiteral("no folder/out.jpg")); }, true);
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, QStringList{dir.filePath(QStringLiteral("no folder/out.jpg"))});

  // The home folder as the dialog reads "~": a name in it is taken.
  options.PathMustExist = true;
  const auto home = Run([&](QFileDialog *d) { PasteAndEnter(d, QStringLiteral("~/out.jpg")); }, true);
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_TRUE(home.has_value());
  EXPECT_EQ(*home, QStringList{QDir::homePath() + QStringLiteral("/out.jpg")});
}

TEST_F(OpenDialog, AnUntitledDialogIsCalledWhatItDoes)
{
  QString openTitle, saveTitle, titled;
  options.Title.clear();
  Run([&](QFileDialog *d) { openTitle = d->windowTitle(); });
  Run([&](QFileDialog *d) { saveTitle = d->windowTitle(); }, true);
  options.Title = QStringLiteral("Save created image files");
  Run([&](QFileDialog *d) { titled = d->windowTitle(); }, true);
  EXPECT_EQ(openTitle, QStringLiteral("Open"));
  EXPECT_EQ(saveTitle, QStringLiteral("Save As"));
  EXPECT_EQ(titled, QStringLiteral("Save created image files"));
}

// A name typed without an extension takes the chosen type's: the banner's save dialog writes a
// JPEG when "JPEG (*.jpg)" is chosen, and a bitmap as its default.
TEST_F(OpenDialog, ASaveNameWithoutExtensionTakesTheChosenTypes)
{
  options = FileDialogOptions{};
  options.Title = QStringLiteral("Save banner image");
  options.Filter = QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg");
  options.DefaultExt = QStringLiteral("bmp");
  options.InitialDir = dir.path();
  options.PathMustExist = true;
  auto chooseType = [](QFileDialog *d, int steps) {
    auto *types = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    types->setFocus();
    for (int i = 0; i < steps; ++i) QTest::keyClick(types, Qt::Key_Down);
    for (int i = 0; i < -steps; ++i) QTest::keyClick(types, Qt::Key_Up);
  };
  const auto asDefault = Run([&](QFileDialog *d) { PasteAndEnter(d, QStringLiteral("banner")); }, true);
  ASSERT_TRUE(asDefault.has_value());
  EXPECT_EQ(*asDefault, QStringList{dir.filePath(QStringLiteral("banner.bmp"))});

  const auto jpeg = Run(
      [&](QFileDialog *d) {
        chooseType(d, 1);
        PasteAndEnter(d, QStringLiteral("banner"));
      },
      true);
  ASSERT_TRUE(jpeg.has_value());
  EXPECT_EQ(*jpeg, QStringList{dir.filePath(QStringLiteral("banner.jpg"))});

  const auto back = Run(
      [&](QFileDialog *d) {
        chooseType(d, 1);
        chooseType(d, -1);
        PasteAndEnter(d, QStringLiteral("banner"));
      },
      true);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, QStringList{dir.filePath(QStringLiteral("banner.bmp"))});

  // A dialog opened on its second type starts with that type's extension; one typed stays.
  options.FilterIndex = 2;
  const auto second = Run([&](QFileDialog *d) { PasteAndEnter(d, QStringLiteral("banner")); }, true);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, QStringList{dir.filePath(QStringLiteral("banner.jpg"))});
  const auto own = Run([&](QFileDialog *d) { PasteAndEnter(d, QStringLiteral("banner.JPEG")); }, true);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(*own, QStringList{dir.filePath(QStringLiteral("banner.JPEG"))});
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(OpenDialog, CancelChoosesNothing)
{
  const auto chosen = Run([](QFileDialog *d) { d->reject(); });
  EXPECT_FALSE(chosen.has_value());
}

// ---------------------------------------------------------------- dialogs in view

// Every dialog holds the program's input while it runs, so it opens in front of the windows that
// stay on top: a message with no owner among them would open under them (under the screen copy's
// frozen screen, which covers the desktop), unseen and unanswerable.
TEST(DialogsInView, EachRunsInFrontOfTheWindowsThatStayOnTop)
{
  QWidget onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
  onTop.show();
  const std::unique_ptr<Services> real = MakeQtServices();
  QStringList inView;
  const auto answer = [&](const char *what) {
    QTimer::singleShot(0, [&inView, what] {
      QWidget *dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      if (dialog->windowFlags() & Qt::WindowStaysOnTopHint) inView << QLatin1String(what);
      if (auto *d = qobject_cast<QDialog *>(dialog)) d->reject();
    });
  };
  answer("box");
  real->MessageBox(nullptr, QStringLiteral("text"), QStringLiteral("caption"), MsgButtons::Ok);
  answer("message");
  real->ShowMessage(QStringLiteral("Error writing image to file"));
  answer("error");
  real->ReportError(QStringLiteral("Bitmap data is truncated"));
  answer("colour");
  TColor colour = 0;
  real->ChooseColour(&onTop, colour, true);
  answer("font");
  FontSpec font;
  real->ChooseFont(&onTop, font);
  answer("save");
  real->SaveFile(nullptr, FileDialogOptions());
  EXPECT_EQ(inView, (QStringList{"box", "message", "error", "colour", "font", "save"}));
}

// ---------------------------------------------------------------- the calculator

// The first calculator of the list that PATH leads to as a regular executable file, whichever
// folder of PATH it is in; folders, plain files and empty PATH entries do not count.
TEST(Calculator, TheFirstKnownCalculatorThatPathLeadsTo)
{
  QTemporaryDir a, b;
  ASSERT_TRUE(a.isValid() && b.isValid());
  ASSERT_TRUE(QDir(a.path()).mkdir(QStringLiteral("gnome-calculator")));
  WriteTestFile(a, QStringLiteral("kcalc"), "not a program");
  for (const char *name : {"mate-calc", "xcalc"}) {
    const QString path = WriteTestFile(b, QString::fromLatin1(name), "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
  }
  const QByteArray saved = qgetenv("PATH");
  struct Row {
    QByteArray path;
    QString found;
  } rows[] = {
      {QFile::encodeName(a.path() + QLatin1String("::") + b.path()), b.filePath(QStringLiteral("mate-calc"))},
      {QFile::encodeName(a.path()), QString()},
      {QByteArray(), QString()},
  };
  const auto desktop = MakeQtServices();
  for (const Row &row : rows) {
    qputenv("PATH", row.path);
    EXPECT_EQ(desktop->FindCalculator(), row.found) << row.path.constData();
  }
  qputenv("PATH", saved);
}

} // namespace
