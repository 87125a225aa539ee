#include "common/XmlLibrary.h"

#include "common/Dom.h"
#include "common/LoadedLibrary.h"
#include "common/RegularFile.h"
#include "common/XsltFunctions.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

namespace tessaly::xmllib {
namespace {

// Each thread collects into its own scopes: files are parsed on several
// threads at once.
thread_local ErrorScope* g_scope = nullptr;

// The start of the line the parser stands on, when that is the failing line.
bool sourceLineOf(const xmlError* error, std::string& line) {
  if (error->domain != XML_FROM_PARSER && error->domain != XML_FROM_NAMESPACE) return false;
  auto* ctxt = static_cast<xmlParserCtxtPtr>(error->ctxt);
  if (ctxt == nullptr || ctxt->input == nullptr) return false;
  xmlParserInputPtr input = ctxt->input;
  if (input->base == nullptr || input->cur == nullptr || input->end == nullptr) return false;
  if (input->line != error->line) return false;
  const xmlChar* begin = input->cur;
  while (begin > input->base && begin[-1] != '\n' && begin[-1] != '\r') --begin;
  // The parser let go of the line's start already: the caller finds it in the text.
  if (begin == input->base && input->consumed > 0) return false;
  const xmlChar* end = begin;
  const xmlChar* limit = begin + std::min<std::ptrdiff_t>(input->end - begin, kExcerptBytes + 4);
  while (end < limit && *end != '\n' && *end != '\r' && *end != 0) ++end;
  line =
      excerpt(std::string(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin)), kExcerptBytes);
  return true;
}

std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

#if LIBXML_VERSION >= 21200
void onStructuredError(void*, const xmlError* error) {
#else
void onStructuredError(void*, xmlErrorPtr error) {
#endif
  if (g_scope == nullptr || error == nullptr) return;
  if (!g_scope->keeps(error->level)) {
    g_scope->countDropped();
    return;
  }
  CollectedError collected;
  collected.domain = error->domain;
  collected.code = error->code;
  collected.level = error->level;
  collected.message = excerpt(trimmed(error->message), kMessageBytes);
  collected.file = error->file ? error->file : "";
  collected.line = error->line;
  collected.column = error->int2;
  collected.hasSourceLine = sourceLineOf(error, collected.sourceLine);
  g_scope->add(std::move(collected));
}

// libxslt and a few libxml2 corners report through printf-like callbacks, one
// message often over several calls; a message ends with its line feed.
void onGenericError(void*, const char* format, ...) {
  if (g_scope == nullptr) return;
  char buffer[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  g_scope->addText(buffer);
}

bool isNetworkUrl(const char* url) {
  if (url == nullptr) return false;
  const char* colon = std::strstr(url, "://");
  if (colon == nullptr) return false;
  return std::strncmp(url, "file://", 7) != 0;
}

// Parsing reads nothing but the text it is given: an external DTD subset, an
// external entity or an external parameter entity would pull other files (or
// the network) into the document. Every such request is refused, and the
// refusal fails the load.
xmlParserInputPtr refusingEntityLoader(const char* url, const char* id, xmlParserCtxtPtr) {
  if (g_scope != nullptr) {
    std::string what = url ? url : (id ? id : "?");
    g_scope->refuse("The document refers to \"" + what +
                    "\" through its DTD (an external DTD, entity or parameter entity), which is not read");
  }
  return nullptr;
}

// Loads documents for a stylesheet's xsl:include, xsl:import and document():
// local files only, never through the network, external entities not read.
xmlDocPtr guardedXsltLoader(const xmlChar* uri, xmlDictPtr dict, int options, void*, xsltLoadType) {
  const char* path = reinterpret_cast<const char*>(uri);
  if (path == nullptr || isNetworkUrl(path)) return nullptr;
  xmlParserCtxtPtr pctxt = xmlNewParserCtxt();
  if (pctxt == nullptr) return nullptr;
  if (dict != nullptr) {
    // The engine compares names by pointer, so the document must share its dictionary.
    if (pctxt->dict != nullptr) xmlDictFree(pctxt->dict);
    pctxt->dict = dict;
    xmlDictReference(dict);
  }
  // The same bounds as every other document: element depth and entity
  // expansion limited, nothing read through a DTD.
  xmlCtxtUseOptions(pctxt, (options | XML_PARSE_NONET) & ~XML_PARSE_HUGE);
  xmlParserInputPtr input = xmlNewInputFromFile(pctxt, path);
  if (input == nullptr) {
    xmlFreeParserCtxt(pctxt);
    return nullptr;
  }
  inputPush(pctxt, input);
  if (pctxt->directory == nullptr) pctxt->directory = xmlParserGetDirectory(path);
  xmlParseDocument(pctxt);
  xmlDocPtr doc = pctxt->myDoc;
  if (!pctxt->wellFormed) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  pctxt->myDoc = nullptr;
  xmlFreeParserCtxt(pctxt);
  return doc;
}

}  // namespace

void ensureInitialized() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    // libxml2 keeps its error handlers per thread: these are the ones every
    // thread starts with, and this thread's own.
    xmlThrDefSetStructuredErrorFunc(nullptr, onStructuredError);
    xmlThrDefSetGenericErrorFunc(nullptr, onGenericError);
    xmlSetStructuredErrorFunc(nullptr, onStructuredError);
    xmlSetGenericErrorFunc(nullptr, onGenericError);
    xmlSetExternalEntityLoader(refusingEntityLoader);
  });
}

