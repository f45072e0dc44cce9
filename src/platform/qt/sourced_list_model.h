#pragma once
// The model behind a sourced list: asks the game's source for the text of the
// cells the view shows, never for rows off screen.
#include <QAbstractTableModel>
#include <QStringList>

#include "platform/gui/gui.h"

namespace gui {

class SourcedListModel : public QAbstractTableModel {
 public:
  SourcedListModel(const ListSource& source, QStringList titles, QObject* parent)
      : QAbstractTableModel(parent), source_(&source), titles_(std::move(titles)) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The source's rows changed: every view asks again.
  void refresh();
  // Asks the source nothing more: the model is empty from now on.
  void release();

 private:
  const ListSource* source_;
  QStringList titles_;
};

}  // namespace gui
