#pragma once
// Opens a board by sound deductions only, the way a careful player would:
//  1. single constraints: a clue whose mines are all found clears the rest of
//     its cells; a clue with as many covered cells as missing mines marks them;
//  2. pairs of clues that share cells (one inside the other, or overlapping):
//     bounds on the mines in the shared part settle the cells outside it;
//  3. exact enumeration of every connected component of the frontier (the
//     covered cells next to open ones), combined across components with the
//     global mine count and the covered cells that no clue touches.
// Each rule runs only when the cheaper ones above it are stuck.
//
// The cap on rule 3: a component of more than `componentCellCap` cells, or one
// whose search takes more than the step cap (`componentStepCap` unless the
// constructor is given another), is not enumerated; it then yields no deduction
// and counts as holding any number of its mines in the global combination,
// which keeps every deduction sound.
#include <cstdint>
#include <vector>

#include "game/board/mine_field.h"

namespace game {

enum class Knowledge : uint8_t { unknown, safe, mine };

class NoGuessSolver {
 public:
  static constexpr int32_t componentCellCap = 48;
  static constexpr int64_t componentStepCap = 5000;
  // For `deduce` when the number of mines is not known: no global combination.
  static constexpr int32_t anyMineCount = -1;

  explicit NoGuessSolver(const BoardShape& shape, int64_t stepCap = componentStepCap);

  // Plays the field from the click; true when every safe cell got opened with
  // no guess. Afterwards `isOpen` and `knowledge` tell where it stopped.
  bool solve(const MineField& field, int32_t firstX, int32_t firstY);

  // What the rules deduce about each cell of a position: clues[cell] is the
  // number shown on an open cell, -1 on a covered one. Open cells come back safe.
  // With `anyMineCount` only the clues count.
  std::vector<Knowledge> deduce(const std::vector<int8_t>& clues, int32_t mineCount);

  bool isOpen(int32_t cell) const { return clue_[static_cast<size_t>(cell)] >= 0; }
  Knowledge knowledge(int32_t cell) const { return known_[static_cast<size_t>(cell)]; }
  // Whether the last run stopped with a component it did not enumerate: then
  // some cell left unknown may still be decided by every layout that fits.
  bool capped() const { return capped_; }
  const BoardShape& shape() const { return shape_; }
  const NeighbourTable& neighbours() const { return neighbours_; }

 private:
  struct Constraint {
    int32_t cells[8];
    int32_t size;
    int32_t mines;  // among `cells`, all of them unknown
  };
  struct Component;

  void reset(int32_t mineCount);
  void run();
  bool finished() const;
  void markSafe(int32_t cell);
  void markMine(int32_t cell);
  void open(int32_t cell);
  void touch(int32_t cell, bool mine);
  bool applySingles();
  void collectConstraints();
  bool applyPairs();
  bool applyEnumeration();
  bool applyDeductions();
  void enumerate(Component& component);

  BoardShape shape_;
  NeighbourTable neighbours_;
  int64_t stepCap_;
  const MineField* field_ = nullptr;  // set while solving: opened cells read their clue here
  std::vector<int8_t> clue_;
  std::vector<Knowledge> known_;
  std::vector<uint8_t> unknownAround_, minesAround_, queued_;
  std::vector<int32_t> work_;
  int32_t totalMines_ = 0, knownMines_ = 0, unknownCells_ = 0, openCells_ = 0;
  bool capped_ = false;

  std::vector<Constraint> constraints_;
  std::vector<int32_t> constraintStart_, constraintOf_;  // cell -> constraints holding it
  std::vector<int32_t> stamp_;
  std::vector<int32_t> newSafe_, newMines_;
  std::vector<int32_t> componentOf_;  // frontier cell -> its component while enumerating; -1 elsewhere
  std::vector<int32_t> localOf_;      // cell -> its place in the component being enumerated
};

}  // namespace game
