#include "slideshow/SlideForm.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include <unistd.h>

#include "common/ErrorReporter.h"
#include "common/RegularFile.h"
#include "common/desktop/DesktopErrorReporter.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/Picture.h"
#include "common/desktop/QtDialogs.h"
#include "common/desktop/Settings.h"
#include "document/LoadJpeg.h"
#include "slideshow/SlideDetails.h"

namespace tessaly {

namespace {

const QString kPlacementKey = QStringLiteral("SlideForm");
const QString kPlacementDefault = QStringLiteral("0,0,11655,8505");
// Time for a resize to settle before the picture is fitted again.
constexpr int kRefitDelayMs = 150;

bool AnyFileExists(const QStringList& files) {
  return std::any_of(files.begin(), files.end(), [](const QString& file) { return QFileInfo(file).isFile(); });
}

}  // namespace

SlideForm::SlideForm(QStringList files, int currentIndex, Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), files_(std::move(files)), settings_(settings), dialogs_(dialogs) {
  setObjectName(QStringLiteral("SlideForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  QPalette dark = palette();
  dark.setColor(QPalette::Window, Qt::black);
  dark.setColor(QPalette::WindowText, Qt::white);
  setPalette(dark);
  setAutoFillBackground(true);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Made after the picture, so the line (and the pause mark) lies over it.
  FileDetails = new QLabel(tr("Details"), this);
  FileDetails->setObjectName(QStringLiteral("FileDetails"));
  FileDetails->setAutoFillBackground(true);
  FileDetails->setTextFormat(Qt::PlainText);
  FileDetails->setContentsMargins(4, 2, 4, 2);
  FileDetails->setGeometry(0, 0, width(), FileDetails->sizeHint().height());

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (!busy_) TimerStep();
  });
  refit_ = new QTimer(this);
  refit_->setSingleShot(true);
  refit_->setInterval(kRefitDelayMs);
  connect(refit_, &QTimer::timeout, this, [this] {
    if (!busy_ && !ended_) layoutPicture(Layout::Refit);
  });

  hidePointer_ = new QTimer(this);
  hidePointer_->setObjectName(QStringLiteral("HidePointer"));
  hidePointer_->setSingleShot(true);
  hidePointer_->setInterval(kPointerShownMs);
  connect(hidePointer_, &QTimer::timeout, this, [this] {
    if (fullScreen_ && !ended_) setCursor(Qt::BlankCursor);
  });
  // Moves over the picture and the line count as moves over the show.
  setMouseTracking(true);
  for (QWidget* child : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(FileDetails)}) {
    child->setMouseTracking(true);
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  if (dynamic_cast<QtDialogs*>(&dialogs_)) overShow_ = std::make_unique<QtDialogs>(this);
  if (!files_.isEmpty()) index_ = currentIndex >= 0 && currentIndex < files_.size() ? currentIndex : 0;
  LoadPlacement(*this, settings_, kPlacementKey, kPlacementDefault);
}

SlideForm::~SlideForm() = default;

void SlideForm::SlideShow(bool SlideFullscreen, bool SlideResize, bool SlideDetails, int SecondDelay) {
  fullScreen_ = SlideFullscreen;
  resize_ = SlideResize;
  showDetails_ = SlideDetails;
  // With nothing to show no empty window comes up first: the show ends with
  // its message at once.
  if (!AnyFileExists(files_)) {
    ShowSlide();
    return;
  }
  if (fullScreen_) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QString());
    // Covering the screen does not wait for a window manager that may not
    // honour the full-screen state; the normal placement is kept for closing.
    normalPlacement_ = geometry();
    if (const QScreen* shown = screen()) setGeometry(shown->geometry());
    showFullScreen();
    hidePointer_->start();
  } else {
    show();
  }
  activateWindow();
  setFocus();

  ShowSlide();
  intervalMs_ = std::clamp(SecondDelay, 0, kLongestSlideSeconds) * 1000;
  restartTimer();
}

bool SlideForm::Showable(const QString& path) {
  // A FIFO or a device is refused without waiting on it.
  const RegularFile file = OpenRegularFile(FilePathBytes(path));
  if (!file.isOpen()) return false;
  // A JPEG file starts with FF D8, whatever its name says.
  unsigned char start[2] = {};
  return ::pread(file.fd.get(), start, 2, 0) == 2 && start[0] == 0xFF && start[1] == 0xD8;
}

Dialogs& SlideForm::boxes() { return overShow_ ? *overShow_ : dialogs_; }

bool SlideForm::paused() const { return intervalMs_ > 0 && !Timer1->isActive() && !ended_; }

int SlideForm::wrapped(int index) const {
  const int count = static_cast<int>(files_.size());
  if (count == 0) return 0;
  return ((index % count) + count) % count;
}

void SlideForm::ShowSlide(int direction) {
  if (ended_) return;
  // Find the next entry that can be shown; after a whole round there is none.
  bool found = false;
  for (qsizetype tries = 0; tries < files_.size(); ++tries) {
    if (Showable(files_[index_])) {
      found = true;
      break;
    }
    index_ = wrapped(index_ + direction);
  }
  if (!found) {
    ended_ = true;
    Timer1->stop();
    busy_ = true;
    boxes().message(tr("There are no pictures to show."));
    busy_ = false;
    close();
    return;
  }

  busy_ = true;
  currentFile_ = files_[index_];
  setWindowTitle(currentFile_);
  FileDetails->hide();
  details_.clear();
  if (showDetails_) {
    loadDetails();
    FileDetails->setText(details_);
    FileDetails->setVisible(!details_.trimmed().isEmpty());
  }
  layoutPicture(Layout::Load);
  busy_ = false;
}

