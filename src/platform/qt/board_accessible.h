#pragma once
// The board canvas as screen readers see it: a table of the cells in view,
// named by the shell's board reader, followed by the figures shown around
// the board and a status line. A cell is made when a screen reader first
// asks for it and forgotten once it has left the view, so the cost follows
// what is read, and nothing is made while no screen reader listens.
#include <QAccessibleWidget>
#include <QRect>
#include <cstdint>
#include <unordered_map>

#include "platform/gui/gui.h"

namespace gui {

class CanvasWidget;

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(CanvasWidget* canvas);
  ~BoardAccessible() override;
  BoardAccessible(const BoardAccessible&) = delete;
  BoardAccessible& operator=(const BoardAccessible&) = delete;

  // For QAccessible::installFactory: every canvas is read as a board.
  static QAccessibleInterface* create(const QString& className, QObject* object);

  // Tells screen readers of every cell, figure and status, read before,
  // that reads differently now; cells that left the view are forgotten.
  void boardChanged();
  // Tells screen readers that the canvas's followed cell has moved.
  void focusMoved();

  // What the items ask of the table.
  BoardArea area() const;
  const BoardReader* reader() const;
  // On the screen, clipped to the canvas; empty outside it.
  QRect cellRect(int row, int column) const;
  bool cellFocused(int row, int column) const;

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return area().columns; }
  int rowCount() const override { return area().rows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  CanvasWidget* canvas() const;
  // The board's plane (row, column); made on first use.
  QAccessibleInterface* cell(int row, int column) const;
  // A figure by its place, or the status line (BoardTextAccessible::statusLine).
  QAccessibleInterface* textItem(int figure) const;
  void forgetCellsOutside(const BoardArea& kept) const;

  mutable std::unordered_map<int64_t, QAccessible::Id> cells_;
  mutable std::unordered_map<int, QAccessible::Id> texts_;
};

}  // namespace gui
