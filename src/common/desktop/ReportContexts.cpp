/*
 * Translates the fixed start of an engine context and keeps the name or number after it, by trying
 * the known texts in table order.
 */
#include "common/desktop/ReportContexts.h"

#include <QCoreApplication>
#include <string_view>

namespace tessaly {

namespace {

struct Contexts {
  Q_DECLARE_TR_FUNCTIONS(tessaly::ReportContexts)
};

// As the engine writes them; each may be followed by a space and a name.
constexpr const char* kKnown[] = {
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Exif write failed"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Exif Offset Calculation failed"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Exif section - calculate data length"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Temp file write failed"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Temp file write integer"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Temp file write long"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Temp file write string"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Write to"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Create node failed"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Checking file contents"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Transform XML"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Create file"),
    QT_TRANSLATE_NOOP("tessaly::ReportContexts", "Write file"),
};

}  // namespace

QString ReportContextText(const std::string& context) {
  for (const char* known : kKnown) {
    const std::string_view text(known);
    // For a context shorter than the known text, compare() uses what there is and reports a
    // difference, so it needs no length check.
    if (context.compare(0, text.size(), text) != 0) continue;
    if (context.size() == text.size()) return Contexts::tr(known);
    // The known text must end at a word: "Create file /photos/Report.htm" matches 11 characters,
    // and the rest, with its leading space, is added untranslated. "Create files" has an "s"
    // there, so the search goes on and the context is returned unchanged.
    if (context[text.size()] == ' ') return Contexts::tr(known) + QString::fromStdString(context.substr(text.size()));
  }
  return QString::fromStdString(context);
}

}  // namespace tessaly
