#include "platform/qt/board_items_accessible.h"

#include "platform/qt/board_accessible.h"
#include "platform/qt/canvas_widget.h"

namespace gui {

BoardItem::BoardItem(CanvasWidget* canvas) : canvas_(canvas) {}

QWindow* BoardItem::window() const {
  return canvas_ ? canvas_->window()->windowHandle() : nullptr;
}

BoardAccessible* BoardItem::board() const {
  if (!canvas_) return nullptr;
  return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(canvas_.data()));
}

QAccessibleInterface* BoardItem::parent() const { return board(); }

bool BoardItem::nameChanged() {
  const QString before = lastSaid_;
  return text(QAccessible::Name) != before;
}

QString BoardItem::said(const QString& name) const {
  lastSaid_ = name;
  return name;
}

BoardCellAccessible::BoardCellAccessible(CanvasWidget* canvas, int row, int column)
    : BoardItem(canvas), row_(row), column_(column) {}

bool BoardCellAccessible::isValid() const {
  const BoardAccessible* table = board();
  return table && table->area().contains(row_, column_);
}

QString BoardCellAccessible::text(QAccessible::Text t) const {
  const BoardAccessible* table = board();
  if (t != QAccessible::Name || !table || !table->reader()) return {};
  return said(QString::fromStdString(table->reader()->cellName(row_, column_)));
}

QRect BoardCellAccessible::rect() const {
  const BoardAccessible* table = board();
  return table ? table->cellRect(row_, column_) : QRect();
}

QAccessible::State BoardCellAccessible::state() const {
  QAccessible::State state;
  state.focusable = true;
  const BoardAccessible* table = board();
  state.focused = table && table->cellFocused(row_, column_);
  state.invisible = !isValid();
  state.offscreen = rect().isEmpty();
  return state;
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

int BoardCellAccessible::columnIndex() const {
  const BoardAccessible* table = board();
  return table ? column_ - table->area().firstColumn : -1;
}

int BoardCellAccessible::rowIndex() const {
  const BoardAccessible* table = board();
  return table ? row_ - table->area().firstRow : -1;
}

QAccessibleInterface* BoardCellAccessible::table() const { return board(); }

BoardTextAccessible::BoardTextAccessible(CanvasWidget* canvas, int figure) : BoardItem(canvas), figure_(figure) {}

bool BoardTextAccessible::isValid() const {
  const BoardAccessible* table = board();
  if (!table || !table->reader()) return false;
  return figure_ == statusLine || figure_ < static_cast<int>(table->reader()->figures().size());
}

QString BoardTextAccessible::text(QAccessible::Text t) const {
  const BoardAccessible* table = board();
  if (!table || !table->reader()) return {};
  if (t == QAccessible::Description && figure_ == statusLine) return QStringLiteral("Game status");
  if (t != QAccessible::Name) return {};
  const BoardReader& reader = *table->reader();
  if (figure_ == statusLine) return said(QString::fromStdString(reader.status()));
  const std::vector<std::string> figures = reader.figures();
  return said(figure_ < static_cast<int>(figures.size()) ? QString::fromStdString(figures[static_cast<std::size_t>(figure_)]) : QString());
}

// The figures and the status line stand over the board; the canvas is their place.
QRect BoardTextAccessible::rect() const {
  CanvasWidget* shown = canvas();
  return shown ? QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size()) : QRect();
}

QAccessible::Role BoardTextAccessible::role() const {
  return figure_ == statusLine ? QAccessible::StatusBar : QAccessible::StaticText;
}

}  // namespace gui
