#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

class Fields : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    window_ = gui_->createWindow("Custom board", 40, 40, 300, 200, 0, TitleBar);
    QWidget* window = gui_->widget(window_);
    window->activateWindow();
    EXPECT_TRUE(waitUntilActive(window));
  }

  GadgetId window_ = 0;
};

TEST_F(Fields, ANumberFieldTakesOnlyValuesInItsRangeAndRaisesThePlayersChanges) {
  const GadgetId field = gui_->createNumberField(window_, 70, 8, 70, 22, 5, 200);
  gui_->setNumber(field, 30);
  gui_->setNumber(field, 999);
  EXPECT_EQ(gui_->number(field), 200);
  EXPECT_TRUE(take(GadgetAction).empty()) << "the game's own changes raise nothing";

  auto* box = static_cast<QSpinBox*>(gui_->widget(field));
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "999");
  EXPECT_EQ(gui_->number(field), 99) << "a digit that leads out of the range is refused";
  const std::vector<Event> actions = take(GadgetAction);
  ASSERT_FALSE(actions.empty());
  EXPECT_EQ(actions.back(), (Event{GadgetAction, field, 99}));

  gui_->setNumberRange(field, 5, 40);
  EXPECT_EQ(gui_->number(field), 40);
}

TEST_F(Fields, AListShowsItsRowsAndRaisesOnlyThePlayersSelection) {
  const GadgetId list = gui_->createList(window_, 8, 8, 250, 150, {"", "Result", "Date"});
  gui_->setListRows(list, {{"1.", "8.123", "2026-12-13"}, {"2.", "11.470", "2026-12-12"}});
  auto* tree = static_cast<QTreeWidget*>(gui_->widget(list));
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(1)->text(1), "11.470");
  EXPECT_EQ(gui_->selectedListRow(list), -1);
  gui_->selectListRow(list, 1);
  EXPECT_EQ(gui_->selectedListRow(list), 1);
  EXPECT_TRUE(take(GadgetAction).empty());

  const QRect first = tree->visualItemRect(tree->topLevelItem(0));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(gui_->selectedListRow(list), 0);
  EXPECT_EQ(take(GadgetAction), (std::vector<Event>{Event{GadgetAction, list, 0}}));

  gui_->selectListRow(list, -1);
  EXPECT_EQ(gui_->selectedListRow(list), -1);
}

TEST_F(Fields, ALabelShowsItsText) {
  const GadgetId label = gui_->createLabel("1 to 435", 150, 64, 100, 22, window_);
  gui_->setGadgetText(label, "1 to 16");
  EXPECT_EQ(static_cast<QLabel*>(gui_->widget(label))->text(), "1 to 16");
}

}  // namespace
}  // namespace gui::testing
