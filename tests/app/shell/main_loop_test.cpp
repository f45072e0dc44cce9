/*
 * Drives the shell's main loop one pass at a time through the fake GUI and checks when input acts,
 * when frames are drawn and when the loop sleeps or ends. ClassicBoardTest puts the pointer over
 * the middle cell of a 9 x 9 board, so its clicks land on cell (4, 4). IdleLoopTest counts the
 * frames presented and the waits begun over a run of passes. The tests emit events and run passes,
 * then read the board cells, the view's scroll, the fake's presents, waits and clock, or the
 * loop's exit.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/shell_fixture.h"

namespace apptest {
namespace {

// A 9 x 9 classic board, centred: the canvas middle (247, 161) is board pixel (72, 72), cell (4, 4).
class ClassicBoardTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The pass after moving the mouse lets the loop take the pointer position before any click.
    app->startClassicGame(9, 9, 10, 0);
    moveMouse(247, 161);
    passes();
  }
  void click(int button) {
    // Both events are queued at once. The loop takes them on separate passes, so the release acts
    // two passes after this call.
    emit(gui::MouseDown, button);
    emit(gui::MouseUp, button);
  }
};

TEST_F(ClassicBoardTest, ALeftReleaseRevealsOnThePassAfterItsOwn) {
  click(gui::ButtonLeft);
  // One pass for the press and one for the release. The reveal comes only on the pass after the
  // release is taken.
  passes(2);  // the press, then the release
  EXPECT_EQ(classicCell(4, 4).uncovered, 0) << "the pass that takes the release must not act";
  passes();
  EXPECT_EQ(classicCell(4, 4).uncovered, 1);
}

TEST_F(ClassicBoardTest, ARightPressMarksOnceOnTheNextPass) {
  // Set directly so the right press is counted without first opening the board.
  app->currentGame().go = 1;  // marks count once the board has been opened
  emit(gui::MouseDown, gui::ButtonRight);
  passes();
  EXPECT_EQ(classicCell(4, 4).marked, 0);
  passes();
  EXPECT_EQ(classicCell(4, 4).marked, 1);
  passes(3);
  // More passes must not mark the cell again or move it on to the unknown mark.
  EXPECT_EQ(classicCell(4, 4).marked, 1) << "a one-pass flag must not act twice";
  EXPECT_EQ(classicCell(4, 4).unknown, 0);
}

TEST_F(ClassicBoardTest, TheReleasePointDecidesTheCell) {
  emit(gui::MouseDown, gui::ButtonLeft);
  // Moving 32 pixels right before the release moves board pixel 72 to 104. With cells 16 pixels
  // wide, as 72 in cell 4 and 104 in cell 6 imply, the release opens cell (6, 4), not the pressed
  // cell.
  moveMouse(247 + 32, 161);
  emit(gui::MouseUp, gui::ButtonLeft);
  passes(4);
  EXPECT_EQ(classicCell(6, 4).uncovered, 1);
}

TEST_F(ClassicBoardTest, NothingReachesTheGameWhileAnotherGadgetHasTheFocus) {
  // With the OK button of the options dialog focused, neither the arrow key nor the click may
  // reach the board.
  fake.activateGadget(app->optionsDialog().okButton());
  const double scrollXBefore = view().scrollX;
  const uint32_t lastScroll = app->state().lastScrollTime;
  emit(gui::KeyDown, gui::KeyRight);
  click(gui::ButtonLeft);
  passes(5);
  fake.now += 500;
  passes();
  EXPECT_EQ(view().scrollX, scrollXBefore);
  EXPECT_EQ(classicCell(4, 4).uncovered, 0);

  fake.activateGadget(app->boardCanvas());
  const uint32_t focusedAt = fake.now;
  passes();
  EXPECT_EQ(classicCell(4, 4).uncovered, 0) << "a release dropped while unfocused stays dropped";
  // Once the canvas is focused, the held Right key scrolls for all the time since lastScroll, the
  // unfocused time included, by the formula written here.
  const double whole = 2.0 * (focusedAt - lastScroll) / 13.333333015441895;
  EXPECT_NEAR(view().scrollX - scrollXBefore, whole, 1e-9);
}

TEST_F(ClassicBoardTest, FocusOnTheMainWindowIsHandedToTheCanvas) {
  // Focus on the main window is passed to the canvas, so the click still opens the cell.
  fake.activateGadget(app->mainWindow());
  click(gui::ButtonLeft);
  passes(3);
  EXPECT_EQ(fake.activeGadget(), app->boardCanvas());
  EXPECT_EQ(classicCell(4, 4).uncovered, 1);
}

TEST_F(ClassicBoardTest, GameOverStopsClicksButNotScrolling) {
  // Set directly: a finished game must refuse the click while the arrow key still scrolls the
  // view.
  app->currentGame().gameover = 1;
  click(gui::ButtonLeft);
  emit(gui::KeyDown, gui::KeyRight);
  const double scrollXBefore = view().scrollX;
  passes(3);
  fake.now += 100;
  passes();
  EXPECT_EQ(classicCell(4, 4).uncovered, 0);
  EXPECT_GT(view().scrollX, scrollXBefore);
}

TEST_F(ShellTest, APaintEventIsDrawnOnceByTheHookAndNotByItsPass) {
  passes();
  const int before = fake.presents;
  // Emitting the paint event draws at once. The pass that later takes it must not draw again, and
  // only the pass after that draws.
  emit(gui::GadgetPaint, 0, 0, 0, app->boardCanvas());
  EXPECT_EQ(fake.presents, before + 1) << "the hook draws at emission";
  passes();
  EXPECT_EQ(fake.presents, before + 1) << "the pass taking the paint draws nothing";
  passes();
  EXPECT_EQ(fake.presents, before + 2);
}

TEST_F(ShellTest, EveryPassThatTakesNoPaintDrawsOneFrameWhileThePictureMoves) {
  const int before = fake.presents;
  emit(gui::KeyDown, gui::KeyRight);
  passes(3);
  // Each of the three passes with the arrow key held presents one frame.
  EXPECT_EQ(fake.presents, before + 3);
}

TEST_F(ShellTest, AMinimisedWindowOnlySleeps) {
  fake.setMinimised(app->mainWindow(), true);
  moveMouse(10, 10);
  const int before = fake.presents;
  const uint32_t start = fake.now;
  passes();
  EXPECT_EQ(fake.presents, before);
  EXPECT_EQ(fake.events().size(), 1u) << "no event is taken";
  // A minimised window leaves its event queued and only advances the fake clock by 10 ms per pass.
  EXPECT_EQ(fake.now - start, 10u);
}

TEST_F(ShellTest, EscapeEndsTheLoopWithExitCodeZero) {
  emit(gui::KeyDown, gui::KeyEscape);
  // The loop returns exit code 0 and does not write the configuration.
  EXPECT_EQ(app->run(), 0);
  EXPECT_FALSE(directory.configWritten());
}

TEST_F(ShellTest, EscapeHeldEndsTheLoopAtTheEndOfThePassThatTakesIt) {
  passes();
  emit(gui::KeyDown, gui::KeyEscape);
  // passesToEnd counts the passes until the loop ends. Escape ends it on the first pass.
  EXPECT_EQ(passesToEnd(), 1);
}

TEST_F(ShellTest, TheExitMenuItemEndsTheLoopAtOnce) {
  const uint32_t start = fake.now;
  fake.chooseMenu(app::TagExit);
  EXPECT_EQ(passesToEnd(), 1);
  // The fake clock must not move, so the loop does not sleep after Exit.
  EXPECT_EQ(fake.now, start) << "no sleep after the exit";
  EXPECT_FALSE(directory.configWritten());
}

TEST_F(ShellTest, ClosingTheMainWindowEndsTheLoop) {
  fake.closeWindow(app->mainWindow());
  EXPECT_EQ(app->run(), 0);
  EXPECT_FALSE(directory.configWritten());
}

TEST_F(ShellTest, ClosingTheOptionsWindowDoesNotEndTheLoop) {
  fake.chooseMenu(app::TagOptions);
  fake.closeWindow(app->optionsDialog().window());
  passes(3);
  // Closing the options window only hides it, and the loop keeps running.
  EXPECT_FALSE(fake.gadgetVisible(app->optionsDialog().window()));
}

TEST_F(ShellTest, KeyStatesAreClearedWhenTheApplicationLosesTheFocus) {
  emit(gui::KeyDown, gui::KeyRight);
  passes();
  ASSERT_TRUE(app->input().keyHeld(gui::KeyRight));
  emit(gui::AppSuspend);
  // Losing the application focus must drop the held Right key, or it would go on scrolling.
  passes();
  EXPECT_FALSE(app->input().keyHeld(gui::KeyRight));
}

TEST_F(ShellTest, KeyStatesAreClearedBeforeMenuAndGadgetActions) {
  for (const int id : {gui::MenuAction, gui::GadgetAction}) {
    emit(gui::KeyDown, gui::KeyRight);
    passes();
    ASSERT_TRUE(app->input().keyHeld(gui::KeyRight));
    // A menu or gadget action with tag 0 still clears the held keys.
    emit(id, 0);
    passes();
    EXPECT_FALSE(app->input().keyHeld(gui::KeyRight)) << "event " << id;
  }
}

TEST_F(ShellTest, KeyCodesOutsideTheTableAreIgnored) {
  // Negative and large codes fall outside the key table. The minimum int is written as a
  // subtraction because 2147483648 is not an int literal.
  for (const int code : {-1, 256, 100000, -2147483647 - 1}) {
    emit(gui::KeyDown, code);
    emit(gui::KeyUp, code);
  }
  passes(8);
  EXPECT_FALSE(app->input().keyHeld(-1));
  EXPECT_FALSE(app->input().keyHeld(256));
}

TEST_F(ShellTest, TheFirstGameIsAnInfiniteGameAtLevelTen) {
  EXPECT_EQ(app->currentGame().gamemode, game::modeInfinite);
  EXPECT_EQ(app->currentGame().levelorigin, 10);
  // The session's current origin is the very pointer held by the game.
  EXPECT_EQ(app->session().currentOrigin(), app->currentGame().origin);
  EXPECT_TRUE(fake.notices.empty());
}

TEST_F(ShellTest, TheMainWindowAndCanvasHaveTheirPlaces) {
  const fake::Gadget& window = fake.gadget(app->mainWindow());
  EXPECT_EQ(window.text, "Minesweeper Orlendis demo");
  EXPECT_EQ((std::array{window.x, window.y, window.w, window.h}), (std::array{40, 80, 500, 375}));
  // The figures line under the board starts hidden: the window keeps its size.
  EXPECT_EQ(window.flags, gui::TitleBar | gui::MenuBar | gui::StatusLine);
  EXPECT_FALSE(window.statusShown);
  EXPECT_TRUE(window.visible);
  const fake::Gadget& canvas = fake.gadget(app->boardCanvas());
  EXPECT_EQ(canvas.parent, app->mainWindow());
  // The canvas fills the window's client area from (0, 0): 494 x 323 inside the 500 x 375 window.
  EXPECT_EQ((std::array{canvas.x, canvas.y, canvas.w, canvas.h}), (std::array{0, 0, 494, 323}));
}

// While nothing can change the picture the loop sleeps instead of drawing
// the frame on screen again; what the player sees, and when, stays the same.
class IdleLoopTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // After these two passes the loop is idle, so every count below starts from a quiet state.
    passes(2);  // the first frame, then a pass that finds nothing to do
  }
  // The frames drawn and the waits begun over `count` passes.
  struct Counts {
    int frames;
    std::vector<int> waits;
  };
  // Counts only the frames and waits added during the `count` passes. A wait of -1, as the idle
  // test shows, lasts until the next event.
  Counts over(int count) {
    const int frames = fake.presents;
    const std::size_t waits = fake.waits.size();
    passes(count);
    return {fake.presents - frames, {fake.waits.begin() + static_cast<std::ptrdiff_t>(waits), fake.waits.end()}};
  }
};

TEST_F(IdleLoopTest, AnIdlePassWaitsForTheNextEventInsteadOfDrawing) {
  const Counts idle = over(5);
  EXPECT_EQ(idle.frames, 0);
  EXPECT_EQ(idle.waits, std::vector<int>(5, -1));
}

TEST_F(IdleLoopTest, AnEventWakesTheLoopAndWhatItDoesIsDrawnByTheNextPass) {
  fake.chooseMenu(app::TagClassicBeginner);
  // The pass that takes the menu event does not draw. The new board is drawn once by the next
  // pass, and the loop then goes back to waiting.
  EXPECT_EQ(over(1).frames, 0) << "the frame on screen still shows the state the event arrives in";
  ASSERT_TRUE(app->currentGame().classic());
  const Counts after = over(3);
  EXPECT_EQ(after.frames, 1);
  EXPECT_EQ(after.waits, (std::vector<int>{-1, -1, -1}));
}

TEST_F(IdleLoopTest, WhatMovesByItselfKeepsEveryPassDrawing) {
  struct Case {
    const char* what;
    gui::Event start;
  };
  const Case cases[] = {
      {"arrow key", {gui::KeyDown, 0, gui::KeyRight}},
      {"letter key", {gui::KeyDown, 0, 'S'}},
      {"left button", {gui::MouseDown, 0, gui::ButtonLeft}},
      {"right button", {gui::MouseDown, 0, gui::ButtonRight}},
      {"middle button", {gui::MouseDown, 0, gui::ButtonMiddle}},
  };
  // Set so that releasing the buttons does not change the board and start further redraws.
  app->currentGame().gameover = 1;  // the releases then change nothing on the board
  for (const Case& c : cases) {
    fake.emit(c.start);
    passes();
    const Counts held = over(4);
    EXPECT_EQ(held.frames, 4) << c.what;
    EXPECT_TRUE(held.waits.empty()) << c.what;
    // Builds the matching release from the start event: KeyUp for a key, MouseUp for a button,
    // with the same data.
    fake.emit({c.start.id == gui::KeyDown ? gui::KeyUp : gui::MouseUp, 0, c.start.data});
    passes(2);
    // After the release and two passes, the loop is idle again and draws nothing.
    EXPECT_EQ(over(2).frames, 0) << c.what << " released";
  }
}

TEST_F(IdleLoopTest, AHeldScrollKeyStillScrollsOnEveryPass) {
  emit(gui::KeyDown, gui::KeyRight);
  passes();
  for (int pass = 0; pass < 4; ++pass) {
    const double before = view().scrollX;
    passes();
    EXPECT_GT(view().scrollX, before) << "pass " << pass;
  }
}

TEST_F(IdleLoopTest, TheShownPleaseWaitWindowKeepsEveryPassDrawing) {
  // Moving the mouse wakes the loop. While the window is shown, each of the next three passes
  // draws.
  fake.showGadget(app->pleaseWaitWindow().window(), true);
  moveMouse(5, 5);
  passes();
  EXPECT_EQ(over(3).frames, 3);
}

TEST_F(IdleLoopTest, AScoreCountingUpIsDrawnEveryPassToItsLastStep) {
  game::minesweeperindex& game = app->currentGame();
  game.score = 500;
  moveMouse(5, 5);  // what raises a score also wakes the loop
  passes();
  int frames = 0, passCount = 0;
  // The loop is capped at 200 passes. Every pass while the shown score is behind the real one must
  // draw exactly one frame.
  for (; game.scoredisplay < game.score && passCount < 200; ++passCount) frames += over(1).frames;
  EXPECT_EQ(frames, passCount);
  EXPECT_EQ(over(1).frames, 1) << "the last step is shown";
  EXPECT_EQ(over(2).frames, 0);
}

TEST_F(ClassicBoardTest, ARunningTimerIsDrawnAtEachNewSecondAndOnlyThen) {
  click(gui::ButtonLeft);
  passes(3);
  const game::minesweeperindex& game = app->currentGame();
  ASSERT_EQ(game.go, 1);
  ASSERT_EQ(game.gameover, 0);
  fake.presentTimes.clear();
  std::vector<uint32_t> frame = fake.lastFrame;
  for (int second = 1; second <= 3; ++second) {
    passes();
    // Each frame falls on a whole second after the start: 1000, 2000 and 3000 ms. No frame is
    // drawn between them.
    EXPECT_EQ(fake.presentTimes.back() - game.starttime, 1000u * second);
    EXPECT_NE(fake.lastFrame, frame) << "second " << second;
    frame = fake.lastFrame;
  }
  EXPECT_EQ(fake.presentTimes.size(), 3u);
}

TEST_F(ClassicBoardTest, EventsBetweenTwoSecondsDoNotDelayTheNextOne) {
  click(gui::ButtonLeft);
  passes(3);  // opens the board and sleeps until the first second
  const uint32_t start = app->currentGame().starttime;
  emit(gui::KeyDown, 'Q');
  emit(gui::KeyUp, 'Q');
  fake.presentTimes.clear();
  passes(3);  // the first second, the key down, the key up (a millisecond each)
  // The events take the passes at start+1001 and +1002 (one millisecond each), so the next wait is
  // 998 ms, which lands on start+2000.
  EXPECT_EQ(fake.waits.back(), 1000 - 2) << "sleeps from where the clock is to the next second";
  passes();
  EXPECT_EQ(fake.presentTimes, (std::vector<uint32_t>{start + 1000, start + 1001, start + 1002, start + 2000}));
}

}  // namespace
}  // namespace apptest
