#include "slideshow/SlideShow.h"

#include <utility>

#include "slideshow/SlideShowOptionForm.h"

namespace tessaly {

SlideShowOptionForm* OpenSlideShow(const QStringList& files, int currentIndex, Settings& settings, Dialogs& dialogs,
                                   QWidget* parent, std::function<void(int lastIndex)> onEnded) {
  auto* form = new SlideShowOptionForm(files, currentIndex, settings, dialogs, std::move(onEnded), parent);
  form->show();
  form->activateWindow();
  return form;
}

}  // namespace tessaly
