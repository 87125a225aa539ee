#pragma once
// The one-line description shown over each slide: the picture's title, when it
// was taken, its pixel size and the camera model, taken from the file's
// document and joined by " -- ".
#include <QLocale>
#include <QString>

namespace tessaly {

class XmlDocument;

// The line for one document, e.g. "Beach" -- Sun Sunday, May 14, 2006 2:22:10 PM -- 2048X1536 -- M1.
// Parts whose elements are missing or empty are left out.
QString SlideDetailsLine(const XmlDocument& doc, const QLocale& locale);

// An Exif date text ("2006:05:14 14:22:10") as abbreviated weekday, long date
// and long time of the locale; "" when the text holds no valid date (cameras
// whose clock was never set write zeros).
QString ExifDateText(const QString& exifDate, const QLocale& locale);

}  // namespace tessaly
