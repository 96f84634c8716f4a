// The banner's objects in the banner window: made through their dialogs and named, pressed,
// dragged within the banner, changed, deleted, hidden and restored, brought to the front, and
// drawn as the banner shows them.
#include "objecttesting.h"

#include "banner/objectnames.h"
#include "banner/objectrules.h"
#include "banner/outlines.h"
#include "banner/shapepaint.h"
#include "platform/application.h"

#include <QPainter>

namespace {

using Objects = ObjectsFixture;

// The drag test asks for panel 1, where the window writes a dragged object's position as "x,y".
QString StatusText(int i)
{
  return foLBanner->sbLStatus->PanelText(i);
}

// Gathers the captions from row 0 down, so a comparison with the result checks the order of the
// rows as well as their texts.
QStringList Items(const ListBox *list)
{
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Picks a row as a user would, with a left click in the middle of its text. The row must exist:
// item() gives null for a row outside the list, and visualItemRect() needs a real item.
void ChooseEntry(ListBox *list, int row)
{
  list->setCurrentRow(row);
  // visualItemRect() answers in the viewport's coordinates, so the click goes to the viewport and
  // not to the list widget around it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  ProcessEvents();
}

} // namespace

// One counter serves texts, shapes and images alike, so the kinds below share the run 1 to 6. What
// follows the underscore depends on the kind: a text gives its letters in lower case, a shape its
// size, an image its file name.
TEST_F(Objects, NamesTakeTheCounterAndTheObjectsText)
{
  ASSERT_NE(MakeText(QStringLiteral("Hello, World!")), nullptr);
  MakeText(QStringLiteral("Hello, World!"));
  MakeText(QStringLiteral("!?.,;"));
  MakeText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
  // The drag runs from (20, 10) to (140, 50), so the shape is 140 - 20 = 120 wide and 50 - 10 = 40
  // high, and its name ends in 120x40.
  TDrawShape *shape = MakeShape(w->sbLRoundRect, {20, 10}, {140, 50});
  ASSERT_NE(shape, nullptr);
  const QString logo = PictureFile(QStringLiteral("My Logo.JPG"), 30, 20, colours::Blue, colours::Blue);
  MakeImage(logo);
  // "Hello, World!" loses its comma, space and exclamation mark. A text of punctuation alone
  // leaves nothing after the underscore. The 26 letters are cut to the first 14, which makes the
  // whole name 20 characters long. Two equal texts still differ by their number.
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("TEXT1_helloworld"), QStringLiteral("TEXT2_helloworld"), QStringLiteral("TEXT3_"),
                                  QStringLiteral("TEXT4_abcdefghijklmn"), QStringLiteral("ROUNDRECT5_120x40"),
                                  QStringLiteral("IMAGE6_mylogojpg")}));
  // The file name is put in lower case here but keeps its space and dot; the object's name above
  // drops both.
  EXPECT_EQ(BannerImageName, QStringLiteral("my logo.jpg"));

  // Changed to 100 x 30 the shape keeps its word and number.
  Through(foQShape, [&] { ChooseFromMenu(shape, "pmLChangeShape"); },
          [&] {
            foQShape->edQShapeWidth->SetTextQuietly(QStringLiteral("100"));
            foQShape->edQShapeHeight->SetTextQuietly(QStringLiteral("30"));
          });
  EXPECT_EQ(shape->objectName(), QStringLiteral("ROUNDRECT5_100x30"));
  EXPECT_EQ(shape->size(), QSize(100, 30));

  // A deleted object's number is not taken again.
  ChooseFromMenu(w->Objects()[1], "pmLDeleteTExt");
  // Five objects are left after the deletion, yet the next number is 7. It comes from the running
  // counter and not from how many objects there are.
  EXPECT_EQ(MakeText(QStringLiteral("again"))->objectName(), QStringLiteral("TEXT7_again"));
  EXPECT_EQ(w->imLBase->Tag, 7);
}

// Objects read from a file do not raise the counter, so a new name must also be checked against
// the objects already on the banner.
TEST_F(Objects, NumbersReadFromAFileAreNotTakenAgain)
{
  // As the objects file's reader leaves it: an object named in the file, the counter untouched.
  auto *read = new TDrawLabel(w->paLBanner, QStringLiteral("TEXT1_hello"));
  read->SetCaption(QStringLiteral("hello"));
  read->show();
  // Guards the premise of the test. Had the direct construction raised the counter, the new text
  // would become number 2 without any check for a clash.
  ASSERT_EQ(w->imLBase->Tag, 0);
  TDrawLabel *added = MakeText(QStringLiteral("hello"));
  ASSERT_NE(added, nullptr);
  // From 0 the counter's next number is 1, and with the same text that would give TEXT1_hello a
  // second time. The name is taken, so the text gets 2.
  EXPECT_EQ(added->objectName(), QStringLiteral("TEXT2_hello"));
  EXPECT_NE(added, read);
}

