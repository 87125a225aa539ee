/*
 * Copies the locale's long time format character by character, leaving out unquoted zone letters
 * together with the blanks and brackets next to them.
 */
#include "common/desktop/ExifTimeFormat.h"

namespace tessaly {

QString LongTimeFormatWithoutZone(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == QLatin1Char('\'')) quoted = !quoted;
    // With "HH:mm:ss (t)" the t removes " (" from the result and skips ")", leaving "HH:mm:ss".
    if (!quoted && c == QLatin1Char('t')) {
      while (!out.isEmpty() && (out.back().isSpace() || out.back() == QLatin1Char('('))) out.chop(1);
      while (i + 1 < format.size() && (format[i + 1] == QLatin1Char('t') || format[i + 1] == QLatin1Char(')'))) ++i;
      continue;
    }
    out += c;
  }
  return out.trimmed();
}

}  // namespace tessaly
