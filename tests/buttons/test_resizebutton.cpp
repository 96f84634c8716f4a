// The button resize dialog: its labels from the template's size, the key filter, the exit checks
// that correct a field to the maximum, Enter moving between the fields, and its endings.
#include "buttons/fancy.h"
#include "buttons/fancyimage.h"
#include "buttons/resizebutton.h"
#include "shared/colourstate.h"
#include "support/appfixture.h"

#include <QTest>
#include <QTimer>

namespace {

// Leaves the dialog active with the cylinder's limits in force, 150 by 40, and both fields already
// at those values, so a test changes just the field it is about.
class ResizeDialog : public AppFixture {
protected:
  void SetUp() override
  {
    AppFixture::SetUp();
    d = foTResize;
    // The cylinder's template sets the limits.
    foSFancy->Show();
    foSFancy->StyleItems[fsCylinder]->trigger();
    ProcessEvents();
    d->edTWidth->SetText(QStringLiteral("150"));
    d->edTHeight->SetText(QStringLiteral("40"));
    d->Show();
    // hasFocus() holds only in the active window, so the focus checks in the tests would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    ProcessEvents();
    // Beeps and messages recorded during the set-up are dropped here, so a test that expects one
    // beep counts from zero.
    svc->Clear();
  }
  QString Status() const { return d->sbTStatus->PanelText(0); }

  TfoTResize *d = nullptr;
};

TEST_F(ResizeDialog, ActivationNamesTheMaximaAndFocusesTheWidth)
{
  EXPECT_EQ(d->Caption(), "Fancy buttons resize");
  EXPECT_EQ(d->Color(), WindowColour);
  EXPECT_EQ(d->size(), QSize(193, 129));
  EXPECT_EQ(d->laTWidth->Caption(), "Button width ( max. 150 )");
  EXPECT_EQ(d->laTHeight->Caption(), "Button height ( max. 40)");
  EXPECT_TRUE(d->edTWidth->hasFocus());
  EXPECT_EQ(d->sbTStatus->PanelCount(), 1);
  EXPECT_EQ(d->buTOK->focusPolicy() & Qt::TabFocus, 0);
  EXPECT_EQ(d->buTCancel->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(ResizeDialog, OnlyDigitsAreTypedAndThreeAtMost)
{
  d->edTWidth->SetText(QString());
  d->edTWidth->TypeKey(QLatin1Char('a'));
  EXPECT_EQ(d->edTWidth->Text(), "");
  EXPECT_EQ(svc->beeps, 1);
  EXPECT_EQ(Status(), "Invalid character \" a \"");
  // Three digits fill the field, so 4 is dropped and 123 stays. The total of one beep at the end
  // shows that the surplus digit, unlike the letter, makes no sound.
  for (QChar key : QStringLiteral("1234")) d->edTWidth->TypeKey(key);
  EXPECT_EQ(d->edTWidth->Text(), "123");
  EXPECT_EQ(Status(), "") << "an accepted key clears the message";
  d->edTWidth->TypeKey(QChar(KeyBackspace));
  EXPECT_EQ(d->edTWidth->Text(), "12");
  EXPECT_EQ(svc->beeps, 1);
}

TEST_F(ResizeDialog, LeavingAFieldCorrectsItToTheMaximum)
{
  // Five is the smallest side taken, yet a value below it becomes the maximum and not five: 4 in
  // the width gives 150.
  const struct {
    bool width;
    const char *typed;
    const char *kept;
    const char *status;
  } rows[] = {
      {true, "4", "150", "Invalid width"},    {true, "0", "150", "Invalid width"},   {true, "", "150", "Invalid width"},
      {true, "200", "150", "Invalid width"},  {true, "5", "5", ""},                  {true, "150", "150", ""},
      {false, "41", "40", "Invalid height"}, {false, "", "40", "Invalid height"},   {false, "5", "5", ""},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.typed);
    // One dialog serves the whole table, so status and beeps are cleared for every row; otherwise
    // the message from 200 would still stand when 5 is tested.
    d->sbTStatus->SetPanelText(0, QString());
    svc->beeps = 0;
    Edit *field = r.width ? d->edTWidth : d->edTHeight;
    field->SetText(QString::fromLatin1(r.typed));
    (r.width ? d->edTWidthExit() : d->edTHeightExit());
    EXPECT_EQ(field->Text(), r.kept);
    EXPECT_EQ(Status(), r.status);
    // An empty status text gives 0 here, so a corrected row must beep exactly once and an accepted
    // one not at all.
    EXPECT_EQ(svc->beeps, *r.status ? 1 : 0);
  }
}

TEST_F(ResizeDialog, EnterMovesBetweenTheFieldsThroughTheExitCheck)
{
  d->edTWidth->SetText(QStringLiteral("200"));
  QTest::keyClick(d->edTWidth, Qt::Key_Return);
  ProcessEvents();
  // The width refused its exit: corrected, and the focus kept.
  EXPECT_EQ(d->edTWidth->Text(), "150");
  EXPECT_EQ(Status(), "Invalid width");
  EXPECT_TRUE(d->edTWidth->hasFocus());
  // The field now holds 150, which passes the check, so the same key moves on this time.
  QTest::keyClick(d->edTWidth, Qt::Key_Return);
  ProcessEvents();
  EXPECT_TRUE(d->edTHeight->hasFocus());
  QTest::keyClick(d->edTHeight, Qt::Key_Return);
  ProcessEvents();
  EXPECT_TRUE(d->edTWidth->hasFocus());
  EXPECT_FALSE(ResizeEnterPressed);
  EXPECT_FALSE(EnterPressed) << "the dialog keeps to its own Enter flag";
}

TEST_F(ResizeDialog, OkCancelEscapeAndTheCloseBoxEndTheRun)
{
  d->Hide();
  ProcessEvents();
  const struct {
    const char *how;
    int result;
  } rows[] = {{"ok", mrOk}, {"cancel", mrCancel}, {"escape", mrCancel}, {"close", mrCancel}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.how);
    const QString how = QString::fromLatin1(r.how);
    // ShowModal blocks in its own event loop, so the ending is queued beforehand and the zero
    // timer fires inside that loop.
    QTimer::singleShot(0, [this, how] {
      if (how == "ok") d->buTOK->click();
      else if (how == "cancel") d->buTCancel->click();
      else if (how == "escape") QTest::keyClick(d->edTWidth, Qt::Key_Escape);
      else d->Close();
    });
    EXPECT_EQ(d->ShowModal(), r.result);
    EXPECT_FALSE(d->Visible());
  }
}

} // namespace
