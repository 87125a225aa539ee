#pragma once
// An XMP packet as text. libxml2 reads it, to know what it says; a change is
// spliced into the text: the elements or attributes of the changed property
// are replaced, in the form the packet already has them (an attribute of
// rdf:Description, a plain element, an array with its other language items),
// and every other byte stays as it was: the xpacket wrapper, the namespaces
// and their prefixes, the order, white space, comments and the toolkit's name.
// Only the properties of the file-property table are read and set: texts,
// bags and sequences of Dublin Core, and plain values such as xmp:Rating.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Dom.h"
#include "common/PacketEncoding.h"
#include "properties/FileProperty.h"
#include "properties/XmpMarkup.h"

namespace tessaly {

// The identifier of the FF E1 segment that holds the packet, and of the
// segments that continue a packet too large for one (extended XMP).
inline constexpr std::string_view kXmpNamespace = "http://ns.adobe.com/xap/1.0/";
inline constexpr std::string_view kExtendedXmpNamespace = "http://ns.adobe.com/xmp/extension/";

class XmpPacket {
 public:
  // Reads the packet's characters (UTF-8). False when libxml2 refuses them,
  // when they hold no rdf:RDF, or when their markup is of a kind the splicing
  // does not follow; the packet then cannot be read or changed.
  bool parse(std::string text);

  const std::string& text() const { return text_; }

  // The values of the property: the x-default text of a text property (else
  // its first language), the items of a bag or sequence; none when the packet
  // does not have the property.
  std::optional<std::vector<std::string>> values(const FileProperty& property) const;
  // Replaces the property's values; no values removes the property. False
  // when the changed text would not read back as these values (a property
  // written twice, say): the text then stays as it was.
  bool setValues(const FileProperty& property, const std::vector<std::string>& values);
  // Whether the packet has the property at all.
  bool has(const FileProperty& property) const;

  // The GUID of the extended XMP the packet continues in (xmpNote:HasExtendedXMP),
  // "" for none; setting it keeps the form the packet gave it.
  std::string extendedGuid() const;
  bool setExtendedGuid(const std::string& guid);

  // The text in size bytes of encoding, the trailing padding grown or shrunk.
  // When the padding is used up the packet grows, with new padding of about
  // 2 KB where it had padding and that fits in maxSize. None when the packet
  // no longer fits in maxSize bytes.
  std::optional<std::string> fitted(std::size_t size, std::size_t maxSize, PacketEncoding encoding) const;

 private:
  struct Place {
    std::size_t description = MarkupElement::kNone;
    std::size_t element = MarkupElement::kNone;  // the property element, or
    const MarkupAttribute* attribute = nullptr;  // the attribute of the description
  };
  bool load(std::string text);
  std::optional<Place> find(std::string_view ns, std::string_view localName) const;
  std::vector<std::size_t> descriptions() const;
  bool isRdf(std::size_t element, std::string_view localName) const;
  std::size_t arrayOf(std::size_t element) const;
  std::string prefixIn(std::size_t element, std::string_view ns) const;
  std::string lead(std::size_t at) const;

  std::string text_;
  XmlDocument doc_;
  std::vector<MarkupElement> elements_;
  std::vector<XmlNode> nodes_;  // the libxml2 element of each markup element
  bool hadPadding_ = false;     // the packet as read had padding
};

// The text of a packet that holds no property yet: the xpacket wrapper, one
// empty rdf:Description and about 2 KB of padding for later edits.
std::string NewXmpPacketText();

}  // namespace tessaly
