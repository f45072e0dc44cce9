#include <QImage>
#include <QPaintEvent>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  QRegion lastRegion;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      lastRegion = static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

class Present : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    makeMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui_->widget(main_)));
    canvasWidget()->installEventFilter(&counter_);
  }

  void TearDown() override {
    canvasWidget()->removeEventFilter(&counter_);
    QtGuiTest::TearDown();
  }

  std::vector<uint32_t> frame(uint32_t colour) const { return std::vector<uint32_t>(494 * 323, colour); }

  QRgb shownAt(int x, int y) const { return canvasWidget()->grab().toImage().pixel(x, y); }

  PaintCounter counter_;
};

TEST_F(Present, ChangedFrameIsShownAtOnceAndIdenticalOneIsSkipped) {
  const std::vector<uint32_t> red = frame(0xFFFF0000u);
  gui_->present(canvas_, red.data(), 494, 323);
  EXPECT_EQ(counter_.paints, 1);
  gui_->present(canvas_, red.data(), 494, 323);
  EXPECT_EQ(counter_.paints, 1);

  std::vector<uint32_t> dotted = red;
  dotted[494 * 322 + 493] = 0xFF00FF00u;  // only the last pixel differs
  gui_->present(canvas_, dotted.data(), 494, 323);
  EXPECT_EQ(counter_.paints, 2);
  EXPECT_EQ(shownAt(493, 322), 0xFF00FF00u);
  EXPECT_EQ(shownAt(0, 0), 0xFFFF0000u);
}

TEST_F(Present, FramesThePresentsThemselvesShowAreNotReportedAsPaintRequests) {
  const std::vector<uint32_t> blue = frame(0xFF0000FFu);
  gui_->present(canvas_, blue.data(), 494, 323);
  for (const Event& event : hooked_) {
    EXPECT_NE(event.id, GadgetPaint);
  }
}

TEST_F(Present, PaintRequestReachesTheHookWhichMayPresentInsideIt) {
  const std::vector<uint32_t> teal = frame(0xFF008080u);
  gui_->events().setHook([&](const Event& event) {
    hooked_.push_back(event);
    if (event.id == GadgetPaint) {
      gui_->present(canvas_, teal.data(), 494, 323);
    }
  });
  canvasWidget()->update();
  gui_->pumpEvents();
  EXPECT_EQ(take(GadgetPaint), (std::vector<Event>{{GadgetPaint, canvas_, 0, 0, 0, 0}}));
  EXPECT_EQ(counter_.paints, 1);  // no second paint asked for from inside the first
  EXPECT_EQ(shownAt(100, 100), 0xFF008080u);
}

TEST_F(Present, FrameDrawnDuringAPartialPaintIsThenShownWhole) {
  const std::vector<uint32_t> teal = frame(0xFF008080u);
  gui_->events().setHook([&](const Event& event) {
    hooked_.push_back(event);
    if (event.id == GadgetPaint) {
      gui_->present(canvas_, teal.data(), 494, 323);
    }
  });
  canvasWidget()->repaint(QRect(0, 0, 10, 10));
  EXPECT_EQ(counter_.paints, 1);
  gui_->pumpEvents();
  EXPECT_EQ(counter_.paints, 2);
  EXPECT_EQ(counter_.lastRegion, QRegion(canvasWidget()->rect()));
  EXPECT_EQ(take(GadgetPaint).size(), 1u);  // the follow-up only shows the frame
  gui_->pumpEvents();
  EXPECT_EQ(counter_.paints, 2);
}

TEST_F(Present, IgnoresUnknownCanvasAndEmptyFrames) {
  const std::vector<uint32_t> red = frame(0xFFFF0000u);
  gui_->present(main_, red.data(), 494, 323);
  gui_->present(canvas_, nullptr, 494, 323);
  gui_->present(canvas_, red.data(), 0, 323);
  EXPECT_EQ(counter_.paints, 0);
}

}  // namespace
}  // namespace gui::testing
