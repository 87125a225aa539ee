/*
 * Draws the listed files through a chain of models: files_ feeds filter_, filter_ feeds shown_,
 * and StripView shows shown_. Drawing a row whose picture is not known yet puts its path in the
 * loader's queue; the worker reads and scales the image, and a queued call brings it back to the
 * window's thread, which stores it and has the row redrawn. Only waiting_ and stop_ are shared
 * between the two threads, both under mutex_; the models and their maps belong to the window's
 * thread. The selection lives in the combo box: a click sets its index, and the strip follows the
 * change.
 */
#include "mainwindow/ThumbnailStrip.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "common/desktop/FilePath.h"
#include "document/ExifThumbnail.h"
#include "mainwindow/FileListModel.h"

namespace tessaly {

namespace {
constexpr QSize kThumbnailSize(80, 60);
// Requests beyond this many wait no more: the strip has scrolled past them.
constexpr std::size_t kMostWaiting = 256;
}  // namespace

// One worker thread reading thumbnails, newest request first; each result is
// handed to the window's thread as an image scaled to the strip's size.
class ThumbnailLoader {
 public:
  explicit ThumbnailLoader(QObject& receiver, std::function<void(const QString&, const QImage&)> done)
      : receiver_(receiver), done_(std::move(done)), worker_([this] { run(); }) {}
  // stop_ is set under the lock, so the worker cannot miss it between testing its condition and
  // going to sleep. A read in progress is finished before join returns; paths still waiting are
  // dropped, because run tests stop_ before it takes one.
  ~ThumbnailLoader() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }
  void request(const QString& path) {
    {
      const std::lock_guard lock(mutex_);
      // New paths go in at the front, where run takes them, so the back holds the oldest. The
      // 257th waiting path therefore pushes out the one that has waited longest.
      waiting_.push_front(path);
      if (waiting_.size() > kMostWaiting) waiting_.pop_back();
    }
    wake_.notify_one();
  }
  void forget() {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
  }

 private:
  void run() {
    for (;;) {
      QString path;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        if (stop_) return;
        // The path is copied out so that the lock is released before the file is read; otherwise
        // request, called while the view draws, would wait for the disk.
        path = waiting_.front();
        waiting_.pop_front();
      }
      // Stays null when the file has no thumbnail or its bytes do not decode. The null image is
      // delivered too, so that the path counts as answered.
      QImage image;
      if (const std::optional<std::string> bytes = ReadExifThumbnail(FilePathBytes(path))) {
        image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
        // The proportions are kept within 80 x 60: 160 x 120 becomes 80 x 60, an upright 120 x 160
        // becomes 45 x 60. The worker handles a QImage, since a QPixmap belongs to the window's
        // thread.
        if (!image.isNull()) image = image.scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      }
      // receiver_ is the context object: the call runs in its thread's event loop, and calls still
      // queued when it is destroyed are discarded.
      QMetaObject::invokeMethod(
          &receiver_, [this, path, image] { done_(path, image); }, Qt::QueuedConnection);
    }
  }

  QObject& receiver_;
  std::function<void(const QString&, const QImage&)> done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<QString> waiting_;
  bool stop_ = false;
  // Must stay the last member: the thread starts running as it is constructed and uses the mutex,
  // the queue and stop_ at once.
  std::thread worker_;
};

// The strip's view of the files: the name under the thumbnail; a thumbnail is
// asked for when the view first wants to draw it.
class ThumbnailModel final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // The view calls this while drawing, so it returns at once with the picture or the placeholder.
  // The display role is cut down to the file name; the full path stays available under the tool
  // tip role.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole)
      return QFileInfo(QIdentityProxyModel::data(index, Qt::DisplayRole).toString()).fileName();
    if (role == Qt::DecorationRole) {
      const QString path = QIdentityProxyModel::data(index, Qt::DisplayRole).toString();
      if (const auto it = thumbnails.constFind(path); it != thumbnails.constEnd()) return *it;
      if (!asked.contains(path)) {
        asked.insert(path);
        request(path);
      }
      return placeholder;
    }
    if (role == Qt::ToolTipRole) return QIdentityProxyModel::data(index, Qt::DisplayRole);
    return QIdentityProxyModel::data(index, role);
  }

  std::function<void(const QString&)> request;
  QHash<QString, QPixmap> thumbnails;
  // Keeps repeated drawing of a row from queueing its path again; mutable because data is const.
  mutable QSet<QString> asked;
  QPixmap placeholder;
};

