#pragma once
// Whether two loaded documents hold the same tree node for node: kinds,
// names, texts, attributes in their order with their value nodes, namespaces,
// and what the document records of its parse; and whether they save to the
// same bytes. Header only, so that the fuzz targets use it too.
#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "common/Dom.h"
#include "document/DocumentTree.h"
#include "document/JpegXml.h"
#include "document/LoadJpeg.h"

namespace tessaly::test {

namespace sametree {

inline std::string str(const xmlChar* s) { return s == nullptr ? "(null)" : reinterpret_cast<const char*>(s); }

inline std::string where(xmlNodePtr n) {
  std::string path;
  for (; n != nullptr && n->type != XML_DOCUMENT_NODE; n = n->parent) {
    path = "/" + std::to_string(n->type) + ":" + str(n->name) + path;
  }
  return path;
}

inline std::string nodes(xmlNodePtr a, xmlNodePtr b);

inline std::string node(xmlNodePtr a, xmlNodePtr b) {
  const std::string at = where(a);
  if (a->type != b->type) return at + ": kind " + std::to_string(a->type) + " against " + std::to_string(b->type);
  if (str(a->name) != str(b->name)) return at + ": name " + str(a->name) + " against " + str(b->name);
  if (a->type != XML_ELEMENT_NODE && a->type != XML_ATTRIBUTE_NODE && str(a->content) != str(b->content)) {
    return at + ": content [" + str(a->content) + "] against [" + str(b->content) + "]";
  }
  if ((a->ns == nullptr) != (b->ns == nullptr) || (a->ns && str(a->ns->href) != str(b->ns->href))) {
    return at + ": namespace differs";
  }
  if (a->type == XML_ELEMENT_NODE) {
    if ((a->nsDef == nullptr) != (b->nsDef == nullptr)) return at + ": namespace declarations differ";
    xmlAttrPtr x = a->properties;
    xmlAttrPtr y = b->properties;
    for (; x != nullptr && y != nullptr; x = x->next, y = y->next) {
      if (str(x->name) != str(y->name) || x->atype != y->atype || (x->ns == nullptr) != (y->ns == nullptr)) {
        return at + ": attribute " + str(x->name) + " against " + str(y->name);
      }
      const std::string values = nodes(x->children, y->children);
      if (!values.empty()) return at + "/@" + str(x->name) + ": " + values;
    }
    if (x != nullptr || y != nullptr) return at + ": attribute count differs";
  }
  if (a->type == XML_ELEMENT_NODE || a->type == XML_ATTRIBUTE_NODE) return nodes(a->children, b->children);
  return "";
}

inline std::string nodes(xmlNodePtr a, xmlNodePtr b) {
  for (; a != nullptr && b != nullptr; a = a->next, b = b->next) {
    if (a->parent == nullptr || b->parent == nullptr) return where(a) + ": a node without parent";
    const std::string difference = node(a, b);
    if (!difference.empty()) return difference;
  }
  if (a != nullptr) return where(a) + ": a node more in the first";
  if (b != nullptr) return where(b) + ": a node more in the second";
  return "";
}

inline std::string dump(xmlDocPtr doc) {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc, &text, &size, "UTF-8");
  std::string out = text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), size);
  xmlFree(text);
  return out;
}

}  // namespace sametree

// "" when a and b are the same tree and save to the same bytes, else where
// they first differ.
inline std::string TreeDifference(const XmlDocument& a, const XmlDocument& b) {
  xmlDocPtr x = a.raw();
  xmlDocPtr y = b.raw();
  if (x == nullptr || y == nullptr) return x == y ? "" : "one document is missing";
  if (sametree::str(x->version) != sametree::str(y->version) ||
      sametree::str(x->encoding) != sametree::str(y->encoding) || x->standalone != y->standalone ||
      x->properties != y->properties || x->parseFlags != y->parseFlags || x->charset != y->charset ||
      (x->intSubset == nullptr) != (y->intSubset == nullptr) || sametree::str(x->URL) != sametree::str(y->URL)) {
    return "the documents' own fields differ";
  }
  const std::string difference = sametree::nodes(x->children, y->children);
  if (!difference.empty()) return difference;
  if (sametree::dump(x) != sametree::dump(y)) return "the saved texts differ";
  if (a.xml() != b.xml()) return "the documents' XML differs";
  return "";
}

// "" when the file read into a tree gives what its text parsed gives (the
// tree, the load's failure, the reader's failure and changes); the tree is
// built whenever the text loads within the parser's bounds and refused
// whenever it does not. Else what differs.
inline std::string ReadingDifference(const std::string& name, std::string_view bytes, const DecodeOptions& options) {
  const LoadedJpeg text = LoadJpegDocumentThroughText(name, bytes, options);

  JpegXml reader;
  DocumentTree tree;
  bool changes = false;
  const bool jpeg = reader.XMLtranslate(name, bytes, options, changes, tree);
  XmlDocument built;
  built.setPreserveWhiteSpace(true);
  const bool taken = jpeg && tree.finish(built);
  if (taken != (text.loaded() && tree.textSize() <= kSurelyParsedText)) {
    return taken ? "the tree was built where the text does not load" : "the tree was refused where the text loads";
  }
  if (taken) {
    const std::string difference = TreeDifference(built, text.doc);
    if (!difference.empty()) return "built tree: " + difference;
  }

  const LoadedJpeg loaded = LoadJpegDocument(name, bytes, options);
  if (loaded.parseError != text.parseError) return "load failure " + loaded.parseError + " against " + text.parseError;
  if (loaded.failure.number() != text.failure.number() || loaded.failure.description() != text.failure.description()) {
    return "reader failure " + loaded.failure.description() + " against " + text.failure.description();
  }
  if (loaded.changesMade != text.changesMade) return "changes made differ";
  const std::string difference = TreeDifference(loaded.doc, text.doc);
  return difference.empty() ? "" : "loaded tree: " + difference;
}

}  // namespace tessaly::test