void SlideForm::loadDetails() {
  const LoadedJpeg loaded = LoadJpegDocument(FilePathBytes(currentFile_), DecodeOptions{false, false, false});
  // A file the reader rejects gets no line; the picture is still shown.
  if (loaded.failure || !loaded.loaded()) return;
  details_ = SlideDetailsLine(loaded.doc, QLocale());
}

void SlideForm::layoutPicture(Layout how) {
  const int w = width();
  const int top = FileDetails->isHidden() ? 0 : FileDetails->height();
  const int area = height() - top;
  if (how == Layout::Load) {
    if (resize_) {
      DesktopErrorReporter reporter(boxes());
      pictureShown_ = FitPicture(*Image1, currentFile_, w, area, reporter);
    } else {
      // At natural size a picture that cannot be loaded is passed over in
      // silence, and the previous one stays.
      Image1->hide();
      Image1->setScaledContents(false);
      QImageReader reader(currentFile_);
      reader.setAutoTransform(false);
      QImage image;
      if (reader.read(&image)) {
        Image1->setPixmap(QPixmap::fromImage(image));
        Image1->resize(image.size());
        pictureShown_ = true;
      }
      Image1->show();
    }
  } else if (how == Layout::Refit && resize_ && pictureShown_) {
    // Fitting again into the new size: the picture loaded before, and a box
    // about it now would only repeat what the user has already seen.
    RecordingErrorReporter quiet;
    pictureShown_ = FitPicture(*Image1, currentFile_, w, area, quiet);
  }
  Image1->move((w - Image1->width()) / 2, top + (area - Image1->height()) / 2);
}

void SlideForm::restartTimer() {
  if (intervalMs_ > 0 && !ended_) Timer1->start(intervalMs_);
}

void SlideForm::TimerStep() {
  index_ = wrapped(index_ + 1);
  ShowSlide(1);
}

void SlideForm::StepBack() {
  Timer1->stop();
  index_ = wrapped(index_ - 1);
  restartTimer();
  ShowSlide(-1);
}

void SlideForm::TogglePause() {
  if (intervalMs_ <= 0) return;  // a show stepped by hand has nothing to pause
  if (Timer1->isActive()) {
    Timer1->stop();
  } else {
    Timer1->start(intervalMs_);
  }
  const QString mark = Timer1->isActive() ? QString() : QLatin1Char(' ') + tr("(paused)");
  if (fullScreen_) {
    // Without a caption to carry it, the mark goes into the details line, which
    // shows while there is anything in it.
    FileDetails->setText(details_ + mark);
    FileDetails->setVisible(!(details_ + mark).trimmed().isEmpty());
  } else {
    setWindowTitle(currentFile_ + mark);
  }
}

void SlideForm::ShowKeyHelp() {
  busy_ = true;
  boxes().message(
      tr("Press ESC or click the image to exit show,\nleft/right arrow to skip slides,\nspace to pause/unpause."));
  busy_ = false;
  // The key that closes the box comes back to this window when it is released.
  skipNextKey_ = true;
}

void SlideForm::EndShow() {
  if (ended_) return;
  const int last = index_;
  close();
  emit showEnded(last);
}

void SlideForm::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) pressedKeys_.insert(event->key());
  event->accept();
}

void SlideForm::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat() || ended_) return;
  const int key = event->key();
  if (skipNextKey_) {
    skipNextKey_ = false;
    pressedKeys_.remove(key);
    return;
  }
  if (!pressedKeys_.remove(key)) return;
  switch (key) {
    case Qt::Key_Escape:
      EndShow();
      break;
    case Qt::Key_Right:
      Timer1->stop();
      TimerStep();
      restartTimer();
      break;
    case Qt::Key_Left:
      StepBack();
      break;
    case Qt::Key_Space:
      TogglePause();
      break;
    default:
      ShowKeyHelp();
      break;
  }
}

void SlideForm::mouseMoveEvent(QMouseEvent* event) {
  if (fullScreen_) {
    unsetCursor();
    hidePointer_->start();
  }
  QWidget::mouseMoveEvent(event);
}

void SlideForm::mouseReleaseEvent(QMouseEvent* event) {
  // A click on the picture reaches the window too: the label does not take it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    EndShow();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void SlideForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FileDetails->setGeometry(0, 0, width(), FileDetails->height());
  if (ended_ || currentFile_.isEmpty()) return;
  // Centre at once; fitting loads the picture again, so it waits until the
  // size settles (a full-screen switch arrives as a resize after the show began).
  if (!busy_) layoutPicture(Layout::Centre);
  if (resize_) refit_->start();
}

void SlideForm::closeEvent(QCloseEvent* event) {
  ended_ = true;
  Timer1->stop();
  refit_->stop();
  // The stored placement is the normal window's, also after a full-screen show.
  if (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)) {
    const QRect normal = fullScreen_ ? normalPlacement_ : normalGeometry();
    hide();
    setWindowState(Qt::WindowNoState);
    if (normal.isValid()) setGeometry(normal);
  }
  SavePlacement(*this, settings_, kPlacementKey);
  event->accept();
}

}  // namespace tessaly
