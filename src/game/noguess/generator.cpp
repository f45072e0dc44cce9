#include "game/noguess/generator.h"

#include <algorithm>
#include <vector>

#include "game/noguess/fast_random.h"
#include "game/noguess/solver.h"

namespace game {
namespace {

// Milliseconds since the search began, by the request's clock (whose
// readings may wrap) or else by the steady clock.
class Stopwatch {
 public:
  explicit Stopwatch(const Clock& clock)
      : clock_(clock), startTick_(clock ? clock() : 0), startTime_(std::chrono::steady_clock::now()) {}

  double elapsedMs() const {
    if (clock_) return static_cast<uint32_t>(clock_() - startTick_);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startTime_).count();
  }

 private:
  const Clock& clock_;
  uint32_t startTick_;
  std::chrono::steady_clock::time_point startTime_;
};

class Generator {
 public:
  explicit Generator(const NoGuessRequest& request)
      : request_(request), stopwatch_(request.clock), solver_(request.shape), random_(request.seed),
        field_{request.shape, std::vector<uint8_t>(static_cast<size_t>(request.shape.cells()), 0)} {
    for (int32_t cell = 0; cell < request.shape.cells(); ++cell) {
      if (!inFirstSquare(request.shape, cell, request.firstX, request.firstY)) free_.push_back(cell);
    }
  }

  std::optional<MineField> run() {
    if (request_.mines > static_cast<int32_t>(free_.size())) return std::nullopt;
    // Fresh uniform layouts until one solves: the board is then drawn evenly
    // from every layout that logic opens, as hard as chance makes them.
    for (int32_t tries = 0; tries < uniformTries; ++tries) {
      placeUniformly();
      if (solver_.solve(field_, request_.firstX, request_.firstY)) return field_;
      if (outOfTime()) return std::nullopt;
    }
    // Too few of them solve: repair layouts instead. Most layouts solve within
    // a few repairs; one that does not is usually caught in a knot that more
    // repairs rarely untie, so it starts afresh.
    const int32_t repairsPerLayout = 8 + request_.mines / 4;
    while (true) {
      placeUniformly();
      for (int32_t repairs = 0; repairs <= repairsPerLayout; ++repairs) {
        if (solver_.solve(field_, request_.firstX, request_.firstY)) return field_;
        if (outOfTime()) return std::nullopt;
        repair();
      }
    }
  }

 private:
  // How many uniform layouts to try before repairing. About one expert layout
  // in sixteen solves (30 x 15, 99 mines, from the first square), so this many
  // find one but for about one board in 5,000; on a dense board, where hardly
  // any solves, each try stops early and they cost little of the budget.
  static constexpr int32_t uniformTries = 128;

  // Whether the budget is spent; now and then tells the progress how much is.
  bool outOfTime() {
    const double elapsed = stopwatch_.elapsedMs();
    const auto budget = static_cast<double>(request_.budget.count());
    if (elapsed >= budget) return true;
    if (request_.progress && elapsed - reported_ >= 10) {
      reported_ = elapsed;
      request_.progress(elapsed / budget);
    }
    return false;
  }

  void placeUniformly() {
    std::fill(field_.mines.begin(), field_.mines.end(), 0);
    // A partial shuffle of the free cells: the first `mines` of them get a mine.
    for (int32_t i = 0; i < request_.mines; ++i) {
      const auto pick = i + random_.below(static_cast<uint32_t>(free_.size()) - static_cast<uint32_t>(i));
      std::swap(free_[static_cast<size_t>(i)], free_[pick]);
      field_.mines[static_cast<size_t>(free_[static_cast<size_t>(i)])] = 1;
    }
  }

  bool nextToOpening(int32_t cell) const {
    for (int32_t n : solver_.neighbours().of(cell)) {
      if (solver_.isOpen(n)) return true;
    }
    return false;
  }

  // Turns one undecided cell at the edge of the opening to the other side,
  // balancing the mine count with a covered cell away from the opening.
  void repair() {
    edge_.clear();
    farMines_.clear();
    farSafe_.clear();
    for (int32_t cell = 0; cell < field_.shape.cells(); ++cell) {
      if (solver_.isOpen(cell) || solver_.knowledge(cell) != Knowledge::unknown) continue;
      if (nextToOpening(cell)) {
        edge_.push_back(cell);
      } else {
        (field_.mines[static_cast<size_t>(cell)] ? farMines_ : farSafe_).push_back(cell);
      }
    }
    std::vector<int32_t>& pool = edge_.empty() ? (farMines_.empty() ? farSafe_ : farMines_) : edge_;
    const int32_t cell = pool[random_.below(static_cast<uint32_t>(pool.size()))];
    const bool mine = field_.mines[static_cast<size_t>(cell)] != 0;
    const int32_t partner = partnerFor(cell, mine ? farSafe_ : farMines_, !mine);
    field_.mines[static_cast<size_t>(cell)] = mine ? 0 : 1;
    field_.mines[static_cast<size_t>(partner)] = mine ? 1 : 0;
  }

  // A cell to take the other side of the swap: one away from the opening when
  // there is one, else any free cell holding what is wanted.
  int32_t partnerFor(int32_t cell, const std::vector<int32_t>& far, bool wantMine) {
    if (!far.empty()) return far[random_.below(static_cast<uint32_t>(far.size()))];
    anywhere_.clear();
    for (int32_t other : free_) {
      if (other != cell && (field_.mines[static_cast<size_t>(other)] != 0) == wantMine) anywhere_.push_back(other);
    }
    if (anywhere_.empty()) return cell;  // nothing to swap with: the repair changes nothing
    return anywhere_[random_.below(static_cast<uint32_t>(anywhere_.size()))];
  }

  const NoGuessRequest& request_;
  const Stopwatch stopwatch_;
  double reported_ = 0;  // the last elapsed time told to the progress
  NoGuessSolver solver_;
  FastRandom random_;
  MineField field_;
  std::vector<int32_t> free_;  // every cell outside the first square
  std::vector<int32_t> edge_, farMines_, farSafe_, anywhere_;
};

// A board the game could offer, with the first click on it.
bool validRequest(const NoGuessRequest& request) {
  const BoardShape& shape = request.shape;
  const int32_t least = shape.wrap ? 3 : 1;  // a narrower wrap-around board would meet a neighbour twice
  return shape.width >= least && shape.height >= least && request.firstX >= 0 && request.firstX < shape.width &&
         request.firstY >= 0 && request.firstY < shape.height && request.mines >= 0;
}

}  // namespace

std::optional<MineField> generateNoGuess(const NoGuessRequest& request) {
  if (!validRequest(request)) return std::nullopt;
  return Generator(request).run();
}

}  // namespace game