// The shared colour is first set to something other than black, so the 000000 seen in the dialog
// must come from opening it for a new text. The checks in the callback run while the dialog is
// open, before it is accepted.
TEST_F(Objects, ANewTextStartsBlackOnWhiteAndTakesTheSample)
{
  ForeColourHex = QStringLiteral("123456");
  TDrawLabel *label = MakeText(QStringLiteral("Banner"), {40, 12}, [&] {
    EXPECT_EQ(foNBannerText->Caption(), QStringLiteral("New text"));
    EXPECT_EQ(ForeColourHex, QStringLiteral("000000"));
    EXPECT_EQ(BackColourHex, QStringLiteral("FFFFFF"));
    EXPECT_EQ(foNBannerText->edNTextColour->Text(), QStringLiteral("000000"));
    EXPECT_TRUE(foNBannerText->laNSample->Transparent());
    // The focus enters the size field before the edit and moves on to the text field after it, so
    // the size is entered and left as it would be by hand.
    foNBannerText->edNFontSize->SetFocus();
    foNBannerText->edNFontSize->SetTextQuietly(QStringLiteral("12"));
    foNBannerText->edNText->SetFocus();
  });
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), QStringLiteral("Banner"));
  EXPECT_EQ(label->pos(), QPoint(40, 12));
  EXPECT_TRUE(label->Transparent());
  EXPECT_EQ(label->Font().Color, colours::Black);
  // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels. The minus sign is the font
  // convention for a character height, as opposed to the height of the whole cell.
  EXPECT_EQ(label->Font().Height, -16);
  EXPECT_EQ(label->Font().Name, QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(label->Color(), colours::White);
  EXPECT_EQ(HintOf(label), QStringLiteral("Left click and drag to move text - right click to alter, delete or hide"));
  // The label is as wide as the dialog's sample, so what the sample showed is what lands on the
  // banner.
  EXPECT_EQ(label->width(), foNBannerText->laNSample->width());
  EXPECT_TRUE(w->mmLFront->isEnabled());
  EXPECT_TRUE(w->sbLText->Down()) << "the tool stays on for the next text";
  // Cancel makes nothing.
  EXPECT_EQ(MakeText(QStringLiteral("not this"), {5, 5}, {}, false), nullptr);
  // The one object is the text accepted earlier; the cancelled dialog made MakeText return null.
  EXPECT_EQ(w->Objects().size(), 1u);
}

// The new position is the old one plus the move less the press, held so that the object stays
// inside the 468 x 60 banner. For this 40 x 20 shape that allows x from 0 to 428 and y from 0 to
// 40.
TEST_F(Objects, ADragStaysWithinTheBanner)
{
  TDrawShape *shape = MakeShape(w->sbLRectangle, {100, 10}, {140, 30});
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(shape->geometry(), QRect(100, 10, 40, 20));
  // Press and move are points in the object's own coordinates, while the resulting position is in
  // the banner's.
  struct Row {
    const char *name;
    TPoint press, move, at;
  };
  // The rows build on one another, each starting where the last ended, so their order matters.
  // From (100, 10) the first gives 100 + 25 - 5 = 120 and 10 + 15 - 5 = 20. The second asks for x
  // = 120 - 305 = -185 and gets 0, with y still 20. The fourth asks for 895 and gets 468 - 40 =
  // 428; the last asks for 395 and gets 60 - 20 = 40.
  const Row rows[] = {
      {"along", {5, 5}, {25, 15}, {120, 20}},
      {"past the left edge", {5, 5}, {-300, 5}, {0, 20}},
      {"past the top edge", {5, 5}, {5, -100}, {0, 0}},
      {"past the right edge", {5, 5}, {900, 5}, {428, 0}},
      {"past the bottom edge", {5, 5}, {5, 400}, {428, 40}},
  };
  for (const Row &r : rows) {
    // The handlers are called directly in the order press, move, release. The press sets the
    // dragging flag that the move depends on, and the release clears it.
    w->ObjectMouseDown(*shape, Qt::LeftButton, r.press.X, r.press.Y);
    EXPECT_TRUE(w->DraggingObject) << r.name;
    w->ObjectMouseMove(*shape, r.move.X, r.move.Y);
    w->ObjectMouseUp();
    EXPECT_FALSE(w->DraggingObject) << r.name;
    EXPECT_EQ(shape->pos(), QPoint(r.at.X, r.at.Y)) << r.name;
    EXPECT_EQ(StatusText(1), QString::number(r.at.X) + QLatin1Char(',') + QString::number(r.at.Y)) << r.name;
  }
  // An object larger than the banner ends with its right and bottom edges on the banner's.
  shape->setGeometry(0, 0, 500, 80);
  w->ObjectMouseDown(*shape, Qt::LeftButton, 0, 0);
  w->ObjectMouseMove(*shape, -10, -10);
  w->ObjectMouseUp();
  // 468 - 500 = -32 and 60 - 80 = -20. The drag itself asked only for (-10, -10), so for an
  // oversized object the limit at the right and bottom edges wins over the one at the left and
  // top.
  EXPECT_EQ(shape->pos(), QPoint(-32, -20));
  // Not dragging, the mouse over an object shows the pointing hand, which the object keeps.
  EXPECT_FALSE(shape->HandCursor());
  // With no press before it, this move only sets the cursor; it must not shift the object.
  w->ObjectMouseMove(*shape, 3, 3);
  EXPECT_TRUE(shape->HandCursor());
  EXPECT_EQ(shape->cursor().shape(), Qt::PointingHandCursor);
}

