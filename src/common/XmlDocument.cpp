#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include "common/Cp1252.h"
#include "common/Dom.h"
#include "common/XmlLibrary.h"

namespace tessaly {
namespace {

xmlDocPtr newEmptyDoc(XmlDocument* owner) {
  xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
  if (doc != nullptr) doc->_private = owner;
  return doc;
}

// The start of the line'th line (from 1) of a UTF-8 text, without its line
// break, as an excerpt.
std::string lineOfText(const std::string& text, long line) {
  if (line < 1) return "";
  std::size_t start = 0;
  for (long i = 1; i < line; ++i) {
    std::size_t lf = text.find('\n', start);
    if (lf == std::string::npos) return "";
    start = lf + 1;
  }
  std::string head = text.substr(start, xmllib::kExcerptBytes + 4);
  return xmllib::excerpt(head.substr(0, head.find_first_of("\r\n")), xmllib::kExcerptBytes);
}

bool looksLikeUtf16(const std::string& bytes) {
  return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                               (bytes[0] == '\xFE' && bytes[1] == '\xFF') || bytes[0] == '\0' || bytes[1] == '\0');
}

// The error a failed load reports: the first fatal error when the text is not
// well formed, else the first validity error; the "no DTD" complaint of a
// document that declares none does not count.
const xmllib::CollectedError* decisiveError(const std::vector<xmllib::CollectedError>& errors, bool wellFormed) {
  for (const auto& error : errors) {
    if (!wellFormed && error.level == XML_ERR_FATAL) return &error;
    if (wellFormed && error.level >= XML_ERR_ERROR && error.code != XML_DTD_NO_DTD) return &error;
  }
  for (const auto& error : errors) {
    if (error.level >= XML_ERR_ERROR && error.code != XML_DTD_NO_DTD) return &error;
  }
  return nullptr;
}

// Why a parsed document is still refused: an entity that was not put in
// place (one the document does not define itself, or one of an external DTD)
// would read as empty text, and a parameter entity is a way to pull in what
// the document does not hold. "" when there is none.
std::string unreadEntity(xmlDocPtr doc) {
  xmlDtdPtr dtd = doc->intSubset;
  if (dtd == nullptr) return "";
  if (dtd->pentities != nullptr && xmlHashSize(static_cast<xmlHashTablePtr>(dtd->pentities)) > 0)
    return "The document's DTD declares a parameter entity, which is not allowed";
  for (xmlNodePtr node = xmlDocGetRootElement(doc); node != nullptr; node = xmllib::nextInTree(node)) {
    if (node->type == XML_ENTITY_REF_NODE) {
      return "The document refers to the entity '" + xmllib::toString(node->name) +
             "', which it does not define in its own DTD; it is not read";
    }
  }
  return "";
}

// libxml2's words for the two bounds name its option; the user reads what was refused.
std::string readableReason(const xmllib::CollectedError& error) {
  if (error.code == XML_ERR_ENTITY_LOOP)
    return "The document's entities expand too far (an entity loop or an exponential expansion); it is not read";
  if (error.message.rfind("Excessive depth in document", 0) == 0)
    return "The document's elements are nested too deeply (more than " + std::to_string(xmlParserMaxDepth) +
           " levels); it is not read";
  return error.message;
}

}  // namespace

XmlDocument::XmlDocument() {
  xmllib::ensureInitialized();
  doc_ = newEmptyDoc(this);
}

XmlDocument::~XmlDocument() { reset(); }

XmlDocument::XmlDocument(XmlDocument&& other) noexcept
    : doc_(other.doc_),
      detached_(std::move(other.detached_)),
      parseError_(std::move(other.parseError_)),
      validateOnParse_(other.validateOnParse_),
      preserveWhiteSpace_(other.preserveWhiteSpace_) {
  other.doc_ = nullptr;
  other.detached_.clear();
  if (doc_ != nullptr) doc_->_private = this;
}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
  if (this == &other) return *this;
  reset();
  doc_ = other.doc_;
  detached_ = std::move(other.detached_);
  parseError_ = std::move(other.parseError_);
  validateOnParse_ = other.validateOnParse_;
  preserveWhiteSpace_ = other.preserveWhiteSpace_;
  other.doc_ = nullptr;
  other.detached_.clear();
  if (doc_ != nullptr) doc_->_private = this;
  return *this;
}

