#include "cli/Translation.h"

#include <libintl.h>

#include <clocale>
#include <filesystem>

#include "common/DataFolder.h"

namespace tessaly::cli {

namespace {

constexpr const char* kDomain = "tessaly-cli";

// The catalogue is bound at the first text looked up, so a run that prints
// nothing but values never looks for it.
bool Bound() {
  static const bool bound = [] {
    const std::string folder = CatalogueFolder(ExecutableFolder());
    if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);
    return true;
  }();
  return bound;
}

}  // namespace

void UseUserLocale() {
  // Only the messages follow the user: numbers, character classes and dates
  // stay those of the C locale, so that what is read and written (7.1, not
  // 7,1; the escaping of XMP text) is the same in every language.
  std::setlocale(LC_MESSAGES, "");
  // The C library's reasons ("Permission denied") come translated too; with
  // the character classes left at C they would lose their accents otherwise.
  bind_textdomain_codeset("libc", "UTF-8");
}

std::string Tr(const char* english) {
  Bound();
  return dgettext(kDomain, english);
}

std::string TrN(const char* one, const char* many, unsigned long count) {
  Bound();
  return dngettext(kDomain, one, many, count);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> texts) {
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < texts.size()) {
        out += *(texts.begin() + (next - '1'));
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string CatalogueFolder(const std::string& executableFolder) {
  if (executableFolder.empty()) return {};
  // The build defines TESSALY_INSTALLED_LOCALE: the installed catalogues'
  // folder relative to the installed programs' folder, "../share/locale".
  const std::filesystem::path folder(executableFolder);
  for (const std::filesystem::path& candidate :
       {folder / "locale", (folder / TESSALY_INSTALLED_LOCALE).lexically_normal()}) {
    std::error_code ignored;
    if (std::filesystem::is_directory(candidate, ignored)) return candidate.string();
  }
  return {};
}

}  // namespace tessaly::cli
