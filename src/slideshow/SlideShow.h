#pragma once
// Starting the slide show from the main window.
//
//   // SlideShower pressed: how to read the listed paths and the selected entry.
//   OpenSlideShow([this] { return SlideList{paths of FilesFoundList, FilesFoundList->currentIndex()}; },
//                 settings, dialogs, this, [this](const QString& last) { select the entry of that path; });
//
// Opens the "Slide Show Options" dialog (not modal) and returns at once; the
// dialog deletes itself when it closes, after storing its four settings. Its OK
// reads the list and the selected entry as they are then (the user may have
// chosen another file or scanned again while the dialog was open) and opens
// the slide show window, which shows the files from that entry on. When the
// user ends the show with Esc or a click, the window closes, stores its
// placement and calls onEnded with the path of the file shown last, so the
// main window selects (and loads) that file when its list still holds it.
// Closing the window by other means, or a list in which no file exists, ends
// the show without a call.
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

// The listed paths and the index of the entry the show starts at.
struct SlideList {
  QStringList files;
  int current = 0;
};

SlideShowOptionForm* OpenSlideShow(std::function<SlideList()> list, Settings& settings, Dialogs& dialogs,
                                   QWidget* parent, std::function<void(const QString& lastFile)> onEnded);

}  // namespace tessaly
