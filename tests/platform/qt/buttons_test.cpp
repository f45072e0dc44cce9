#include <QAbstractButton>
#include <QPushButton>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

class Buttons : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    window_ = gui_->createWindow("Options", 40, 40, 300, 200, 0, TitleBar | StatusBar);
    check_ = gui_->createButton("RDFG keys instead of WASD", 3, 0, 200, 20, window_, ButtonKind::CheckBox);
    const int xs[] = {3, 143, 198, 253};
    for (int i = 0; i < 4; ++i) {
      radios_[i] = gui_->createButton("r", xs[i], 20, 40, 20, window_, ButtonKind::Radio);
    }
    cancel_ = gui_->createButton("Cancel", 0, 122, 90, 20, window_, ButtonKind::Cancel);
    ok_ = gui_->createButton("OK", 204, 122, 90, 20, window_, ButtonKind::Ok);
    apply_ = gui_->createButton("Apply", 114, 122, 90, 20, window_, ButtonKind::Ok);
    QWidget* window = gui_->widget(window_);
    window->activateWindow();
    EXPECT_TRUE(waitUntilActive(window));
  }

  // Clicks where the caption starts, inside every style's click area.
  void click(GadgetId button) { QTest::mouseClick(gui_->widget(button), Qt::LeftButton, {}, QPoint(6, 10)); }

  GadgetId window_ = 0, check_ = 0, cancel_ = 0, ok_ = 0, apply_ = 0;
  GadgetId radios_[4] = {};
};

TEST_F(Buttons, CheckBoxClicksRaiseTheNewState) {
  EXPECT_EQ(gui_->widget(check_)->geometry(), QRect(3, 0, 200, 20));
  click(check_);
  EXPECT_EQ(gui_->buttonState(check_), 1);
  click(check_);
  EXPECT_EQ(gui_->buttonState(check_), 0);
  EXPECT_EQ(take(GadgetAction),
            (std::vector<Event>{{GadgetAction, check_, 1, 0, 0, 0}, {GadgetAction, check_, 0, 0, 0, 0}}));
}

TEST_F(Buttons, RadiosOfAWindowAreExclusive) {
  click(radios_[2]);
  EXPECT_EQ(take(GadgetAction), (std::vector<Event>{{GadgetAction, radios_[2], 1, 0, 0, 0}}));
  click(radios_[1]);
  EXPECT_EQ(gui_->buttonState(radios_[1]), 1);
  EXPECT_EQ(gui_->buttonState(radios_[2]), 0);
  gui_->setButtonState(radios_[3], 1);
  EXPECT_EQ(gui_->buttonState(radios_[1]), 0);
  EXPECT_EQ(gui_->buttonState(radios_[3]), 1);
}

TEST_F(Buttons, SettingStatesRaisesNoActionAndCanClearEveryRadio) {
  take(GadgetAction);
  gui_->setButtonState(check_, 1);
  EXPECT_EQ(gui_->buttonState(check_), 1);
  gui_->setButtonState(check_, 0);
  EXPECT_EQ(gui_->buttonState(check_), 0);
  gui_->setButtonState(radios_[0], 1);
  gui_->setButtonState(radios_[0], 0);
  for (GadgetId radio : radios_) {
    EXPECT_EQ(gui_->buttonState(radio), 0);
  }
  gui_->setButtonState(radios_[2], 1);
  EXPECT_EQ(gui_->buttonState(radios_[2]), 1);
  EXPECT_TRUE(take(GadgetAction).empty());
}

TEST_F(Buttons, PushButtonsRaiseTheirIdAndEnterAndEscapePressOkAndCancel) {
  for (GadgetId button : {ok_, apply_, cancel_}) {
    click(button);
    EXPECT_EQ(take(GadgetAction), (std::vector<Event>{{GadgetAction, button, 0, 0, 0, 0}}));
  }
  EXPECT_TRUE(static_cast<QPushButton*>(gui_->widget(ok_))->isDefault());
  gui_->activateGadget(check_);
  QTest::keyClick(gui_->widget(check_), Qt::Key_Return);
  QTest::keyClick(gui_->widget(check_), Qt::Key_Escape);
  EXPECT_EQ(take(GadgetAction),
            (std::vector<Event>{{GadgetAction, ok_, 0, 0, 0, 0}, {GadgetAction, cancel_, 0, 0, 0, 0}}));
}

TEST_F(Buttons, DisabledButtonRaisesNothing) {
  gui_->enableGadget(apply_, false);
  EXPECT_FALSE(gui_->gadgetEnabled(apply_));
  click(apply_);
  EXPECT_TRUE(take(GadgetAction).empty());
  gui_->enableGadget(apply_, true);
  EXPECT_TRUE(gui_->gadgetEnabled(apply_));
}

TEST_F(Buttons, TooltipsAndFocus) {
  gui_->setTooltip(check_, "Speed of game board scrolling.");
  EXPECT_EQ(gui_->widget(check_)->toolTip(), "Speed of game board scrolling.");
  gui_->activateGadget(radios_[1]);
  EXPECT_EQ(gui_->activeGadget(), radios_[1]);
}

TEST_F(Buttons, CaptionsFitTheirFixedWidthWithOneFontForTheWholeWindow) {
  const QFont usual = QApplication::font();
  EXPECT_EQ(gui_->widget(check_)->font(), usual) << "captions that fit keep the usual font";
  const GadgetId normal = gui_->createButton("Normal Scroll speed", 3, 60, 140, 20, window_, ButtonKind::Radio);
  const GadgetId background =
      gui_->createButton("Variable classic BG", 3, 100, 140, 20, window_, ButtonKind::CheckBox);
  EXPECT_LE(gui_->widget(normal)->sizeHint().width(), 140);
  EXPECT_LE(gui_->widget(background)->sizeHint().width(), 140);
  const GadgetId narrow = gui_->createButton("Normal Scroll speed", 3, 80, 110, 20, window_, ButtonKind::Radio);
  const qreal shrunk = gui_->widget(narrow)->font().pointSizeF();
  EXPECT_LT(shrunk, usual.pointSizeF());
  EXPECT_GE(shrunk, usual.pointSizeF() * 0.75);
  for (const GadgetId earlier : {check_, radios_[1], ok_, normal}) {
    EXPECT_EQ(gui_->widget(earlier)->font().pointSizeF(), shrunk) << earlier;
  }
}

TEST_F(Buttons, HiddenGadgetIsNotVisible) {
  gui_->showGadget(apply_, false);
  EXPECT_FALSE(gui_->gadgetVisible(apply_));
  gui_->showGadget(apply_, true);
  EXPECT_TRUE(gui_->gadgetVisible(apply_));
}

}  // namespace
}  // namespace gui::testing