// The same drag as real events sent to the shape, which shows that the widget passes its press,
// move and release on to the window's handlers.
TEST_F(Objects, ADragThroughTheMouseMovesTheObject)
{
  TDrawShape *shape = MakeShape(w->sbLEllipse, {10, 10}, {50, 40});
  ASSERT_NE(shape, nullptr);
  // A click on a tool button that is down raises it, so the drag is made without the ellipse tool.
  Click(w->sbLEllipse);
  QTest::mousePress(shape, Qt::LeftButton, {}, QPoint(5, 5));
  // The event is built by hand so that it carries the held left button. In a move event the button
  // that caused it is none, and the pressed ones are listed separately.
  QMouseEvent move(QEvent::MouseMove, QPointF(35, 15), shape->mapToGlobal(QPointF(35, 15)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(shape, &move);
  QTest::mouseRelease(shape, Qt::LeftButton, {}, QPoint(35, 15));
  // 10 + 35 - 5 = 40 and 10 + 15 - 5 = 20. The release names the point (35, 15) again, now
  // measured from the moved shape, and adds no further step.
  EXPECT_EQ(shape->pos(), QPoint(40, 20));
  EXPECT_FALSE(w->DraggingObject);
  EXPECT_EQ(w->SelectedShape.data(), shape);
}

// Names() lists the objects from the bottom of the stack to the top, so a raised object moves to
// the end of the list.
TEST_F(Objects, APressBringsTheObjectToTheFrontAndSelectsIt)
{
  TDrawLabel *text = MakeText(QStringLiteral("a"));
  TDrawShape *shape = MakeShape(w->sbLSquare, {5, 5}, {40, 40});
  ASSERT_TRUE(text && shape);
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("TEXT1_a"), QStringLiteral("SQUARE2_35x35")}));
  // The shape is on top already, so this press changes only the selection. The later press on the
  // text is the one that alters the order.
  w->ObjectMouseDown(*shape, Qt::LeftButton, 1, 1);
  w->ObjectMouseUp();
  w->ObjectMouseDown(*text, Qt::LeftButton, 1, 1);
  w->ObjectMouseUp();
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("SQUARE2_35x35"), QStringLiteral("TEXT1_a")}));
  EXPECT_EQ(w->SelectedText.data(), text);
  EXPECT_EQ(w->SelectedShape.data(), shape) << "each kind keeps its own selection";
}

// Each kind of object has its own menu, and opening it also ends whatever tool is on, so that no
// tool is active while an item's dialog is up.
TEST_F(Objects, ARightPressShowsTheKindsMenuAndRaisesTheTools)
{
  TDrawShape *shape = MakeShape(w->sbLCircle, {5, 5}, {40, 40});
  ASSERT_NE(shape, nullptr);
  Click(w->sbLText);
  ASSERT_TRUE(w->TextToolOn);
  // No item is called "none", so the menu is shown and nothing in it is chosen. The object count
  // below confirms that the shape is still there.
  QMenu *shown = ChooseFromMenu(shape, "none");
  EXPECT_EQ(shown, w->pmLShape);
  EXPECT_FALSE(w->sbLText->Down());
  EXPECT_FALSE(w->TextToolOn);
  EXPECT_EQ(w->Objects().size(), 1u);

  struct Item {
    QAction *action;
    const char *caption, *hint;
  };
  // The captions are compared with their ampersands, which mark the access keys and are part of
  // what text() returns. The hide items have no status tip.
  const Item items[] = {
      {w->pmLChangeText, "&Change text", "Alter selected text"},
      {w->pmLDeleteTExt, "&Delete text", "Remove text from banner"},
      {w->pmLHideText, "&Hide text", ""},
      {w->pmLChangeImage, "&Change image", "Alter image details"},
      {w->pmLDeleteImage, "&Delete Image", "Remove image from banner"},
      {w->pmLHideImage, "&Hide image", ""},
      {w->pmLChangeShape, "&Change shape", "Alter details of shape"},
      {w->pmLDeleteShape, "&Delete shape", "Remove shape from banner"},
      {w->pmLHideShape, "&Hide shape", ""},
  };
  for (const Item &i : items) {
    EXPECT_EQ(i.action->text(), QString::fromLatin1(i.caption));
    EXPECT_EQ(i.action->statusTip(), QString::fromLatin1(i.hint)) << i.caption;
  }
  // The tools are up before an item's dialog opens.
  TDrawLabel *label = MakeText(QStringLiteral("t"), {200, 5});
  ASSERT_NE(label, nullptr);
  // The state is read inside the open dialog, because a look after it has closed could not tell
  // when the tools went up. The dialog is then cancelled.
  bool raised = false;
  Through(foNBannerText, [&] { ChooseFromMenu(label, "pmLChangeText"); },
          [&] { raised = !w->sbLText->Down() && !w->TextToolOn; }, false);
  EXPECT_TRUE(raised);
  // The casts give the three menus one common pointer type, which a braced list in a range loop
  // needs.
  for (QMenu *menu : {static_cast<QMenu *>(w->pmLText), static_cast<QMenu *>(w->pmLImage), static_cast<QMenu *>(w->pmLShape)}) {
    const QList<QAction *> actions = menu->actions();
    // The four entries are change, separator, delete and hide, in that order.
    ASSERT_EQ(actions.size(), 4) << menu->objectName().toStdString();
    EXPECT_TRUE(actions[1]->isSeparator()) << "between the change item and the delete item";
  }
}

