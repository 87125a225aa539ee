// XSL transformation of a node with a loaded stylesheet document.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "common/Dom.h"
#include "common/XmlLibrary.h"
#include "common/XsltFunctions.h"

namespace tessaly {
namespace {

// Frees what one transformation allocated, whatever step it reached.
struct TransformResources {
  const xmllib::XsltFunctions& xslt;
  xsltStylesheetPtr style = nullptr;
  xmlDocPtr styleDoc = nullptr;  // owned here only until the stylesheet took it
  xmlDocPtr sourceCopy = nullptr;
  xsltSecurityPrefsPtr security = nullptr;
  xsltTransformContextPtr context = nullptr;
  xmlDocPtr result = nullptr;
  xmlOutputBufferPtr output = nullptr;

  ~TransformResources() {
    if (output != nullptr) xmlOutputBufferClose(output);
    if (result != nullptr) xmlFreeDoc(result);
    if (context != nullptr) xslt.freeTransformContext(context);
    if (security != nullptr) xslt.freeSecurityPrefs(security);
    if (sourceCopy != nullptr) xmlFreeDoc(sourceCopy);
    if (style != nullptr) xslt.freeStylesheet(style);
    if (styleDoc != nullptr) xmlFreeDoc(styleDoc);
  }
};

// A stylesheet may read local files (document(), xsl:include) but never write
// files, create folders or use the network.
xsltSecurityPrefsPtr restrictedPrefs(const xmllib::XsltFunctions& xslt) {
  xsltSecurityPrefsPtr prefs = xslt.newSecurityPrefs();
  if (prefs == nullptr) return nullptr;
  for (xsltSecurityOption option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                                    XSLT_SECPREF_WRITE_NETWORK}) {
    xslt.setSecurityPrefs(prefs, option, xslt.securityForbid);
  }
  return prefs;
}

// The value a stylesheet or the first of its imports that sets it gives.
template <class Value>
Value* importedValue(const xmllib::XsltFunctions& xslt, xsltStylesheetPtr style, Value* xsltStylesheet::*field) {
  for (; style != nullptr; style = xslt.nextImport(style)) {
    if (style->*field != nullptr) return style->*field;
  }
  return nullptr;
}

// A copy of the stylesheet document for the engine, which changes the tree it
// is given. A loaded document holds no entity reference (they are put in place
// as it is parsed), which the engine could not compile.
xmlDocPtr stylesheetCopy(xmlDocPtr doc) { return xmlCopyDoc(doc, 1); }

// The engine numbers the source's elements for its own sorting and leaves the
// numbers behind; after the tree changed they would put later selections out of
// document order, so they go.
void clearOrderMarks(xmlDocPtr doc) {
  for (xmlNodePtr node = xmlDocGetRootElement(doc); node != nullptr; node = xmllib::nextInTree(node)) {
    if (node->type == XML_ELEMENT_NODE) node->content = nullptr;
  }
}

// Clears the marks when the transformation of our own tree ends, however it ends.
struct OrderMarksCleaner {
  xmlDocPtr doc = nullptr;
  ~OrderMarksCleaner() {
    if (doc != nullptr) clearOrderMarks(doc);
  }
};

bool fail(PendingFailure& failure, const xmllib::ErrorScope& scope, const std::string& what) {
  failure.raise(kFailureXml, what + "\n" + scope.summary("no further details"));
  return false;
}

bool runTransform(xmlNodePtr node, const XmlDocument& stylesheet, XsltOutput& out, PendingFailure& failure) {
  xmllib::ErrorScope scope;
  if (stylesheet.raw() == nullptr || xmlDocGetRootElement(stylesheet.raw()) == nullptr) {
    failure.raise(kFailureXml, "The stylesheet document is empty");
    return false;
  }
  const xmllib::XsltFunctions* xslt = xmllib::xslt(failure);
  if (xslt == nullptr) return false;
  TransformResources r{*xslt};
  // The engine takes over and changes the stylesheet's tree, so it gets a copy.
  r.styleDoc = stylesheetCopy(stylesheet.raw());
  if (r.styleDoc == nullptr) return fail(failure, scope, "The stylesheet cannot be copied");
  r.style = xslt->parseStylesheetDoc(r.styleDoc);
  if (r.style == nullptr) return fail(failure, scope, "The document is no valid XSL stylesheet");
  r.styleDoc = nullptr;  // the stylesheet frees it now

  xmlDocPtr source = nullptr;
  OrderMarksCleaner cleaner;
  if (node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE) {
    source = reinterpret_cast<xmlDocPtr>(node);
    cleaner.doc = source;
  } else {
    // Any other node is transformed as a document of its own holding a copy of it.
    r.sourceCopy = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr copy = r.sourceCopy != nullptr ? xmlDocCopyNode(node, r.sourceCopy, 1) : nullptr;
    if (copy == nullptr) return fail(failure, scope, "The node cannot be copied for the transformation");
    xmlAddChild(reinterpret_cast<xmlNodePtr>(r.sourceCopy), copy);
    if (node->doc != nullptr && node->doc->URL != nullptr) r.sourceCopy->URL = xmlStrdup(node->doc->URL);
    source = r.sourceCopy;
  }

  r.context = xslt->newTransformContext(r.style, source);
  r.security = restrictedPrefs(*xslt);
  if (r.context == nullptr || r.security == nullptr) return fail(failure, scope, "The transformation cannot start");
  xslt->setCtxtSecurityPrefs(r.security, r.context);
  r.result = xslt->applyStylesheetUser(r.style, source, nullptr, nullptr, nullptr, r.context);
  if (r.result == nullptr || r.context->state == XSLT_STATE_ERROR || r.context->state == XSLT_STATE_STOPPED)
    return fail(failure, scope, "The transformation failed");

  const xmlChar* method = importedValue(*xslt, r.style, &xsltStylesheet::method);
  const xmlChar* encoding = importedValue(*xslt, r.style, &xsltStylesheet::encoding);
  out.method = r.result->type == XML_HTML_DOCUMENT_NODE ? "html" : (method ? xmllib::toString(method) : "xml");
  out.encoding = xmllib::toString(encoding);
  // An output buffer without encoder receives UTF-8, so the XML declaration
  // and the HTML page's meta element, which the serializer writes from the
  // stylesheet's encoding, name UTF-8 whatever the stylesheet asked for: the
  // text then says what it is. (Without any encoding the serializer would write
  // every non-ASCII character as a character reference.)
  if (r.style->encoding != nullptr) xmlFree(r.style->encoding);
  r.style->encoding = xmlStrdup(BAD_CAST "UTF-8");
  // Attribute values keep their characters too, rather than references.
  if (r.result->encoding != nullptr) xmlFree(const_cast<xmlChar*>(r.result->encoding));
  r.result->encoding = xmlStrdup(BAD_CAST "UTF-8");

  r.output = xmlAllocOutputBuffer(nullptr);
  if (r.output == nullptr || xslt->saveResultTo(r.output, r.result, r.style) < 0)
    return fail(failure, scope, "The transformation's output cannot be written");
  const xmlChar* content = xmlOutputBufferGetContent(r.output);
  out.text.assign(reinterpret_cast<const char*>(content), xmlOutputBufferGetSize(r.output));
  return true;
}

}  // namespace

std::string XmlNode::transformNode(const XmlDocument& stylesheet, PendingFailure& failure) const {
  if (node_ == nullptr) {
    failure.raise(kFailureNoNode, kNoNodeText);
    return "";
  }
  XsltOutput out;
  return runTransform(node_, stylesheet, out, failure) ? out.text : std::string();
}

XsltOutput XmlDocument::transform(const XmlDocument& stylesheet, PendingFailure& failure) const {
  XsltOutput out;
  if (doc_ == nullptr) {
    failure.raise(kFailureNoNode, kNoNodeText);
    return out;
  }
  if (!runTransform(reinterpret_cast<xmlNodePtr>(doc_), stylesheet, out, failure)) out = XsltOutput{};
  return out;
}

}  // namespace tessaly
