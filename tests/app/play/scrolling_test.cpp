#include <gtest/gtest.h>

#include <limits>

#include "app/play/input.h"
#include "app/play/keyboard_cursor.h"
#include "app/play/view.h"
#include "options/options.h"
#include "render/renderer.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

class ScrollTest : public ::testing::Test {
 protected:
  void hold(std::initializer_list<int> keys) {
    for (const int key : keys) app::recordEvent(input, gui::Event{gui::KeyDown, 0, key, 0, 0, 0});
  }
  void expectMoved(double dx, double dy) {
    EXPECT_NEAR(view.scrollX, dx, 1e-3);
    EXPECT_NEAR(view.scrollY, dy, 1e-3);
  }
  void scroll(double elapsedMs) { app::scrollView(view, input, options, elapsedMs); }
  app::InputState input;
  render::View view;
  settings::Options options;
};

TEST_F(ScrollTest, OneSecondOfRightMovesByTheSpeedOfTheOption) {
  const std::pair<int32_t, double> speeds[] = {{0, 150}, {1, 300}, {2, 600}, {3, 1200}};
  for (const auto& [speed, pixels] : speeds) {
    options.scrollSpeed = speed;
    view = {};
    hold({gui::KeyRight});
    scroll(1000);
    EXPECT_NEAR(view.scrollX, pixels, 1e-3) << "speed " << speed;
    EXPECT_EQ(view.scrollY, 0);
  }
}

