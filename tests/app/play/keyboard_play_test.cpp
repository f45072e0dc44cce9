#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/choices/kept_choices.h"
#include "app/play/key_bindings.h"
#include "app/shell/menus.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

constexpr int keyReturn = 13, keyHome = 36;

// Every move the session plays, as it was handed over.
class MoveLog : public app::GameListener {
 public:
  void movePlayed(const game::minesweeperindex&, const game::Move& move, const game::MoveResult&) override {
    moves.push_back(move);
  }
  std::vector<game::Move> moves;
};

class KeyboardPlayTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Test-only: the shell hands its session out for reading alone.
    const_cast<app::GameSession&>(app->session()).addListener(log);
  }
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  void startBeginnerInKeyboardPlay() {
    choose(app::TagClassicBeginner);
    if (!app->keyboardPlay()) choose(app::TagKeyboardPlay);
    ASSERT_TRUE(app->keyboardPlay());
  }
  // A key pressed and let go; the pass after its press acts on it.
  void press(int key, int mods = 0) {
    fake.emit(gui::Event{gui::KeyDown, app->boardCanvas(), key, mods, 0, 0});
    fake.emit(gui::Event{gui::KeyUp, app->boardCanvas(), key, mods, 0, 0});
    passes(3);
  }
  app::CursorCell cursor() const { return app->keyboardCursor().cell(); }
  // The cursor walks to the cell by arrow keys, five at a time with Ctrl while far.
  void walkTo(app::CursorCell target) {
    for (int guard = 0; guard < 100 && !(cursor() == target); ++guard) {
      const int dx = target.x - cursor().x, dy = target.y - cursor().y;
      const int key = dx < 0 ? gui::KeyLeft : dx > 0 ? gui::KeyRight : dy < 0 ? gui::KeyArrowUp : gui::KeyArrowDown;
      const int distance = dx != 0 ? std::abs(dx) : std::abs(dy);
      press(key, distance >= 5 ? gui::ModCtrl : 0);
    }
    ASSERT_EQ(cursor(), target);
  }
  const game::cell& at(int x, int y) { return classicCell(x, y); }
  // A beginner board started by a click on its middle, and the pointer over
  // a cell it left covered that holds no mine; that cell.
  app::CursorCell startBeginnerAndPointAtACoveredSafeCell() {
    choose(app::TagClassicBeginner);
    clickCell(4, 4);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x)
        if (!at(x, y).mine && !at(x, y).uncovered) {
          moveMouse(static_cast<int>(x * 16 + 8 - view().scrollX), static_cast<int>(y * 16 + 8 - view().scrollY));
          passes();
          log.moves.clear();
          return {x, y};
        }
    ADD_FAILURE() << "the first click opened every safe cell";
    return {};
  }
  // The cursor's cell lies wholly on the canvas.
  bool cursorOnScreen() {
    const double left = 16.0 * cursor().x - view().scrollX, top = 16.0 * cursor().y - view().scrollY;
    return left >= 0 && top >= 0 && left + 16 <= app::canvasWidth && top + 16 <= app::canvasHeight;
  }

  MoveLog log;
};

TEST_F(KeyboardPlayTest, ABeginnerGameIsWonFromTheKeyboardAlone) {
  startBeginnerInKeyboardPlay();
  EXPECT_EQ(cursor(), (app::CursorCell{4, 4}));
  press(gui::KeySpace);  // the first reveal is always safe
  const game::minesweeperindex& game = app->currentGame();
  ASSERT_EQ(game.gameover, 0);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      if (at(x, y).mine) {
        walkTo({x, y});
        press('X');
        EXPECT_EQ(at(x, y).marked, 1) << x << "," << y;
      }
    }
  }
  // Every mine flagged, every number is satisfied: opening the numbers chords.
  for (int y = 0; y < 9 && !game.gameover; ++y) {
    for (int x = 0; x < 9 && !game.gameover; ++x) {
      if (at(x, y).mine || at(x, y).uncovered) continue;
      walkTo({x, y});
      press((x + y) % 3 == 0 ? gui::KeySpace : (x + y) % 3 == 1 ? keyReturn : 'Z');
      EXPECT_EQ(at(x, y).uncovered, 1) << x << "," << y;
    }
  }
  EXPECT_EQ(game.gameover, 1);
  EXPECT_EQ(game.win, 1);
  ASSERT_FALSE(log.moves.empty());
  for (const game::Move& move : log.moves) EXPECT_EQ(move.source, game::MoveSource::Keyboard);
}