// A text or shape is altered in place, but an accepted image change replaces the object by a new
// one. That is why the image alone loses its place in the stack and why an old pointer to it must
// not be used afterwards.
TEST_F(Objects, ChangesKeepTheStackingPlaceButAChangedImageComesToTheFront)
{
  const QString path = PictureFile(QStringLiteral("pic.bmp"), 40, 20, colours::Green, colours::Green);
  TDrawImage *image = MakeImage(path, {0, 0});
  TDrawLabel *text = MakeText(QStringLiteral("words"), {10, 10});
  TDrawShape *shape = MakeShape(w->sbLRectangle, {20, 5}, {60, 25});
  ASSERT_TRUE(image && text && shape);
  const QStringList start = Names();
  EXPECT_EQ(start, (QStringList{QStringLiteral("IMAGE1_picbmp"), QStringLiteral("TEXT2_words"), QStringLiteral("RECT3_40x20")}));

  Through(foNBannerText, [&] { ChooseFromMenu(text, "pmLChangeText"); },
          [&] { foNBannerText->edNText->SetText(QStringLiteral("other words")); });
  // The text keeps its number and its middle place; only the word after the underscore follows the
  // new caption.
  EXPECT_EQ(Names()[1], QStringLiteral("TEXT2_otherwords"));
  EXPECT_EQ(text->pos(), QPoint(10, 10));
  // Accepted without an edit, the change must leave both the size in the name and the place on top
  // as they were.
  Through(foQShape, [&] { ChooseFromMenu(shape, "pmLChangeShape"); }, {});
  EXPECT_EQ(Names().last(), QStringLiteral("RECT3_40x20"));

  // A QPointer turns null when its object is destroyed, so the end of the old image can be checked
  // without touching the raw pointer, which dangles after the change.
  const QPointer<TDrawImage> old(image);
  Through(foPBannerImage, [&] { ChooseFromMenu(image, "pmLChangeImage"); },
          [&] { EXPECT_EQ(foPBannerImage->Caption(), QStringLiteral("Edit IMAGE1_picbmp")); });
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("TEXT2_otherwords"), QStringLiteral("RECT3_40x20"), QStringLiteral("IMAGE1_picbmp")}));
  EXPECT_TRUE(old.isNull()) << "the changed image is a new object";
  EXPECT_EQ(w->Objects().back()->Control(), w->LastImage.data());
  EXPECT_EQ(w->LastImage->pos(), QPoint(0, 0));
  EXPECT_EQ(w->imLBase->Tag, 3) << "a change takes no number";

  // Bring to front lists every object bottom up; the choice goes on top.
  w->mmLFrontClick();
  ASSERT_TRUE(w->lbLObjects->isVisible());
  // The bottom object stands in row 0. Here that is TEXT2_otherwords, so the choice of row 0 has a
  // visible effect.
  EXPECT_EQ(Items(w->lbLObjects), Names());
  ChooseEntry(w->lbLObjects, 0);
  EXPECT_FALSE(w->lbLObjects->isVisible());
  EXPECT_EQ(Names().last(), QStringLiteral("TEXT2_otherwords"));

  // Deleting leaves the others in their order.
  ChooseFromMenu(shape, "pmLDeleteShape");
  // Before the deletion the order was RECT3, IMAGE1, TEXT2. Taking out the bottom one closes the
  // gap and moves neither of the others.
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("IMAGE1_picbmp"), QStringLiteral("TEXT2_otherwords")}));
}

// The width typed before Cancel must reach neither the shape's geometry nor its name, which would
// otherwise no longer agree.
TEST_F(Objects, CancelledChangesLeaveTheObjectsAlone)
{
  TDrawShape *shape = MakeShape(w->sbLEllipse, {20, 5}, {60, 25});
  ASSERT_NE(shape, nullptr);
  const QRect geometry = shape->geometry();
  Through(foQShape, [&] { ChooseFromMenu(shape, "pmLChangeShape"); },
          [&] { foQShape->edQShapeWidth->SetTextQuietly(QStringLiteral("100")); }, false);
  EXPECT_EQ(shape->geometry(), geometry);
  EXPECT_EQ(shape->objectName(), QStringLiteral("ELLIPSE1_40x20"));
  // The change's presets stay as preset.
  EXPECT_EQ(w->StartPoint, (TPoint{20, 5}));
}

// The menu item depends on whether any object is still hidden. Two are hidden here, so restoring
// the first must leave it enabled and restoring the second must disable it.
TEST_F(Objects, RestoreHiddenStaysWhileAnObjectIsHidden)
{
  TDrawLabel *a = MakeText(QStringLiteral("a"));
  TDrawLabel *b = MakeText(QStringLiteral("b"));
  TDrawShape *c = MakeShape(w->sbLRectangle, {50, 5}, {80, 30});
  ASSERT_TRUE(a && b && c);
  EXPECT_FALSE(w->mmLRestore->isEnabled());
  ChooseFromMenu(a, "pmLHideText");
  ChooseFromMenu(c, "pmLHideShape");
  EXPECT_TRUE(a->isHidden());
  EXPECT_TRUE(w->mmLRestore->isEnabled());
  EXPECT_FALSE(Captured().isNull());

  w->mmLRestoreClick();
  ASSERT_TRUE(w->lbLHidden->isVisible());
  // Only hidden objects are listed, bottom up; the visible TEXT2_b is left out. Row 1 is therefore
  // the rectangle.
  EXPECT_EQ(Items(w->lbLHidden), (QStringList{QStringLiteral("TEXT1_a"), QStringLiteral("RECT3_30x25")}));
  ChooseEntry(w->lbLHidden, 1);
  EXPECT_FALSE(c->isHidden());
  EXPECT_FALSE(w->lbLHidden->isVisible());
  EXPECT_TRUE(w->mmLRestore->isEnabled()) << "one is still hidden";
  w->mmLRestoreClick();
  EXPECT_EQ(Items(w->lbLHidden), QStringList{QStringLiteral("TEXT1_a")}) << "a restored object is not listed again";
  ChooseEntry(w->lbLHidden, 0);
  EXPECT_FALSE(a->isHidden());
  EXPECT_FALSE(w->mmLRestore->isEnabled());

  // Escape hides the list.
  ChooseFromMenu(b, "pmLHideText");
  w->mmLRestoreClick();
  QTest::keyClick(w->lbLHidden, Qt::Key_Escape);
  EXPECT_FALSE(w->lbLHidden->isVisible());
  // Escape closes the list without a choice, so the object stays hidden and can still be restored
  // later.
  EXPECT_TRUE(b->isHidden());
}

