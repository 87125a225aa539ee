#pragma once
// The German, French and Spanish UTF-8 locales, generated once per test
// program with localedef into a folder of its own, so that a machine without
// them installed still runs the tests in them: a process finds them through
// LOCPATH. Where localedef is missing or fails, reason says why, and the
// tests that need them skip.
#include <filesystem>
#include <string>

namespace tessaly::test {

struct GeneratedLocales {
  std::filesystem::path folder;  // holds de_DE.UTF-8, fr_FR.UTF-8 and es_ES.UTF-8
  std::string reason;            // empty when all three were made
};

const GeneratedLocales& generatedLocales();

}  // namespace tessaly::test
