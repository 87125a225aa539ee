/*
 * Converts each failure text from UTF-8 and shows it through the injected dialogs interface.
 */
#include "common/desktop/DesktopErrorReporter.h"

#include <QString>

#include "common/desktop/Dialogs.h"

namespace tessaly {

void DesktopErrorReporter::show(const std::string& message) {
  dialogs_.message(QString::fromStdString(message), QStringLiteral("Tessaly"), Dialogs::Icon::None);
}

}  // namespace tessaly