// Stacking order and visibility are independent: an object can be raised while hidden, and it then
// comes back on top when it is restored.
TEST_F(Objects, BringToFrontListsHiddenObjectsAndLeavesThemHidden)
{
  TDrawLabel *a = MakeText(QStringLiteral("a"));
  MakeText(QStringLiteral("b"));
  ASSERT_NE(a, nullptr);
  ChooseFromMenu(a, "pmLHideText");
  w->mmLFrontClick();
  EXPECT_EQ(Items(w->lbLObjects), (QStringList{QStringLiteral("TEXT1_a"), QStringLiteral("TEXT2_b")}));
  ChooseEntry(w->lbLObjects, 0);
  EXPECT_EQ(Names().last(), QStringLiteral("TEXT1_a"));
  EXPECT_TRUE(a->isHidden());
  w->mmLFrontClick();
  QTest::keyClick(w->lbLObjects, Qt::Key_Escape);
  EXPECT_FALSE(w->lbLObjects->isVisible());
}

// A row stands for a live object, so it has to go when that object is deleted, even while the list
// is open. Otherwise a click on the row would reach an object that has been freed.
TEST_F(Objects, TheListsNeverHoldAnObjectThatIsGone)
{
  TDrawLabel *a = MakeText(QStringLiteral("a"));
  TDrawLabel *b = MakeText(QStringLiteral("b"));
  ASSERT_TRUE(a && b);
  w->mmLFrontClick();
  ASSERT_EQ(w->lbLObjects->count(), 2);
  // The list stays up while the user deletes an object from its menu.
  ChooseFromMenu(a, "pmLDeleteTExt");
  EXPECT_EQ(Items(w->lbLObjects), QStringList{QStringLiteral("TEXT2_b")});
  // Row 0 was the deleted text a moment ago and is now TEXT2_b, so the choice also shows that rows
  // and objects still match after the removal.
  ChooseEntry(w->lbLObjects, 0);
  EXPECT_EQ(Names(), QStringList{QStringLiteral("TEXT2_b")});

  ChooseFromMenu(b, "pmLHideText");
  w->mmLRestoreClick();
  ASSERT_EQ(w->lbLHidden->count(), 1);
  // Closing the banner frees the objects and empties both lists.
  w->mmLCloseClick();
  EXPECT_EQ(w->lbLHidden->count(), 0);
  EXPECT_EQ(w->lbLObjects->count(), 0);
  EXPECT_FALSE(w->lbLHidden->isVisible());
  EXPECT_TRUE(w->Objects().empty());
}

TEST_F(Objects, ShapesDrawOverTheBannerByTheirKindPenAndBrush)
{
  // A red banner; a 40 x 20 box of each kind at (10, 10) with a blue border of 2 and a white
  // fill, or none.
  const TColor banner = colours::Red, pen = colours::Blue, fill = colours::White;
  // The tool is held as a pointer to a member, so the table names the button and the loop finds it
  // in the current window.
  struct Row {
    SpeedButton *TfoLBanner::*tool;
    int kind;
    bool transparent;
  };
  const Row rows[] = {{&TfoLBanner::sbLRectangle, 0, false}, {&TfoLBanner::sbLSquare, 1, false}, {&TfoLBanner::sbLRoundRect, 2, false},
                      {&TfoLBanner::sbLRoundSquare, 3, false}, {&TfoLBanner::sbLEllipse, 4, false}, {&TfoLBanner::sbLCircle, 5, false},
                      {&TfoLBanner::sbLRectangle, 0, true}, {&TfoLBanner::sbLCircle, 5, true}};
  for (const Row &r : rows) {
    const std::string name = "kind " + std::to_string(r.kind) + (r.transparent ? " transparent" : "");
    TDrawShape *shape = MakeShape(w->*r.tool, {10, 10}, {50, 30}, [&] {
      foQShape->edQPenColour->SetTextQuietly(QStringLiteral("0000FF"));
      foQShape->edQBrushColour->SetTextQuietly(QStringLiteral("FFFFFF"));
      foQShape->cbQPenWidth->Field()->SetTextQuietly(QStringLiteral("2"));
      foQShape->cbQShapeTransparent->SetChecked(r.transparent);
    });
    ASSERT_NE(shape, nullptr) << name;
    // The drag spans 40 x 20. Kinds with equal sides take the smaller distance for both, which
    // gives 20 x 20; the others keep the full box.
    const int side = HasEqualSides(r.kind) ? 20 : 40;
    ASSERT_EQ(shape->size(), QSize(side, 20)) << name;
    EXPECT_EQ(shape->Shape(), r.kind) << name;
    EXPECT_EQ(shape->Pen().Width, 2) << name;
    EXPECT_EQ(shape->Pen().Color, pen) << name;
    EXPECT_EQ(shape->Brush().Style, r.transparent ? BrushStyle::Clear : BrushStyle::Solid) << name;
    const QImage shot = Captured();
    // The figure as the shape paints it, laid over the banner at the shape's place.
    QImage want(468, 60, QImage::Format_RGB32);
    want.fill(ToPixel(banner));
    {
      // The painter lives in its own block so that it has finished with the image before the
      // comparison. Pixels that the figure leaves transparent keep the red already filled in.
      QPainter p(&want);
      p.drawImage(10, 10, RenderShape(r.kind, side, 20, shape->Pen(), shape->Brush()));
    }
    EXPECT_EQ(shot, want) << name;
    // The middle lies at x = 10 + 40 / 2 = 30 for the wide kinds and 10 + 20 / 2 = 20 for those
    // with equal sides. With a clear brush the banner's red shows there.
    EXPECT_EQ(FromPixel(shot.pixel(10 + side / 2, 20)), r.transparent ? banner : fill) << name << ": the middle";
    EXPECT_EQ(FromPixel(shot.pixel(9, 9)), banner) << name;
    // Kinds from 2 up are rounded and leave the box's corner pixel free. For kinds 0 and 1 the
    // border of 2 covers columns and rows 10 and 11, so (11, 11) is still in the pen's colour.
    if (r.kind >= 2) EXPECT_EQ(FromPixel(shot.pixel(10, 10)), banner) << name << ": a curved corner shows the banner";
    else EXPECT_EQ(FromPixel(shot.pixel(11, 11)), pen) << name << ": the border";
    // The shape is removed before the next round, so that each capture holds one figure only.
    ChooseFromMenu(shape, "pmLDeleteShape");
  }
}

