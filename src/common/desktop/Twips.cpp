/*
 * Supplies the screen-dependent scale for twips and sets the matching application font.
 */
#include "common/desktop/Twips.h"

#include <QApplication>
#include <QFont>

#include <QScreen>
#include <QWidget>

namespace tessaly {

Twips Twips::of(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  return Twips(screen ? screen->logicalDotsPerInch() : 96.0);
}

void UseDesignFont() {
  QFont font = QApplication::font();
  // Tried in order; the desktop's own family, read before the list replaces it, is the last
  // resort.
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("Helvetica"), font.family()});
  font.setPointSizeF(8);
  QApplication::setFont(font);
}

}  // namespace tessaly