void XmlDocument::reset() {
  // Free the subtrees that are still outside the tree; a node that went back in
  // (or into another detached subtree) is freed with its new parent.
  std::unordered_set<xmlNodePtr> roots;
  for (xmlNodePtr node : detached_) {
    if (node->parent == nullptr) roots.insert(node);
  }
  for (xmlNodePtr node : roots) xmlFreeNode(node);
  detached_.clear();
  xmllib::freeDocument(doc_);
  doc_ = nullptr;
}

void XmlDocument::keepDetached(xmlNodePtr node) {
  if (node != nullptr) detached_.push_back(node);
}

bool XmlDocument::load(const std::string& path) {
  xmllib::ensureInitialized();
  std::string bytes;
  std::string error;
  if (!xmllib::readFile(path, bytes, error)) {
    reset();
    doc_ = newEmptyDoc(this);
    parseError_ = XmlParseError{};
    parseError_.errorCode = XML_IO_LOAD_ERROR;
    parseError_.reason = "The file cannot be opened: " + error;
    parseError_.url = path;
    return false;
  }
  return parse(bytes, path);
}

bool XmlDocument::loadXML(const std::string& text) { return parse(text, ""); }

int XmlDocument::parseOptions() const {
  // Internal entities are put in place while parsing, where libxml2 bounds
  // their expansion, so the tree holds no entity reference for a later text()
  // to expand again. XML_PARSE_HUGE stays off: it would lift that bound and the
  // one on element depth. Nothing is read through the DTD (the entity loader
  // refuses): a validating load of a document that names an external DTD
  // therefore fails, as its validity cannot be told.
  int options = XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_BIG_LINES;
  if (validateOnParse_) options |= XML_PARSE_DTDATTR | XML_PARSE_DTDVALID;
  return options;
}

bool XmlDocument::parse(const std::string& bytes, const std::string& url) {
  xmllib::ErrorScope scope;
  reset();
  parseError_ = XmlParseError{};

  bool fromText = url.empty();
  xmlDocPtr doc = nullptr;
  bool wellFormed = false;
  bool valid = false;
  if (bytes.size() <= static_cast<std::size_t>(INT_MAX)) {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (ctxt != nullptr) {
      // A text handed over in memory is UTF-8 whatever its declaration says.
      doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), fromText ? nullptr : url.c_str(),
                              fromText ? "UTF-8" : nullptr, parseOptions());
      wellFormed = ctxt->wellFormed != 0;
      valid = ctxt->valid != 0;
      xmlFreeParserCtxt(ctxt);
    }
  }
  if (doc != nullptr && !preserveWhiteSpace_) {
    xmllib::dropWhiteSpaceText(reinterpret_cast<xmlNodePtr>(doc), doc->children, nullptr);
  }
  return adopt(doc, wellFormed, valid, scope.errors(), scope.refusal(), url, &bytes);
}

bool XmlDocument::adopt(xmlDocPtr doc, bool wellFormed, bool valid, const std::vector<xmllib::CollectedError>& errors,
                        std::string refusal, const std::string& url, const std::string* bytes) {
  reset();
  parseError_ = XmlParseError{};
  // A document without DTD only has to be well formed.
  bool hasDtd = doc != nullptr && (doc->intSubset != nullptr || doc->extSubset != nullptr);
  bool ok = doc != nullptr && wellFormed && (!validateOnParse_ || !hasDtd || valid);
  if (refusal.empty() && ok) refusal = unreadEntity(doc);
  if (!ok || !refusal.empty()) {
    xmllib::freeDocument(doc);
    doc_ = newEmptyDoc(this);
    if (!refusal.empty()) {
      parseError_.errorCode = XML_ERR_UNDECLARED_ENTITY;
      parseError_.reason = refusal;
      parseError_.url = url;
      return false;
    }
    const xmllib::CollectedError* error = decisiveError(errors, wellFormed && doc != nullptr);
    parseError_.errorCode = error != nullptr && error->code != 0 ? error->code : XML_ERR_INTERNAL_ERROR;
    parseError_.reason = error != nullptr ? readableReason(*error) : "The document cannot be parsed";
    parseError_.line = error != nullptr ? error->line : 0;
    parseError_.linepos = error != nullptr ? error->column : 0;
    parseError_.url = error != nullptr && !error->file.empty() ? error->file : url;
    if (error != nullptr && error->hasSourceLine) {
      parseError_.srcText = error->sourceLine;
    } else if (error != nullptr && bytes != nullptr && parseError_.url == url && !looksLikeUtf16(*bytes)) {
      parseError_.srcText = lineOfText(*bytes, error->line);
    }
    return false;
  }

  doc->_private = this;
  // The tree is UTF-8 whatever the input was; saving writes UTF-8.
  if (doc->encoding != nullptr) xmlFree(const_cast<xmlChar*>(doc->encoding));
  doc->encoding = xmlStrdup(BAD_CAST "UTF-8");
  doc_ = doc;
  return true;
}