namespace {

// libxslt's functions, or the reason the library cannot be used.
struct LoadedXslt {
  XsltFunctions functions{};
  std::string reason;
};

LoadedXslt loadXslt() {
  LoadedXslt loaded;
  LoadedLibrary library(TESSALY_XSLT_SONAME);
  XsltFunctions& f = loaded.functions;
  TESSALY_BIND(library, f, parseStylesheetDoc, xsltParseStylesheetDoc);
  TESSALY_BIND(library, f, freeStylesheet, xsltFreeStylesheet);
  TESSALY_BIND(library, f, nextImport, xsltNextImport);
  TESSALY_BIND(library, f, newTransformContext, xsltNewTransformContext);
  TESSALY_BIND(library, f, freeTransformContext, xsltFreeTransformContext);
  TESSALY_BIND(library, f, newSecurityPrefs, xsltNewSecurityPrefs);
  TESSALY_BIND(library, f, freeSecurityPrefs, xsltFreeSecurityPrefs);
  TESSALY_BIND(library, f, setSecurityPrefs, xsltSetSecurityPrefs);
  TESSALY_BIND(library, f, securityForbid, xsltSecurityForbid);
  TESSALY_BIND(library, f, setCtxtSecurityPrefs, xsltSetCtxtSecurityPrefs);
  TESSALY_BIND(library, f, applyStylesheetUser, xsltApplyStylesheetUser);
  TESSALY_BIND(library, f, saveResultTo, xsltSaveResultTo);
  TESSALY_BIND(library, f, setGenericErrorFunc, xsltSetGenericErrorFunc);
  TESSALY_BIND(library, f, setLoaderFunc, xsltSetLoaderFunc);
  if (!library.usable()) {
    loaded.reason = library.reason();
    return loaded;
  }
  // The same guards as libxml2's: messages collected, documents read from
  // local files only.
  ensureInitialized();
  f.setGenericErrorFunc(nullptr, onGenericError);
  f.setLoaderFunc(guardedXsltLoader);
  return loaded;
}

}  // namespace

const XsltFunctions* xslt(PendingFailure& failure) {
  static const LoadedXslt loaded = loadXslt();
  if (!loaded.reason.empty()) {
    failure.raise(kFailureXml, "The stylesheet engine cannot be loaded: " + loaded.reason);
    return nullptr;
  }
  return &loaded.functions;
}

ErrorScope::ErrorScope() : previous_(g_scope) {
  ensureInitialized();
  // A thread whose libxml2 state was made before the set-up has the
  // library's own handlers, which print.
  thread_local bool handlersSet = false;
  if (!handlersSet) {
    xmlSetStructuredErrorFunc(nullptr, onStructuredError);
    xmlSetGenericErrorFunc(nullptr, onGenericError);
    handlersSet = true;
  }
  g_scope = this;
}

ErrorScope::~ErrorScope() { g_scope = previous_; }

