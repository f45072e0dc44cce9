/*
 * Exposes a ListSource to Qt as a flat table. Rows come from the source, while columns and headers
 * come from the titles given at construction. Cell text is fetched only when a view calls data();
 * after release() clears the source pointer, every method reports no rows and no data.
 */
#include "platform/qt/sourced_list_model.h"

#include <climits>

namespace gui {

int SourcedListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !source_) return 0;
  const std::size_t rows = source_->rowCount();
  // Qt counts rows in int, so a longer source is reported as INT_MAX rows; for example, 3e9 rows
  // show as 2147483647.
  return rows > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(rows);
}

int SourcedListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant SourcedListModel::data(const QModelIndex& index, int role) const {
  // The row is checked against the source again, because the source's row count may have changed
  // before refresh() told the views.
  if (role != Qt::DisplayRole || !source_ || !index.isValid() ||
      static_cast<std::size_t>(index.row()) >= source_->rowCount()) {
    return {};
  }
  return QString::fromStdString(source_->cellText(static_cast<std::size_t>(index.row()), index.column()));
}

QVariant SourcedListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= titles_.size()) return {};
  return titles_[section];
}

void SourcedListModel::refresh() {
  // An empty reset makes every attached view drop what it holds and ask rowCount and data again.
  beginResetModel();
  endResetModel();
}

void SourcedListModel::release() {
  beginResetModel();
  // The pointer is cleared between begin and end, so the views rebuild against an empty model.
  source_ = nullptr;
  endResetModel();
}

}  // namespace gui