ThumbnailStrip::ThumbnailStrip(FileListModel& files, QComboBox& FilesFoundList, QWidget* parent)
    : QWidget(parent), files_(files), list_(FilesFoundList) {
  setObjectName(QStringLiteral("ThumbnailStrip"));
  StripFilter = new QLineEdit(this);
  StripFilter->setObjectName(QStringLiteral("StripFilter"));
  StripFilter->setPlaceholderText(tr("Filter names"));
  StripFilter->setAccessibleName(tr("Filter names"));
  StripFilter->setToolTip(tr("Shows in the strip only the files whose name holds this text"));
  StripFilter->setClearButtonEnabled(true);
  StripView = new QListView(this);
  StripView->setObjectName(QStringLiteral("StripView"));
  StripView->setToolTip(tr("The listed files; click one to show it"));
  StripView->setAccessibleName(tr("Thumbnails"));
  StripView->setViewMode(QListView::IconMode);
  StripView->setFlow(QListView::LeftToRight);
  StripView->setWrapping(false);
  StripView->setMovement(QListView::Static);
  StripView->setResizeMode(QListView::Adjust);
  StripView->setUniformItemSizes(true);
  StripView->setLayoutMode(QListView::Batched);
  StripView->setIconSize(kThumbnailSize);
  // Each cell is 104 wide; with a font 16 pixels high it is 60 + 16 + 6 = 82 high, room for one
  // line of name.
  StripView->setGridSize(QSize(kThumbnailSize.width() + 24, kThumbnailSize.height() + fontMetrics().height() + 6));
  StripView->setTextElideMode(Qt::ElideMiddle);
  StripView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StripView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StripView->setSelectionMode(QAbstractItemView::SingleSelection);

  filter_ = new QSortFilterProxyModel(this);
  filter_->setSourceModel(&files_);
  filter_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  filter_->setFilterRole(Qt::DisplayRole);
  shown_ = new ThumbnailModel(this);
  shown_->setSourceModel(filter_);
  // Transparent but of full thumbnail size, so a row keeps its layout when the real picture
  // replaces it.
  QPixmap placeholder(kThumbnailSize);
  placeholder.fill(Qt::transparent);
  shown_->placeholder = placeholder;
  loader_ = std::make_unique<ThumbnailLoader>(*this, [this](const QString& path, const QImage& image) {
    shown_->thumbnails.insert(path, image.isNull() ? shown_->placeholder : QPixmap::fromImage(image));
    // Only rows the view shows asked, so finding the row is a short look.
    const QModelIndexList rows = shown_->match(shown_->index(0, 0), Qt::ToolTipRole, path, 1, Qt::MatchExactly);
    if (!rows.isEmpty()) emit shown_->dataChanged(rows.first(), rows.first(), {Qt::DecorationRole});
    emit thumbnailRead(path);
  });
  // Set before the view gets the model, since drawing may call request, and calling an empty
  // std::function throws.
  shown_->request = [this](const QString& path) { loader_->request(path); };
  StripView->setModel(shown_);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(StripFilter);
  row->addWidget(StripView, 1);
  StripFilter->setFixedWidth(140);

  connect(StripFilter, &QLineEdit::textChanged, this, &ThumbnailStrip::setFilter);
  connect(StripView, &QListView::clicked, this, &ThumbnailStrip::chosen);
  connect(StripView, &QListView::activated, this, &ThumbnailStrip::chosen);
  connect(&list_, &QComboBox::currentIndexChanged, this, &ThumbnailStrip::followList);
  // A new list asks anew; what was read stays as long as the file is listed again.
  connect(&files_, &QAbstractItemModel::modelReset, this, [this] {
    loader_->forget();
    shown_->asked.clear();
    shown_->thumbnails.clear();
  });
}

// Defined here, where ThumbnailLoader is complete, as unique_ptr needs to delete it. The loader
// goes as a member, before the base class deletes the child models, so the worker has ended by
// then.
ThumbnailStrip::~ThumbnailStrip() = default;

void ThumbnailStrip::setFilter(const QString& text) {
  loader_->forget();
  filter_->setFilterFixedString(text);
  followList();
}

QPixmap ThumbnailStrip::thumbnailOf(const QString& path) const { return shown_->thumbnails.value(path); }

// A file without a thumbnail counts as read, because the placeholder is stored for it.
int ThumbnailStrip::pending() const {
  int waiting = 0;
  for (const QString& path : shown_->asked) waiting += shown_->thumbnails.contains(path) ? 0 : 1;
  return waiting;
}

void ThumbnailStrip::followList() {
  const QModelIndex source = files_.index(list_.currentIndex(), 0);
  // Mapped in the order of the chain, filter first. A file the filter hides gives an invalid
  // index, and the strip then shows no selection.
  const QModelIndex shown = shown_->mapFromSource(filter_->mapFromSource(source));
  if (!shown.isValid()) {
    StripView->clearSelection();
    return;
  }
  StripView->setCurrentIndex(shown);
  StripView->scrollTo(shown);
}

void ThumbnailStrip::chosen(const QModelIndex& index) {
  // The way back through the chain: if the filter leaves source rows 2 and 5, strip row 1 gives
  // source row 5.
  const QModelIndex source = filter_->mapToSource(shown_->mapToSource(index));
  // One choice can arrive as both clicked and activated; the second finds the row already current
  // and does nothing.
  if (source.isValid() && source.row() != list_.currentIndex()) list_.setCurrentIndex(source.row());
}

}  // namespace tessaly
