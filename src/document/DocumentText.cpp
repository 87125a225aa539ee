#include "document/DocumentText.h"

#include "document/ByteReader.h"
#include "document/XmlEscape.h"

namespace tessaly {

void DocumentText::startElement(std::string_view name, std::span<const SinkAttribute> attributes) {
  out_.push_back('<');
  out_.append(name);
  for (const SinkAttribute& attribute : attributes) {
    out_.push_back(' ');
    out_.append(attribute.name);
    out_.append("=\"", 2);
    AppendXmlEscaped(out_, attribute.value);
    out_.push_back('"');
  }
  out_.push_back('>');
}

void DocumentText::endElement(std::string_view name) {
  out_.append("</", 2);
  out_.append(name);
  out_.push_back('>');
}

void DocumentText::text(std::string_view characters) { AppendXmlEscaped(out_, characters); }

void DocumentText::hex(ByteReader& bytes, std::uint64_t Offset, std::int64_t Length) {
  if (!bytes.AppendHexString(out_, Offset, Length)) comment("");
}

void DocumentText::cdata(std::string_view characters) {
  out_ += "<![CDATA[";
  out_ += characters;
  out_ += "]]>";
}

void DocumentText::comment(std::string_view characters) {
  out_ += "<!--";
  out_ += characters;
  out_ += "-->";
}

}  // namespace tessaly