// The colour of the bottom-left pixel is the one that becomes transparent, wherever it occurs in
// the picture and not just in that corner.
TEST_F(Objects, ATransparentImageLetsTheBannerThroughItsBottomLeftColour)
{
  // Green with white at its bottom-left pixel and in a square in its middle.
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(ToPixel(RGBColor(0, 255, 0)));
  for (int y = 3; y < 6; ++y)
    for (int x = 8; x < 12; ++x) picture.setPixel(x, y, ToPixel(colours::White));
  // The picture has 10 rows, so its bottom-left pixel is (0, 9). With the image at (100, 20) it
  // falls on banner pixel (100, 29).
  picture.setPixel(0, 9, ToPixel(colours::White));
  BmpSpec spec;
  spec.width = 20;
  spec.height = 10;
  spec.pixels = Bgr24Rows(picture);
  const QString path = WriteTestFile(files, QStringLiteral("keyed.bmp"), BuildBmp(spec));
  TDrawImage *image = MakeImage(path, {100, 20}, [&] { foPBannerImage->cbPTransparent->SetChecked(true); });
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->Transparent());
  EXPECT_EQ(image->Picture().size(), QSize(20, 10));
  EXPECT_EQ(image->size(), QSize(20, 10));
  EXPECT_EQ(HintOf(image), path);
  const QImage shot = Captured();
  EXPECT_EQ(FromPixel(shot.pixel(100, 29)), colours::Red) << "the bottom-left pixel";
  // The white square covers columns 8 to 11 and rows 3 to 5. Shifted by (100, 20) that is 108 to
  // 111 and 23 to 25; the right and bottom bounds given here lie one past the last pixel.
  EXPECT_TRUE(RegionIs(shot, {108, 23, 112, 26}, colours::Red)) << "every white pixel";
  EXPECT_TRUE(RegionIs(shot, {101, 20, 108, 23}, RGBColor(0, 255, 0)));
  // Switching the property off brings the white back, so transparency is applied in drawing and
  // the stored picture keeps its pixels.
  image->SetTransparent(false);
  const QImage opaque = Captured();
  EXPECT_TRUE(RegionIs(opaque, {108, 23, 112, 26}, colours::White));
  EXPECT_EQ(FromPixel(opaque.pixel(100, 29)), colours::White);
}

// The source is exactly twice the banner's 468 x 60 in both directions, and the dialog offers the
// halved size by itself.
TEST_F(Objects, AnImageIsTheSourceStretchedToTheChosenSize)
{
  const QString path = PictureFile(QStringLiteral("wide.bmp"), 936, 120, colours::Blue, colours::Green);
  TDrawImage *image = MakeImage(path, {5, 0}, [&] {
    EXPECT_EQ(foPBannerImage->Caption(), QStringLiteral("New Image"));
    EXPECT_EQ(foPBannerImage->edPActualWidth->Text(), QStringLiteral("468"));
    EXPECT_EQ(foPBannerImage->edPActualHeight->Text(), QStringLiteral("60"));
  });
  ASSERT_NE(image, nullptr);
  // The image starts at x = 5 and ends at 473, past the banner's 468. Placing an image does not
  // push it back inside as a drag does.
  EXPECT_EQ(image->geometry(), QRect(5, 0, 468, 60));
  EXPECT_EQ(image->Picture(), StretchedPicture(SourceBitmap, 468, 60));
  EXPECT_EQ(FromPixel(image->Picture().pixel(0, 59)), colours::Blue) << "nearest neighbour: row 59 is the source's row 118";
  EXPECT_EQ(image->objectName(), QStringLiteral("IMAGE1_widebmp"));
}

