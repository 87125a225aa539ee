/*
 * Keeps the found paths in one string list and answers views from it, so a row number is the
 * position in that list. Each change is bracketed by the matching begin and end calls or followed
 * by dataChanged, which keeps attached views in step. The popup takes its width from the leading
 * rows only, and AppendFiles uses the bulk append when the combo box's model offers it.
 */
#include "mainwindow/FileListModel.h"

#include <QComboBox>
#include <algorithm>

namespace tessaly {

void FileListModel::setPaths(const QStringList& paths) {
  beginResetModel();
  paths_ = paths;
  endResetModel();
}

void FileListModel::appendPaths(const QStringList& paths) {
  // Rows are announced first to last inclusive: 2 paths added to 3 announce rows 3 to 4. An empty
  // list would announce 3 to 2, which is no valid range.
  if (paths.isEmpty()) return;
  beginInsertRows({}, paths_.size(), paths_.size() + paths.size() - 1);
  paths_ += paths;
  endInsertRows();
}

int FileListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: only the invisible root has rows, a path has none below it.
  return parent.isValid() ? 0 : static_cast<int>(paths_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= paths_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole) return paths_.at(index.row());
  return {};
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= paths_.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
    return false;
  paths_[index.row()] = value.toString();
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool FileListModel::insertRows(int row, int count, const QModelIndex& parent) {
  // A row equal to the size is allowed and appends. New rows hold empty text until setData fills
  // them.
  if (parent.isValid() || row < 0 || row > paths_.size() || count <= 0) return false;
  beginInsertRows({}, row, row + count - 1);
  for (int i = 0; i < count; ++i) paths_.insert(row, QString());
  endInsertRows();
  return true;
}

bool FileListModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > paths_.size()) return false;
  beginRemoveRows({}, row, row + count - 1);
  paths_.remove(row, count);
  endRemoveRows();
  return true;
}

FileListPopup::FileListPopup(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setLayoutMode(QListView::Batched);
}

int FileListPopup::sizeHintForColumn(int column) const {
  // Paths of one folder are alike: the first rows tell the width well enough.
  constexpr int kMeasured = 200;
  const QAbstractItemModel* files = model();
  if (!files) return -1;
  // Stays -1, meaning no width hint, when the model has no rows.
  int widest = -1;
  const int rows = std::min(files->rowCount(rootIndex()), kMeasured);
  for (int row = 0; row < rows; ++row) {
    const QModelIndex index = files->index(row, column, rootIndex());
    widest = std::max(widest, sizeHintForIndex(index).width());
  }
  return widest;
}

void AppendFiles(QComboBox& list, const QStringList& paths) {
  if (auto* files = qobject_cast<FileListModel*>(list.model())) {
    files->appendPaths(paths);
  } else {
    list.addItems(paths);
  }
}

}  // namespace tessaly
