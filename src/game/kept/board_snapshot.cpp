#include "game/kept/board_snapshot.h"

namespace game {
namespace {

constexpr uint16_t uncoveredBit = 1, markedBit = 2, unknownBit = 4, mineBit = 8, clickableBit = 16;

uint16_t packed(const cell& c) {
  return static_cast<uint16_t>((c.uncovered != 0 ? uncoveredBit : 0) | (c.marked != 0 ? markedBit : 0) |
                               (c.unknown != 0 ? unknownBit : 0) | (c.mine != 0 ? mineBit : 0) |
                               (c.clickable != 0 ? clickableBit : 0) | (c.minearound & 0xFF) << 8);
}

void unpack(cell& c, uint16_t bits) {
  c.uncovered = (bits & uncoveredBit) != 0;
  c.marked = (bits & markedBit) != 0;
  c.unknown = (bits & unknownBit) != 0;
  c.mine = (bits & mineBit) != 0;
  c.clickable = (bits & clickableBit) != 0;
  c.minearound = bits >> 8;
}

}  // namespace

BoardSnapshot::BoardSnapshot(const minesweeperindex& game)
    : gameover_(game.gameover), score_(game.score), scoredisplay_(game.scoredisplay),
      uncoveredlevel_(game.uncoveredlevel), totalcells_(game.totalcells), totalmines_(game.totalmines),
      minesplaced_(game.minesplaced), starttime_(game.starttime), endtime_(game.endtime), go_(game.go),
      win_(game.win), noguess_(game.noguess), randomState_(game.random.state()),
      noGuessNotFound_(game.noGuessNotFound), uncoveredcells_(game.uncoveredcells) {
  cells_.reserve(game.gridlist.size() * minesweeper::side * minesweeper::side);
  for (const auto& chunk : game.gridlist) {
    for (const auto& column : chunk->map) {
      for (const cell& c : column) cells_.push_back(packed(c));
    }
  }
}

void BoardSnapshot::restoreTo(minesweeperindex& game) const {
  auto bits = cells_.begin();
  for (const auto& chunk : game.gridlist) {
    for (auto& column : chunk->map) {
      for (cell& c : column) unpack(c, *bits++);
    }
  }
  game.doimageupdate(1);
  game.gameover = gameover_;
  game.score = score_;
  game.scoredisplay = scoredisplay_;
  game.uncoveredlevel = uncoveredlevel_;
  game.totalcells = totalcells_;
  game.totalmines = totalmines_;
  game.minesplaced = minesplaced_;
  game.starttime = starttime_;
  game.endtime = endtime_;
  game.go = go_;
  game.win = win_;
  game.noguess = noguess_;
  game.random.seed(randomState_);
  game.noGuessNotFound = noGuessNotFound_;
  game.uncoveredcells = uncoveredcells_;
}

}  // namespace game
