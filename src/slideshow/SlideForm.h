#pragma once
// The slide show window: shows the listed pictures one after another, full
// screen or in a normal window, fitted or at their natural size, optionally
// under a line of details from each file's Exif data. A timer or the arrow keys
// step through the list, round and round; the space bar pauses a timed show;
// Esc or a click ends it.
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QTimer;

namespace tessaly {

class Dialogs;
class Settings;

class SlideForm final : public QWidget {
  Q_OBJECT
 public:
  // How long the pointer stays visible over a full-screen show after it moved.
  static constexpr int kPointerShownMs = 1500;
  // The longest time per slide, a day; it keeps the timer's milliseconds well inside an int.
  static constexpr int kLongestSlideSeconds = 86400;
  // A file the show can use: a regular file that can be read and starts as a
  // JPEG file. The show passes over every other entry of its list.
  static bool Showable(const QString& path);

  // files: the listed paths; currentIndex: the entry the show starts at (the
  // first when it is out of range). The window takes its stored placement.
  SlideForm(QStringList files, int currentIndex, Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);
  ~SlideForm() override;

  // Shows the window and starts the show. SecondDelay is the time per slide in
  // seconds (at most kLongestSlideSeconds); 0 means the arrow keys step by hand.
  void SlideShow(bool SlideFullscreen, bool SlideResize, bool SlideDetails, int SecondDelay);

  int index() const { return index_; }
  const QString& currentFile() const { return currentFile_; }
  const QString& details() const { return details_; }
  // A timed show whose timer the space bar stopped.
  bool paused() const;

 signals:
  // The user ended the show; index is the entry shown last.
  void showEnded(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Shows the entry at index; a missing file is passed over in the direction
  // of travel (+1 forward, -1 back). Ends the show when no listed file exists.
  void ShowSlide(int direction = 1);
  void TimerStep();
  void StepBack();
  void TogglePause();
  void EndShow();
  void ShowKeyHelp();
  void restartTimer();
  int wrapped(int index) const;
  // The boxes of the show; see overShow_.
  Dialogs& boxes();
  // Load: the current file's picture, fitted or at natural size; Refit: the
  // same picture fitted into the window's new size; Centre: only moved.
  enum class Layout { Load, Refit, Centre };
  // Sizes and centres the picture below the description line.
  void layoutPicture(Layout how);
  void loadDetails();

  QStringList files_;
  Settings& settings_;
  Dialogs& dialogs_;
  // Real message boxes that belong to this window: one that belongs to the main
  // window stays hidden under a full-screen show, which is kept on top.
  std::unique_ptr<Dialogs> overShow_;

  QLabel* Image1;
  QLabel* FileDetails;
  QTimer* Timer1;
  // Re-fits the picture once the window's size has settled after a resize.
  QTimer* refit_;
  // Hides the mouse pointer over a full-screen show a moment after it last moved.
  QTimer* hidePointer_;

  int index_ = 0;
  QString currentFile_;
  QString details_;
  bool fullScreen_ = false;
  // Where the window stood before a full-screen show covered the screen.
  QRect normalPlacement_;
  bool resize_ = true;
  bool showDetails_ = true;
  int intervalMs_ = 0;
  bool skipNextKey_ = false;
  // Keys pressed while this window had the focus: a release without its press
  // here (the Enter that pressed the options dialog's OK, say) is no command.
  QSet<int> pressedKeys_;
  // A box is up or a slide is being shown: timer ticks wait.
  bool busy_ = false;
  bool pictureShown_ = false;
  bool ended_ = false;
};

}  // namespace tessaly
