/*
 * Passes each sink call on to an XmlTreeBuilder and, beside it, adds up the length the same call
 * would take as document text, markup and escaping included. No text is written for this: the
 * count feeds textSize() and the size test in finish(), which comes after the last call.
 */
#include "document/DocumentTree.h"

#include "document/ByteReader.h"
#include "document/XmlEscape.h"

namespace tessaly {

void DocumentTree::startElement(std::string_view name, std::span<const SinkAttribute> attributes) {
  builder_.startElement(name);
  textSize_ += name.size() + 2;  // <name>
  for (const SinkAttribute& attribute : attributes) {
    builder_.attribute(attribute.name, attribute.value);
    textSize_ += attribute.name.size() + 4 + XmlEscapedSize(attribute.value);  // ␠name="value"
  }
}

void DocumentTree::endElement(std::string_view name) {
  builder_.endElement();
  textSize_ += name.size() + 3;  // </name>
}

void DocumentTree::text(std::string_view characters) {
  builder_.characters(characters);
  textSize_ += XmlEscapedSize(characters);
}

void DocumentTree::plainText(std::string_view characters) {
  builder_.plainCharacters() += characters;
  textSize_ += characters.size();
}

void DocumentTree::hex(ByteReader& bytes, std::uint64_t Offset, std::int64_t Length) {
  // This string may already hold characters from earlier calls, so only its growth is counted
  // below. When the append fails, comment("") adds its own 7 characters to the count.
  std::string& into = builder_.plainCharacters();
  const std::size_t before = into.size();
  if (!bytes.AppendHexString(into, Offset, Length)) {
    comment("");
    return;
  }
  textSize_ += into.size() - before;
}

void DocumentTree::cdata(std::string_view characters) {
  builder_.cdata(characters);
  textSize_ += characters.size() + 12;  // <![CDATA[...]]>
}

void DocumentTree::comment(std::string_view characters) {
  builder_.comment(characters);
  textSize_ += characters.size() + 7;  // <!--...-->
}

void DocumentTree::lineBreak() {
  // The text's CR LF, which a parse gives as a line feed.
  builder_.plainCharacters() += '\n';
  // Two, though the tree gained one character: the count follows the text, not the tree.
  textSize_ += 2;
}

bool DocumentTree::finish(XmlDocument& doc) {
  // On false, the load in LoadJpeg.cpp reads the JPEG again into a DocumentText and parses that.
  if (textSize_ > kSurelyParsedText) builder_.refuse();
  return builder_.finish(doc);
}

}  // namespace tessaly
