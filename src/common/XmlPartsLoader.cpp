// Loading a document from a text that comes in parts, through libxml2's push parser.
#include <algorithm>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "common/Dom.h"
#include "common/XmlLibrary.h"

namespace tessaly {

namespace {

// libxml2 takes a part's length as an int.
constexpr std::size_t kLargestChunk = 1 << 30;

}  // namespace

XmlPartsLoader::XmlPartsLoader(XmlDocument& target) : target_(target) {
  xmllib::ErrorScope scope;
  target_.reset();
  target_.parseError_ = XmlParseError{};
  context_ = xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr);
  if (context_ == nullptr) {
    failed_ = true;
    return;
  }
  // The text is UTF-8 whatever a declaration in it says, as for loadXML.
  xmlCtxtUseOptions(context_, target_.parseOptions() | XML_PARSE_IGNORE_ENC | XML_PARSE_COMPACT);
  keep(scope);
}

XmlPartsLoader::~XmlPartsLoader() {
  if (context_ == nullptr) return;
  if (context_->myDoc != nullptr) xmlFreeDoc(context_->myDoc);
  context_->myDoc = nullptr;
  xmlFreeParserCtxt(context_);
}

bool XmlPartsLoader::add(std::string_view part) {
  if (failed_ || finished_) return false;
  xmllib::ErrorScope scope;
  while (!part.empty() && !failed_) {
    const std::size_t size = std::min(part.size(), kLargestChunk);
    failed_ = xmlParseChunk(context_, part.data(), static_cast<int>(size), 0) != 0 || context_->wellFormed == 0;
    part.remove_prefix(size);
  }
  keep(scope);
  if (!failed_) dropWhiteSpace(false);
  return !failed_;
}

void XmlPartsLoader::keep(const xmllib::ErrorScope& scope) {
  errors_.insert(errors_.end(), scope.errors().begin(), scope.errors().end());
  if (refusal_.empty()) refusal_ = scope.refusal();
}

void XmlPartsLoader::dropWhiteSpace(bool complete) {
  if (target_.preserveWhiteSpace_ || context_->myDoc == nullptr) return;
  xmlNodePtr root = xmlDocGetRootElement(context_->myDoc);
  if (root == nullptr) return;
  if (unpruned_ == nullptr) unpruned_ = root->children;
  if (unpruned_ == nullptr) return;
  // The root's last child may still be growing: it waits for the next part.
  xmlNodePtr stop = complete ? nullptr : root->last;
  xmllib::dropWhiteSpaceText(root, unpruned_, stop);
  unpruned_ = stop;
}

bool XmlPartsLoader::finish() {
  if (finished_) return false;
  finished_ = true;
  xmllib::ErrorScope scope;
  xmlDocPtr doc = nullptr;
  bool wellFormed = false;
  bool valid = false;
  if (context_ != nullptr) {
    if (!failed_) xmlParseChunk(context_, nullptr, 0, 1);
    wellFormed = !failed_ && context_->wellFormed != 0;
    valid = context_->valid != 0;
    if (wellFormed) dropWhiteSpace(true);
    doc = context_->myDoc;
    context_->myDoc = nullptr;
  }
  keep(scope);
  return target_.adopt(doc, wellFormed, valid, errors_, refusal_, "", nullptr);
}

}  // namespace tessaly
