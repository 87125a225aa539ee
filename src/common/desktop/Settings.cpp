/*
 * Keeps the program's settings as texts in an INI file through QSettings, with one table holding
 * the known keys and their defaults. Reads and writes both pass through groupKey, so they reach
 * the same group; a read without a fallback of its own takes the default from the table, where the
 * program folder is filled in. Flags are ordinary texts on top of that.
 */
#include "common/desktop/Settings.h"

#include <QSettings>
#include <array>

namespace tessaly {

namespace {

// Part of every stored key, so changing it makes existing settings unreachable.
constexpr auto kGroup = "Lumisect";
constexpr auto kProgramToken = "{program}";

constexpr std::array kKeys{
    SettingKey{"Folder", "{program}"},
    SettingKey{"SearchWords", ""},
    SettingKey{"SubFolderScan", "1"},
    SettingKey{"SearchAllWords", "0"},
    SettingKey{"SearchWordsWhole", "0"},
    SettingKey{"SearchRegExp", "0"},
    SettingKey{"DecodeExif1", "1"},
    SettingKey{"DecodeMaker", "1"},
    SettingKey{"DecodeThumb", "1"},
    SettingKey{"ShowTechnical", "0"},
    SettingKey{"Keywords", "{program}/keywords.txt"},
    SettingKey{"ControlForm", "0,0,11655,8505"},
    SettingKey{"SlideForm", "0,0,11655,8505"},
    SettingKey{"SlideFullscreen", "1"},
    SettingKey{"SlideResize", "1"},
    SettingKey{"SlideDetails", "1"},
    SettingKey{"SlideSecondsPer", "5"},
};

}  // namespace

std::span<const SettingKey> SettingKeys() { return kKeys; }

Settings::Settings(const QString& programFolder)
    : programFolder_(programFolder),
      store_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Korvane"),
                                         QStringLiteral("Tessaly"))) {}

Settings::Settings(const QString& programFolder, const QString& iniFile)
    : programFolder_(programFolder), store_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

// Defined here, where QSettings is a complete type, because the unique_ptr member needs that to
// delete it.
Settings::~Settings() = default;

QString Settings::fileName() const { return store_->fileName(); }

static QString groupKey(const QString& key) { return QLatin1String(kGroup) + QLatin1Char('/') + key; }

QString Settings::defaultText(const QString& key) const {
  for (const SettingKey& k : kKeys) {
    if (key == QLatin1String(k.name)) {
      // With the program folder "/opt/app", "{program}/keywords.txt" becomes
      // "/opt/app/keywords.txt".
      return QString::fromUtf8(k.defaultValue).replace(QLatin1String(kProgramToken), programFolder_);
    }
  }
  return {};
}

bool Settings::contains(const QString& key) const { return store_->contains(groupKey(key)); }

QString Settings::text(const QString& key) const { return text(key, defaultText(key)); }

QString Settings::text(const QString& key, const QString& fallback) const {
  // A stored empty text is a valid value and is returned as it is; only an absent key gives the
  // fallback.
  const QVariant value = store_->value(groupKey(key));
  return value.isValid() ? value.toString() : fallback;
}

// Any other text, "true" included, reads as off.
bool Settings::flag(const QString& key) const { return text(key) == QLatin1String("1"); }

void Settings::setText(const QString& key, const QString& value) { store_->setValue(groupKey(key), value); }

void Settings::setFlag(const QString& key, bool value) {
  setText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void Settings::sync() { store_->sync(); }

}  // namespace tessaly
