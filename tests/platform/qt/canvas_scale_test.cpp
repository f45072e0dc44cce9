#include <QMenuBar>
#include <QMouseEvent>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

class CanvasScale : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    makeMainWindow();
    gui_->createMenu("&Commands", 0, main_);
    gui_->updateWindowMenu(main_);
    gui_->pumpEvents();
  }

  // A press as the window system delivers it, at a position in the widget's
  // own units (fractional on a scaled desktop).
  void pressAt(QPointF at) {
    QWidget* canvas = canvasWidget();
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
  }
};

TEST_F(CanvasScale, TheWindowIsTheScaledCanvasUnderItsMenuBar) {
  QWidget* window = gui_->widget(main_);
  const int menuBar = window->findChild<QMenuBar*>()->height();
  for (const int scale : {3, 2, 1}) {
    gui_->setCanvasScale(canvas_, scale);
    gui_->pumpEvents();
    EXPECT_EQ(canvasWidget()->geometry(), QRect(0, 0, 494 * scale, 323 * scale)) << scale;
    EXPECT_EQ(window->size(), QSize(494 * scale, 323 * scale + menuBar)) << scale;
    EXPECT_EQ(gui_->clientWidth(canvas_), 494) << "the game still sees canvas pixels";
    EXPECT_EQ(gui_->clientHeight(canvas_), 323);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable by its border";
  }
}

TEST_F(CanvasScale, APositionFallsOnTheCanvasPixelWhoseEnlargedSquareHoldsIt) {
  struct Case {
    int scale;
    QPointF at;
    int x, y;
  };
  const Case cases[] = {
      {1, {10, 20}, 10, 20},       {1, {10.5, 20.99}, 10, 20},  {2, {20, 41}, 10, 20},
      {2, {21.5, 39.5}, 10, 19},   {3, {30, 60}, 10, 20},       {3, {32.9, 62.5}, 10, 20},
      {3, {33, 63}, 11, 21},       {3, {1481.5, 968.5}, 493, 322},
  };
  for (const Case& c : cases) {
    gui_->setCanvasScale(canvas_, c.scale);
    pressAt(c.at);
    const std::vector<Event> presses = take(MouseDown);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].x, c.x) << c.scale << "x at " << c.at.x();
    EXPECT_EQ(presses[0].y, c.y) << c.scale << "x at " << c.at.y();
  }
}

TEST_F(CanvasScale, PixelsAreRepeatedNotBlended) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gui_->widget(main_)));
  gui_->setCanvasScale(canvas_, 3);
  std::vector<uint32_t> frame(494 * 323, 0xFF000000u);
  frame[7 * 494 + 5] = 0xFFFFFFFFu;
  gui_->present(canvas_, frame.data(), 494, 323);
  const QImage shown = canvasWidget()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(494 * 3, 323 * 3));
  for (int y = 20; y <= 24; ++y) {
    for (int x = 14; x <= 18; ++x) {
      const bool inside = x >= 15 && x <= 17 && y >= 21 && y <= 23;
      EXPECT_EQ(shown.pixel(x, y), inside ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
    }
  }
}

TEST_F(CanvasScale, TheLargestScaleIsWhatTheScreenHolds) {
  // The offscreen screen is 800 pixels wide: room for one 494-pixel canvas.
  EXPECT_EQ(gui_->largestCanvasScale(canvas_), 1);
  EXPECT_EQ(gui_->largestCanvasScale(0), 1) << "no canvas";
}

TEST_F(CanvasScale, AWindowResizedPastTheScreenEdgeMovesBackOntoIt) {
  QWidget* window = gui_->widget(main_);
  window->move(600, 600);
  const QRect screen = window->screen()->availableGeometry();
  gui_->setCanvasScale(canvas_, 2);  // wider than the 800-pixel screen: its left edge shows
  gui_->pumpEvents();
  EXPECT_EQ(window->frameGeometry().left(), screen.left());
  gui_->setCanvasScale(canvas_, 1);
  gui_->pumpEvents();
  EXPECT_TRUE(screen.contains(window->frameGeometry())) << "a window that fits lies wholly on the screen";
}

}  // namespace
}  // namespace gui::testing
