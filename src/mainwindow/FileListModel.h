#pragma once
// The found files as a model: one full path per row and nothing else, so the
// drop-down list FilesFoundList and the thumbnail strip show 100,000 files
// without an item object per file. Whole lists are set or appended in one
// step; the drop-down's own one-entry changes (addItem, removeItem, clear)
// work as on any list model.
#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

class QComboBox;

namespace tessaly {

class FileListModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit FileListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  void setPaths(const QStringList& paths);
  void appendPaths(const QStringList& paths);
  const QStringList& paths() const { return paths_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

 private:
  QStringList paths_;
};

// The drop-down's list of files: rows of one height, and a width taken from
// the first rows only. Qt's own measure shapes the text of every row each time
// the list opens, most of a second for 100,000 paths.
class FileListPopup final : public QListView {
 public:
  explicit FileListPopup(QWidget* parent = nullptr);
  int sizeHintForColumn(int column) const override;
};

// Appends paths to the drop-down list in one step when its model is a
// FileListModel (one by one otherwise), without selecting an entry.
void AppendFiles(QComboBox& list, const QStringList& paths);

}  // namespace tessaly
