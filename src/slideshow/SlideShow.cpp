/*
 * Hands the caller's two callbacks to a heap-allocated options dialog and shows it without
 * blocking.
 */
#include "slideshow/SlideShow.h"

#include <utility>

#include "slideshow/SlideShowOptionForm.h"

namespace tessaly {

SlideShowOptionForm* OpenSlideShow(std::function<SlideList()> list, Settings& settings, Dialogs& dialogs,
                                   QWidget* parent, std::function<void(const QString& lastFile)> onEnded) {
  auto* form = new SlideShowOptionForm(std::move(list), settings, dialogs, std::move(onEnded), parent);
  form->show();
  form->activateWindow();
  // Valid only until the dialog closes, because WA_DeleteOnClose then frees it.
  return form;
}

}  // namespace tessaly
