// The figures line at 1x: every figure can be read whole. The line breaks
// between figures and the window grows taller, never wider, and the board's
// canvas keeps its size; a wider window joins the lines again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <memory>

#include "app/shell/game_app.h"
#include "app/shell_fixture.h"
#include "platform/qt/status_line_label.h"
#include "shell_qt_support.h"

namespace shellqt {
namespace {

class FiguresLineWidth : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!applicationWithDesktopScale(1)) GTEST_SKIP() << "needs a process of its own";
    directory.addColourTiles();
    app = std::make_unique<app::GameApp>(toolkit);
    app->startUp();
    ASSERT_TRUE(activate(window()));
    app->startClassicGame(9, 9, 10, 0);
    settle();
    ASSERT_NE(line(), nullptr);
  }
  void TearDown() override { app.reset(); }

  void settle() {
    for (int pass = 0; pass < 100 && toolkit.events().size() > 0; ++pass) ASSERT_TRUE(app->runPass());
    for (int pass = 0; pass < 2; ++pass) ASSERT_TRUE(app->runPass());
  }
  QWidget* canvas() const { return toolkit.widget(app->boardCanvas()); }
  QWidget* window() const { return canvas()->window(); }
  gui::StatusLineLabel* line() const { return window()->findChild<gui::StatusLineLabel*>(); }
  game::cell& cell(int gx, int gy) { return app->currentGame().getgrid(gx / 5, gy / 5)->map[gx % 5][gy % 5]; }

  void click(int gx, int gy) {
    const QPointF at(gx * 16 + 8 - app->view().scrollX, gy * 16 + 8 - app->view().scrollY);
    for (const auto& [type, held] : {std::pair{QEvent::MouseMove, Qt::MouseButtons()},
                                     std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                     std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
      QMouseEvent event(type, at, canvas()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        held, Qt::NoModifier);
      QApplication::sendEvent(canvas(), &event);
    }
    settle();
  }
  // A lost game has the longest line: the estimate and STNB join the rest.
  void loseGame() {
    click(4, 4);
    for (int gy = 0; gy < 9 && !app->currentGame().gameover; ++gy)
      for (int gx = 0; gx < 9 && !app->currentGame().gameover; ++gx)
        if (cell(gx, gy).mine) click(gx, gy);
    ASSERT_NE(app->currentGame().gameover, 0);
  }

  apptest::WorkingDirectory directory;
  BriefQtGui toolkit;
  std::unique_ptr<app::GameApp> app;
};

TEST_F(FiguresLineWidth, EveryFigureIsShownWholeByBreakingBetweenFigures) {
  const QSize canvasSize = canvas()->size();
  const int windowWidth = window()->width();
  const int oneLineHeight = window()->height();
  loseGame();

  const QString text = line()->text();
  for (const char* name : {"Time ", "3BV/s ", "IOE ", "Clicks ", "Correctness ", "Throughput ", "RQP "})
    EXPECT_TRUE(text.contains(name)) << name << " missing from " << text.toStdString();
  const QStringList shown = line()->shownLines();
  ASSERT_GT(shown.size(), 1) << "too long for one line at 1x: " << text.toStdString();
  EXPECT_EQ(shown.join("  "), text) << "broken only between figures, nothing left out";
  const QFontMetrics metrics = line()->fontMetrics();
  for (const QString& each : shown)
    EXPECT_LE(metrics.horizontalAdvance(each), line()->contentsRect().width()) << each.toStdString();

  EXPECT_LE(line()->mapTo(window(), QPoint(line()->width(), 0)).x(), window()->width());
  EXPECT_GE(line()->contentsRect().height(), metrics.lineSpacing() * shown.size()) << "every line has its room";
  EXPECT_EQ(window()->width(), windowWidth);
  EXPECT_GT(window()->height(), oneLineHeight);
  EXPECT_EQ(canvas()->size(), canvasSize);
}

TEST_F(FiguresLineWidth, TheWindowShrinksBackWhenTheLineEmpties) {
  const int oneLineHeight = window()->height();
  loseGame();
  app->startClassicGame(9, 9, 10, 0);
  settle();
  EXPECT_EQ(line()->text(), "");
  EXPECT_EQ(window()->height(), oneLineHeight);
}

TEST_F(FiguresLineWidth, ZoomingInJoinsTheLinesAndTheWindowLosesTheRoomItTook) {
  const int oneLine = line()->height();
  loseGame();
  const qsizetype linesAt1x = line()->shownLines().size();
  const int heightAt1x = line()->height();
  ASSERT_GT(linesAt1x, 2);
  QTest::keyClick(canvas(), Qt::Key_Plus, Qt::ControlModifier);
  settle();
  ASSERT_EQ(app->zoom(), 2);
  // The figures fit on one line at 2x; the board's ID, last, may take a second.
  const QStringList shown = line()->shownLines();
  ASSERT_LT(shown.size(), linesAt1x);
  EXPECT_LE(shown.size(), 2);
  EXPECT_FALSE(shown.front().contains("Board ID")) << shown.front().toStdString();
  EXPECT_LT(line()->height(), heightAt1x);
  EXPECT_EQ(line()->height(), line()->fontMetrics().lineSpacing() * shown.size() + (oneLine - line()->fontMetrics().lineSpacing()));
  EXPECT_EQ(window()->width(), canvas()->width());
}

}  // namespace
}  // namespace shellqt
