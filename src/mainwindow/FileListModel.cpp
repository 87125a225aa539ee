#include "mainwindow/FileListModel.h"

#include <QComboBox>

namespace tessaly {

void FileListModel::setPaths(const QStringList& paths) {
  beginResetModel();
  paths_ = paths;
  endResetModel();
}

void FileListModel::appendPaths(const QStringList& paths) {
  if (paths.isEmpty()) return;
  beginInsertRows({}, paths_.size(), paths_.size() + paths.size() - 1);
  paths_ += paths;
  endInsertRows();
}

int FileListModel::rowCount(const QModelIndex& parent) const {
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

void AppendFiles(QComboBox& list, const QStringList& paths) {
  if (auto* files = qobject_cast<FileListModel*>(list.model())) {
    files->appendPaths(paths);
  } else {
    list.addItems(paths);
  }
}

}  // namespace tessaly
