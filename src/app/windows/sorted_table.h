#pragma once
// The rows of a list the player sorts by clicking a column title, sorted here
// rather than by the toolkit: each cell carries the key it sorts by, so that
// "10" comes after "9", times sort by their length and dates by the moment.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct TableCell {
  std::string text;
  std::optional<double> key;  // none: the cell sorts by its text

  // An empty cell (a figure the game has not got) goes last in either order.
  bool empty() const { return text.empty(); }
};

using TableRow = std::vector<TableCell>;

class SortedTable {
 public:
  // The rows in their first order, which also settles ties; shown sorted by
  // `column` as asked.
  void setRows(std::vector<TableRow> rows, int column, bool descending);
  // A click on a column title: a new column sorts up, the same one again reverses.
  void clickColumn(int column);

  int column() const { return column_; }
  bool descending() const { return descending_; }
  std::size_t size() const { return order_.size(); }
  std::vector<std::vector<std::string>> texts() const;
  // Which of the rows as given is shown at `shown`.
  std::size_t rowAt(std::size_t shown) const { return order_[shown]; }

 private:
  void sort();

  std::vector<TableRow> rows_;
  std::vector<std::size_t> order_;
  int column_ = 0;
  bool descending_ = false;
};

}  // namespace app
