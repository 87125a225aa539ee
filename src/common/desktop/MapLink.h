#pragma once
// "Show on map": a position opened in the desktop's map program through a
// geo: link (RFC 5870) when the desktop has a program for such links, else
// on OpenStreetMap in the browser.
#include <QUrl>
#include <functional>

namespace tessaly {

// geo:51.507369,-0.127600
QUrl GeoUrl(double latitude, double longitude);
// https://www.openstreetmap.org/?mlat=...&mlon=...#map=16/.../...
QUrl OpenStreetMapUrl(double latitude, double longitude);

// Whether the desktop names a program for geo: links (xdg-mime's default
// handler of x-scheme-handler/geo). A desktop without one would open nothing.
bool DesktopHandlesGeoLinks();

struct MapOpeners {
  std::function<bool(const QUrl&)> openUrl;  // QDesktopServices::openUrl when empty
  std::function<bool()> handlesGeo;          // DesktopHandlesGeoLinks when empty
};

// Opens the position: the geo: link when the desktop handles it and opening it
// worked, else the OpenStreetMap page. False when nothing could be opened.
bool ShowOnMap(double latitude, double longitude, MapOpeners openers = {});

}  // namespace tessaly
