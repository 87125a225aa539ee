/*
 * Turns the engine's English refusals into the windows' language by using the English text itself
 * as the lookup key. The table of known texts is not read at run time; it is there for the
 * translation tools to collect.
 */
#include "common/desktop/RefusalTexts.h"

#include <QCoreApplication>

namespace tessaly {

namespace {

// Gives a static tr() under the same context name as the table entries. The two names must stay
// equal, or the lookups find nothing.
struct Refusals {
  Q_DECLARE_TR_FUNCTIONS(tessaly::RefusalTexts)
};

// The engine's texts as it gives them, for the translations to find.
[[maybe_unused]] constexpr const char* kKnown[] = {
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts", "This node is Required - it can't be deleted."),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts", "This node is Required - its value can't be set."),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts",
                      "I don't know what type of data this node requires - can't set its value."),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts",
                      "This node holds other nodes - its value can't be set, only the values of the nodes inside it."),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts", "an even number of hexadecimal digits (0-9, A-F), two for each byte"),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts", "text without zero characters"),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts", "a whole number from 0 to 65535 (several separated by commas)"),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts", "a whole number from 0 to 4294967295 (several separated by commas)"),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts",
                      "a fraction n/d of two whole numbers from 0 to 4294967295, such as 1/250 (several separated by "
                      "commas)"),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts",
                      "a date and time \"YYYY:MM:DD HH:MM:SS\", such as 2024:06:30 14:05:09"),
    QT_TRANSLATE_NOOP("tessaly::RefusalTexts", "a date \"YYYY:MM:DD\", such as 2024:06:30"),
};

}  // namespace

// tr() returns its key when no translation exists, so an unlisted refusal comes out in English. A
// listed text must match the engine's wording to the letter.
QString RefusalText(const std::string& refusal) { return Refusals::tr(refusal.c_str()); }

// The expected form is translated by itself and then put in as %3. All three values go into one
// arg() call, which fills the places in a single pass, so a typed "%3" is shown as typed and not
// replaced.
QString ValueRefusalText(const QString& property, const QString& text, const std::string& expected) {
  return Refusals::tr("%1: \"%2\" is not a value this property can hold.\r\nExpected %3.")
      .arg(property, text, Refusals::tr(expected.c_str()));
}

}  // namespace tessaly
