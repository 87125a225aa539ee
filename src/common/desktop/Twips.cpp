/*
 * Scales twips for a widget by reading its screen's logical DPI, else 96.
 */
#include "common/desktop/Twips.h"

#include <QScreen>
#include <QWidget>

namespace tessaly {

Twips Twips::of(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  return Twips(screen ? screen->logicalDotsPerInch() : 96.0);
}

}  // namespace tessaly
