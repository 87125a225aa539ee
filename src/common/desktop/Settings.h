#pragma once
// The per-user settings store: strings under organization "Korvane", group
// "Lumisect", one key per stored field, kept in an INI file in the user's
// configuration folder. Every key the program reads or writes is listed once in
// SettingKeys() with its default; reading an absent key yields that default.
#include <QString>
#include <memory>
#include <span>

class QSettings;

namespace tessaly {

struct SettingKey {
  const char* name;
  // The default text. Two defaults depend on the program's folder and are
  // written here as templates: "{program}" stands for that folder.
  const char* defaultValue;
};

// Every setting of the program, with its default when absent.
std::span<const SettingKey> SettingKeys();

class Settings {
 public:
  // The user's own store (~/.config/Korvane/Tessaly.ini).
  explicit Settings(const QString& programFolder);
  // A store kept in the given INI file; tests point it into a temporary folder.
  Settings(const QString& programFolder, const QString& iniFile);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  const QString& programFolder() const { return programFolder_; }
  QString fileName() const;

  // The stored text, or the key's default from SettingKeys() (empty for unknown keys).
  QString text(const QString& key) const;
  // The stored text, or the given default.
  QString text(const QString& key, const QString& fallback) const;
  // True only when the stored text (or the default) is exactly "1".
  bool flag(const QString& key) const;
  // The key's default from SettingKeys(), with the program folder filled in.
  QString defaultText(const QString& key) const;
  bool contains(const QString& key) const;

  void setText(const QString& key, const QString& value);
  // Stored as "1" or "0".
  void setFlag(const QString& key, bool value);
  // Writes pending changes to disk.
  void sync();

 private:
  QString programFolder_;
  std::unique_ptr<QSettings> store_;
};

}  // namespace tessaly