bool ErrorScope::keeps(int level) const {
  if (errors_.size() < kKeptErrors) return true;
  // The first of each level still counts: a load names its first fatal error.
  return std::none_of(errors_.begin(), errors_.end(), [&](const CollectedError& e) { return e.level == level; });
}

void ErrorScope::add(CollectedError error) {
  if (!keeps(error.level)) {
    ++dropped_;
    return;
  }
  errors_.push_back(std::move(error));
}

void ErrorScope::refuse(std::string reason) {
  if (refusal_.empty()) refusal_ = std::move(reason);
}

void ErrorScope::addText(const char* text) {
  if (!errors_.empty() && errors_.back().domain == XML_FROM_XSLT && !errors_.back().message.empty() &&
      errors_.back().message.back() != '\n') {
    if (errors_.back().message.size() < kMessageBytes) errors_.back().message += excerpt(text, kMessageBytes);
    return;
  }
  add(CollectedError{XML_FROM_XSLT, 0, XML_ERR_ERROR, excerpt(text, kMessageBytes), "", 0, 0, false, ""});
}

std::string ErrorScope::summary(const std::string& fallback) const {
  std::string text = refusal_;
  for (const CollectedError& error : errors_) {
    std::string message = trimmed(error.message.c_str());
    if (message.empty()) continue;
    if (!text.empty()) text += '\n';
    text += message;
  }
  if (dropped_ > 0) text += "\n(and " + std::to_string(dropped_) + " further messages)";
  return text.empty() ? fallback : text;
}

std::string excerpt(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string takeString(xmlChar* text) {
  std::string result = toString(text);
  xmlFree(text);
  return result;
}

bool isXmlText(std::string_view text) {
  // Runs of plain ASCII (the hex and most texts) pass in blocks of 32 bytes,
  // without a branch per byte; a block with anything else goes byte by byte.
  constexpr std::size_t kBlock = 32;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const auto plain = [](unsigned char b) -> unsigned char {
    return static_cast<unsigned char>(b - 0x20) < 0x60 || b == '\t' || b == '\n' || b == '\r';
  };
  std::size_t i = 0;
  std::size_t bytewiseUpTo = 0;
  while (i < text.size()) {
    if (i >= bytewiseUpTo && i + kBlock <= text.size()) {
      unsigned char all = 1;
      for (std::size_t k = 0; k < kBlock; ++k) all &= plain(bytes[i + k]);
      if (all != 0) {
        i += kBlock;
        continue;
      }
      bytewiseUpTo = i + kBlock;
    }
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return false;
      ++i;
      continue;
    }
    int length = (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t c = byte & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    bool overlong = (length == 2 && c < 0x80) || (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

namespace {
bool isWhiteSpaceOnly(const xmlChar* text) {
  if (text == nullptr) return true;
  for (; *text != 0; ++text) {
    if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
  }
  return true;
}
}  // namespace

void dropWhiteSpaceText(xmlNodePtr parent, xmlNodePtr first, xmlNodePtr stop) {
  xmlNodePtr child = first;
  while (child != nullptr && child != stop) {
    xmlNodePtr next = child->next;
    if (child->type == XML_TEXT_NODE && isWhiteSpaceOnly(child->content) && xmlNodeGetSpacePreserve(parent) != 1) {
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    } else if (child->type == XML_ELEMENT_NODE) {
      dropWhiteSpaceText(child, child->children, nullptr);
    }
    child = next;
  }
}

void freeDocument(xmlDocPtr doc) {
  if (doc == nullptr) return;
  for (xmlNodePtr node = xmlDocGetRootElement(doc); node != nullptr; node = nextInTree(node)) {
    if (node->type != XML_ELEMENT_NODE) continue;
    for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
      xmlNodePtr value = attribute->children;
      if (value != nullptr && value->parent == nullptr) {
        attribute->children = attribute->last = nullptr;
      }
    }
  }
  xmlFreeDoc(doc);
}

bool readFile(const std::string& path, std::string& bytes, std::string& error) {
  RegularFile file = OpenRegularFile(path);
  if (!file.isOpen()) {
    error = file.error;
    return false;
  }
  const int fd = file.fd.get();
  bytes.clear();
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

}  // namespace tessaly::xmllib
