#pragma once
// Reading built files in tests, and looking into the resulting text with libxml2.
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <optional>
#include <string>

#include "document/JpegXml.h"
#include "support/JpegBuilder.h"

namespace tessaly::test {

struct ReadResult {
  std::string text;
  PendingFailure failure;
  bool changesMade = false;
};

inline ReadResult readJpeg(const std::string& bytes, bool makerNote = true, bool thumb = true, bool exif1 = true,
                           const std::string& name = "/pics/a.jpg") {
  JpegXml reader;
  ReadResult r;
  r.text = reader.XMLtranslate(name, bytes, DecodeOptions{makerNote, thumb, exif1}, r.changesMade);
  r.failure = reader.failure();
  return r;
}

// Two upper-case hex digits per byte.
inline std::string toHex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

// A file of the usual shape around one Exif segment.
inline std::string fileWithExif(const TiffBuilder& tiff) { return JpegBuilder().exif(tiff).finish().bytes(); }

// The Exif element of a text, from "<Exif" up to and including its line break.
inline std::string exifElement(const std::string& text) {
  const auto start = text.find("<Exif ");
  const auto end = text.find("</Exif>\r\n", start);
  if (start == std::string::npos || end == std::string::npos) return {};
  return text.substr(start, end + 9 - start);
}

// What sits between the Exif start line and "</Exif>\r\n" for one segment.
inline std::string exifContent(const std::string& text) {
  const std::string element = exifElement(text);
  const auto open = element.find(">\r\n");
  if (open == std::string::npos) return {};
  return element.substr(open + 3, element.size() - (open + 3) - 9);
}

inline std::string exifContentOf(const TiffBuilder& tiff, bool makerNote = true, bool thumb = true) {
  return exifContent(readJpeg(fileWithExif(tiff), makerNote, thumb).text);
}

// Parses the text; empty when well-formed, else libxml2's message.
inline std::string parseError(const std::string& text) {
  xmlResetLastError();
  xmlDocPtr doc =
      xmlReadMemory(text.data(), static_cast<int>(text.size()), "doc.xml", nullptr, XML_PARSE_NONET | XML_PARSE_HUGE);
  if (doc != nullptr) {
    xmlFreeDoc(doc);
    return {};
  }
  const xmlError* e = xmlGetLastError();
  return e && e->message ? e->message : "parse failed";
}

// The text content (as the DOM gives it back) of the first node an XPath selects.
inline std::optional<std::string> xpathText(const std::string& text, const std::string& xpath) {
  xmlDocPtr doc =
      xmlReadMemory(text.data(), static_cast<int>(text.size()), "doc.xml", nullptr, XML_PARSE_NONET | XML_PARSE_HUGE);
  if (doc == nullptr) return std::nullopt;
  std::optional<std::string> result;
  xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
  xmlXPathObjectPtr obj = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), ctx);
  if (obj && obj->nodesetval && obj->nodesetval->nodeNr > 0) {
    xmlChar* content = xmlNodeGetContent(obj->nodesetval->nodeTab[0]);
    result = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
  }
  xmlXPathFreeObject(obj);
  xmlXPathFreeContext(ctx);
  xmlFreeDoc(doc);
  return result;
}

}  // namespace tessaly::test
