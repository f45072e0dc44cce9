#include "game/kept/statistics_summary.h"

#include "game/kept/history_format.h"
#include "game/kept/zini.h"

namespace game {

GameSummary summaryOf(const GameRecord& game) {
  GameSummary summary;
  summary.kind = game.kind;
  summary.startedAt = game.startedAt;
  summary.result = game.result;
  summary.playedMs = game.playedMs;
  summary.hintUsed = game.hintUsed;
  summary.keyboardUsed = game.keyboardUsed;
  summary.questionMarks = game.questionMarks;
  summary.infinite = game.isInfinite();
  summary.origin = game.origin;
  summary.boardId = game.boardId;
  if (summary.infinite) {
    summary.score = game.infinite->score;
    summary.highestLevel = game.infinite->highestLevel;
    summary.cellsOpened = game.infinite->cellsOpened;
    summary.moves = static_cast<uint32_t>(game.moves.size());
    return summary;
  }
  summary.shape = game.layout.shape;
  summary.mines = game.layout.mineCount();
  summary.moves = static_cast<uint32_t>(game.moves.size());
  // A record no reader would take has no figures to play for.
  if (recordCheck(game) != EntryFault::None) return summary;
  const ClassicFigures figures = classicFigures(game);
  summary.threeBV = figures.threeBV;
  summary.threeBVSolved = figures.threeBVSolved;
  summary.leftClicks = figures.leftClicks;
  summary.rightClicks = figures.rightClicks;
  summary.chordClicks = figures.chordClicks;
  summary.wastedClicks = figures.wastedClicks;
  summary.marked = figures.marksChanged > 0;
  summary.won = figures.won;
  if (summary.mines < summary.shape.cells()) summary.zini = ziniOf(game.layout).greedy;
  return summary;
}

ClassicFigures classicFigures(const GameSummary& summary) {
  ClassicFigures figures;
  figures.threeBV = summary.threeBV;
  figures.threeBVSolved = summary.threeBVSolved;
  figures.leftClicks = summary.leftClicks;
  figures.rightClicks = summary.rightClicks;
  figures.chordClicks = summary.chordClicks;
  figures.wastedClicks = summary.wastedClicks;
  figures.won = summary.won;
  figures.seconds = summary.playedMs / 1000.0;
  return withRatios(figures, summary.shape, summary.mines);
}

}  // namespace game
