// The XMP packet changed by splicing: each case is a packet text, an edit and
// the exact text expected after it, at the packet's old length where its
// padding allows; every byte outside the changed property must be as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/XmpPacket.h"

namespace tessaly {
namespace {

// Checks how XmpPacket parses, reads and changes a packet and fits it back to a given length. The
// table-driven tests wrap a body with Packet, run parse, setValues and fitted in that order
// through Edited, and compare the result with text from SameLength, so one string comparison
// covers both content and length. The remaining tests call the packet directly for reading,
// refusal, a property written twice, a fresh packet and other encodings. The properties are picked
// from kFileProperties by position, so reordering that table changes what is edited here.
const FileProperty& kTitle = kFileProperties[0];
// Stored as dc:subject, an rdf:Bag, which is why the cases below never show a tag called keywords.
const FileProperty& kKeywords = kFileProperties[1];
const FileProperty& kDescription = kFileProperties[2];
// Stored as dc:creator in an rdf:Seq.
const FileProperty& kArtist = kFileProperties[3];
// A plain value in the xmp namespace, with no Bag, Seq or Alt around it. Index 4, skipped here, is
// read directly as dc:rights in valuesAreReadInEveryForm.
const FileProperty& kRating = kFileProperties[5];

// Binds x and rdf but not dc, tiff or xmp, so each body has to declare those itself. That lets the
// cases control where a namespace is present or missing.
constexpr const char* kHead =
    "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
    "<x:xmpmeta xmlns:x='adobe:ns:meta/' x:xmptk='Image::ExifTool 12.57'>\n"
    "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n";
// Ends with its own newline, so a packet without padding still has a line break before kEnd. The
// case that gets new padding spells this text out again to place the break itself.
constexpr const char* kTail = "</rdf:RDF>\n</x:xmpmeta>\n";
constexpr const char* kEnd = "<?xpacket end='w'?>";

// A wrapped packet around body, with padding blanks before its end.
std::string Packet(const std::string& body, std::size_t padding) {
  // The result grows by exactly one byte for each blank of padding, which SameLength relies on.
  // Even with padding 0 a newline stands between kTail and kEnd.
  return kHead + body + kTail + std::string(padding, ' ') + "\n" + kEnd;
}

// The arguments of one setValues call.
struct Edit {
  // Points into kFileProperties, so it owns nothing.
  const FileProperty* property;
  // Unescaped text: the packet has to turn & into &amp; itself. An empty list removes the
  // property.
  std::vector<std::string> values;
};

// after is the whole packet expected, or with keepsLength the body of one
// whose padding makes up for the change.
struct Case {
  // Printed with a failed expectation, since the cases of a table share one source line.
  const char* what;
  std::string before;
  std::vector<Edit> edits;
  std::string after;
  // Set to false where the packet must grow, and then after has to spell out head, tail and
  // padding too.
  bool keepsLength = true;
};

// The packet of body at the length of before: its padding takes the difference.
std::string SameLength(const std::string& before, const std::string& body) {
  // Packet(body, 0) is the shortest form, and what is missing from the old length becomes blanks.
  // With Old changed to Newer and 5 blanks before, 3 remain. The subtraction is unsigned, so body
  // must not need more room than before offers; such a case belongs under keepsLength = false.
  return Packet(body, before.size() - Packet(body, 0).size());
}

// Returns the packet's text after all edits of the case, made to fit its old size with 65000 bytes
// as the upper limit.
std::string Edited(const Case& c) {
  XmpPacket packet;
  // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
  // void.
  EXPECT_TRUE(packet.parse(c.before)) << c.what;
  for (const Edit& e : c.edits) EXPECT_TRUE(packet.setValues(*e.property, e.values)) << c.what;
  // A failed fit becomes a readable string, which then shows up as a mismatch in the caller's
  // comparison.
  return packet.fitted(c.before.size(), 65000, PacketEncoding::Utf8).value_or("(does not fit)");
}

// Left open: whoever uses it must append the closing tag. It binds dc and tiff but not xmp, so a
// new rating has to bring its own namespace.
const std::string kDescriptionStart =
    " <rdf:Description rdf:about=''\n"
    "  xmlns:dc='http://purl.org/dc/elements/1.1/'\n"
    "  xmlns:tiff='http://ns.adobe.com/tiff/1.0/'>\n";

TEST(XmpPacket, anEditChangesOnlyTheBytesOfTheChangedProperty) {
  // Holds a comment and elements of another namespace, which must come through byte for byte
  // whether they stand before or after the edited property.
  const std::string untouched =
      "  <!-- written by hand -->\n"
      "  <tiff:Make>Canon</tiff:Make>\n"
      "  <tiff:Orientation>1</tiff:Orientation>\n";
  // Only the x-default item may change when the title is set; de and fr check that the other
  // languages stay.
  const std::string title =
      "  <dc:title>\n   <rdf:Alt>\n    <rdf:li xml:lang='x-default'>Old</rdf:li>\n"
      "    <rdf:li xml:lang='de'>Alt</rdf:li>\n    <rdf:li xml:lang='fr'>Vieux</rdf:li>\n   </rdf:Alt>\n"
      "  </dc:title>\n";
  const std::string keywords =
      "  <dc:subject>\n   <rdf:Bag>\n    <rdf:li>sun</rdf:li>\n    <rdf:li>sea</rdf:li>\n   </rdf:Bag>\n"
      "  </dc:subject>\n";
  const auto body = [&](const std::string& inner) { return kDescriptionStart + inner + " </rdf:Description>\n"; };
  // In the first case the 3 bytes of Old become 28 once <, > and & are escaped, so 25 of the 40
  // blanks are used and 15 remain. Shrinking works the other way: dropping the sea item frees 25
  // bytes and moon takes one more than sun, so 10 blanks become 34.
  const Case cases[] = {
      {"an Alt with several languages keeps the other ones",
       Packet(body(untouched + title), 40),
       {{&kTitle, {"New <title> & more"}}},
       body(untouched +
            "  <dc:title>\n   <rdf:Alt>\n    <rdf:li xml:lang='x-default'>New &lt;title&gt; &amp; more</rdf:li>\n"
            "    <rdf:li xml:lang='de'>Alt</rdf:li>\n    <rdf:li xml:lang='fr'>Vieux</rdf:li>\n   </rdf:Alt>\n"
            "  </dc:title>\n")},
      {"an Alt without x-default gains it first",
       Packet(body("  <dc:title><rdf:Alt><rdf:li xml:lang='de'>Alt</rdf:li></rdf:Alt></dc:title>\n"), 60),
       {{&kTitle, {"Neu"}}},
       body("  <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Neu</rdf:li><rdf:li "
            "xml:lang='de'>Alt</rdf:li></rdf:Alt></dc:title>\n")},
      {"a bag gains items in the manner of its last one",
       Packet(body(keywords + untouched), 80),
       {{&kKeywords, {"sun", "sea", "sky", "Łódź"}}},
       body("  <dc:subject>\n   <rdf:Bag>\n    <rdf:li>sun</rdf:li>\n    <rdf:li>sea</rdf:li>\n"
            "    <rdf:li>sky</rdf:li>\n    <rdf:li>Łódź</rdf:li>\n   </rdf:Bag>\n  </dc:subject>\n" +
            untouched)},
      {"a bag loses items and changes one",
       Packet(body(keywords), 10),
       {{&kKeywords, {"moon"}}},
       body("  <dc:subject>\n   <rdf:Bag>\n    <rdf:li>moon</rdf:li>\n   </rdf:Bag>\n  </dc:subject>\n")},
      {"attribute form stays attribute form, in its own quotes",
       Packet(" <rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' dc:description='Old'"
              " tiff:Make='Canon' xmlns:tiff='http://ns.adobe.com/tiff/1.0/'/>\n",
              30),
       {{&kDescription, {"It's \"new\"\nline"}}},
       " <rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
       "dc:description='It&apos;s \"new\"&#xA;line' tiff:Make='Canon' "
       "xmlns:tiff='http://ns.adobe.com/tiff/1.0/'/>\n"},
      {"several items where an attribute held one take the element form",
       Packet(" <rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' dc:subject='sun'>\n"
              "  <dc:format>image/jpeg</dc:format>\n </rdf:Description>\n",
              200),
       {{&kKeywords, {"sun", "sea"}}},
       " <rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
       "  <dc:format>image/jpeg</dc:format>\n  <dc:subject>\n   <rdf:Bag>\n    <rdf:li>sun</rdf:li>\n"
       "    <rdf:li>sea</rdf:li>\n   </rdf:Bag>\n  </dc:subject>\n </rdf:Description>\n"},
      {"a plain element keeps its form",
       Packet(body("  <dc:title>Old</dc:title>\n"), 5),
       {{&kTitle, {"Newer"}}},
       body("  <dc:title>Newer</dc:title>\n")},
      {"a missing property follows the description's last element, its namespace added where missing",
       Packet(" <rdf:Description rdf:about=''\n  xmlns:tiff='http://ns.adobe.com/tiff/1.0/'>\n" + untouched +
                  " </rdf:Description>\n",
              300),
       {{&kArtist, {"Ann", "Bo"}}},
       " <rdf:Description rdf:about=''\n  xmlns:tiff='http://ns.adobe.com/tiff/1.0/'\n  "
       "xmlns:dc='http://purl.org/dc/elements/1.1/'>\n" +
           untouched +
           "  <dc:creator>\n   <rdf:Seq>\n    <rdf:li>Ann</rdf:li>\n    <rdf:li>Bo</rdf:li>\n   "
           "</rdf:Seq>\n  </dc:creator>\n </rdf:Description>\n"},
      {"an empty description gains the property, indented below it, and its namespace",
       Packet(" <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"3\"/> ", 200),
       {{&kTitle, {"T"}}},
       " <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"3\" "
       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n  <dc:title>\n   <rdf:Alt>\n    <rdf:li "
       "xml:lang=\"x-default\">T</rdf:li>\n   </rdf:Alt>\n  </dc:title>\n </rdf:Description> "},
      {"no values removes the property with its line",
       Packet(body(title + untouched), 0),
       {{&kTitle, {}}},
       body(untouched)},
      {"a packet without padding grows by the change",
       std::string(kHead) + body("  <dc:title>Old</dc:title>\n") + kTail + kEnd,
       {{&kTitle, {"Much longer"}}},
       std::string(kHead) + body("  <dc:title>Much longer</dc:title>\n") + kTail + kEnd,
       false},
      {"a packet whose padding is used up gets new padding",
       Packet(body("  <dc:title>Old</dc:title>\n"), 3),
       {{&kTitle, {"Much longer"}}},
       std::string(kHead) + body("  <dc:title>Much longer</dc:title>\n") + "</rdf:RDF>\n</x:xmpmeta>" + "\n" +
           [] {
             // The new text is 8 bytes longer but only 3 blanks are there, so the old padding
             // gives way to 20 lines of 100 blanks and a newline, 2020 bytes in all.
             std::string lines;
             for (int i = 0; i < 20; ++i) lines += std::string(100, ' ') + "\n";
             return lines;
           }() +
           kEnd,
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(Edited(c), c.keepsLength ? SameLength(c.before, c.after) : c.after) << c.what;
}

// A plain value (xmp:Rating) in the form the packet gives its plain values,
// under the prefix the packet binds its namespace to.
TEST(XmpPacket, aPlainValueKeepsTheFormOfThePacket) {
  // Another prefix for the namespace usually bound to xmp. The new rating must come out as
  // xap:Rating without a second declaration.
  const std::string xap = "  xmlns:xap='http://ns.adobe.com/xap/1.0/'\n";
  // Has a plain value as an element and none as an attribute, so a rating added here must become
  // an element. Left open like kDescriptionStart.
  const std::string elements = kDescriptionStart + "  <tiff:Make>Canon</tiff:Make>\n";
  // Paddings are chosen to cover each change. The new element costs 43 bytes for its namespace
  // line and 29 for itself, 72 of 80 blanks; removing the attribute with the blank before it frees
  // 15 bytes, which turn into padding where there was none.
  const Case cases[] = {
      {"an element keeps its form",
       Packet(elements + "  <xmp:Rating xmlns:xmp='http://ns.adobe.com/xap/1.0/'>3</xmp:Rating>\n </rdf:Description>\n",
              20),
       {{&kRating, {"5"}}},
       elements + "  <xmp:Rating xmlns:xmp='http://ns.adobe.com/xap/1.0/'>5</xmp:Rating>\n </rdf:Description>\n"},
      {"an attribute keeps its form and quotes",
       Packet(" <rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:Rating='3'/>\n", 20),
       {{&kRating, {"1"}}},
       " <rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:Rating='1'/>\n"},
      {"a new value follows the plain values held as attributes, under the packet's prefix",
       Packet(" <rdf:Description rdf:about=''\n" + xap +
                  "   xap:CreatorTool='Photoshop'>\n"
                  "  <dc:title xmlns:dc='http://purl.org/dc/elements/1.1/'>T</dc:title>\n </rdf:Description>\n",
              40),
       {{&kRating, {"4"}}},
       " <rdf:Description rdf:about=''\n" + xap +
           "   xap:CreatorTool='Photoshop'\n   xap:Rating='4'>\n"
           "  <dc:title xmlns:dc='http://purl.org/dc/elements/1.1/'>T</dc:title>\n </rdf:Description>\n"},
      {"a new value among elements is an element, its namespace declared once",
       Packet(elements + " </rdf:Description>\n", 80),
       {{&kRating, {"2"}}},
       " <rdf:Description rdf:about=''\n  xmlns:dc='http://purl.org/dc/elements/1.1/'\n"
       "  xmlns:tiff='http://ns.adobe.com/tiff/1.0/'\n  xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
       "  <tiff:Make>Canon</tiff:Make>\n  <xmp:Rating>2</xmp:Rating>\n </rdf:Description>\n"},
      {"no value removes the attribute",
       Packet(" <rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:Rating='3'"
              " xmp:Label='Red'/>\n",
              0),
       {{&kRating, {}}},
       " <rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:Label='Red'/>\n"},
  };
  // keepsLength is not consulted here, so a case added to this table must fit within its padding.
  for (const Case& c : cases) EXPECT_EQ(Edited(c), SameLength(c.before, c.after)) << c.what;

  // A plain value is never a Dublin Core property of the same name.
  XmpPacket packet;
  // The same local name under dc, so a lookup that ignored the namespace would find 9.
  ASSERT_TRUE(packet.parse(Packet(kDescriptionStart + "  <dc:Rating>9</dc:Rating>\n </rdf:Description>\n", 0)));
  EXPECT_EQ(packet.values(kRating), std::nullopt);
}

TEST(XmpPacket, valuesAreReadInEveryForm) {
  XmpPacket packet;
  // Binds the Dublin Core namespace to d, so values are found by namespace and not by the usual
  // prefix. The title lists de before X-Default, in unusual case.
  ASSERT_TRUE(packet.parse(
      Packet(" <rdf:Description xmlns:d='http://purl.org/dc/elements/1.1/' d:rights='&#169; Ann'>\n"
             "  <d:title><rdf:Alt><rdf:li xml:lang='de'>Alt</rdf:li><rdf:li xml:lang='X-Default'>Old</rdf:li></rdf:Alt>"
             "</d:title>\n  <d:subject><rdf:Bag><rdf:li>a &amp; b</rdf:li><rdf:li><![CDATA[c]]></rdf:li></rdf:Bag>"
             "</d:subject>\n  <d:description>plain</d:description>\n </rdf:Description>\n",
             0)));
  // The default language wins over the first item, and its tag is matched without regard to case.
  EXPECT_EQ(packet.values(kTitle), (std::vector<std::string>{"Old"}));
  // Entities are decoded and CDATA is unwrapped, so callers get plain text.
  EXPECT_EQ(packet.values(kKeywords), (std::vector<std::string>{"a & b", "c"}));
  EXPECT_EQ(packet.values(kDescription), (std::vector<std::string>{"plain"}));
  EXPECT_EQ(packet.values(kFileProperties[4]), (std::vector<std::string>{"\u00A9 Ann"}));
  // An absent property reads as nullopt, not as an empty list.
  EXPECT_EQ(packet.values(kArtist), std::nullopt);
}

TEST(XmpPacket, aPacketTheEditorCannotFollowIsRefused) {
  // In order: elements left open, no RDF with an unbound prefix, a DOCTYPE with an entity, crossed
  // tags, and plain text.
  const char* refused[] = {
      "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>",
      "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:Description/></x:xmpmeta>",  // no RDF, unbound prefix
      "<!DOCTYPE x [<!ENTITY e 'x'>]><x>&e;</x>",
      "<a><b></a></b>",
      "not XML at all",
  };
  for (const char* text : refused) {
    // A fresh packet for each text, so no result depends on an earlier parse.
    XmpPacket packet;
    EXPECT_FALSE(packet.parse(text)) << text;
  }
}

TEST(XmpPacket, aPropertyWrittenTwiceIsNotChanged) {
  const std::string before = Packet(
      " <rdf:Description xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:title>A</dc:title></rdf:Description>\n"
      " <rdf:Description xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:title>B</dc:title></rdf:Description>\n",
      10);
  XmpPacket packet;
  ASSERT_TRUE(packet.parse(before));
  // Even removal is refused, since it is unclear which of the two titles is meant.
  EXPECT_FALSE(packet.setValues(kTitle, {}));
  // A refused edit must leave the text untouched, so a caller can go on using the packet.
  EXPECT_EQ(packet.text(), before);
}

TEST(XmpPacket, aNewPacketHoldsJustThePropertiesSet) {
  XmpPacket packet;
  ASSERT_TRUE(packet.parse(NewXmpPacketText()));
  ASSERT_TRUE(packet.setValues(kTitle, {"Sea"}));
  EXPECT_EQ(packet.values(kTitle), (std::vector<std::string>{"Sea"}));
  EXPECT_EQ(packet.values(kKeywords), std::nullopt);
  // Looks for the description only, so the rest of the new packet's text can change without
  // breaking this test. The indentation is one blank deeper than in the cases above because the
  // description itself starts deeper.
  EXPECT_NE(packet.text().find("  <rdf:Description rdf:about=\"\"\n    xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                               "   <dc:title>\n    <rdf:Alt>\n     <rdf:li xml:lang=\"x-default\">Sea</rdf:li>\n"
                               "    </rdf:Alt>\n   </dc:title>\n  </rdf:Description>\n"),
            std::string::npos)
      << packet.text();
}

TEST(XmpPacket, theLengthIsKeptInTheBytesOfTheEncoding) {
  XmpPacket packet;
  const std::string before = Packet(kDescriptionStart + "  <dc:title>Old</dc:title>\n </rdf:Description>\n", 20);
  ASSERT_TRUE(packet.parse(before));
  // Old takes 3, 6 and 12 bytes in these encodings, so only UTF-8 has to give up padding, 2 of its
  // 20 blanks. Counting in UTF-8 for all of them would leave the UTF-16 text 4 bytes short.
  ASSERT_TRUE(packet.setValues(kTitle, {"Ölß"}));  // 5 bytes of UTF-8, 6 of UTF-16, 12 of UTF-32
  for (PacketEncoding e : {PacketEncoding::Utf8, PacketEncoding::Utf16LE, PacketEncoding::Utf32BE}) {
    // The target is the old text's size in the same encoding, not its UTF-8 size.
    const std::size_t size = EncodedSize(before, e);
    const std::optional<std::string> text = packet.fitted(size, 65000, e);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(text);
    EXPECT_EQ(EncodedSize(*text, e), size) << PacketEncodingName(e);
  }
  // Without its 20 blanks the edited packet is still only 18 bytes below the old length, so a
  // limit 30 bytes below cannot be met and fitted returns nothing.
  EXPECT_FALSE(packet.fitted(before.size(), before.size() - 30, PacketEncoding::Utf8));
}

}  // namespace
}  // namespace tessaly
