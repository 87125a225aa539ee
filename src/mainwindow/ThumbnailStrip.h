#pragma once
// The thumbnail strip beside the file list: each listed file's Exif thumbnail
// under its name, in one row that scrolls sideways, with a box that narrows
// the strip to the names holding what is typed. A click on a thumbnail
// selects that file in FilesFoundList, which loads it as a choice in the list
// does; the strip follows the list's selection.
//
// Thumbnails are read on a worker thread, only for the files the strip shows
// and only their thumbnail's bytes (ReadExifThumbnail); the window never waits
// for one. A file without a thumbnail shows its name only.
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class QListView;
class QSortFilterProxyModel;

namespace tessaly {

class FileListModel;
class ThumbnailLoader;
class ThumbnailModel;

class ThumbnailStrip : public QWidget {
  Q_OBJECT
 public:
  // files: the model of FilesFoundList, which list is the drop-down itself.
  ThumbnailStrip(FileListModel& files, QComboBox& FilesFoundList, QWidget* parent = nullptr);
  ~ThumbnailStrip() override;

  // Narrows the strip to the files whose name holds the text, case ignored.
  void setFilter(const QString& text);
  // The thumbnail shown for a file, once it was read (null before, or without one).
  QPixmap thumbnailOf(const QString& path) const;
  // Files whose thumbnail was asked for and not read yet.
  int pending() const;

  QLineEdit* StripFilter = nullptr;
  QListView* StripView = nullptr;

 signals:
  // A thumbnail arrived (for tests and the benchmark).
  void thumbnailRead(const QString& path);

 private:
  void followList();
  void chosen(const QModelIndex& index);

  FileListModel& files_;
  QComboBox& list_;
  QSortFilterProxyModel* filter_ = nullptr;
  ThumbnailModel* shown_ = nullptr;
  std::unique_ptr<ThumbnailLoader> loader_;
};

}  // namespace tessaly
