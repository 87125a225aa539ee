#include "actions/TagNames.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include <libxml/tree.h>

#include "writer/ValueText.h"

namespace tessaly {

namespace {

std::string Lower(std::string_view text) { return LowerTagName(text); }

std::vector<std::string> NamesOf(XmlNode definition) { return DefinitionNames(definition); }

// The attribute of an element that @name in a path means: that local name,
// no namespace.
xmlAttrPtr PlainAttribute(xmlNodePtr element, std::string_view name) {
  for (xmlAttrPtr attribute = element->properties; attribute != nullptr; attribute = attribute->next) {
    if (attribute->ns == nullptr && reinterpret_cast<const char*>(attribute->name) == name) return attribute;
  }
  return nullptr;
}

// The attribute's text into text, which the caller keeps from one
// definition to the next: a walk over every definition allocates nothing per
// definition.
void AttributeValue(xmlAttrPtr attribute, std::string& text) {
  text.clear();
  if (attribute == nullptr) return;
  xmlNodePtr child = attribute->children;
  if (child != nullptr && child->next == nullptr && child->type == XML_TEXT_NODE) {
    if (child->content != nullptr) text = reinterpret_cast<const char*>(child->content);
    return;
  }
  // Several parts (an entity left as a reference): the text as a whole.
  xmlChar* content = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute));
  if (content != nullptr) text = reinterpret_cast<const char*>(content);
  xmlFree(content);
}

// Whether text equals the lower-case lowerName, letter case ignored.
bool SameName(std::string_view text, std::string_view lowerName) {
  if (text.size() != lowerName.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))) != lowerName[i]) return false;
  }
  return true;
}

// Whether the definition's name or one of its aliases is lowerName; scratch
// holds the attribute texts.
bool HasName(xmlNodePtr definition, std::string_view lowerName, std::string& scratch) {
  AttributeValue(PlainAttribute(definition, "name"), scratch);
  if (!scratch.empty() && SameName(scratch, lowerName)) return true;
  AttributeValue(PlainAttribute(definition, "alias"), scratch);
  for (std::string_view alias : SplitItems(scratch, ' ')) {
    if (!alias.empty() && SameName(alias, lowerName)) return true;
  }
  return false;
}

bool HasName(XmlNode definition, const std::string& lowerName) {
  std::string scratch;
  return definition.isElement() && HasName(definition.raw(), lowerName, scratch);
}

// The element after element in document order, its children first; nullptr
// after the last.
xmlNodePtr NextElement(xmlNodePtr element) {
  for (xmlNodePtr child = element->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) return child;
  }
  for (xmlNodePtr node = element; node != nullptr && node->type == XML_ELEMENT_NODE; node = node->parent) {
    for (xmlNodePtr sibling = node->next; sibling != nullptr; sibling = sibling->next) {
      if (sibling->type == XML_ELEMENT_NODE) return sibling;
    }
  }
  return nullptr;
}

// Calls visit with every element of the definitions that has a name
// attribute, in document order (what the path //*[@name] selects).
template <typename Visit>
void ForEachDefinition(const XmlDocument& definitions, Visit visit) {
  XmlNode root = definitions.documentElement();
  for (xmlNodePtr element = root ? root.raw() : nullptr; element != nullptr; element = NextElement(element)) {
    if (PlainAttribute(element, "name") != nullptr) visit(element);
  }
}

// The directory part of a definition matches: its parent's element name, name
// or aliases.
bool InDirectory(XmlNode definition, const std::string& lowerDirectory) {
  XmlNode parent = definition.parentNode();
  if (!parent || !parent.isElement()) return false;
  return Lower(parent.nodeName()) == lowerDirectory || HasName(parent, lowerDirectory);
}

std::vector<XmlNode> AllDefinitions(const XmlDocument& definitions) {
  std::vector<XmlNode> all;
  ForEachDefinition(definitions, [&all](xmlNodePtr element) { all.push_back(XmlNode::fromRaw(element)); });
  return all;
}

// The number of letters to add, drop or change to turn a into b; with
// anywhere, the fewest to turn a into some part of b (a misspelt "lattitude"
// is one letter off a part of "gpslatitude").
std::size_t EditDistance(const std::string& a, const std::string& b, bool anywhere = false) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = anywhere ? 0 : j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return anywhere ? *std::min_element(row.begin(), row.end()) : row[b.size()];
}

// "DIRECTORY:NAME" or "NAME" in lower case, taken apart.
struct AskedName {
  std::string directory;  // "" when none is given
  std::string name;
};