TEST_F(ScrollTest, UnknownSpeedsScrollAtNormalSpeed) {
  for (const int32_t speed : {-1, 4, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    options.scrollSpeed = speed;
    view = {};
    hold({gui::KeyArrowDown});
    scroll(1000);
    EXPECT_NEAR(view.scrollY, 150, 1e-3) << speed;
  }
}

TEST_F(ScrollTest, OppositeKeysCancel) {
  hold({gui::KeyArrowUp, gui::KeyArrowDown, gui::KeyLeft, gui::KeyRight});
  scroll(1000);
  expectMoved(0, 0);
}

TEST_F(ScrollTest, PerpendicularKeysMoveDiagonally) {
  hold({gui::KeyArrowUp, gui::KeyLeft});
  scroll(1000);
  expectMoved(-150, -150);
}

TEST_F(ScrollTest, TheStepKeepsItsFraction) {
  hold({gui::KeyRight});
  scroll(1);
  EXPECT_NEAR(view.scrollX, 0.15, 1e-6);
}

struct LetterCase {
  int32_t layout;
  int key;
  double dx, dy;
};

class LetterLayoutTest : public ScrollTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(LetterLayoutTest, LettersScrollByTheChosenLayout) {
  const LetterCase& c = GetParam();
  options.rdfgKeys = c.layout;
  hold({c.key});
  scroll(1000);
  expectMoved(c.dx, c.dy);
}

INSTANTIATE_TEST_SUITE_P(Keys, LetterLayoutTest,
                         ::testing::Values(LetterCase{0, 'W', 0, -150}, LetterCase{0, 'A', -150, 0},
                                           LetterCase{0, 'S', 0, 150}, LetterCase{0, 'D', 150, 0},
                                           LetterCase{0, 'R', 0, 0}, LetterCase{0, 'G', 0, 0},
                                           LetterCase{1, 'R', 0, -150}, LetterCase{1, 'D', -150, 0},
                                           LetterCase{1, 'F', 0, 150}, LetterCase{1, 'G', 150, 0},
                                           LetterCase{1, 'W', 0, 0}, LetterCase{1, 'A', 0, 0},
                                           LetterCase{1, 'S', 0, 0}, LetterCase{1, gui::KeyRight, 150, 0},
                                           LetterCase{7, 'D', 150, 0}, LetterCase{-1, 'W', 0, -150}));

// The cursor in a bottom corner once stood under the HUD's figures, only its
// top edge showing: the view keeps two cells between it and the HUD's labels.
TEST_F(ScrollTest, TheFollowingViewKeepsTheCursorTwoCellsClearOfTheHud) {
  constexpr int canvasWidth = 494, canvasHeight = 323, hudTop = canvasHeight - 70, cell = 16;
  const app::CursorCell corners[] = {{29, 15}, {0, 15}, {-40, 37}, {12, -9}, {300, 300}};
  for (const app::CursorCell at : corners) {
    view = {};
    while (app::followCursor(view, at, canvasWidth, canvasHeight, 1000)) {
    }
    const double top = at.y * cell - view.scrollY, left = at.x * cell - view.scrollX;
    EXPECT_LE(top + cell, hudTop - 2 * cell) << at.x << "," << at.y;
    EXPECT_GE(top, 2 * cell) << at.x << "," << at.y;
    EXPECT_GE(left, 2 * cell) << at.x << "," << at.y;
    EXPECT_LE(left + cell, canvasWidth - 2 * cell) << at.x << "," << at.y;
  }
}

TEST_F(ScrollTest, TheBoardPointTruncatesTowardZero) {
  const struct {
    int mouse;
    double scroll;
    int32_t want;
  } cases[] = {{0, -0.5, 0}, {0, -1.5, -1}, {10, 5.9, 15}, {0, -16.25, -16}};
  for (const auto& c : cases) {
    input.pointer.mouseX = c.mouse;
    view.scrollX = c.scroll;
    EXPECT_EQ(app::boardPointUnderMouse(input, view).x, c.want) << c.scroll;
  }
}

TEST_F(ScrollTest, TheBoardPointOfAFarAwayViewStaysInRange) {
  view.scrollX = 1e300;
  view.scrollY = -1e300;
  EXPECT_EQ(app::boardPointUnderMouse(input, view).x, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(app::boardPointUnderMouse(input, view).y, std::numeric_limits<int32_t>::min());
}

TEST_F(ShellTest, HoldingRightForOneSecondThroughTheLoopMovesByOneHundredFifty) {
  emit(gui::KeyDown, gui::KeyRight);
  passes();  // takes the key; this pass scrolled before it
  const double start = view().scrollX;
  fake.now = app->state().lastScrollTime + 1000;
  passes();
  EXPECT_NEAR(view().scrollX - start, 150, 1e-3);
  emit(gui::KeyUp, gui::KeyRight);
  passes();
  const double stopped = view().scrollX;
  fake.now += 1000;
  passes();
  EXPECT_EQ(view().scrollX, stopped);
}

TEST_F(ShellTest, CentringAClassicBoardPutsItsMiddleAtTheCanvasMiddle) {
  const struct {
    int32_t width, height, mines;
    double scrollX, scrollY;
  } cases[] = {{9, 9, 10, -175, -89}, {30, 15, 99, -7, -41}, {200, 7, 0, 1353, -105}};
  for (const auto& c : cases) {
    app->startClassicGame(c.width, c.height, c.mines, 0);
    EXPECT_EQ(view().scrollX, c.scrollX) << c.width;
    EXPECT_EQ(view().scrollY, c.scrollY) << c.width;
  }
}

TEST_F(ShellTest, CentringAnInfiniteGameCentresItsOriginChunk) {
  view() = {};
  app->startInfiniteGame(0, 10);
  EXPECT_EQ(view().scrollX, -207);
  EXPECT_EQ(view().scrollY, -121);
}

TEST_F(ShellTest, TheFirstPaintShiftsTheViewAndLaterOnesDoNot) {
  app->startClassicGame(9, 9, 10, 0);
  emit(gui::GadgetPaint, 0, 0, 0, app->boardCanvas());
  EXPECT_EQ(view().scrollX, -178);
  EXPECT_EQ(view().scrollY, -115);
  passes();
  emit(gui::GadgetPaint, 0, 0, 0, app->boardCanvas());
  passes();
  EXPECT_EQ(view().scrollX, -178);
  EXPECT_EQ(view().scrollY, -115);
}

}  // namespace
}  // namespace apptest
