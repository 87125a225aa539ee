#pragma once
// The small dialog that the main window's slide show button opens: full screen
// or window, scaling of large pictures, the description line and the seconds
// per slide. It remembers these choices whenever it closes (Cancel too), and
// its OK starts the show of the listed files.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "slideshow/SlideForm.h"
#include "slideshow/SlideShow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tessaly {

class Dialogs;
class Settings;

// Seconds per slide from the text typed: a number rounded to the nearest whole
// second, at most one day (86400); text that is no number, or a negative
// number, gives 0, a show stepped by hand.
int SlideSeconds(const QString& text);

class SlideShowOptionForm final : public QDialog {
  Q_OBJECT
 public:
  // list: read at OK, the listed paths and the entry the show starts at.
  // onEnded gets the path of the file shown last when the user ends the show.
  SlideShowOptionForm(std::function<SlideList()> list, Settings& settings, Dialogs& dialogs,
                      std::function<void(const QString&)> onEnded, QWidget* parent = nullptr);

  // The show OK started, while its window is open; nullptr before OK.
  SlideForm* slideForm() const { return slideForm_; }

 signals:
  void slideShowStarted(tessaly::SlideForm* form);

 protected:
  void done(int result) override;

 private:
  void OKButton_Click();
  void storeSettings();

  std::function<SlideList()> list_;
  Settings& settings_;
  Dialogs& dialogs_;
  std::function<void(const QString&)> onEnded_;
  QPointer<SlideForm> slideForm_;

  QCheckBox* FullscreenOpt;
  QCheckBox* ResizeOpt;
  QCheckBox* DetailsOpt;
  QLineEdit* SlideSecondsPer;
  QPushButton* OKButton;
  QPushButton* CancelButton;
};

}  // namespace tessaly
