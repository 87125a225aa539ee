/*
 * Builds two links for a position and opens the first that works. ShowOnMap asks whether geo:
 * links have a handler, tries one if so, and otherwise, or when opening it fails, turns to the web
 * page. Both steps can be replaced through MapOpeners.
 */
#include "common/desktop/MapLink.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrlQuery>

namespace tessaly {

namespace {
// QString::number ignores the user's locale, so the decimal sign is a point even in German; a
// comma would clash with the one between the coordinates.
QString Degrees(double value) { return QString::number(value, 'f', 6); }
}  // namespace

QUrl GeoUrl(double latitude, double longitude) {
  return QUrl(QStringLiteral("geo:") + Degrees(latitude) + QLatin1Char(',') + Degrees(longitude));
}

QUrl OpenStreetMapUrl(double latitude, double longitude) {
  QUrl url(QStringLiteral("https://www.openstreetmap.org/"));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("mlat"), Degrees(latitude));
  query.addQueryItem(QStringLiteral("mlon"), Degrees(longitude));
  url.setQuery(query);
  url.setFragment(QStringLiteral("map=16/") + Degrees(latitude) + QLatin1Char('/') + Degrees(longitude));
  return url;
}

bool DesktopHandlesGeoLinks() {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return false;
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/geo")});
  // The answer is a desktop file's name at once; a hanging helper means none.
  if (!query.waitForFinished(2000)) {
    query.kill();
    // Waits for the killed process to end before the QProcess is destroyed.
    query.waitForFinished(500);
    return false;
  }
  // Success with empty output means that no handler is set.
  return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
         !query.readAllStandardOutput().trimmed().isEmpty();
}

bool ShowOnMap(double latitude, double longitude, MapOpeners openers) {
  if (!openers.openUrl) openers.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  if (!openers.handlesGeo) openers.handlesGeo = DesktopHandlesGeoLinks;
  if (openers.handlesGeo() && openers.openUrl(GeoUrl(latitude, longitude))) return true;
  return openers.openUrl(OpenStreetMapUrl(latitude, longitude));
}

}  // namespace tessaly
