// Keyboard play on its own, without the shell: the cursor keys, their repeat
// while held, and the moves Open and Flag make at the cursor or the pointer.
#include <gtest/gtest.h>

#include <memory>

#include "app/play/keyboard_play.h"
#include "game/board/minesweeper.h"

namespace apptest {
namespace {

using app::Command;
using app::KeyMeaning;

class KeyboardPlayAlone : public ::testing::Test {
 protected:
  KeyboardPlayAlone() : keyboard([this] { return now; }) {}

  std::unique_ptr<game::minesweeperindex> classic(int32_t w, int32_t h) {
    return game::minesweeper::newgameclassic(w, h, 0, 0, {[this] { return now; }, nullptr, std::nullopt});
  }
  app::PassMoves press(const game::minesweeperindex& game, int key, KeyMeaning meaning,
                       app::BoardPoint pointer = {}) {
    app::PassMoves moves;
    keyboard.addKeyMove(moves, key, meaning, game, pointer, 100);
    return moves;
  }

  uint32_t now = 1000;
  app::KeyboardPlay keyboard;
};

TEST_F(KeyboardPlayAlone, CursorKeysStepJumpAndStayOnTheBoard) {
  auto game = classic(9, 9);
  keyboard.setOn(true);
  keyboard.gameStarted(*game);
  ASSERT_EQ(keyboard.cursor().cell(), (app::CursorCell{4, 4}));
  press(*game, gui::KeyRight, {Command::CursorRight});
  EXPECT_EQ(keyboard.cursor().cell(), (app::CursorCell{5, 4}));
  press(*game, gui::withCtrl(gui::KeyArrowUp), {Command::CursorUp, 0, true});
  EXPECT_EQ(keyboard.cursor().cell(), (app::CursorCell{5, 0}));
  press(*game, gui::withCtrl(gui::KeyLeft), {Command::CursorLeft, 0, true});
  press(*game, gui::withCtrl(gui::KeyLeft), {Command::CursorLeft, 0, true});
  EXPECT_EQ(keyboard.cursor().cell(), (app::CursorCell{0, 0}));
  EXPECT_TRUE(keyboard.moving());
}

TEST_F(KeyboardPlayAlone, AHeldCursorKeyRepeatsAfterADelayUntilItIsLetGo) {
  auto game = classic(30, 16);
  keyboard.setOn(true);
  keyboard.gameStarted(*game);
  const int32_t startX = keyboard.cursor().cell().x;
  app::InputState input;
  input.keyStates[gui::KeyRight] = 1;
  press(*game, gui::KeyRight, {Command::CursorRight});
  now += 399;
  keyboard.repeatHeldKey(input, *game);
  EXPECT_EQ(keyboard.cursor().cell().x, startX + 1);
  now += 1;
  keyboard.repeatHeldKey(input, *game);
  EXPECT_EQ(keyboard.cursor().cell().x, startX + 2);
  now += 60;
  keyboard.repeatHeldKey(input, *game);
  EXPECT_EQ(keyboard.cursor().cell().x, startX + 3);
  input.keyStates[gui::KeyRight] = 0;
  now += 60;
  keyboard.repeatHeldKey(input, *game);
  EXPECT_EQ(keyboard.cursor().cell().x, startX + 3);
  EXPECT_FALSE(keyboard.moving() && !keyboard.on());
}

TEST_F(KeyboardPlayAlone, OpenAndFlagAimAtTheCursorOrThePointer) {
  auto game = game::minesweeper::newgame(5, 5, 100, game::modeInfinite, {[this] { return now; }, nullptr, 1u});
  // Keys at the pointer: pixel -1 lies in cell -1, left of and above the first chunk.
  app::PassMoves moves = press(*game, 'X', {Command::Flag}, {-1, -17});
  ASSERT_EQ(moves.count, 1u);
  EXPECT_EQ(moves.moves[0].action, game::Action::Mark);
  EXPECT_EQ(moves.moves[0].x, -1);
  EXPECT_EQ(moves.moves[0].y, -2);
  EXPECT_EQ(moves.moves[0].source, game::MoveSource::Keyboard);

  keyboard.setOn(true);
  keyboard.gameStarted(*game);
  const app::CursorCell at = keyboard.cursor().cell();
  moves = press(*game, gui::KeySpace, {Command::Open});
  ASSERT_EQ(moves.count, 1u);
  EXPECT_EQ(moves.moves[0].x, at.x);
  EXPECT_EQ(moves.moves[0].y, at.y);
  // The middle cell is open already: opening it again chords.
  EXPECT_EQ(moves.moves[0].action, game->cellAt(at.x, at.y)->uncovered ? game::Action::Chord : game::Action::Reveal);
}

TEST_F(KeyboardPlayAlone, CursorKeysDoNothingWithKeyboardPlayOffAndAFullPassAddsNoMove) {
  auto game = classic(9, 9);
  keyboard.gameStarted(*game);
  press(*game, gui::KeyRight, {Command::CursorRight});
  EXPECT_EQ(keyboard.cursor().cell(), (app::CursorCell{4, 4}));
  EXPECT_FALSE(keyboard.moving());

  app::PassMoves full;
  full.count = full.moves.size();
  keyboard.addKeyMove(full, 'Z', {Command::Open}, *game, {}, 0);
  EXPECT_EQ(full.count, full.moves.size());
}

}  // namespace
}  // namespace apptest