// A failed read must leave no trace: no open dialog, no adding state, no object and no number used
// up.
TEST_F(Objects, ANewImageThatCannotBeReadAddsNothing)
{
  const QString garbage = WriteTestFile(files, QStringLiteral("bad.jpg"), QByteArray("not a picture at all"));
  // Forgets messages recorded so far, so that the count of one below belongs to this attempt.
  svc->Clear();
  EXPECT_EQ(MakeImage(garbage), nullptr);
  ASSERT_EQ(svc->shown.size(), 1u);
  EXPECT_EQ(svc->shown[0].kind, QStringLiteral("box"));
  EXPECT_EQ(svc->shown[0].caption, QStringLiteral("Cannot read image"));
  EXPECT_TRUE(svc->shown[0].text.contains(garbage));
  EXPECT_EQ(svc->shown[0].owner, foPBannerImage);
  EXPECT_FALSE(foPBannerImage->Visible());
  EXPECT_FALSE(AddingImage);
  EXPECT_TRUE(w->Objects().empty());
  EXPECT_EQ(w->imLBase->Tag, 0);
  // The open dialog's options.
  ASSERT_FALSE(svc->fileDialogs.empty());
  const FileDialogOptions &o = svc->fileDialogs.back();
  // The filter alternates a description with its patterns, separated by bars; the first pair takes
  // in every accepted extension.
  EXPECT_EQ(o.Filter, QStringLiteral("All (*.bmp;*.jpeg;*.jpg)|*.bmp;*.jpeg;*.jpg|Bitmaps (*.bmp)|*.bmp|JPEGs (*.jpeg;*.jpg)|*.jpeg;*.jpg"));
  EXPECT_EQ(o.DefaultExt, QStringLiteral("bmp"));
  EXPECT_TRUE(o.FileMustExist);
  EXPECT_TRUE(o.PathMustExist);
  // Cancelled, nothing more happens.
  svc->openAnswers.push_back(std::nullopt);
  // The empty answer queued before this click plays the part of a cancelled open dialog.
  ClickWithTool(w->sbLPicture, {1, 1});
  EXPECT_FALSE(foPBannerImage->Visible());
}

// When the file can no longer be read, the object's current picture serves as the source, so its
// size still can be changed.
TEST_F(Objects, ChangingAnImageWhoseFileIsGoneWorksFromItsOwnPicture)
{
  const QString path = PictureFile(QStringLiteral("gone.bmp"), 30, 15, RGBColor(0, 0, 128), RGBColor(0, 0, 128));
  TDrawImage *image = MakeImage(path, {50, 5});
  ASSERT_NE(image, nullptr);
  // The object's picture becomes plain white while the file was dark blue. The colour of the
  // result then tells which of the two was used.
  image->SetPicture(StretchedPicture(QImage(), 30, 15));
  ASSERT_TRUE(QFile::remove(path));
  Through(foPBannerImage, [&] { ChooseFromMenu(image, "pmLChangeImage"); },
          [&] {
            EXPECT_EQ(foPBannerImage->edPSourceWidth->Text(), QStringLiteral("30"));
            EXPECT_EQ(foPBannerImage->edPSourceHEight->Text(), QStringLiteral("15"));
            // The ratio is width over height, 30 / 15 = 2.00, padded with spaces on the left to
            // seven characters.
            EXPECT_EQ(foPBannerImage->edPSourceRatio->Text(), QStringLiteral("   2.00"));
            EXPECT_EQ(foPBannerImage->edPActualWidth->Text(), QStringLiteral("30"));
            EXPECT_FALSE(foPBannerImage->cbPKeepRatio->Checked());
            foPBannerImage->edPActualWidth->SetTextQuietly(QStringLiteral("60"));
            foPBannerImage->edPActualHeight->SetTextQuietly(QStringLiteral("30"));
          });
  // The change has made a new image object, so the result is taken from LastImage and not from the
  // earlier pointer.
  TDrawImage *changed = w->LastImage;
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->geometry(), QRect(50, 5, 60, 30));
  EXPECT_EQ(changed->objectName(), QStringLiteral("IMAGE1_gonebmp"));
  EXPECT_TRUE(RegionIs(changed->Picture(), {0, 0, 60, 30}, colours::White)) << "its own (white) picture, stretched";
  EXPECT_EQ(w->Objects().size(), 1u);
}

// The label is altered directly, past the dialog, so the presets checked below can only have been
// read from the label itself.
TEST_F(Objects, ChangingATextPresetsTheDialogFromIt)
{
  TDrawLabel *label = MakeText(QStringLiteral("Bold words"), {30, 8});
  ASSERT_NE(label, nullptr);
  FontSpec font = label->Font();
  font.Name = QStringLiteral("Arial");
  font.Bold = true;
  font.Underline = true;
  font.Color = RGBColor(0x12, 0x34, 0x56);
  font.Height = -24;
  label->SetFont(font);
  label->SetColor(RGBColor(0xAB, 0xCD, 0xEF));
  Through(foNBannerText, [&] { ChooseFromMenu(label, "pmLChangeText"); },
          [&] {
            EXPECT_EQ(foNBannerText->Caption(), QStringLiteral("Edit TEXT1_boldwords"));
            EXPECT_EQ(foNBannerText->edNText->Text(), QStringLiteral("Bold words"));
            EXPECT_EQ(foNBannerText->edNFontName->Text(), QStringLiteral("Arial"));
            // The reverse of the size conversion: 24 pixels are 24 * 72 / 96 = 18 points.
            EXPECT_EQ(foNBannerText->edNFontSize->Text(), QStringLiteral("18"));
            // The style field names the weight only; underlining has a check box of its own.
            EXPECT_EQ(foNBannerText->edNFontStyle->Text(), QStringLiteral("Bold"));
            EXPECT_TRUE(foNBannerText->cbNUnderline->Checked());
            EXPECT_EQ(ForeColourHex, QStringLiteral("123456"));
            EXPECT_EQ(BackColourHex, QStringLiteral("ABCDEF"));
            EXPECT_EQ(foNBannerText->edNTextColour->Text(), QStringLiteral("123456"));
            EXPECT_EQ(foNBannerText->laNSample->Font().Height, -24);
            foNBannerText->edNText->SetText(QStringLiteral("New words"));
          });
  EXPECT_EQ(label->Caption(), QStringLiteral("New words"));
  EXPECT_EQ(label->objectName(), QStringLiteral("TEXT1_newwords"));
  EXPECT_EQ(label->pos(), QPoint(30, 8));
  // Only the text was edited, so the font's weight and colour must pass through the dialog and
  // back unharmed.
  EXPECT_TRUE(label->Font().Bold);
  EXPECT_EQ(label->Font().Color, RGBColor(0x12, 0x34, 0x56));
}

