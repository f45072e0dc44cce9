#include "game/kept/figures.h"

#include <cmath>

#include "game/board/three_bv.h"
#include "game/kept/plain_board.h"
#include "game/kept/zini.h"

namespace game {
namespace {

std::optional<double> ratio(double numerator, double denominator) {
  if (denominator <= 0) return std::nullopt;
  return numerator / denominator;
}

void countClicks(ClassicFigures& figures, const GameRecord& game, PlainBoard& board) {
  for (const Move& move : game.moves) {
    switch (move.action) {
      case Action::Reveal:
        ++figures.leftClicks;
        break;
      case Action::Mark:
        ++figures.rightClicks;
        break;
      case Action::Chord:
        ++figures.chordClicks;
        break;
    }
    if (!board.play(move))
      ++figures.wastedClicks;
    else if (move.action == Action::Mark)
      ++figures.marksChanged;
  }
}

}  // namespace

std::optional<double> stnbConstant(const BoardShape& shape, int32_t mines) {
  if (shape.wrap) return std::nullopt;
  if (shape.width == 8 && shape.height == 8 && mines == 10) return 47.299;
  if (shape.width == 16 && shape.height == 16 && mines == 40) return 153.73;
  if (shape.width == 30 && shape.height == 16 && mines == 99) return 435.001;
  return std::nullopt;
}

ClassicFigures classicFigures(const GameRecord& game) {
  ClassicFigures figures;
  const LayoutFacts facts(game.layout);
  PlainBoard board(game.layout, facts, game.questionMarks);
  countClicks(figures, game, board);
  figures.won = board.won();
  const ThreeBVMap map(game.layout, facts);
  figures.threeBV = map.total();
  figures.threeBVSolved = map.solved(board.opened());
  figures.seconds = game.playedMs / 1000.0;
  return withRatios(figures, game.layout.shape, board.mines());
}

ClassicFigures withRatios(ClassicFigures figures, const BoardShape& shape, int32_t mines) {
  const double solved = figures.threeBVSolved, seconds = figures.seconds;
  figures.threeBVPerSecond = ratio(solved, seconds);
  figures.ioe = ratio(solved, figures.clicks());
  figures.correctness = ratio(figures.effectiveClicks(), figures.clicks());
  figures.throughput = ratio(solved, figures.effectiveClicks());
  if (figures.threeBVPerSecond) figures.rqp = ratio(seconds, *figures.threeBVPerSecond);
  figures.estimatedSeconds = ratio(seconds * figures.threeBV, solved);
  const auto k = stnbConstant(shape, mines);
  if (k && seconds > 0 && figures.threeBV > 0) {
    figures.stnb = *k * solved / std::pow(seconds, 1.7) * std::sqrt(solved / figures.threeBV);
  }
  return figures;
}

ClassicFigures withZiNi(ClassicFigures figures, const MineField& layout) {
  if (layout.mineCount() >= layout.shape.cells()) return figures;
  const ZiNi zini = ziniOf(layout);
  figures.zini = zini.greedy;
  figures.hzini = zini.human;
  if (figures.won) figures.ziniEfficiency = ratio(zini.greedy, figures.clicks());
  return figures;
}

InfiniteFigures infiniteFigures(const GameRecord& game) {
  const InfiniteGame& endless = *game.infinite;
  return {endless.score, endless.highestLevel, endless.cellsOpened, static_cast<uint32_t>(game.moves.size()),
          game.playedMs / 1000.0};
}

}  // namespace game
