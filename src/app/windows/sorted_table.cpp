#include "app/windows/sorted_table.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace app {
namespace {

// -1, 0 or 1 as a sorts before, with or after b going up.
int compareCells(const TableCell& a, const TableCell& b) {
  if (a.key && b.key) return (*a.key > *b.key) - (*a.key < *b.key);
  return a.text.compare(b.text) < 0 ? -1 : (a.text == b.text ? 0 : 1);
}

}  // namespace

void SortedTable::setRows(std::vector<TableRow> rows, int column, bool descending) {
  rows_ = std::move(rows);
  column_ = column;
  descending_ = descending;
  sort();
}

void SortedTable::clickColumn(int column) {
  descending_ = column == column_ && !descending_;
  column_ = column;
  sort();
}

void SortedTable::sort() {
  order_.resize(rows_.size());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  const auto column = static_cast<std::size_t>(column_);
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    const TableCell& left = rows_[a].at(column);
    const TableCell& right = rows_[b].at(column);
    if (left.empty() || right.empty()) return right.empty() && !left.empty();
    const int order = compareCells(left, right);
    return descending_ ? order > 0 : order < 0;
  });
}

std::vector<std::vector<std::string>> SortedTable::texts() const {
  std::vector<std::vector<std::string>> texts;
  texts.reserve(order_.size());
  for (const std::size_t row : order_) {
    std::vector<std::string>& line = texts.emplace_back();
    for (const TableCell& cell : rows_[row]) line.push_back(cell.text);
  }
  return texts;
}

}  // namespace app
