#include "app/windows/figures_line.h"

#include <cstdio>
#include <vector>

#include "game/noguess/placement.h"

namespace app {
namespace {


std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void add(std::string& line, const char* name, const std::optional<double>& value, int decimals = 2) {
  if (value) line += std::string("  ") + name + " " + fixed(*value, decimals);
}

// One entry per cell, 1 for an open safe cell.
std::vector<uint8_t> openedCells(const game::minesweeperindex& game) {
  std::vector<uint8_t> opened(static_cast<size_t>(game.totalwidth * game.totalheight), 0);
  for (int32_t y = 0; y < game.totalheight; ++y) {
    for (int32_t x = 0; x < game.totalwidth; ++x) {
      const game::cell& c = *game.cellAt(x, y);
      opened[static_cast<size_t>(y * game.totalwidth + x)] = c.uncovered != 0 && c.mine == 0;
    }
  }
  return opened;
}

}  // namespace

// The figures players look at first come first. Two spaces part figures: a
// narrow window breaks the line there.
std::string figuresText(const game::ClassicFigures& f) {
  std::string line = "Time " + fixed(f.seconds, 2) + "  3BV " + std::to_string(f.threeBVSolved) + "/" +
                     std::to_string(f.threeBV);
  add(line, "3BV/s", f.threeBVPerSecond);
  add(line, "IOE", f.ioe);
  if (f.zini && f.hzini) line += "  ZiNi " + std::to_string(*f.zini) + "  HZiNi " + std::to_string(*f.hzini);
  add(line, "ZiNi eff.", f.ziniEfficiency);
  add(line, "STNB", f.stnb, 1);
  if (!f.won) add(line, "Est.", f.estimatedSeconds);
  line += "  Clicks " + std::to_string(f.clicks()) + " (L " + std::to_string(f.leftClicks) + ", R " +
          std::to_string(f.rightClicks) + ", C " + std::to_string(f.chordClicks) + ", wasted " +
          std::to_string(f.wastedClicks) + ")";
  add(line, "Correctness", f.correctness);
  add(line, "Throughput", f.throughput);
  add(line, "RQP", f.rqp);
  return line;
}

std::string liveText(const LiveCounts& counts) {
  const double seconds = counts.ms / 1000.0;
  std::string line = "Time " + std::to_string(counts.ms / 1000);
  if (counts.solved && counts.total) {
    line += "  3BV " + std::to_string(*counts.solved) + "/" + std::to_string(*counts.total);
    add(line, "3BV/s", seconds > 0 ? std::optional(*counts.solved / seconds) : std::nullopt);
    const bool paced = *counts.solved > 0 && seconds > 0;
    add(line, "Est.", paced ? std::optional(seconds * *counts.total / *counts.solved) : std::nullopt, 0);
  }
  return line + "  Clicks " + std::to_string(counts.clicks);
}

FiguresLine::FiguresLine(gui::Gui& gui, PlayerChoices& choices, gui::GadgetId window, const HistoryKeeper& history)
    : gui_(gui), choices_(choices), window_(window), history_(history),
      showFigures_(choices.get(choice::showFigures)), showLive_(choices.get(choice::liveFigures)) {}

void FiguresLine::setShowFigures(bool on) {
  showFigures_ = on;
  choices_.set(choice::showFigures, on);
  followOptions();
}

void FiguresLine::setShowLive(bool on) {
  showLive_ = on;
  choices_.set(choice::liveFigures, on);
  followOptions();
}

void FiguresLine::followOptions() {
  const bool lent = !lentText_.empty();
  gui_.showStatusLine(window_, lent || (classic_ && (showFigures_ || showLive_)));
  gui_.setStatusText(window_, lent ? lentText_ : text_);
}

void FiguresLine::show(const std::string& text) {
  text_ = text;
  if (lentText_.empty()) gui_.setStatusText(window_, text_);
}

void FiguresLine::lend(const std::string& text) {
  lentText_ = text;
  followOptions();
}

void FiguresLine::started(const game::minesweeperindex& game, bool continued) {
  classic_ = game.classic();
  continued_ = continued;
  map_.reset();
  shownSecond_ = 0;
  text_.clear();
  followOptions();
  if (classic_ && showLive_) showLiveCounts(game);
}

void FiguresLine::movePlayed(const game::minesweeperindex& game, const game::Move& /*move*/,
                             const game::MoveResult& /*result*/) {
  if (!classic_) return;
  if (!map_ && game.go != 0) map_.emplace(game::mineLayoutOf(game));
  if (showLive_ && game.gameover == 0) showLiveCounts(game);
}

void FiguresLine::ended(const game::minesweeperindex& /*game*/) {
  if (!classic_ || continued_) return show({});
  const std::optional<game::GameRecord>& record = history_.lastKept();
  if (!showFigures_ || !record) return show({});
  std::string text = figuresText(game::withZiNi(game::classicFigures(*record), record->layout));
  // Last, so the figures keep their places: the board to share or play again.
  if (!record->boardId.empty()) text += "  Board ID " + record->boardId;
  show(text);
}

void FiguresLine::tick(const game::minesweeperindex& game) {
  if (!classic_ || !showLive_ || game.go == 0 || game.gameover != 0) return;
  if (game.timePlayed() / 1000 != shownSecond_) showLiveCounts(game);
}

void FiguresLine::showLiveCounts(const game::minesweeperindex& game) {
  LiveCounts counts{game.timePlayed(), std::nullopt, std::nullopt, static_cast<int32_t>(history_.movesSoFar())};
  shownSecond_ = counts.ms / 1000;
  if (map_) {
    counts.total = map_->total();
    counts.solved = map_->solved(openedCells(game));
  }
  show(liveText(counts));
}

}  // namespace app
