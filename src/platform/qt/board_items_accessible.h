#pragma once
// What the board table of a canvas holds for screen readers: its cells, and
// the labelled figures and status line that follow them. Each reads the
// shell's board reader at every question and remembers what it last said,
// so a change can be told.
#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

namespace gui {

class BoardAccessible;
class CanvasWidget;

// Shared by every item of the table: the canvas and its table.
class BoardItem : public QAccessibleInterface {
 public:
  explicit BoardItem(CanvasWidget* canvas);

  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

  // Whether the name differs from what was said before; it counts as said now.
  bool nameChanged();

 protected:
  CanvasWidget* canvas() const { return canvas_; }
  BoardAccessible* board() const;
  // What the item says now, remembered as said.
  QString said(const QString& name) const;

 private:
  QPointer<CanvasWidget> canvas_;
  mutable QString lastSaid_;
};

// A cell of the board's plane, at (row, column) whichever part of the table
// shows it as the view moves.
class BoardCellAccessible : public BoardItem, public QAccessibleTableCellInterface {
 public:
  BoardCellAccessible(CanvasWidget* canvas, int row, int column);

  int row() const { return row_; }
  int column() const { return column_; }

  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override;
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  int row_, column_;
};

// A figure shown around the board ("Mines left: 7"), by its place in the
// reader's list, or the status line that tells how the game stands.
class BoardTextAccessible : public BoardItem {
 public:
  static constexpr int statusLine = -1;
  BoardTextAccessible(CanvasWidget* canvas, int figure);

  int figure() const { return figure_; }

  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override { return {}; }

 private:
  int figure_;
};

}  // namespace gui
