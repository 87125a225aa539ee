#pragma once
// A settings store in a temporary folder, removed with the fixture, so window
// tests never read or write the user's own settings.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "common/desktop/Settings.h"

namespace tessaly::test {

class TemporarySettings {
 public:
  // programFolder: the folder that stands for the program's own (default: the build's bin folder).
  explicit TemporarySettings(const QString& programFolder = QString());

  Settings& settings() { return *settings_; }
  QString iniFile() const;
  // Drops the store object and opens the same file again, as a new run would.
  Settings& reopen();
  // The raw stored text of a key ("" when absent), read straight from the file.
  QString stored(const QString& key) const;

 private:
  QTemporaryDir dir_;
  QString programFolder_;
  std::unique_ptr<Settings> settings_;
};

}  // namespace tessaly::test
