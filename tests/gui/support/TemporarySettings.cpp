/*
 * Keeps one settings store on an ini file in a temporary folder. Reopening the store and reading a
 * raw key both sync it first, so the file holds what was set before.
 */
#include "support/TemporarySettings.h"

#include <QSettings>
#include <QStandardPaths>

#include "support/TestPaths.h"

namespace tessaly::test {

TemporarySettings::TemporarySettings(const QString& programFolder)
    : programFolder_(programFolder.isEmpty() ? QString::fromStdString(binDir().string()) : programFolder) {
  // Anything that still asks for the standard locations lands in a test folder too.
  QStandardPaths::setTestModeEnabled(true);
  settings_ = std::make_unique<Settings>(programFolder_, iniFile());
}

QString TemporarySettings::iniFile() const { return dir_.filePath(QStringLiteral("Korvane/Tessaly.ini")); }

Settings& TemporarySettings::reopen() {
  settings_->sync();
  // The old store is destroyed before its successor is made, so the two never have the file open
  // together.
  settings_.reset();
  settings_ = std::make_unique<Settings>(programFolder_, iniFile());
  return *settings_;
}

QString TemporarySettings::stored(const QString& key) const {
  settings_->sync();
  QSettings raw(iniFile(), QSettings::IniFormat);
  // Keys are looked up inside the Lumisect group, by a QSettings object separate from the store.
  return raw.value(QStringLiteral("Lumisect/") + key).toString();
}

}  // namespace tessaly::test
