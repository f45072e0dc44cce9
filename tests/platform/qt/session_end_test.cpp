#include <QApplication>
#include <QTimer>
#include <csignal>

#include "platform/qt/session_end.h"
#include "qt_fixture.h"

namespace gui::testing {
namespace {

// A desktop's end of the session comes as a signal; the loop must hear it as
// the main window's close box, whatever window is open over the game.
class SessionEnd : public QtGuiTest {
 protected:
  void SetUp() override {
    catchSessionEndSignals();
    QtGuiTest::SetUp();
  }

  // Delivers what the signal left in the pipe, until the close is queued.
  std::vector<Event> closesAfterSignal() {
    std::vector<Event> closes;
    for (int tries = 0; tries < 100 && closes.empty(); ++tries) {
      QTest::qWait(10);
      closes = take(WindowClose);
    }
    return closes;
  }

  // A dialog left open would hang the test: it is shut after a while and
  // the test told so.
  void guardAgainstAStuckDialog() {
    QTimer::singleShot(3000, qApp, [this] {
      if (QWidget* stuck = QApplication::activeModalWidget()) {
        stuckDialog_ = true;
        stuck->close();
      }
    });
  }

  bool stuckDialog_ = false;
};

TEST_F(SessionEnd, EachSignalClosesTheMainWindowOnce) {
  makeMainWindow();
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    std::raise(signal);
    const std::vector<Event> closes = closesAfterSignal();
    ASSERT_EQ(closes.size(), 1u) << "signal " << signal;
    EXPECT_EQ(closes.front().source, main_);
    EXPECT_TRUE(gui_->widget(main_)->isVisible()) << "the game decides when its window goes";
  }
}

TEST_F(SessionEnd, SignalsComingTogetherAreOneEnd) {
  makeMainWindow();
  std::raise(SIGTERM);
  std::raise(SIGTERM);
  EXPECT_EQ(closesAfterSignal().size(), 1u) << "two signals in the pipe are one end";
}

// A signal read while the game starts, before its window exists, closes the
// window as soon as it is made.
TEST_F(SessionEnd, ASignalDuringStartUpClosesTheMainWindowWhenItComes) {
  std::raise(SIGINT);
  EXPECT_TRUE(closesAfterSignal().empty());
  main_ = gui_->createWindow("Main", 40, 80, 500, 375, 0, TitleBar | MenuBar);
  gui_->createWindow("Please wait...", 0, 0, 200, 78, main_, TitleBar | Hidden);
  const std::vector<Event> closes = take(WindowClose);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes.front().source, main_);
}

TEST_F(SessionEnd, AMessageOverTheGameIsCancelledAndNoneOpensAfter) {
  makeMainWindow();
  guardAgainstAStuckDialog();
  QTimer::singleShot(50, qApp, [] { std::raise(SIGTERM); });
  gui_->notify("A message the player never answers.");
  EXPECT_FALSE(stuckDialog_);
  EXPECT_EQ(take(WindowClose).size(), 1u);
  // A message a keeper shows on the way out would wait for a player who is gone.
  gui_->notify("A save failed.");
  EXPECT_FALSE(stuckDialog_);
}

TEST_F(SessionEnd, AFileDialogIsCancelledAndNoneOpensAfter) {
  makeMainWindow();
  guardAgainstAStuckDialog();
  QTimer::singleShot(50, qApp, [] { std::raise(SIGHUP); });
  EXPECT_EQ(gui_->openFileName("Open replay", {"Replays (*.rmv)"}), "");
  EXPECT_FALSE(stuckDialog_);
  EXPECT_EQ(take(WindowClose).size(), 1u);
  EXPECT_EQ(gui_->saveFileName("Export replay", {"Replays (*.rmv)"}, "game.rmv"), "");
  EXPECT_FALSE(stuckDialog_);
}

TEST_F(SessionEnd, ASaveDialogOfSeveralTypesIsCancelledAndNoneOpensAfter) {
  makeMainWindow();
  guardAgainstAStuckDialog();
  QTimer::singleShot(50, qApp, [] { std::raise(SIGHUP); });
  const std::vector<std::string> types = {"RMV replays (*.rmv)", "EVF replays (*.evf)"};
  EXPECT_EQ(gui_->saveFileAs("Export replay", types, "game.rmv").path, "");
  EXPECT_FALSE(stuckDialog_);
  EXPECT_EQ(take(WindowClose).size(), 1u);
  EXPECT_EQ(gui_->saveFileAs("Export replay", types, "game.rmv").path, "");
  EXPECT_FALSE(stuckDialog_);
}

}  // namespace
}  // namespace gui::testing
