#include "common/DefinitionTexts.h"

#include <filesystem>
#include <system_error>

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
