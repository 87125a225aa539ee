#include "slideshow/SlideDetails.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <optional>

#include "common/Dom.h"
#include "common/desktop/ExifTimeFormat.h"

namespace tessaly {

namespace {

std::optional<QString> ElementText(const XmlDocument& doc, const char* xpath) {
  const XmlNode node = doc.selectSingleNode(xpath);
  if (!node) return std::nullopt;
  return QString::fromStdString(node.text());
}

// Joins one part to the line, with " -- " when both sides have text.
void AppendPart(QString& details, const QString& part) {
  if (!details.isEmpty() && !part.isEmpty()) details += QStringLiteral(" -- ");
  details += part;
}

}  // namespace

QString ExifDateText(const QString& exifDate, const QLocale& locale) {
  // The date part uses ":" between year, month and day; the time part keeps its colons.
  QString text = exifDate.left(10);
  text.replace(QLatin1Char(':'), QLatin1Char('/'));
  text += exifDate.mid(10);
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*(\d{4})/(\d{1,2})/(\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return {};
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
  if (!date.isValid() || !time.isValid()) return {};
  // The weekday goes first unless the locale's long date names it already
  // ("Sunday, September 25, 2005"), which would show it twice.
  const bool named = locale.dateFormat(QLocale::LongFormat).contains(QLatin1String("ddd"));
  const QString weekday = named ? QString() : locale.toString(date, QStringLiteral("ddd")) + QLatin1Char(' ');
  return weekday + locale.toString(date, QLocale::LongFormat) + QLatin1Char(' ') +
         locale.toString(time, LongTimeFormatWithoutZone(locale));
}

QString SlideDetailsLine(const XmlDocument& doc, const QLocale& locale) {
  QString details;

  if (const auto title = ElementText(doc, "/JPEG/Exif/IFD[@id='9C9B']"); title && !title->trimmed().isEmpty()) {
    details = QCoreApplication::translate("tessaly::SlideDetails", "\"%1\"", "the photo's title in quotes").arg(*title);
  }

  // The date taken; a camera that left it blank (only blanks and colons) still
  // has the date the picture was digitised.
  auto taken = ElementText(doc, "/JPEG/Exif/IFDE/IFD[@id='9003']");
  if (!taken || QString(*taken).remove(QLatin1Char(':')).trimmed().isEmpty()) {
    taken = ElementText(doc, "/JPEG/Exif/IFDE/IFD[@id='9004']");
  }
  if (taken) AppendPart(details, ExifDateText(*taken, locale));

  QString pixels;
  if (const auto width = ElementText(doc, "/JPEG/Exif/IFDE/IFD[@id='A002']")) pixels = *width + QLatin1Char('X');
  if (const auto height = ElementText(doc, "/JPEG/Exif/IFDE/IFD[@id='A003']")) pixels += *height;
  AppendPart(details, pixels);

  if (const auto model = ElementText(doc, "/JPEG/Exif/IFD[@id='0110']")) AppendPart(details, *model);
  return details;
}

}  // namespace tessaly
