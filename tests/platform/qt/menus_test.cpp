#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

class Menus : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    makeMainWindow();
    commands_ = gui_->createMenu("&Commands", 0, main_);
    start_ = gui_->createMenu("&Start new game", 10, commands_, 113);
    separator_ = gui_->createMenu("", 0, commands_);
    recentre_ = gui_->createMenu("&Re-center", 11, commands_, 32);
    zoomIn_ = gui_->createMenu("Zoom in", 12, commands_, withCtrl(KeyAdd), withCtrl(KeyEquals));
    actualSize_ = gui_->createMenu("Actual size", 14, commands_, withCtrl('0'));
    exit_ = gui_->createMenu("&Exit", 30, commands_);
    classic_ = gui_->createMenu("&Classic", 0, main_);
    expert_ = gui_->createMenu("&Classic: Expert", 202, classic_);
    gui_->updateWindowMenu(main_);
  }

  GadgetId commands_ = 0, start_ = 0, separator_ = 0, recentre_ = 0, exit_ = 0, classic_ = 0, expert_ = 0;
  GadgetId zoomIn_ = 0, actualSize_ = 0;
};

TEST_F(Menus, MenuBarHoldsTheMenusAndItemsInOrder) {
  const QList<QAction*> bar = gui_->widget(main_)->findChild<QMenuBar*>()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "&Commands");
  EXPECT_EQ(bar[1]->text(), "&Classic");
  const QList<QAction*> items = bar[0]->menu()->actions();
  ASSERT_EQ(items.size(), 6);
  EXPECT_EQ(items[0], gui_->action(start_));
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[1], gui_->action(separator_));
  EXPECT_EQ(items[5]->text(), "&Exit");
}

TEST_F(Menus, ChoosingAnItemRaisesItsTag) {
  for (const auto& [item, tag] : {std::pair{start_, 10}, {recentre_, 11}, {exit_, 30}, {expert_, 202}}) {
    gui_->action(item)->trigger();
    EXPECT_EQ(take(MenuAction), (std::vector<Event>{{MenuAction, item, tag, 0, 0, 0}})) << tag;
  }
}

TEST_F(Menus, HotKeysAreShownWithoutModifier) {
  EXPECT_EQ(gui_->action(start_)->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(gui_->action(recentre_)->shortcut(), QKeySequence(Qt::Key_Space));
  EXPECT_TRUE(gui_->action(exit_)->shortcut().isEmpty());
}

TEST_F(Menus, CtrlHotKeysAreShownWithCtrlAndASecondOneAlsoAnswers) {
  const QList<QKeySequence> zoomIn{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
  EXPECT_EQ(gui_->action(zoomIn_)->shortcuts(), zoomIn);
  EXPECT_EQ(gui_->action(zoomIn_)->shortcut().toString(QKeySequence::PortableText), "Ctrl++");
  EXPECT_EQ(gui_->action(actualSize_)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_0)});

  QTest::keyClick(canvasWidget(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(canvasWidget(), Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(canvasWidget(), Qt::Key_0, Qt::ControlModifier);
  QTest::keyClick(canvasWidget(), Qt::Key_0);
  EXPECT_EQ(take(MenuAction), (std::vector<Event>{{MenuAction, zoomIn_, 12, 0, 0, 0},
                                                  {MenuAction, zoomIn_, 12, 0, 0, 0},
                                                  {MenuAction, actualSize_, 14, 0, 0, 0}}))
      << "a plain 0 is no hot key";
}

TEST_F(Menus, HotKeysWorkWhileTheCanvasHasTheFocus) {
  ASSERT_EQ(gui_->activeGadget(), canvas_);
  QTest::keyClick(canvasWidget(), Qt::Key_F2);
  QTest::keyClick(canvasWidget(), Qt::Key_Space);
  EXPECT_EQ(take(MenuAction),
            (std::vector<Event>{{MenuAction, start_, 10, 0, 0, 0}, {MenuAction, recentre_, 11, 0, 0, 0}}));
}

TEST_F(Menus, DisabledItemRaisesNothing) {
  gui_->enableGadget(exit_, false);
  EXPECT_FALSE(gui_->gadgetEnabled(exit_));
  gui_->action(exit_)->trigger();
  EXPECT_TRUE(take(MenuAction).empty());
  gui_->enableGadget(exit_, true);
  EXPECT_TRUE(gui_->gadgetEnabled(exit_));
}

TEST_F(Menus, ACheckedItemTogglesItsMarkBeforeRaisingItsTag) {
  EXPECT_FALSE(gui_->action(expert_)->isCheckable());
  gui_->setMenuItemChecked(expert_, true);
  EXPECT_TRUE(gui_->action(expert_)->isCheckable());
  EXPECT_TRUE(gui_->action(expert_)->isChecked());
  gui_->action(expert_)->trigger();
  EXPECT_FALSE(gui_->action(expert_)->isChecked());
  EXPECT_EQ(take(MenuAction), (std::vector<Event>{{MenuAction, expert_, 202, 0, 0, 0}}));
  gui_->setMenuItemChecked(expert_, true);
  EXPECT_TRUE(gui_->action(expert_)->isChecked());
  gui_->setMenuItemChecked(separator_, true);
  EXPECT_FALSE(gui_->action(separator_)->isCheckable());
  gui_->setMenuItemChecked(999, true);  // no such item: nothing happens
}

TEST_F(Menus, MenusNeedAWindowWithAMenuBarOrAMenu) {
  const GadgetId bare = gui_->createWindow("Bare", 0, 0, 100, 100, 0, TitleBar | Hidden);
  EXPECT_EQ(gui_->createMenu("&File", 0, bare), 0);
  EXPECT_EQ(gui_->createMenu("&Item", 1, canvas_), 0);
  EXPECT_EQ(gui_->createMenu("&Item", 1, 999), 0);
}

}  // namespace
}  // namespace gui::testing