TEST_F(KeyboardPlayTest, OpeningASatisfiedNumberChordsAndFlagsCycleThroughAQuestionMark) {
  startBeginnerInKeyboardPlay();
  press(gui::KeySpace);
  // A number with a covered safe neighbour: flag its mines, then open it.
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const game::cell& number = at(x, y);
      if (!number.uncovered || number.minearound == 0) continue;
      std::vector<app::CursorCell> mines, safe;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, 8); ++ny)
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, 8); ++nx) {
          if (at(nx, ny).mine) mines.push_back({nx, ny});
          else if (!at(nx, ny).uncovered) safe.push_back({nx, ny});
        }
      if (safe.empty()) continue;
      for (const app::CursorCell mine : mines) {
        walkTo(mine);
        press(gui::KeySpace, gui::ModCtrl);
      }
      walkTo({x, y});
      press(keyReturn);
      EXPECT_EQ(log.moves.back().action, game::Action::Chord);
      for (const app::CursorCell cell : safe) EXPECT_EQ(at(cell.x, cell.y).uncovered, 1);
      // X on a covered cell: a flag, a question mark, then nothing.
      walkTo(mines.front());
      press('X');
      EXPECT_EQ(at(mines.front().x, mines.front().y).marked, 0);
      EXPECT_EQ(at(mines.front().x, mines.front().y).unknown, 1);
      press('X');
      EXPECT_EQ(at(mines.front().x, mines.front().y).unknown, 0);
      return;
    }
  }
  FAIL() << "no number with a covered safe neighbour after the first reveal";
}

TEST_F(KeyboardPlayTest, TheViewFollowsTheCursorAcrossAnInfiniteBoard) {
  choose(app::TagInfiniteBeginner);
  choose(app::TagKeyboardPlay);
  const render::View start = view();
  bool glided = false;
  for (int step = 0; step < 60; ++step) {
    press(step % 3 == 0 ? gui::KeyRight : gui::KeyArrowDown, step % 2 == 0 ? gui::ModCtrl : 0);
    const render::View before = view();
    for (int frame = 0; frame < 30; ++frame) {
      fake.now += 16;
      passes();
      ASSERT_TRUE(cursorOnScreen()) << "step " << step << " frame " << frame;
      // A glide: the first frame after a move covers part of the way, not all of it.
      if (frame == 0 && view().scrollX != before.scrollX) glided |= app->keyboardPlay();
    }
  }
  EXPECT_TRUE(glided);
  EXPECT_GT(cursor().x, 60);
  EXPECT_GT(cursor().y, 60);
  EXPECT_GT(view().scrollX - start.scrollX, 16.0 * 40);
  // Settled: the cursor keeps two cells of room from the edges.
  const double left = 16.0 * cursor().x - view().scrollX;
  EXPECT_GE(left, 32);
  EXPECT_LE(left + 16, app::canvasWidth - 32);
}

TEST_F(KeyboardPlayTest, AHeldArrowRepeatsAfterADelay) {
  startBeginnerInKeyboardPlay();
  walkTo({0, 4});
  fake.emit(gui::Event{gui::KeyDown, app->boardCanvas(), gui::KeyRight, 0, 0, 0});
  passes(2);
  EXPECT_EQ(cursor().x, 1);
  // Each pass also lets a millisecond or two pass.
  fake.now += 390;
  passes();
  EXPECT_EQ(cursor().x, 1);
  fake.now += 15;
  passes();
  EXPECT_EQ(cursor().x, 2);
  for (int i = 0; i < 3; ++i) {
    fake.now += 60;
    passes();
  }
  EXPECT_EQ(cursor().x, 5);
  fake.emit(gui::Event{gui::KeyUp, app->boardCanvas(), gui::KeyRight, 0, 0, 0});
  passes();
  fake.now += 1000;
  passes(3);
  EXPECT_EQ(cursor().x, 5);
  // The board's edge holds the cursor.
  press(gui::KeyRight, gui::ModCtrl);
  press(gui::KeyRight, gui::ModCtrl);
  EXPECT_EQ(cursor(), (app::CursorCell{8, 4}));
}

TEST_F(KeyboardPlayTest, AClickPutsTheCursorOnTheClickedCellAndItsListenersHear) {
  std::vector<app::CursorCell> heard;
  app->keyboardCursor().addListener([&](app::CursorCell cell) { heard.push_back(cell); });
  startBeginnerInKeyboardPlay();
  clickCell(2, 7);
  EXPECT_EQ(cursor(), (app::CursorCell{2, 7}));
  press(gui::KeyArrowUp);
  EXPECT_EQ(cursor(), (app::CursorCell{2, 6}));
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard.back(), (app::CursorCell{2, 6}));
  EXPECT_EQ(heard[heard.size() - 2], (app::CursorCell{2, 7}));
}

TEST_F(KeyboardPlayTest, KeyboardPlayIsKeptAndMovesRecentreToHome) {
  const gui::GadgetId recentre = fake.menuItem(app::TagRecentre);
  EXPECT_EQ(fake.gadget(recentre).hotKey, gui::KeySpace);
  EXPECT_EQ(fake.gadget(fake.menuItem(app::TagKeyboardPlay)).hotKey, gui::KeyF6);
  choose(app::TagKeyboardPlay);
  EXPECT_EQ(fake.gadget(recentre).hotKey, keyHome);
  EXPECT_EQ(fake.gadget(fake.menuItem(app::TagKeyboardPlay)).state, 1);
  restartApp();
  EXPECT_TRUE(app->keyboardPlay());
  // The fake still holds the first run's gadgets: this run's come from its menus.
  const gui::GadgetId item = app->menus().item(app::TagRecentre);
  EXPECT_EQ(fake.gadget(item).hotKey, keyHome);
  EXPECT_EQ(fake.gadget(app->menus().item(app::TagKeyboardPlay)).state, 1);
  emit(gui::MenuAction, app::TagKeyboardPlay);
  passes();
  EXPECT_FALSE(app->keyboardPlay());
  EXPECT_EQ(fake.gadget(item).hotKey, gui::KeySpace);
  restartApp();
  EXPECT_FALSE(app->keyboardPlay());
}

