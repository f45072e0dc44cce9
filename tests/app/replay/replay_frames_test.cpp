// A replay shows every frame the game showed: a seeded game is played
// through the session with its frame drawn after each move, then its kept
// moves are played again and each frame must match pixel for pixel, the
// timer included.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "app/session/game_session.h"
#include "app/play/view.h"
#include "game/board/random.h"
#include "game/kept/game_replay.h"
#include "game/noguess/placement.h"
#include "options/options.h"
#include "platform/gfx/embedded_files.h"
#include "render/renderer.h"

namespace {

constexpr int canvasW = 494, canvasH = 323;

// Keeps the moves and, for a boundless board, the chunks in the order they
// were made, the way a recorder does.
class Keeper : public app::GameListener {
 public:
  game::GameRecord record;

  void started(const game::minesweeperindex& game, bool) override {
    if (!game.classic()) {
      record.infinite.emplace();
      record.infinite->randomState = startState;
    }
    noteChunks(game);
  }
  void movePlayed(const game::minesweeperindex& game, const game::Move& move, const game::MoveResult&) override {
    record.moves.push_back(move);
    if (game.classic() && game.go != 0 && record.layout.mines.empty()) record.layout = game::mineLayoutOf(game);
    noteChunks(game);
  }

  uint32_t startState = 1;

 private:
  void noteChunks(const game::minesweeperindex& game) {
    if (!record.infinite) return;
    const auto afterMoves = static_cast<uint32_t>(record.moves.empty() ? 0 : record.moves.size() - 1);
    for (size_t i = record.infinite->chunks.size(); i < game.gridlist.size(); ++i)
      record.infinite->chunks.push_back({game.gridlist[i]->px, game.gridlist[i]->py, afterMoves});
  }
};

class ReplayFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = (registerEmbeddedFiles(), true);
    (void)registered;
    renderer.loadAssets();
    renderer.loadColourTiles(std::string(MOS_TEST_DATA_DIR) + "/../data/tiles.bmp");
    renderer.prepare();
  }

  std::vector<uint32_t> frameOf(game::minesweeperindex& game) {
    renderer.drawFrame(game, view, render::Pointer{}, options);
    return renderer.graphics().backBuffer();
  }

  // Plays random clicks on the session's game, the clock moving between
  // them, and keeps the frame after each.
  void playSession(const game::BoardKind& kind, uint32_t seed, int moves, int32_t span) {
    game::Random random;
    random.seed(seed);
    keeper.startState = random.state();
    app::GameSession session({[this] { return now; }, nullptr, seed}, [this] { renderer.releaseChunkPictures(); });
    session.addListener(keeper);
    session.start(kind);
    keeper.record.kind = "test";
    if (kind.infinite) keeper.record.infinite->startLevel = kind.startLevel;
    app::centreView(view, session.game(), canvasW, canvasH);
    std::mt19937 clicks(seed);
    const int32_t w = kind.infinite ? span : kind.width, h = kind.infinite ? span : kind.height;
    const int32_t offset = kind.infinite ? -span / 2 : 0;
    for (int i = 0; i < moves && session.game().gameover == 0; ++i) {
      now += static_cast<uint32_t>(50 + clicks() % 900);
      const auto action = static_cast<game::Action>(clicks() % 6 < 4 ? 0 : clicks() % 2 + 1);
      const game::Move move{action, offset + static_cast<int32_t>(clicks() % static_cast<uint32_t>(w)),
                            offset + static_cast<int32_t>(clicks() % static_cast<uint32_t>(h)),
                            session.game().timePlayed()};
      session.play(move, true);
      frames.push_back(frameOf(session.game()));
    }
    renderer.releaseChunkPictures();
  }

  void expectEveryFrameReplayed() {
    game::GameReplay replay(keeper.record);
    ASSERT_EQ(replay.moveCount(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      replay.step();
      ASSERT_TRUE(frameOf(replay.game()) == frames[i]) << "frame after move " << i;
    }
    renderer.releaseChunkPictures();
  }

  render::Renderer renderer{canvasW, canvasH};
  render::View view;
  settings::Options options;
  uint32_t now = 777777;
  Keeper keeper;
  std::vector<std::vector<uint32_t>> frames;
};

TEST_F(ReplayFrames, AClassicGameShowsEveryFrameAgain) {
  playSession(game::intermediateBoard.kind(), 4711, 80, 0);
  expectEveryFrameReplayed();
}

TEST_F(ReplayFrames, AWrapAroundGameShowsEveryFrameAgain) {
  playSession(game::wrapAroundBoard.kind(), 99, 60, 0);
  expectEveryFrameReplayed();
}

TEST_F(ReplayFrames, AnInfiniteGameShowsEveryFrameAgain) {
  playSession(game::BoardKind::endless(game::infiniteBeginnerLevel), 2024, 60, 20);
  expectEveryFrameReplayed();
}

}  // namespace
