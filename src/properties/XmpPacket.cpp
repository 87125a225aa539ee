#include "properties/XmpPacket.h"

#include <exempi/xmp.h>
#include <exempi/xmpconsts.h>

#include <memory>
#include <mutex>

#include "common/Dom.h"

namespace tessaly {

namespace {

// The toolkit is set up once for the process and never torn down: worker
// threads of a batch may still use it while the program ends.
void InitToolkit() {
  static std::once_flag once;
  std::call_once(once, [] { xmp_init(); });
}

struct StringFree {
  void operator()(_XmpString* s) const { xmp_string_free(s); }
};
using XmpString = std::unique_ptr<_XmpString, StringFree>;

XmpString NewString() { return XmpString(xmp_string_new()); }

std::string Text(const XmpString& s) { return std::string(xmp_string_cstr(s.get()), xmp_string_len(s.get())); }

std::string Name(const FileProperty& property) { return std::string(property.xmpName); }

constexpr const char* kXmpNoteNamespace = "http://ns.adobe.com/xmp/note/";
constexpr const char* kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

bool IsRdf(XmlNode node, const char* name) { return node.baseName() == name && node.namespaceURI() == kRdfNamespace; }

}  // namespace

XmpPacket::XmpPacket() {
  InitToolkit();
  xmp_ = xmp_new_empty();
}

XmpPacket::~XmpPacket() {
  if (xmp_) xmp_free(xmp_);
}

bool XmpPacket::parse(std::string_view bytes) {
  wrapped_ = bytes.find("<?xpacket") != std::string_view::npos;
  return xmp_ && xmp_parse(xmp_, bytes.data(), bytes.size());
}

std::optional<std::vector<std::string>> XmpPacket::values(const FileProperty& property) const {
  const std::string name = Name(property);
  if (!xmp_ || !xmp_has_property(xmp_, NS_DC, name.c_str())) return std::nullopt;
  XmpString value = NewString();
  std::uint32_t bits = 0;
  if (!xmp_get_property(xmp_, NS_DC, name.c_str(), value.get(), &bits)) return std::nullopt;
  if (!XMP_IS_PROP_ARRAY(bits)) return std::vector<std::string>{Text(value)};
  if (property.xmpForm == XmpForm::AltText) {
    XmpString lang = NewString();
    if (!xmp_get_localized_text(xmp_, NS_DC, name.c_str(), "", "x-default", lang.get(), value.get(), nullptr)) {
      return std::vector<std::string>{};
    }
    return std::vector<std::string>{Text(value)};
  }
  std::vector<std::string> items;
  for (std::int32_t i = 1; xmp_get_array_item(xmp_, NS_DC, name.c_str(), i, value.get(), nullptr); ++i) {
    items.push_back(Text(value));
  }
  return items;
}

bool XmpPacket::setValues(const FileProperty& property, const std::vector<std::string>& values) {
  if (!xmp_) return false;
  const std::string name = Name(property);
  if (values.empty()) {
    xmp_delete_property(xmp_, NS_DC, name.c_str());
    return true;
  }
  if (property.xmpForm == XmpForm::AltText) {
    // Only the x-default text is ours: the toolkit's own way of setting it
    // would also overwrite the one other language a title may have.
    XmpString value = NewString();
    std::uint32_t bits = 0;
    const std::string xDefault = name + "[?xml:lang=\"x-default\"]";
    if (xmp_get_property(xmp_, NS_DC, xDefault.c_str(), value.get(), &bits)) {
      return xmp_set_property(xmp_, NS_DC, xDefault.c_str(), values.front().c_str(), 0);
    }
    // A plain text where an alternative array belongs is replaced by the array.
    if (xmp_get_property(xmp_, NS_DC, name.c_str(), value.get(), &bits) && !XMP_IS_PROP_ARRAY(bits)) {
      xmp_delete_property(xmp_, NS_DC, name.c_str());
    }
    return xmp_set_localized_text(xmp_, NS_DC, name.c_str(), "", "x-default", values.front().c_str(), 0);
  }
  const std::uint32_t arrayForm =
      property.xmpForm == XmpForm::Seq ? XMP_PROP_VALUE_IS_ARRAY | XMP_PROP_ARRAY_IS_ORDERED : XMP_PROP_VALUE_IS_ARRAY;
  xmp_delete_property(xmp_, NS_DC, name.c_str());
  for (const std::string& item : values) {
    if (!xmp_append_array_item(xmp_, NS_DC, name.c_str(), arrayForm, item.c_str(), 0)) return false;
  }
  return true;
}

bool XmpPacket::hasExtendedXmp() const { return xmp_ && xmp_has_property(xmp_, kXmpNoteNamespace, "HasExtendedXMP"); }

std::optional<std::string> XmpPacket::serialize(std::size_t length, std::size_t maxLength) const {
  if (!xmp_) return std::nullopt;
  XmpString out = NewString();
  // The shortest form first: it tells whether the old size can hold the
  // packet (the toolkit complains on standard error when asked for a size
  // too small). A packet without its wrapper has no padding to keep.
  if (!xmp_serialize(xmp_, out.get(), wrapped_ ? 0 : XMP_SERIAL_OMITPACKETWRAPPER, wrapped_ ? 1 : 0)) {
    return std::nullopt;
  }
  std::string shortest = Text(out);
  if (shortest.size() > maxLength) return std::nullopt;
  if (!wrapped_) return shortest;
  // The old size, so that a change that fits moves nothing after it.
  if (shortest.size() <= length && length <= maxLength &&
      xmp_serialize(xmp_, out.get(), XMP_SERIAL_EXACTPACKETLENGTH, static_cast<std::uint32_t>(length))) {
    return Text(out);
  }
  // Grown: the toolkit's usual 2 KiB of padding where the segment has room.
  if (xmp_serialize(xmp_, out.get(), 0, 2048) && xmp_string_len(out.get()) <= maxLength) return Text(out);
  return shortest;
}

bool WritingLosesLanguageText(std::string_view bytes) {
  if (bytes.find("x-default") == std::string_view::npos) return false;
  XmlDocument packet;
  packet.setValidateOnParse(false);
  packet.setPreserveWhiteSpace(true);
  if (!packet.loadXML(std::string(bytes))) return false;
  for (XmlNode alternative : packet.selectNodes("//*[local-name() = 'Alt']")) {
    if (!IsRdf(alternative, "Alt")) continue;
    std::vector<XmlNode> items;
    for (XmlNode item = alternative.firstChild(); item; item = item.nextSibling()) {
      if (item.isElement()) items.push_back(item);
    }
    if (items.size() != 2) continue;
    const auto language = [](XmlNode item) { return item.getAttribute("xml:lang"); };
    const bool oneIsDefault = (language(items[0]) == "x-default") != (language(items[1]) == "x-default");
    if (oneIsDefault && items[0].text() != items[1].text()) return true;
  }
  return false;
}

}  // namespace tessaly
