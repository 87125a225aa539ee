/*
 * Finds the definitions a verb works with: it fills a document from an XML file or the definitions
 * cache, then turns an XPath or a name into nodes of that document. A verb loads first, with
 * LoadDefinitions or LoadDefinitionsFor, and hands the same document to ChosenDefinition or
 * ListedDefinitions. Failures are explained on standard error here; the caller learns of them by
 * false, an empty node or the failed flag, and has only the exit status left to choose.
 */
#include "cli/CliDefinitions.h"

#include <filesystem>
#include <iostream>

#include "actions/DefinitionsCache.h"
#include "actions/TagNames.h"
#include "cli/CliReporter.h"
#include "cli/Translation.h"
#include "common/DataFolder.h"
#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"

namespace tessaly::cli {

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

void PrintUnknownTag(const std::string& verb, const XmlDocument& definitions, const std::string& tag) {
  std::cerr << "tessaly-cli " << verb << ": " << Fill(Tr("no property is named '%1'"), {tag});
  const std::vector<std::string> close = CloseTagNames(definitions, tag);
  if (!close.empty()) std::cerr << Fill(Tr("; did you mean %1?"), {Joined(close)});
  std::cerr << "\n" << Tr("'tessaly-cli tags' lists every name.\n");
}

}  // namespace

std::string ProgramFolder() { return DataFolder(ExecutableFolder()); }

XmlDocument& RunDefinitions() {
  // Only the pointer is static, so no destructor of the document runs at exit. Each call gives the
  // same document.
  static XmlDocument* const definitions = new XmlDocument();
  return *definitions;
}

bool LoadDefinitionsFor(const std::string& file, const PropertyChoice& choice, XmlDocument& definitions) {
  // The cache serves only a name looked up in the program's own file; an XPath, or a file the user
  // gave, takes the full load.
  const bool cached = file.empty() && !choice.tag.empty();
  const std::string path = (std::filesystem::path(ProgramFolder()) / "RozeRiri.xml").string();
  if (cached && LoadCachedDefinition(path, choice.tag, definitions)) return true;
  if (!LoadDefinitions(file, definitions)) return false;
  // Reached only after a full load that succeeded, so a failed load never refreshes the cache.
  if (cached) RefreshDefinitionsCache(path, definitions);
  return true;
}

bool LoadDefinitions(const std::string& file, XmlDocument& definitions) {
  const std::string path = file.empty() ? (std::filesystem::path(ProgramFolder()) / "RozeRiri.xml").string() : file;
  PendingFailure failure;
  LoadDocument(definitions, path, failure);
  if (!failure) return true;
  CliReporter().ReportError(path, failure);
  return false;
}

XmlNode ChosenDefinition(const std::string& verb, const XmlDocument& definitions, const PropertyChoice& choice) {
  if (!choice.tag.empty()) {
    const std::vector<XmlNode> found = FindTagDefinitions(definitions, choice.tag);
    if (found.empty()) {
      PrintUnknownTag(verb, definitions, choice.tag);
      return {};
    }
    // Several matches are refused rather than the first one taken; the qualified names printed are
    // what the user can give instead.
    if (found.size() > 1) {
      std::vector<std::string> names;
      for (XmlNode definition : found) names.push_back(QualifiedTagName(definition));
      std::cerr << "tessaly-cli " << verb << ": "
                << Fill(Tr("'%1' names a property in several directories: %2; give one of them.\n"),
                        {choice.tag, Joined(names)});
      return {};
    }
    return found.front();
  }
  PendingFailure failure;
  XmlNode definition = definitions.selectSingleNode(choice.path, failure);
  if (failure) {
    CliReporter().ReportError("tessaly-cli " + verb + ": " + Fill(Tr("the path %1"), {choice.path}), failure);
    return {};
  }
  // A valid XPath may select nothing, or something that is no element, such as an attribute;
  // neither is a definition.
  if (!definition || !definition.isElement()) {
    std::cerr << "tessaly-cli " << verb << ": "
              << Fill(Tr("the definitions file has no definition at %1.\n"), {choice.path});
    return {};
  }
  return definition;
}

std::vector<XmlNode> ListedDefinitions(const std::string& verb, const XmlDocument& definitions,
                                       const std::vector<std::string>& tags, bool& failed) {
  std::vector<XmlNode> listed;
  // Set on every call, because an empty result alone is ambiguous: without tags the list is empty
  // and failed stays false.
  failed = false;
  for (const std::string& tag : tags) {
    const std::vector<XmlNode> found = FindTagDefinitions(definitions, tag);
    if (found.empty()) {
      PrintUnknownTag(verb, definitions, tag);
      failed = true;
      // One unknown name drops the matches gathered for the names before it.
      return {};
    }
    // Nothing is merged: a name given twice lists its definitions twice.
    listed.insert(listed.end(), found.begin(), found.end());
  }
  return listed;
}

}  // namespace tessaly::cli
