/*
 * Copies the search fields and the option check marks between the settings store and the running
 * window. Reading fills the state and the menu items, and writing takes the same keys back from
 * them. Both directions walk one table for the check marks, so a row added there is both restored
 * and saved.
 */
#include "mainwindow/MainSettings.h"

#include <QAction>

#include "common/desktop/FilePath.h"
#include "common/desktop/Language.h"
#include "common/desktop/Settings.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainState.h"

namespace tessaly {

namespace {

struct OptionItem {
  const char* key;
  // A pointer to member, resolved against the controls passed in, so the menu items must exist
  // before either function runs.
  QAction* MainControls::*item;
};

constexpr OptionItem kOptionItems[] = {
    {"DecodeExif1", &MainControls::menuDecodeExif1},
    {"DecodeMaker", &MainControls::menuDecodeMaker},
    {"DecodeThumb", &MainControls::menuDecodeThumb},
    {"ShowTechnical", &MainControls::menuShowTechnical},
};

}  // namespace

void ReadMainSettings(const Settings& settings, MainState& state, const MainControls& controls) {
  SearchFields& f = state.Search;
  f.FolderNameSelected = FilePathBytes(settings.text(QStringLiteral("Folder")));
  f.FilePattern = kDefaultFilePattern;
  f.ListAppend = false;
  f.SearchWords = settings.text(QStringLiteral("SearchWords")).toStdString();
  f.SubFolderScan = settings.flag(QStringLiteral("SubFolderScan"));
  f.SearchAllWords = settings.flag(QStringLiteral("SearchAllWords"));
  f.SearchWordsWhole = settings.flag(QStringLiteral("SearchWordsWhole"));
  f.SearchRegExp = settings.flag(QStringLiteral("SearchRegExp"));
  // Until the user picks a keyword list, the program's own in the windows' language.
  state.KeywordsFile = settings.contains(QStringLiteral("Keywords"))
                           ? settings.text(QStringLiteral("Keywords"))
                           : LanguageFile(settings.text(QStringLiteral("Keywords")), WindowLanguage());
  // setChecked emits toggled when the mark changes, so handlers connected before this loop run
  // during the read.
  for (const OptionItem& option : kOptionItems)
    (controls.*option.item)->setChecked(settings.flag(QLatin1String(option.key)));
}

// The keyword list file is not written here. Storing it would make contains("Keywords") true at
// the next read, and the list would no longer follow the window language.
void WriteMainSettings(Settings& settings, const MainState& state, const MainControls& controls) {
  const SearchFields& f = state.Search;
  settings.setText(QStringLiteral("Folder"), FilePathText(f.FolderNameSelected));
  settings.setText(QStringLiteral("SearchWords"), QString::fromStdString(f.SearchWords));
  settings.setFlag(QStringLiteral("SubFolderScan"), f.SubFolderScan);
  settings.setFlag(QStringLiteral("SearchAllWords"), f.SearchAllWords);
  settings.setFlag(QStringLiteral("SearchWordsWhole"), f.SearchWordsWhole);
  settings.setFlag(QStringLiteral("SearchRegExp"), f.SearchRegExp);
  for (const OptionItem& option : kOptionItems)
    settings.setFlag(QLatin1String(option.key), (controls.*option.item)->isChecked());
}

}  // namespace tessaly