// The kind comes from the shape being changed and not from the tool that is down. Otherwise a
// change made with the rectangle tool down would turn this rounded square into a rectangle.
TEST_F(Objects, ChangingAShapePresetsTheDialogFromIt)
{
  TDrawShape *shape = MakeShape(w->sbLRoundSquare, {10, 5}, {60, 45});
  ASSERT_NE(shape, nullptr);
  shape->SetPen({RGBColor(0x11, 0x22, 0x33), 4});
  // The brush is clear but still has a colour. The dialog must show both, so that clearing the
  // transparent box brings that colour into use.
  shape->SetBrush({RGBColor(0x44, 0x55, 0x66), BrushStyle::Clear});
  // The rectangle tool is down when the change starts: the change is of the shape's own kind.
  Click(w->sbLRectangle);
  Through(foQShape, [&] { ChooseFromMenu(shape, "pmLChangeShape"); },
          [&] {
            EXPECT_EQ(foQShape->Caption(), QStringLiteral("Edit ROUNDSQUARE1_40x40"));
            EXPECT_EQ(foQShape->edQType->Text(), QStringLiteral("Rounded square"));
            // The rectangle tool sets this flag to false, so true shows that it was worked out
            // again for kind 3.
            EXPECT_TRUE(EqualSides);
            EXPECT_EQ(foQShape->shQSample->Shape(), 3);
            EXPECT_EQ(foQShape->edQShapeWidth->Text(), QStringLiteral("40"));
            EXPECT_EQ(foQShape->cbQPenWidth->Text(), QStringLiteral("4"));
            EXPECT_EQ(foQShape->edQPenColour->Text(), QStringLiteral("112233"));
            EXPECT_EQ(foQShape->edQBrushColour->Text(), QStringLiteral("445566"));
            EXPECT_TRUE(foQShape->cbQShapeTransparent->Checked());
            foQShape->cbQShapeTransparent->SetChecked(false);
            foQShape->edQPenColour->SetTextQuietly(QStringLiteral("FF0000"));
          });
  EXPECT_EQ(shape->Pen().Color, colours::Red);
  // The accepted pen colour also becomes the shared foreground colour.
  EXPECT_EQ(ForeColourHex, QStringLiteral("FF0000"));
  EXPECT_EQ(shape->Brush().Style, BrushStyle::Solid);
  EXPECT_EQ(shape->Shape(), 3);
  EXPECT_EQ(shape->pos(), QPoint(10, 5));
  // A new shape drawn after the change is of the tool's kind again.
  MakeShape(w->sbLRectangle, {100, 5}, {160, 45}, [&] {
    EXPECT_EQ(foQShape->edQType->Text(), QStringLiteral("Rectangle"));
    EXPECT_FALSE(EqualSides);
  });
}

// The drag covers 60 x 30, and a circle takes the smaller distance, so the fields start at 30 x
// 30. The pen starts from the shared foreground colour and the brush from the background one.
TEST_F(Objects, ANewShapeIsPresetFromTheDragAndTheSharedColours)
{
  ForeColourHex = QStringLiteral("00FF00");
  BackColourHex = QStringLiteral("0000FF");
  TDrawShape *shape = MakeShape(w->sbLCircle, {30, 10}, {90, 40}, [&] {
    EXPECT_EQ(foQShape->Caption(), QStringLiteral("New shape"));
    EXPECT_EQ(foQShape->edQType->Text(), QStringLiteral("Circle"));
    EXPECT_EQ(foQShape->edQShapeWidth->Text(), QStringLiteral("30"));
    EXPECT_EQ(foQShape->edQShapeHeight->Text(), QStringLiteral("30"));
    EXPECT_EQ(foQShape->edQPenColour->Text(), QStringLiteral("00FF00"));
    EXPECT_EQ(foQShape->edQBrushColour->Text(), QStringLiteral("0000FF"));
    EXPECT_EQ(foQShape->paQBrushColour->Color(), colours::Blue);
    EXPECT_FALSE(foQShape->cbQShapeTransparent->Checked());
    EXPECT_EQ(foQShape->shQSample->Shape(), 5);
  });
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->geometry(), QRect(30, 10, 30, 30));
  EXPECT_EQ(shape->Pen().Color, RGBColor(0, 255, 0));
  EXPECT_EQ(shape->Brush().Color, colours::Blue);
  EXPECT_EQ(shape->objectName(), QStringLiteral("CIRCLE1_30x30"));
  EXPECT_EQ(HintOf(shape), QStringLiteral("Left click and drag to move shape - right click to alter, delete or hide"));
}
