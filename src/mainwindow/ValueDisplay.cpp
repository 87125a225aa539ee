/*
 * Turns stored attributes and values into display text with functions that keep no state. Input
 * that cannot be read never fails: a number falls back to 0, and a date to the text as given.
 * DecodedByteText builds on HexPairBytes, so both split a hex text in the same way.
 */
#include "mainwindow/ValueDisplay.h"

#include <QCoreApplication>
#include <QDateTime>

#include "actions/ReadableValue.h"
#include "common/Cp1252.h"
#include "common/Hex.h"
#include "common/desktop/ExifTimeFormat.h"

namespace tessaly {

int ByteAttribute(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    // Tested after each digit, so a long text cannot overflow the int: "300" goes 3, 30, 300 and
    // returns 0.
    if (value > 255) return 0;
  }
  return value;
}

// The engine's type names (the command line's, in English), for the
// window in its language.
[[maybe_unused]] constexpr const char* kTypeNames[] = {
    QT_TRANSLATE_NOOP("tessaly::DataType", "Undefined"),      QT_TRANSLATE_NOOP("tessaly::DataType", "Byte"),
    QT_TRANSLATE_NOOP("tessaly::DataType", "String"),         QT_TRANSLATE_NOOP("tessaly::DataType", "Short"),
    QT_TRANSLATE_NOOP("tessaly::DataType", "Long"),           QT_TRANSLATE_NOOP("tessaly::DataType", "Rational"),
    QT_TRANSLATE_NOOP("tessaly::DataType", "Signed Byte"),    QT_TRANSLATE_NOOP("tessaly::DataType", "Signed Short"),
    QT_TRANSLATE_NOOP("tessaly::DataType", "Signed Long"),    QT_TRANSLATE_NOOP("tessaly::DataType", "Signed Rational"),
    QT_TRANSLATE_NOOP("tessaly::DataType", "Unicode String")};

QString DataTypeName(int code) {
  // The English name is the lookup key, so the context must match the one in kTypeNames. A name
  // without a translation comes back in English.
  return QCoreApplication::translate("tessaly::DataType", TypeName(code).c_str());
}

std::string HexPairBytes(std::string_view hex) {
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  // The bound leaves out a lone last digit: "4A6" gives the single byte 4A.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(HexByte(hex.substr(i, 2))));
  }
  return bytes;
}

std::string DecodedByteText(std::string_view hex) {
  std::string out;
  for (unsigned char b : HexPairBytes(hex)) {
    // Skipping 10 makes a stored CR LF pair one break: "410D0A42" gives A, one line break, B.
    if (b == 0 || b == 10) continue;
    if (b == 13) {
      out += "\r\n";
    } else if (b == 9) {
      out += '\t';
    } else if (b < 32) {
      cp1252::appendByte(out, 140);
    } else {
      cp1252::appendByte(out, b);
    }
  }
  return out;
}

QString ReadableText(const ReadableValue& value, const QLocale& locale) {
  const QString text = QString::fromStdString(value.text);
  switch (value.kind) {
    case ReadableKind::DateTime: {
      const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      // A text that is no real date, such as month 13, is shown as it came.
      if (!when.isValid()) return text;
      return locale.toString(when.date(), QLocale::LongFormat) + QLatin1Char(' ') +
             locale.toString(when.time(), LongTimeFormatWithoutZone(locale));
    }
    case ReadableKind::Date: {
      const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
      return day.isValid() ? locale.toString(day, QLocale::LongFormat) : text;
    }
    case ReadableKind::Text:
    case ReadableKind::Size:
      break;
  }
  return text;
}

}  // namespace tessaly
