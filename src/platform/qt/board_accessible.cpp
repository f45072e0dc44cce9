#include "platform/qt/board_accessible.h"

#include <vector>

#include "platform/qt/board_items_accessible.h"
#include "platform/qt/canvas_widget.h"

namespace gui {
namespace {

int64_t cellKey(int row, int column) {
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32 | static_cast<uint32_t>(column));
}

int cellCount(const BoardArea& area) { return area.rows * area.columns; }

// Rounds toward minus infinity, as the board does.
int floorDivide(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

void tell(QAccessibleInterface* item, QAccessible::Event what) {
  QAccessibleEvent event(item, what);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

BoardAccessible::BoardAccessible(CanvasWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Table) {}

// Qt's cache owns the items; they go with the table.
BoardAccessible::~BoardAccessible() {
  for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  for (const auto& [figure, id] : texts_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* BoardAccessible::create(const QString&, QObject* object) {
  auto* canvas = dynamic_cast<CanvasWidget*>(object);
  return canvas ? new BoardAccessible(canvas) : nullptr;
}

CanvasWidget* BoardAccessible::canvas() const { return static_cast<CanvasWidget*>(widget()); }

const BoardReader* BoardAccessible::reader() const { return canvas()->boardReader(); }

BoardArea BoardAccessible::area() const {
  const BoardReader* board = reader();
  return board ? board->area() : BoardArea{};
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && reader()) return QStringLiteral("Board");
  return QAccessibleWidget::text(t);
}

// The cells row by row, then the figures, then the status line.
int BoardAccessible::childCount() const {
  const BoardReader* board = reader();
  if (!board) return 0;
  return cellCount(board->area()) + static_cast<int>(board->figures().size()) + 1;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  const BoardReader* board = reader();
  if (!board || index < 0) return nullptr;
  const BoardArea shown = board->area();
  const int cells = cellCount(shown);
  if (index < cells) return cell(shown.firstRow + index / shown.columns, shown.firstColumn + index % shown.columns);
  const int figures = static_cast<int>(board->figures().size());
  if (index < cells + figures) return textItem(index - cells);
  return index == cells + figures ? textItem(BoardTextAccessible::statusLine) : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const BoardReader* board = reader();
  if (!board) return -1;
  const BoardArea shown = board->area();
  if (const auto* c = dynamic_cast<const BoardCellAccessible*>(child)) {
    if (!shown.contains(c->row(), c->column())) return -1;
    return (c->row() - shown.firstRow) * shown.columns + c->column() - shown.firstColumn;
  }
  const auto* t = dynamic_cast<const BoardTextAccessible*>(child);
  if (!t) return -1;
  const int figures = static_cast<int>(board->figures().size());
  if (t->figure() == BoardTextAccessible::statusLine) return cellCount(shown) + figures;
  return t->figure() < figures ? cellCount(shown) + t->figure() : -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  const BoardArea shown = area();
  const int scale = canvas()->scale();
  const QPoint at = canvas()->mapFromGlobal(QPoint(x, y));
  if (!canvas()->rect().contains(at) || shown.cellSize <= 0) return nullptr;
  const int row = shown.firstRow + floorDivide(floorDivide(at.y(), scale) - shown.top, shown.cellSize);
  const int column = shown.firstColumn + floorDivide(floorDivide(at.x(), scale) - shown.left, shown.cellSize);
  return shown.contains(row, column) ? cell(row, column) : nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  const std::optional<QPoint> focus = canvas()->boardFocus();
  if (!focus || !canvas()->hasFocus() || !area().contains(focus->y(), focus->x())) return nullptr;
  return cell(focus->y(), focus->x());
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  const BoardArea shown = area();
  if (row < 0 || column < 0 || row >= shown.rows || column >= shown.columns) return nullptr;
  return cell(shown.firstRow + row, shown.firstColumn + column);
}

QRect BoardAccessible::cellRect(int row, int column) const {
  const BoardArea shown = area();
  if (!shown.contains(row, column)) return {};
  const int scale = canvas()->scale();
  const QRect inCanvas((shown.left + (column - shown.firstColumn) * shown.cellSize) * scale,
                       (shown.top + (row - shown.firstRow) * shown.cellSize) * scale, shown.cellSize * scale,
                       shown.cellSize * scale);
  const QRect visible = inCanvas.intersected(canvas()->rect());
  return visible.isEmpty() ? QRect() : QRect(canvas()->mapToGlobal(visible.topLeft()), visible.size());
}

bool BoardAccessible::cellFocused(int row, int column) const {
  const std::optional<QPoint> focus = canvas()->boardFocus();
  return focus && canvas()->hasFocus() && focus->y() == row && focus->x() == column;
}

QAccessibleInterface* BoardAccessible::cell(int row, int column) const {
  const auto found = cells_.find(cellKey(row, column));
  if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
  // A screen reader that roams a moving view asks for ever new cells.
  const BoardArea shown = area();
  if (cells_.size() > 2 * static_cast<std::size_t>(cellCount(shown)) + 64) forgetCellsOutside(shown);
  auto* made = new BoardCellAccessible(canvas(), row, column);
  cells_.emplace(cellKey(row, column), QAccessible::registerAccessibleInterface(made));
  return made;
}

QAccessibleInterface* BoardAccessible::textItem(int figure) const {
  const auto found = texts_.find(figure);
  if (found != texts_.end()) return QAccessible::accessibleInterface(found->second);
  auto* made = new BoardTextAccessible(canvas(), figure);
  texts_.emplace(figure, QAccessible::registerAccessibleInterface(made));
  return made;
}

void BoardAccessible::forgetCellsOutside(const BoardArea& kept) const {
  for (auto it = cells_.begin(); it != cells_.end();) {
    const auto* c = static_cast<const BoardCellAccessible*>(QAccessible::accessibleInterface(it->second));
    if (c && kept.contains(c->row(), c->column())) {
      ++it;
      continue;
    }
    QAccessible::deleteAccessibleInterface(it->second);
    it = cells_.erase(it);
  }
}

void BoardAccessible::boardChanged() {
  forgetCellsOutside(area());
  // Told once all are known: a screen reader that asks back while hearing
  // may make new cells, which must not disturb the walk.
  std::vector<QAccessible::Id> renamed;
  for (const auto& [key, id] : cells_) {
    auto* item = static_cast<BoardItem*>(QAccessible::accessibleInterface(id));
    if (item && item->nameChanged()) renamed.push_back(id);
  }
  for (const auto& [figure, id] : texts_) {
    auto* item = static_cast<BoardItem*>(QAccessible::accessibleInterface(id));
    if (item && item->isValid() && item->nameChanged()) renamed.push_back(id);
  }
  for (const QAccessible::Id id : renamed) {
    if (QAccessibleInterface* item = QAccessible::accessibleInterface(id)) tell(item, QAccessible::NameChanged);
  }
}

void BoardAccessible::focusMoved() {
  if (QAccessibleInterface* focused = focusChild()) tell(focused, QAccessible::Focus);
}

}  // namespace gui
