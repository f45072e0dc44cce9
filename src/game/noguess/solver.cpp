#include "game/noguess/solver.h"

#include <algorithm>

namespace game {
namespace {

constexpr int32_t noComponent = -1;

// Every total reachable by adding one count from `counts` to one of `sums`.
std::vector<uint8_t> addCounts(const std::vector<uint8_t>& sums, const std::vector<uint8_t>& counts) {
  std::vector<uint8_t> result(sums.size() + counts.size() - 1, 0);
  for (size_t s = 0; s < sums.size(); ++s) {
    if (!sums[s]) continue;
    for (size_t k = 0; k < counts.size(); ++k) {
      if (counts[k]) result[s + k] = 1;
    }
  }
  return result;
}

// Whether some reachable total lies in [low, high].
bool anyInRange(const std::vector<uint8_t>& sums, int64_t low, int64_t high) {
  low = std::max<int64_t>(low, 0);
  high = std::min<int64_t>(high, static_cast<int64_t>(sums.size()) - 1);
  for (int64_t s = low; s <= high; ++s) {
    if (sums[static_cast<size_t>(s)]) return true;
  }
  return false;
}

}  // namespace

struct NoGuessSolver::Component {
  std::vector<int32_t> cells;        // search order: breadth first, so clues close early
  std::vector<int32_t> constraints;  // indices into constraints_
  bool enumerated = false;
  uint64_t feasible = 0;  // bit k: some assignment holds k mines
  // For each total k, bit j of cells[j]: a mine in some / in every assignment with k mines.
  uint64_t mineInSome[componentCellCap + 1] = {};
  uint64_t mineInEvery[componentCellCap + 1] = {};

