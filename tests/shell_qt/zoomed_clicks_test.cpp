// The whole shell on the Qt binding: at every zoom, on a plain and on a
// doubled desktop, a click reaches the cell under the pointer and a window
// opens over the middle of the game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/shell/game_app.h"
#include "app/shell_fixture.h"
#include "platform/qt/qt_gui.h"
#include "shell_qt_support.h"
#include "support/scratch_folder.h"

namespace shellqt {
namespace {

struct Scales {
  int zoom, desktop;
};

class ZoomedClicks : public ::testing::TestWithParam<Scales> {
 protected:
  void SetUp() override {
    if (!applicationWithDesktopScale(GetParam().desktop)) GTEST_SKIP() << "needs a process of its own";
    ::setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
    directory.addColourTiles();
    app = std::make_unique<app::GameApp>(toolkit);
    app->startUp();
    ASSERT_TRUE(activate(canvas()->window()));
    // Ctrl++ and Ctrl+= both zoom in.
    for (int step = 1; step < GetParam().zoom; ++step)
      QTest::keyClick(canvas(), step % 2 ? Qt::Key_Plus : Qt::Key_Equal, Qt::ControlModifier);
    settle();
    app->startClassicGame(9, 9, 10, 0);
    settle();
  }
  void TearDown() override { app.reset(); }

  // Passes until every queued event is taken and acted on.
  void settle() {
    for (int pass = 0; pass < 100 && toolkit.events().size() > 0; ++pass) ASSERT_TRUE(app->runPass());
    for (int pass = 0; pass < 2; ++pass) ASSERT_TRUE(app->runPass());
  }
  QWidget* canvas() const { return toolkit.widget(app->boardCanvas()); }
  game::cell& cell(int cx, int cy) { return app->currentGame().getgrid(cx / 5, cy / 5)->map[cx % 5][cy % 5]; }

  // Where a cell's first and last device pixels sit, in the widget's units.
  double edge(int cellIndex, double scroll, bool last) const {
    const double canvasPixel = 16.0 * cellIndex - scroll + (last ? 16 : 0);
    const double devicePixel = 1.0 / GetParam().desktop;
    return GetParam().zoom * canvasPixel + (last ? -devicePixel / 2 : devicePixel / 2);
  }
  QPointF cellCorner(int cx, int cy, bool last) const {
    return {edge(cx, app->view().scrollX, last), edge(cy, app->view().scrollY, last)};
  }
  // The pointer moves there, then presses and releases, as the window system
  // delivers them (the game acts where the pointer last moved to).
  void click(Qt::MouseButton button, QPointF at) {
    const struct {
      QEvent::Type type;
      Qt::MouseButton button;
      Qt::MouseButtons held;
    } steps[] = {{QEvent::MouseMove, Qt::NoButton, Qt::NoButton},
                 {QEvent::MouseButtonPress, button, button},
                 {QEvent::MouseButtonRelease, button, Qt::NoButton}};
    for (const auto& step : steps) {
      QMouseEvent event(step.type, at, canvas()->mapToGlobal(at), step.button, step.held, Qt::NoModifier);
      QApplication::sendEvent(canvas(), &event);
    }
    settle();
  }

  testsupport::ScratchFolder dataHome;
  apptest::WorkingDirectory directory;
  BriefQtGui toolkit;
  std::unique_ptr<app::GameApp> app;
};

TEST_P(ZoomedClicks, TheWindowShowsTheCanvasAtTheZoomAndRemembersIt) {
  EXPECT_EQ(app->zoom(), GetParam().zoom);
  EXPECT_EQ(canvas()->size(), QSize(494 * GetParam().zoom, 323 * GetParam().zoom));
  EXPECT_EQ(toolkit.readSetting("zoom", 1), GetParam().zoom);
  EXPECT_FALSE(directory.configWritten());
}

TEST_P(ZoomedClicks, ALeftClickRevealsTheCellUnderThePointer) {
  click(Qt::LeftButton, cellCorner(2, 6, true));
  EXPECT_EQ(cell(2, 6).uncovered, 1);
}

TEST_P(ZoomedClicks, ARightClickMarksTheCellUnderTheFirstAndTheLastDevicePixel) {
  app->currentGame().go = 1;  // marks count once the board has been opened
  click(Qt::RightButton, cellCorner(3, 4, false));
  EXPECT_EQ(cell(3, 4).marked, 1);
  EXPECT_EQ(cell(2, 4).marked + cell(3, 3).marked, 0);
  click(Qt::RightButton, cellCorner(5, 7, true));
  EXPECT_EQ(cell(5, 7).marked, 1);
  EXPECT_EQ(cell(6, 7).marked + cell(5, 8).marked, 0);
}

// F4 opens the window over the game; Escape there closes it and leaves the game running.
TEST_P(ZoomedClicks, BestTimesOpensOverTheGameAndEscapeClosesIt) {
  QTest::keyClick(canvas(), Qt::Key_F4);
  settle();
  QWidget* best = toolkit.widget(app->bestTimesWindow().window());
  ASSERT_TRUE(best->isVisible());
  const QPoint offCentre = best->frameGeometry().center() - canvas()->window()->frameGeometry().center();
  EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
  EXPECT_TRUE(app->gameClock().held());

  QWidget* focus = best->focusWidget() ? best->focusWidget() : best;
  QTest::keyClick(focus, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(best->isVisible());
  EXPECT_FALSE(app->gameClock().held());
}

INSTANTIATE_TEST_SUITE_P(Desktop, ZoomedClicks,
                         ::testing::Values(Scales{1, 1}, Scales{2, 1}, Scales{3, 1}, Scales{1, 2}, Scales{2, 2},
                                           Scales{3, 2}),
                         [](const ::testing::TestParamInfo<Scales>& scales) {
                           return "zoom" + std::to_string(scales.param.zoom) + "_desktop" +
                                  std::to_string(scales.param.desktop);
                         });

}  // namespace
}  // namespace shellqt
