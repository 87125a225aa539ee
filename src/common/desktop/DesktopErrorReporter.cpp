/*
 * Turns a failure into one modal box. MessageForPeople is asked first, and its sentence comes with
 * a warning icon and details; when it has no wording, the engine's report goes through show.
 */
#include "common/desktop/DesktopErrorReporter.h"

#include <QString>

#include "common/desktop/Dialogs.h"
#include "common/desktop/PeopleMessages.h"
#include "common/desktop/ReportContexts.h"

namespace tessaly {

void DesktopErrorReporter::show(const std::string& message) {
  dialogs_.message(QString::fromStdString(message), QStringLiteral("Tessaly"), Dialogs::Icon::None);
}

void DesktopErrorReporter::ReportError(const std::string& context, const PendingFailure& failure) {
  // Without a pending failure MessageForPeople is not asked.
  if (const std::optional<PeopleMessage> message =
          failure ? MessageForPeople(context, failure.failure()) : std::nullopt) {
    dialogs_.message(message->text, QStringLiteral("Tessaly"), Dialogs::Icon::Warning, message->details);
    return;
  }
  show(ErrorMessage(ReportContextText(context).toStdString(), failure));
}

}  // namespace tessaly