AskedName SplitTagName(std::string_view tagName) {
  std::string name = Lower(tagName);
  const std::size_t colon = name.find(':');
  if (colon == std::string::npos) return {"", name};
  return {name.substr(0, colon), name.substr(colon + 1)};
}

}  // namespace

std::string LowerTagName(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::vector<std::string> DefinitionNames(XmlNode definition) {
  std::vector<std::string> names;
  if (std::string name = definition.getAttribute("name"); !name.empty()) names.push_back(LowerTagName(name));
  const std::string aliases = definition.getAttribute("alias");
  for (std::string_view alias : SplitItems(aliases, ' ')) {
    if (!alias.empty()) names.push_back(LowerTagName(alias));
  }
  return names;
}

std::string TagName(XmlNode definition) { return definition.getAttribute("name"); }

std::string TagDirectory(XmlNode definition) {
  XmlNode parent = definition.parentNode();
  return parent && parent.isElement() ? parent.nodeName() : "";
}

std::string QualifiedTagName(XmlNode definition) {
  const std::string directory = TagDirectory(definition);
  return directory.empty() ? TagName(definition) : directory + ":" + TagName(definition);
}

std::string TagGroup(XmlNode definition) {
  XmlNode parent = definition.parentNode();
  if (!parent || !parent.isElement()) return "";
  // The Exif block's own entries are those of the main directory.
  if (parent.nodeName() == "Exif") return "IFD0";
  const std::string name = parent.getAttribute("name");
  return name.empty() ? parent.nodeName() : name;
}

std::string GroupedTagName(XmlNode definition) {
  const std::string group = TagGroup(definition);
  return group.empty() ? TagName(definition) : group + ":" + TagName(definition);
}

std::vector<XmlNode> FindTagDefinitions(const XmlDocument& definitions, std::string_view tagName) {
  // Named members rather than a structured binding: the lambda below captures them.
  AskedName asked = SplitTagName(tagName);
  std::string& directory = asked.directory;
  const std::string& name = asked.name;
  std::vector<XmlNode> found;
  if (name.empty()) return found;
  // The file properties are kept in step with their Exif values.
  if (directory == "xmp-dc" || directory == "xmp" || directory == "iptc") directory.clear();
  std::string scratch;
  ForEachDefinition(definitions, [&](xmlNodePtr element) {
    if (!HasName(element, name, scratch)) return;
    const XmlNode definition = XmlNode::fromRaw(element);
    if (!directory.empty() && !InDirectory(definition, directory)) return;
    found.push_back(definition);
  });
  return directory.empty() ? MainImageDefinitions(std::move(found)) : found;
}

std::vector<XmlNode> MainImageDefinitions(std::vector<XmlNode> found) {
  if (found.size() < 2) return found;
  // The thumbnail's copies are named IFD1:NAME.
  std::vector<XmlNode> main;
  for (XmlNode definition : found) {
    if (TagDirectory(definition) != "IFD1") main.push_back(definition);
  }
  return main.empty() ? found : main;
}

std::vector<std::string> CloseTagNames(const XmlDocument& definitions, std::string_view tagName, std::size_t max) {
  const std::string wanted = SplitTagName(tagName).name;
  std::vector<std::pair<std::size_t, std::string>> scored;  // (distance, qualified name)
  if (wanted.empty()) return {};
  for (XmlNode definition : AllDefinitions(definitions)) {
    std::size_t best = std::string::npos;
    for (const std::string& name : NamesOf(definition)) {
      // A name that holds the wanted text, or nearly, counts one letter more.
      const std::size_t distance = std::min(EditDistance(name, wanted), EditDistance(wanted, name, true) + 1);
      best = std::min(best, distance);
    }
    if (best <= std::max<std::size_t>(2, wanted.size() / 3)) scored.emplace_back(best, QualifiedTagName(definition));
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> close;
  std::set<std::string> seen;
  for (const auto& [distance, name] : scored) {
    if (close.size() >= max) break;
    if (seen.insert(name).second) close.push_back(name);
  }
  return close;
}

std::vector<XmlNode> NamedDefinitions(const XmlDocument& definitions, std::string_view directory) {
  std::vector<XmlNode> named = AllDefinitions(definitions);
  if (directory.empty()) return named;
  const std::string lowerDirectory = Lower(directory);
  std::vector<XmlNode> inDirectory;
  for (XmlNode definition : named) {
    if (InDirectory(definition, lowerDirectory)) inDirectory.push_back(definition);
  }
  return inDirectory;
}

}  // namespace tessaly
