/*
 * Checks how the GUI's wait for events ends: it lasts its whole timeout when nothing comes,
 * ignores Qt's own timers, and ends early for an input event or a paint. A paint also reaches the
 * fixture's hook. Each test starts with the main window made, and a wait is timed with the GUI's
 * own millisecond clock.
 */
#include <QTimer>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

class WaitForEvents : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    makeMainWindow();
  }
  // Milliseconds a wait lasted.
  uint32_t timedWait(int timeoutMs) {
    const uint32_t start = gui_->millisecs();
    gui_->waitForEvents(timeoutMs);
    return gui_->millisecs() - start;
  }
};

TEST_F(WaitForEvents, LastsItsTimeWhenNothingComes) {
  EXPECT_GE(timedWait(60), 60u);
  EXPECT_EQ(gui_->events().size(), 0u);
}

TEST_F(WaitForEvents, TheToolkitsOwnBusinessDoesNotEndIt) {
  // A timer firing every 5 ms wakes Qt's loop about 16 times in 80 ms, yet none of these wakes may
  // end the wait.
  QTimer busy;
  busy.start(5);
  EXPECT_GE(timedWait(80), 80u);
}

TEST_F(WaitForEvents, AnEventEndsAWaitWithoutLimit) {
  // The click comes 30 ms into a wait of -1, which has no limit, so only the click can end it.
  QTimer::singleShot(30, canvasWidget(), [this] { QTest::mouseClick(canvasWidget(), Qt::LeftButton); });
  timedWait(-1);
  EXPECT_EQ(take(MouseDown).size(), 1u);
}

TEST_F(WaitForEvents, AnEventAlreadyQueuedEndsItAtOnce) {
  QTest::mouseMove(canvasWidget(), QPoint(3, 4));
  // The move is already queued, so a wait without limit must return without blocking.
  gui_->waitForEvents(-1);
  EXPECT_EQ(take(MouseMove).size(), 1u);
}

TEST_F(WaitForEvents, APaintDuringTheWaitReachesTheHookAndEndsIt) {
  canvasWidget()->update();
  timedWait(10000);
  ASSERT_FALSE(hooked_.empty());
  EXPECT_EQ(hooked_.back().id, GadgetPaint);
  EXPECT_EQ(take(GadgetPaint).size(), 1u);
}

}  // namespace
}  // namespace gui::testing
