#pragma once
// Starting the slide show from the main window.
//
//   // SlideShower pressed: the listed paths and the selected entry.
//   OpenSlideShow(files, FilesFoundList->currentIndex(), settings, dialogs, this,
//                 [this](int last) { FilesFoundList->setCurrentIndex(last); });
//
// Opens the "Slide Show Options" dialog (not modal) and returns at once; the
// dialog deletes itself when it closes, after storing its four settings. Its OK
// opens the slide show window, which shows the files from the given entry on.
// When the user ends the show with Esc or a click, the window closes, stores
// its placement and calls onEnded with the index of the entry shown last, so
// the main window selects (and loads) that file. Closing the window by other
// means, or a list in which no file exists, ends the show without a call.
//
// The show works on its own copy of the list. settings and dialogs must live as
// long as parent: both windows are its children and go away with it.
#include <QStringList>
#include <functional>

class QWidget;

namespace tessaly {

class Dialogs;
class Settings;
class SlideShowOptionForm;

SlideShowOptionForm* OpenSlideShow(const QStringList& files, int currentIndex, Settings& settings, Dialogs& dialogs,
                                   QWidget* parent, std::function<void(int lastIndex)> onEnded);

}  // namespace tessaly
