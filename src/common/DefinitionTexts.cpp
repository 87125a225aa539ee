#include "common/DefinitionTexts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "common/NodeAccess.h"

namespace tessaly {

namespace {

bool IsElement(XmlNode node) { return node && node.isElement(); }

// The child element of parent with the name and id of like: the same step of
// the element path.
XmlNode MatchingChild(XmlNode parent, XmlNode like) {
  const std::string name = like.nodeName();
  const std::string id = like.getAttribute("id");
  for (XmlNode child = parent.firstChild(); child; child = child.nextSibling()) {
    if (IsElement(child) && child.nodeName() == name && child.getAttribute("id") == id) return child;
  }
  return {};
}

// The rows "stored=text" of a values table, split at '|'.
std::vector<std::pair<std::string, std::string>> TableRows(const std::string& table) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::size_t start = 0;
  while (start <= table.size()) {
    const std::size_t end = std::min(table.find('|', start), table.size());
    const std::string row = table.substr(start, end - start);
    if (const std::size_t equals = row.find('='); equals != std::string::npos)
      rows.emplace_back(row.substr(0, equals), row.substr(equals + 1));
    start = end + 1;
  }
  return rows;
}

// The definition's values table with the names of the translated one, row by
// stored value: a stored value the translation lacks keeps its English name,
// one only the translation has is left out, so what is stored never changes.
std::string TranslatedTable(const std::string& english, const std::string& translated) {
  const std::vector<std::pair<std::string, std::string>> names = TableRows(translated);
  std::string table;
  for (const auto& [stored, text] : TableRows(english)) {
    std::string name = text;
    for (const auto& [key, translation] : names) {
      if (key == stored && !translation.empty()) name = translation;
    }
    table += (table.empty() ? "" : "|") + stored + "=" + name;
  }
  return table;
}

int MergeElement(XmlNode definition, XmlNode texts) {
  int changed = 0;
  bool any = false;
  for (const char* attribute : {"label", "help"}) {
    const std::string text = texts.getAttribute(attribute);
    if (!text.empty() && definition.getAttribute(attribute) != text) {
      definition.setAttribute(attribute, text);
      any = true;
    }
  }
  const std::string english = definition.getAttribute("values");
  if (const std::string names = texts.getAttribute("values"); !names.empty() && !english.empty()) {
    const std::string table = TranslatedTable(english, names);
    if (table != english) {
      // The English names stay readable when typed (see StoredOf).
      if (definition.getAttribute("englishValues").empty()) definition.setAttribute("englishValues", english);
      definition.setAttribute("values", table);
      any = true;
    }
  }
  if (any) ++changed;
  for (XmlNode child = texts.firstChild(); child; child = child.nextSibling()) {
    if (!IsElement(child)) continue;
    if (const XmlNode match = MatchingChild(definition, child)) changed += MergeElement(match, child);
  }
  return changed;
}

}  // namespace

std::string DefinitionTextsFileName(const std::string& language) { return "RozeRiri." + language + ".xml"; }

int MergeDefinitionTexts(XmlDocument& definitions, const XmlDocument& texts) {
  const XmlNode root = definitions.documentElement();
  const XmlNode textsRoot = texts.documentElement();
  if (!IsElement(root) || !IsElement(textsRoot) || root.nodeName() != textsRoot.nodeName() ||
      root.getAttribute("id") != textsRoot.getAttribute("id")) {
    return 0;
  }
  return MergeElement(root, textsRoot);
}

void LoadDefinitionTexts(XmlDocument& definitions, const std::string& folder, const std::string& language,
                         PendingFailure& failure) {
  if (language.empty()) return;
  const std::filesystem::path path = std::filesystem::path(folder) / DefinitionTextsFileName(language);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return;
  XmlDocument texts;
  PendingFailure loadFailure;
  LoadDocument(texts, path.string(), loadFailure);
  if (loadFailure) {
    failure.raise(loadFailure.number(), loadFailure.description());
    return;
  }
  MergeDefinitionTexts(definitions, texts);
}

}  // namespace tessaly