// With keyboard play off, every original key does what it always did, and
// the added keys either act at the pointer (Z, X) or do nothing.
enum class Effect { None, ScrollLeft, ScrollRight, ScrollUp, ScrollDown, Reveal, Flag };
struct KeyCase {
  int key, mods;
  Effect effect;
};

TEST_F(KeyboardPlayTest, OriginalKeysKeepTheirMeaningWhileKeyboardPlayIsOff) {
  const KeyCase cases[] = {
      {gui::KeyLeft, 0, Effect::ScrollLeft},     {gui::KeyRight, 0, Effect::ScrollRight},
      {gui::KeyArrowUp, 0, Effect::ScrollUp},    {gui::KeyArrowDown, 0, Effect::ScrollDown},
      {'A', 0, Effect::ScrollLeft},              {'D', 0, Effect::ScrollRight},
      {'W', 0, Effect::ScrollUp},                {'S', 0, Effect::ScrollDown},
      {gui::KeyLeft, gui::ModCtrl, Effect::ScrollLeft},
      {gui::KeySpace, 0, Effect::None},          {keyReturn, 0, Effect::None},
      {gui::KeySpace, gui::ModCtrl, Effect::None}, {keyHome, 0, Effect::None},
      {'Z', 0, Effect::Reveal},                  {'X', 0, Effect::Flag},
  };
  for (const KeyCase& c : cases) {
    const app::CursorCell cell = startBeginnerAndPointAtACoveredSafeCell();
    ASSERT_FALSE(app->keyboardPlay());
    const render::View before = view();
    const app::CursorCell cursorBefore = cursor();
    fake.emit(gui::Event{gui::KeyDown, app->boardCanvas(), c.key, c.mods, 0, 0});
    passes(2);
    fake.now += 1000;
    passes();
    fake.emit(gui::Event{gui::KeyUp, app->boardCanvas(), c.key, c.mods, 0, 0});
    passes(2);
    const double dx = view().scrollX - before.scrollX, dy = view().scrollY - before.scrollY;
    const Effect scrolled = dx < -100 ? Effect::ScrollLeft : dx > 100 ? Effect::ScrollRight
                          : dy < -100 ? Effect::ScrollUp : dy > 100 ? Effect::ScrollDown : Effect::None;
    const Effect acted = at(cell.x, cell.y).uncovered ? Effect::Reveal : at(cell.x, cell.y).marked ? Effect::Flag : scrolled;
    EXPECT_EQ(acted, c.effect) << "key " << c.key << " mods " << c.mods;
    if (acted == Effect::Reveal || acted == Effect::Flag) {
      EXPECT_EQ(scrolled, Effect::None) << c.key;
    }
    EXPECT_EQ(cursor(), cursorBefore) << c.key;
  }
}

TEST_F(KeyboardPlayTest, KeysAtThePointerCanBeTurnedOffInTheOptions) {
  app::OptionsDialog& dialog = app->optionsDialog();
  EXPECT_EQ(fake.buttonState(dialog.pointerKeysBox()), 1);
  fake.click(dialog.pointerKeysBox());
  fake.click(dialog.okButton());
  passes(2);
  EXPECT_FALSE(app->pointerKeys());
  EXPECT_EQ(fake.settings[app::choice::pointerKeys.key], 0);
  const app::CursorCell cell = startBeginnerAndPointAtACoveredSafeCell();
  press('Z');
  press('X');
  EXPECT_EQ(at(cell.x, cell.y).uncovered + at(cell.x, cell.y).marked, 0);
  EXPECT_TRUE(log.moves.empty());
  restartApp();
  EXPECT_FALSE(app->pointerKeys());
  EXPECT_EQ(fake.buttonState(app->optionsDialog().pointerKeysBox()), 0);
}

TEST_F(KeyboardPlayTest, PointerKeysActAtThePointerAsKeyboardMoves) {
  const app::CursorCell cell = startBeginnerAndPointAtACoveredSafeCell();
  press('X');
  ASSERT_EQ(log.moves.size(), 1u);
  EXPECT_EQ(log.moves[0].action, game::Action::Mark);
  EXPECT_EQ(log.moves[0].source, game::MoveSource::Keyboard);
  EXPECT_EQ((app::CursorCell{log.moves[0].x, log.moves[0].y}), cell);
  EXPECT_EQ(at(cell.x, cell.y).marked, 1);
  press('X');
  press('Z');  // a question mark keeps the cell from opening
  EXPECT_EQ(at(cell.x, cell.y).unknown, 1);
  press('X');
  press('Z');
  EXPECT_EQ(at(cell.x, cell.y).uncovered, 1);
  EXPECT_EQ(log.moves.back().action, game::Action::Reveal);
}

}  // namespace
}  // namespace apptest