XmlNode XmlDocument::documentNode() const { return XmlNode::fromRaw(reinterpret_cast<xmlNodePtr>(doc_)); }

XmlNode XmlDocument::documentElement() const {
  return doc_ == nullptr ? XmlNode() : XmlNode::fromRaw(xmlDocGetRootElement(doc_));
}

XmlNode XmlDocument::createElement(const std::string& name) {
  PendingFailure ignored;
  return createElement(name, ignored);
}

XmlNode XmlDocument::createElement(const std::string& name, PendingFailure& failure) {
  if (doc_ == nullptr || xmlValidateName(xmllib::xmlText(name), 0) != 0) {
    failure.raise(kFailureXml, "This name may not be used as an element name: '" + name + "'");
    return {};
  }
  xmlNodePtr node = xmlNewDocNode(doc_, nullptr, xmllib::xmlText(name), nullptr);
  keepDetached(node);
  return XmlNode::fromRaw(node);
}

XmlNode XmlDocument::createAttribute(const std::string& name) {
  PendingFailure ignored;
  return createAttribute(name, ignored);
}

XmlNode XmlDocument::createAttribute(const std::string& name, PendingFailure& failure) {
  if (doc_ == nullptr || xmlValidateName(xmllib::xmlText(name), 0) != 0) {
    failure.raise(kFailureXml, "This name may not be used as an attribute name: '" + name + "'");
    return {};
  }
  xmlAttrPtr attribute = xmlNewDocProp(doc_, xmllib::xmlText(name), nullptr);
  auto* node = reinterpret_cast<xmlNodePtr>(attribute);
  keepDetached(node);
  return XmlNode::fromRaw(node);
}

XmlNode XmlDocument::createTextNode(const std::string& text) {
  if (doc_ == nullptr || !xmllib::isXmlText(text)) return {};
  xmlNodePtr node = xmlNewDocTextLen(doc_, xmllib::xmlText(text), static_cast<int>(text.size()));
  keepDetached(node);
  return XmlNode::fromRaw(node);
}

XmlNode XmlDocument::importNode(XmlNode node, bool deep) {
  if (doc_ == nullptr || !node || node.nodeType() == XmlNodeType::Document) return {};
  xmlNodePtr copy = xmlDocCopyNode(node.raw(), doc_, deep ? 1 : 2);
  keepDetached(copy);
  return XmlNode::fromRaw(copy);
}

bool XmlDocument::save(const std::string& path, PendingFailure& failure) const {
  xmllib::ErrorScope scope;
  if (doc_ == nullptr || xmlDocGetRootElement(doc_) == nullptr) {
    failure.raise(kFailureXml, "The document is empty and cannot be saved to " + path);
    return false;
  }
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", 0);
  long written = save != nullptr ? xmlSaveDoc(save, doc_) : -1;
  if (save != nullptr) xmlSaveClose(save);
  std::string text = written < 0 ? std::string() : xmllib::toString(xmlBufferContent(buffer));
  xmlBufferFree(buffer);
  if (written < 0) {
    failure.raise(kFailureXml, scope.summary("The document cannot be written as XML"));
    return false;
  }

  // A FIFO of that name would hold the open forever; nothing but a regular
  // file is written.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  struct stat info {};
  if (fd >= 0 && ::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
    ::close(fd);
    failure.raise(kFailureFile, "Cannot write the file " + path + ": not a regular file");
    return false;
  }
  bool ok = fd >= 0 && ::ftruncate(fd, 0) == 0;
  std::size_t done = 0;
  while (ok && done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  int savedErrno = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    failure.raise(kFailureFile, "Cannot write the file " + path + ": " + std::strerror(savedErrno));
    return false;
  }
  return true;
}

std::string XmlDocument::transformNode(const XmlDocument& stylesheet, PendingFailure& failure) const {
  return documentNode().transformNode(stylesheet, failure);
}

}  // namespace tessaly
