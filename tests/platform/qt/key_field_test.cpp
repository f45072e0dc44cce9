#include <QAction>
#include <QLineEdit>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

class KeyFields : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    window_ = gui_->createWindow("Keys", 40, 40, 300, 200, 0, TitleBar);
    QWidget* window = gui_->widget(window_);
    window->activateWindow();
    EXPECT_TRUE(waitUntilActive(window));
    field_ = gui_->createKeyField(window_, 8, 8, 200, 24);
    gui_->widget(field_)->setFocus();
  }

  GadgetId window_ = 0, field_ = 0;
};

TEST_F(KeyFields, EachKeyPressRaisesItsCodeWithCtrlWhenHeld) {
  QWidget* field = gui_->widget(field_);
  QTest::keyClick(field, Qt::Key_Z);
  QTest::keyClick(field, Qt::Key_Space, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(take(GadgetAction), (std::vector<Event>{{GadgetAction, field_, 'Z'},
                                                    {GadgetAction, field_, withCtrl(KeySpace)},
                                                    {GadgetAction, field_, 36},
                                                    {GadgetAction, field_, 13}}));
}

TEST_F(KeyFields, ModifiersAloneTabAndEscapeRaiseNothingAndTheTextIsTheGames) {
  QWidget* field = gui_->widget(field_);
  QTest::keyClick(field, Qt::Key_Control);
  QTest::keyClick(field, Qt::Key_Shift);
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_TRUE(take(GadgetAction).empty());
  EXPECT_EQ(static_cast<QLineEdit*>(field)->text(), "");
  gui_->setGadgetText(field_, "Ctrl+Space");
  EXPECT_EQ(static_cast<QLineEdit*>(field)->text(), "Ctrl+Space");
}

TEST_F(KeyFields, AMenuItemTakesNewHotKeys) {
  makeMainWindow();
  const GadgetId menu = gui_->createMenu("&Commands", 0, main_);
  const GadgetId item = gui_->createMenu("&Re-center", 11, menu, KeySpace);
  gui_->setMenuHotKeys(item, 36, withCtrl('R'));
  const QList<QKeySequence> keys{QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_R)};
  EXPECT_EQ(gui_->action(item)->shortcuts(), keys);
  gui_->setMenuHotKeys(item, 0, 0);
  EXPECT_TRUE(gui_->action(item)->shortcuts().isEmpty());
}

}  // namespace
}  // namespace gui::testing
