#pragma once
// Window geometry is designed in twips (1/1440 inch); the toolkit works in
// device-independent pixels. pixels = twips x logical DPI / 1440, so at 96 DPI
// one pixel is 15 twips.
#include <QLatin1StringView>
#include <QRect>
#include <QStringView>
#include <cmath>

class QWidget;

namespace tessaly {

class Twips {
 public:
  explicit Twips(double logicalDpi = 96.0) : dpi_(logicalDpi > 0 ? logicalDpi : 96.0) {}
  // The DPI of the screen the widget is on (96 when it has none yet).
  static Twips of(const QWidget& widget);

  double dpi() const { return dpi_; }
  // Twips in one pixel (15 at 96 DPI).
  double perPixel() const { return 1440.0 / dpi_; }
  int toPixels(double twips) const { return static_cast<int>(std::lround(twips * dpi_ / 1440.0)); }
  double toTwips(double pixels) const { return pixels * 1440.0 / dpi_; }
  QRect rect(double left, double top, double width, double height) const {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
  }

 private:
  double dpi_;
};

// A control's designed place in twips, relative to its parent, under its
// control name; windows keep theirs in one table.
struct Place {
  const char* name;
  double left, top, width, height;
};

// The row of the table for the named control, or null when it has none.
template <typename Table>
const Place* FindPlace(const Table& table, QStringView name) {
  for (const Place& place : table) {
    if (name == QLatin1StringView(place.name)) return &place;
  }
  return nullptr;
}

// Makes the application's font the one the twips design was laid out for: an
// 8-point sans-serif with the widths of Arial; the desktop's usual larger
// default would clip the windows' captions.
void UseDesignFont();

}  // namespace tessaly