  // The mine counts this component may hold, as flags 0..size.
  std::vector<uint8_t> counts() const {
    std::vector<uint8_t> result(cells.size() + 1, enumerated ? 0 : 1);
    if (enumerated) {
      for (size_t k = 0; k < result.size(); ++k) result[k] = (feasible >> k) & 1;
    }
    return result;
  }
};

NoGuessSolver::NoGuessSolver(const BoardShape& shape, int64_t stepCap)
    : shape_(shape), neighbours_(shape), stepCap_(stepCap), componentOf_(static_cast<size_t>(shape.cells()), noComponent),
      localOf_(static_cast<size_t>(shape.cells()), 0) {}

bool NoGuessSolver::solve(const MineField& field, int32_t firstX, int32_t firstY) {
  field_ = &field;
  reset(field.mineCount());
  markSafe(shape_.index(firstX, firstY));
  run();
  field_ = nullptr;
  return openCells_ == shape_.cells() - totalMines_;
}

std::vector<Knowledge> NoGuessSolver::deduce(const std::vector<int8_t>& clues, int32_t mineCount) {
  field_ = nullptr;
  reset(mineCount);
  for (int32_t cell = 0; cell < shape_.cells(); ++cell) {
    if (clues[static_cast<size_t>(cell)] < 0) continue;
    known_[static_cast<size_t>(cell)] = Knowledge::safe;
    --unknownCells_;
    clue_[static_cast<size_t>(cell)] = clues[static_cast<size_t>(cell)];
    ++openCells_;
  }
  for (int32_t cell = 0; cell < shape_.cells(); ++cell) {
    if (clue_[static_cast<size_t>(cell)] >= 0) touch(cell, false);
  }
  run();
  return known_;
}

void NoGuessSolver::reset(int32_t mineCount) {
  const auto cells = static_cast<size_t>(shape_.cells());
  clue_.assign(cells, -1);
  known_.assign(cells, Knowledge::unknown);
  unknownAround_.resize(cells);
  for (size_t cell = 0; cell < cells; ++cell) {
    unknownAround_[cell] = static_cast<uint8_t>(neighbours_.of(static_cast<int32_t>(cell)).size());
  }
  minesAround_.assign(cells, 0);
  queued_.assign(cells, 0);
  work_.clear();
  totalMines_ = mineCount;
  knownMines_ = 0;
  unknownCells_ = shape_.cells();
  openCells_ = 0;
  capped_ = false;
}

void NoGuessSolver::run() {
  while (true) {
    applySingles();
    if (finished()) return;
    if (applyPairs()) continue;
    if (applyEnumeration()) continue;
    return;
  }
}

bool NoGuessSolver::finished() const {
  return field_ ? openCells_ == shape_.cells() - totalMines_ : unknownCells_ == 0;
}

void NoGuessSolver::markSafe(int32_t cell) {
  if (known_[static_cast<size_t>(cell)] != Knowledge::unknown) return;
  known_[static_cast<size_t>(cell)] = Knowledge::safe;
  --unknownCells_;
  touch(cell, false);
  if (field_) open(cell);
}

void NoGuessSolver::markMine(int32_t cell) {
  if (known_[static_cast<size_t>(cell)] != Knowledge::unknown) return;
  known_[static_cast<size_t>(cell)] = Knowledge::mine;
  ++knownMines_;
  --unknownCells_;
  touch(cell, true);
}

void NoGuessSolver::open(int32_t cell) {
  int8_t count = 0;
  for (int32_t n : neighbours_.of(cell)) count = static_cast<int8_t>(count + field_->mines[static_cast<size_t>(n)]);
  clue_[static_cast<size_t>(cell)] = count;
  ++openCells_;
  queued_[static_cast<size_t>(cell)] = 1;
  work_.push_back(cell);
}

// A cell became known: its open neighbours have one unknown cell fewer to explain.
void NoGuessSolver::touch(int32_t cell, bool mine) {
  for (int32_t n : neighbours_.of(cell)) {
    const auto at = static_cast<size_t>(n);
    --unknownAround_[at];
    if (mine) ++minesAround_[at];
    if (clue_[at] >= 0 && !queued_[at]) {
      queued_[at] = 1;
      work_.push_back(n);
    }
  }
}

bool NoGuessSolver::applySingles() {
  bool changed = false;
  while (!work_.empty()) {
    const int32_t cell = work_.back();
    work_.pop_back();
    const auto at = static_cast<size_t>(cell);
    queued_[at] = 0;
    if (unknownAround_[at] == 0) continue;
    const int32_t missing = clue_[at] - minesAround_[at];
    const bool allSafe = missing == 0, allMines = missing == unknownAround_[at];
    if (!allSafe && !allMines) continue;
    for (int32_t n : neighbours_.of(cell)) {
      if (known_[static_cast<size_t>(n)] != Knowledge::unknown) continue;
      if (allSafe) {
        markSafe(n);
      } else {
        markMine(n);
      }
    }
    changed = true;
  }
  return changed;
}

// Every open cell with covered unknown neighbours, and for each unknown cell
// the constraints that hold it.
void NoGuessSolver::collectConstraints() {
  constraints_.clear();
  const auto cells = static_cast<size_t>(shape_.cells());
  constraintStart_.assign(cells + 1, 0);
  for (int32_t cell = 0; cell < shape_.cells(); ++cell) {
    const auto at = static_cast<size_t>(cell);
    if (clue_[at] < 0 || unknownAround_[at] == 0) continue;
    Constraint constraint{};
    for (int32_t n : neighbours_.of(cell)) {
      if (known_[static_cast<size_t>(n)] != Knowledge::unknown) continue;
      constraint.cells[constraint.size++] = n;
      ++constraintStart_[static_cast<size_t>(n) + 1];
    }
    std::sort(constraint.cells, constraint.cells + constraint.size);
    constraint.mines = clue_[at] - minesAround_[at];
    constraints_.push_back(constraint);
  }
  for (size_t cell = 0; cell < cells; ++cell) constraintStart_[cell + 1] += constraintStart_[cell];
  constraintOf_.resize(static_cast<size_t>(constraintStart_[cells]));
  std::vector<int32_t> fill(constraintStart_.begin(), constraintStart_.end() - 1);
  for (size_t c = 0; c < constraints_.size(); ++c) {
    const Constraint& constraint = constraints_[c];
    for (int32_t i = 0; i < constraint.size; ++i) {
      constraintOf_[static_cast<size_t>(fill[static_cast<size_t>(constraint.cells[i])]++)] = static_cast<int32_t>(c);
    }
  }
}

bool NoGuessSolver::applyPairs() {
  collectConstraints();
  newSafe_.clear();
  newMines_.clear();
  stamp_.assign(constraints_.size(), -1);
  for (size_t a = 0; a < constraints_.size(); ++a) {
    const Constraint& first = constraints_[a];
    for (int32_t i = 0; i < first.size; ++i) {
      const auto cell = static_cast<size_t>(first.cells[i]);
      for (int32_t k = constraintStart_[cell]; k < constraintStart_[cell + 1]; ++k) {
        const auto b = static_cast<size_t>(constraintOf_[static_cast<size_t>(k)]);
        if (b <= a || stamp_[b] == static_cast<int32_t>(a)) continue;
        stamp_[b] = static_cast<int32_t>(a);
        const Constraint& second = constraints_[b];
        bool firstShared[8] = {}, secondShared[8] = {};
        int32_t shared = 0;
        for (int32_t p = 0, q = 0; p < first.size && q < second.size;) {
          if (first.cells[p] < second.cells[q]) {
            ++p;
          } else if (first.cells[p] > second.cells[q]) {
            ++q;
          } else {
            firstShared[p++] = secondShared[q++] = true;
            ++shared;
          }
        }
        // Bounds on the mines in the shared cells give bounds on each side's own cells.
        const int32_t firstOwn = first.size - shared, secondOwn = second.size - shared;
        const int32_t low = std::max({0, first.mines - firstOwn, second.mines - secondOwn});
        const int32_t high = std::min({shared, first.mines, second.mines});
        const auto settle = [&](const Constraint& side, const bool* inShared, int32_t own) {
          if (own == 0) return;
          const bool mines = side.mines - high == own, safe = side.mines - low == 0;
          if (!mines && !safe) return;
          for (int32_t j = 0; j < side.size; ++j) {
            if (!inShared[j]) (mines ? newMines_ : newSafe_).push_back(side.cells[j]);
          }
        };
        settle(first, firstShared, firstOwn);
        settle(second, secondShared, secondOwn);
      }
    }
  }
  return applyDeductions();
}

bool NoGuessSolver::applyDeductions() {
  bool changed = false;
  for (int32_t cell : newMines_) {
    changed |= known_[static_cast<size_t>(cell)] == Knowledge::unknown;
    markMine(cell);
  }
  for (int32_t cell : newSafe_) {
    changed |= known_[static_cast<size_t>(cell)] == Knowledge::unknown;
    markSafe(cell);
  }
  return changed;
}

bool NoGuessSolver::applyEnumeration() {
  collectConstraints();
  const auto cells = static_cast<size_t>(shape_.cells());
  std::vector<int32_t>& componentOf = componentOf_;
  std::vector<uint8_t> constraintSeen(constraints_.size(), 0);
  std::vector<Component> components;
  int32_t frontierCells = 0;
  capped_ = false;
  for (const Constraint& start : constraints_) {
    if (componentOf[static_cast<size_t>(start.cells[0])] != noComponent) continue;
    const auto id = static_cast<int32_t>(components.size());
    Component component;
    component.cells.push_back(start.cells[0]);
    componentOf[static_cast<size_t>(start.cells[0])] = id;
    for (size_t next = 0; next < component.cells.size(); ++next) {
      const auto cell = static_cast<size_t>(component.cells[next]);
      for (int32_t k = constraintStart_[cell]; k < constraintStart_[cell + 1]; ++k) {
        const int32_t c = constraintOf_[static_cast<size_t>(k)];
        if (constraintSeen[static_cast<size_t>(c)]) continue;
        constraintSeen[static_cast<size_t>(c)] = 1;
        component.constraints.push_back(c);
        const Constraint& constraint = constraints_[static_cast<size_t>(c)];
        for (int32_t i = 0; i < constraint.size; ++i) {
          const auto other = static_cast<size_t>(constraint.cells[i]);
          if (componentOf[other] != noComponent) continue;
          componentOf[other] = id;
          component.cells.push_back(constraint.cells[i]);
        }
      }
    }
    frontierCells += static_cast<int32_t>(component.cells.size());
    if (static_cast<int32_t>(component.cells.size()) <= componentCellCap) enumerate(component);
    capped_ |= !component.enumerated;
    components.push_back(std::move(component));
  }

  // Totals reachable by the components before and after each one.
  const size_t count = components.size();
  std::vector<std::vector<uint8_t>> before(count + 1), after(count + 1);
  before[0] = after[count] = {1};
  for (size_t i = 0; i < count; ++i) before[i + 1] = addCounts(before[i], components[i].counts());
  for (size_t i = count; i-- > 0;) after[i] = addCounts(after[i + 1], components[i].counts());

  const int64_t remaining = totalMines_ - knownMines_;
  const int64_t interior = unknownCells_ - frontierCells;
  const bool countKnown = totalMines_ != anyMineCount;
  newSafe_.clear();
  newMines_.clear();
  for (size_t i = 0; i < count; ++i) {
    const Component& component = components[i];
    if (!component.enumerated) continue;
    const std::vector<uint8_t> others = addCounts(before[i], after[i + 1]);
    uint64_t possible = 0;
    for (int64_t k = 0; k <= static_cast<int64_t>(component.cells.size()); ++k) {
      if (((component.feasible >> k) & 1) &&
          (!countKnown || anyInRange(others, remaining - k - interior, remaining - k))) {
        possible |= uint64_t{1} << k;
      }
    }
    if (possible == 0) continue;  // no layout fits: nothing to learn
    uint64_t mineInSome = 0, mineInEvery = ~uint64_t{0};
    for (size_t k = 0; k <= component.cells.size(); ++k) {
      if (!((possible >> k) & 1)) continue;
      mineInSome |= component.mineInSome[k];
      mineInEvery &= component.mineInEvery[k];
    }
    for (size_t j = 0; j < component.cells.size(); ++j) {
      if (!((mineInSome >> j) & 1)) newSafe_.push_back(component.cells[j]);
      if ((mineInEvery >> j) & 1) newMines_.push_back(component.cells[j]);
    }
  }
  if (countKnown && interior > 0) {
    const std::vector<uint8_t>& totals = before[count];
    const bool canMine = anyInRange(totals, remaining - interior, remaining - 1);
    const bool canSafe = anyInRange(totals, remaining - interior + 1, remaining);
    if (canMine != canSafe) {
      for (size_t cell = 0; cell < cells; ++cell) {
        if (known_[cell] == Knowledge::unknown && componentOf[cell] == noComponent) {
          (canMine ? newMines_ : newSafe_).push_back(static_cast<int32_t>(cell));
        }
      }
    }
  }
  for (const Component& component : components) {
    for (int32_t cell : component.cells) componentOf[static_cast<size_t>(cell)] = noComponent;
  }
  return applyDeductions();
}

void NoGuessSolver::enumerate(Component& component) {
  const size_t size = component.cells.size();
  for (size_t j = 0; j < size; ++j) localOf_[static_cast<size_t>(component.cells[j])] = static_cast<int32_t>(j);
  // Each constraint's mines still to place and cells still free; each cell's constraints.
  std::vector<int32_t> need, free;
  std::vector<std::vector<int32_t>> touching(size);
  for (int32_t c : component.constraints) {
    const Constraint& constraint = constraints_[static_cast<size_t>(c)];
    const auto local = static_cast<int32_t>(need.size());
    need.push_back(constraint.mines);
    free.push_back(constraint.size);
    for (int32_t i = 0; i < constraint.size; ++i) {
      touching[static_cast<size_t>(localOf_[static_cast<size_t>(constraint.cells[i])])].push_back(local);
    }
  }
  std::fill(std::begin(component.mineInEvery), std::end(component.mineInEvery), ~uint64_t{0});
  int64_t steps = 0;
  bool aborted = false;

  // Depth first over the cells; a branch ends as soon as a clue can no longer be met.
  const auto search = [&](auto&& self, size_t depth, int32_t mines, uint64_t assigned) -> void {
    if (aborted) return;
    if (++steps > stepCap_) {
      aborted = true;
      return;
    }
    if (depth == size) {
      component.feasible |= uint64_t{1} << mines;
      component.mineInSome[mines] |= assigned;
      component.mineInEvery[mines] &= assigned;
      return;
    }
    for (uint8_t value = 0; value <= 1; ++value) {
      bool fits = true;
      for (int32_t c : touching[depth]) {
        const auto at = static_cast<size_t>(c);
        --free[at];
        need[at] -= value;
        fits = fits && need[at] >= 0 && need[at] <= free[at];
      }
      if (fits) self(self, depth + 1, mines + value, assigned | (uint64_t{value} << depth));
      for (int32_t c : touching[depth]) {
        const auto at = static_cast<size_t>(c);
        ++free[at];
        need[at] += value;
      }
    }
  };
  search(search, 0, 0, 0);
  component.enumerated = !aborted;
}

}  // namespace game
