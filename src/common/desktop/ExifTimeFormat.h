#pragma once
// How the window and the slide show write an Exif time in the user's locale.
#include <QLocale>
#include <QString>

namespace tessaly {

// The locale's long time format without its time zone: an Exif date has none,
// and showing the computer's zone would claim something the file does not
// say. The zone letters go with the blanks and brackets around them; quoted
// text stays as it is.
QString LongTimeFormatWithoutZone(const QLocale& locale);

}  // namespace tessaly
