/*
 * Keeps the list of verbs and starts the program: main looks up its first argument in the list and
 * returns the exit status of the verb it finds. Verbs enter through static CliVerbRegistration
 * objects, so the list is filled during static initialization, and main only reads it. A missing
 * or unknown verb ends with status 2.
 */
#include <algorithm>
#include <iostream>

#include "cli/CliVerb.h"
#include "cli/Translation.h"

namespace tessaly::cli {

namespace {
std::vector<CliVerb>& registry() {
  // Local to the function, so the list is built by the first registration that asks for it,
  // whatever order the source files' static objects are initialized in.
  static std::vector<CliVerb> verbs;
  return verbs;
}
}  // namespace

const std::vector<CliVerb>& allVerbs() { return registry(); }

CliVerbRegistration::CliVerbRegistration(CliVerb verb) {
  auto& verbs = registry();
  verbs.push_back(std::move(verb));
  // Registrations come in no fixed order; sorting after each one keeps the usage text
  // alphabetical.
  std::sort(verbs.begin(), verbs.end(), [](const CliVerb& a, const CliVerb& b) { return a.name < b.name; });
}

}  // namespace tessaly::cli

namespace {
void printUsage(std::ostream& out) {
  using tessaly::cli::Tr;
  out << tessaly::cli::Fill(Tr("tessaly-cli %1 - the command-line companion of Tessaly,\n"
                               "the metadata editor for JPEG files.\n\n"
                               "Usage: tessaly-cli VERB [OPTIONS] ARGUMENTS\n\nVerbs:\n"),
                            {TESSALY_VERSION});
  // The summaries start in one column, two blanks after the longest name.
  std::size_t column = 0;
  // If "delete" is the longest name, column is 6 + 2 = 8 and "copy" gets 8 - 4 = 4 blanks. The
  // subtraction below cannot go under 2.
  for (const auto& verb : tessaly::cli::allVerbs()) column = std::max(column, verb.name.size() + 2);
  for (const auto& verb : tessaly::cli::allVerbs()) {
    out << "  " << verb.name << std::string(column - verb.name.size(), ' ') << Tr(verb.summary.c_str()) << "\n";
  }
  out << Tr("\n'tessaly-cli VERB --help' explains one verb.\n");
}
}  // namespace

int main(int argc, char** argv) {
  tessaly::cli::UseUserLocale();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    printUsage(std::cerr);
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printUsage(std::cout);
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "tessaly-cli " << TESSALY_VERSION << "\n";
    return 0;
  }
  for (const auto& verb : tessaly::cli::allVerbs()) {
    if (verb.name == args[0]) {
      return verb.run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
  }
  std::cerr << "tessaly-cli: " << tessaly::cli::Fill(tessaly::cli::Tr("unknown verb '%1'"), {args[0]}) << "\n\n";
  printUsage(std::cerr);
  return 2;
}
