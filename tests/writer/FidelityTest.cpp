// A save keeps what the camera wrote: the block's byte order, the bytes after
// the image data, short and zero-ended UNDEFINED values, entries of types the
// reader does not decode, and files with stray bytes between their segments.
#include <gtest/gtest.h>

#include <functional>

#include "WriterTestSupport.h"
#include "common/ErrorReporter.h"
#include "common/HexText.h"
#include "document/LoadJpeg.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/WriteJpeg.h"

namespace tessaly::test {
namespace {

using Dir = TiffBuilder::Directory;
using Place = TiffBuilder::Place;

struct Saved {
  std::string before;
  std::string after;
  XmlDocument reread;
};

// Writes bytes to a file, reads it, lets edit change the document, saves it
// and reads the result again.
Saved SaveFile(const std::string& bytes, const std::function<void(XmlDocument&)>& edit = {}) {
  TempDir dir;
  const std::string file = (dir / "a.jpg").string();
  writeFileBytes(file, bytes);
  LoadedJpeg loaded = LoadJpegDocument(file);
  EXPECT_TRUE(loaded.loaded()) << loaded.parseError;
  EXPECT_FALSE(loaded.failure) << loaded.failure.description();
  if (edit) edit(loaded.doc);
  RecordingErrorReporter reporter;
  PendingFailure failure;
  WriteJpeg(loaded.doc, file, reporter, failure);
  EXPECT_FALSE(failure) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  Saved saved{bytes, readFileBytes(file), LoadJpegDocument(file).doc};
  return saved;
}

std::string TextAt(const XmlDocument& doc, const std::string& xpath) {
  XmlNode node = doc.selectSingleNode(xpath);
  return node ? node.text() : "(none)";
}

// The TIFF block of the first Exif segment of a file.
std::string TiffOf(const std::string& file) {
  const std::size_t at = file.find(std::string("Exif\0\0", 6));
  if (at == std::string::npos) return {};
  const std::size_t length = static_cast<unsigned char>(file[at - 2]) << 8 | static_cast<unsigned char>(file[at - 1]);
  return file.substr(at + 6, length - 8);
}

TEST(ASave, keepsABigEndianBlockBigEndian) {
  TiffBuilder tiff(true);
  const auto ifd0 = tiff.directory(), exif = tiff.directory();
  tiff.at(ifd0).shorts(0x0112, {6}).ascii(0x010F, "Camera").pointer(0x8769, exif);
  // A CFA pattern holds 16-bit numbers in the file's order; converting the
  // order around it would corrupt it.
  tiff.at(exif).undefined(0xA302, hexBytes("0002 0002 0100 0201"));
  const Saved saved = SaveFile(JpegBuilder().exif(tiff).finish().bytes(), [](XmlDocument& doc) {
    doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").setText("A longer camera name");
  });
  EXPECT_EQ(Hex(TiffOf(saved.after).substr(0, 8)), "4D 4D 00 2A 00 00 00 08");
  EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/@byteSeq"), "MM");
  EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFD[@id='0112']"), "6");
  EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFDE/IFD[@id='A302']"), "0002000201000201");
}

TEST(ASave, keepsEveryByteFromTheImageDataToTheEndOfTheFile) {
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"a trailer after the end-of-image marker",
       JpegBuilder().app0().finish().raw(std::string("TRAILER\0\x01\x02", 10)).bytes()},
      {"no end-of-image marker", JpegBuilder().app0().sos().imageData(hexBytes("11 22 33 44")).bytes()},
      {"padding after the marker", JpegBuilder().app0().finish().raw(std::string(7, '\0')).bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Saved saved = SaveFile(c.file, [](XmlDocument& doc) {
      doc.documentElement().insertBefore(doc.createElement("APP0"), doc.documentElement().firstChild());
    });
    const std::size_t tail = c.file.size() - c.file.find(hexBytes("FFDA"));
    ASSERT_GT(saved.after.size(), tail);
    EXPECT_EQ(Hex(saved.after.substr(saved.after.size() - tail)), Hex(c.file.substr(c.file.size() - tail)));
  }
}

TEST(ASave, keepsTheZeroBytesThatEndATextPacket) {
  const std::string packet = "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>";
  for (std::size_t zeros : {0, 1, 3}) {
    SCOPED_TRACE(zeros);
    const std::string file =
        JpegBuilder().app0().app1("http://ns.adobe.com/xap/1.0/", packet + std::string(zeros, '\0')).finish().bytes();
    const Saved saved = SaveFile(file);
    EXPECT_EQ(Hex(saved.after), Hex(file));
  }
}

// Each file holds one entry in the Exif directory; the save must give its
// value back as it was, with its count.
TEST(ASave, keepsShortAndZeroEndedUndefinedValues) {
  struct Case {
    const char* name;
    std::function<void(Dir&)> add;
    std::string id;
    std::string text;  // as read back after the save
    std::string d;
  } cases[] = {
      {"FileSource of count 1 with other bytes in its value field",
       [](Dir& d) { d.entry(0xA300, kUndefined, 1, hexBytes("03FFEE00"), Place::Inline); }, "A300", "03", "7"},
      {"an empty UserComment", [](Dir& d) { d.undefined(0x9286, std::string("ASCII\0\0\0", 8)); }, "9286",
       "4153434949000000", "1"},
      {"an all-zero UserComment", [](Dir& d) { d.undefined(0x9286, std::string(8, '\0')); }, "9286", "0000000000000000",
       "1"},
      {"text ending in zeros", [](Dir& d) { d.undefined(0xA40B, std::string("ab\0\0\0", 5)); }, "A40B", "6162000000",
       "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool bigEndian : {false, true}) {
      TiffBuilder tiff(bigEndian);
      const auto ifd0 = tiff.directory(), exif = tiff.directory();
      tiff.at(ifd0).pointer(0x8769, exif);
      c.add(tiff.at(exif));
      const Saved saved = SaveFile(JpegBuilder().exif(tiff).finish().bytes());
      const std::string entry = "/JPEG/Exif/IFDE/IFD[@id='" + c.id + "']";
      EXPECT_EQ(TextAt(saved.reread, entry), c.text);
      EXPECT_EQ(TextAt(saved.reread, entry + "/@d"), c.d);
    }
  }
}

// A text the camera gave more room than it needs (a reference of count 2
// holding nothing) keeps its count while it is unchanged; an edited text gets
// its own.
TEST(ASave, keepsTheCountOfAnUnchangedTextWithRoomToSpare) {
  for (bool edited : {false, true}) {
    TiffBuilder tiff;
    tiff.at(tiff.directory()).entry(0x010E, kAscii, 8, std::string("ab\0\0\0\0\0\0", 8));
    const Saved saved = SaveFile(JpegBuilder().exif(tiff).finish().bytes(), [&](XmlDocument& doc) {
      if (edited) doc.selectSingleNode("/JPEG/Exif/IFD[@id='010E']").setText("xyz");
    });
    const std::string t = TiffOf(saved.after);
    ASSERT_GE(t.size(), 8u + 2 + 12);
    EXPECT_EQ(Hex(t.substr(8 + 2 + 4, 4)), Hex(le32(edited ? 4 : 8))) << edited;
    EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFD[@id='010E']"), edited ? "xyz" : "ab");
  }
}

// An UNDEFINED value of a tag the Exif tables do not know, kept as hex (it
// ends in zero bytes), goes back as UNDEFINED while its bytes are unchanged.
TEST(ASave, keepsTheUndefinedTypeOfAnUnknownTagKeptAsHex) {
  TiffBuilder tiff;
  tiff.at(tiff.directory()).undefined(0x9999, std::string("ab\0\0\0", 5));
  const Saved saved = SaveFile(JpegBuilder().exif(tiff).finish().bytes());
  const std::string t = TiffOf(saved.after);
  ASSERT_GE(t.size(), 8u + 2 + 12);
  EXPECT_EQ(Hex(t.substr(10, 8)), Hex(le16(0x9999) + le16(kUndefined) + le32(5)));
  EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFD[@id='9999']"), "6162000000");
}

// An entry of a type the reader does not decode goes back with its tag, type,
// count and value field, and never as the first entry of its directory:
// other readers drop a directory that starts with one.
TEST(ASave, writesEntriesOfUndecodedTypesBackExactly) {
  for (bool bigEndian : {false, true}) {
    TiffBuilder tiff(bigEndian);
    tiff.at(tiff.directory()).field(0x0001, 0, 3, 0x01020304).shorts(0x0112, {1}).field(0x0200, 40000, 2, 5);
    const Saved saved = SaveFile(JpegBuilder().exif(tiff).finish().bytes(), [](XmlDocument& doc) {
      doc.selectSingleNode("/JPEG/Exif/IFD[@id='0112']").setText("6");
    });
    // Only the changed value field differs; the entries of types the reader
    // does not decode keep their place and bytes.
    std::string expected = tiff.build();
    expected.replace(10 + 12 + 8, 2, tiff.u16(6));
    EXPECT_EQ(Hex(TiffOf(saved.after)), Hex(expected));
  }
}

// One entry of a directory as a TIFF reader decodes it: type, count, value bytes.
struct DecodedEntry {
  std::uint16_t type = 0;
  std::uint32_t count = 0;
  std::string value;
  bool operator==(const DecodedEntry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DecodedEntry& e) {
  return out << "type " << e.type << " count " << e.count << " value " << Hex(e.value);
}

// The number of size bytes at at in a TIFF block, in the block's byte order.
std::uint32_t TiffNumber(const std::string& tiff, std::size_t at, int size) {
  const bool bigEndian = tiff.compare(0, 2, "MM") == 0;
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) {
    const std::uint32_t byte = static_cast<unsigned char>(tiff.at(at + i));
    value |= bigEndian ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
  }
  return value;
}

// The entry of that tag in IFD0 of a TIFF block, of type BYTE, FLOAT or
// DOUBLE; type 0 when there is none.
DecodedEntry DecodeIfd0Entry(const std::string& tiff, std::uint16_t tag) {
  auto number = [&](std::size_t at, int size) { return TiffNumber(tiff, at, size); };
  const std::size_t ifd0 = number(4, 4);
  for (std::size_t i = 0, n = number(ifd0, 2); i < n; ++i) {
    const std::size_t e = ifd0 + 2 + 12 * i;
    if (number(e, 2) != tag) continue;
    DecodedEntry entry{static_cast<std::uint16_t>(number(e + 2, 2)), number(e + 4, 4), {}};
    const std::size_t size = entry.count * (entry.type == kByte ? 1 : entry.type == kFloat ? 4 : 8);
    entry.value = tiff.substr(size <= 4 ? e + 8 : number(e + 8, 4), size);
    return entry;
  }
  return {};
}

// The document holds no value of a FLOAT or DOUBLE entry (d 11 or 12, empty
// text), so a save writes the old entry's type, count and bytes again, inline
// or wherever the data area has moved to; the user's text replaces it.
TEST(ASave, keepsFloatAndDoubleValuesTheDocumentHoldsNoTextOf) {
  const DecodedEntry entries[] = {
      {kFloat, 1, hexBytes("3F800000")},
      {kFloat, 3, hexBytes("3F800000 40200000 C0400000")},
      {kDouble, 1, hexBytes("3FF8000000000000")},
      {kDouble, 2, hexBytes("3FF8000000000000 C004000000000000")},
  };
  const std::uint16_t firstTag = 0x0F01;
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    TiffBuilder tiff(bigEndian);
    TiffBuilder::Directory& ifd0 = tiff.at(tiff.directory()).ascii(0x010F, "Cam");
    for (std::uint16_t i = 0; i < std::size(entries); ++i) {
      ifd0.entry(firstTag + i, entries[i].type, entries[i].count, entries[i].value);
    }
    const Saved saved = SaveFile(JpegBuilder().exif(tiff).finish().bytes(), [](XmlDocument& doc) {
      doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").setText("A camera name long enough to move the values");
    });
    for (std::uint16_t i = 0; i < std::size(entries); ++i) {
      EXPECT_EQ(DecodeIfd0Entry(TiffOf(saved.after), firstTag + i), entries[i]);
    }
    // A second save changes no byte.
    EXPECT_EQ(Hex(SaveFile(saved.after).after), Hex(saved.after));

    // A text typed into the FLOAT entry is the user's: a UTF-16 text.
    const Saved typed = SaveFile(
        saved.after, [](XmlDocument& doc) { doc.selectSingleNode("/JPEG/Exif/IFD[@id='0F02']").setText("Hi"); });
    EXPECT_EQ(DecodeIfd0Entry(TiffOf(typed.after), 0x0F02), (DecodedEntry{kByte, 6, utf16(u"Hi", false) + le16(0)}));
    EXPECT_EQ(DecodeIfd0Entry(TiffOf(typed.after), 0x0F03), entries[2]);

    // A block saved in the other order holds the same numbers in that order.
    const Saved turned = SaveFile(saved.before, [&](XmlDocument& doc) {
      doc.selectSingleNode("/JPEG/Exif").setAttribute("byteSeq", bigEndian ? "II" : "MM");
    });
    for (std::uint16_t i = 0; i < std::size(entries); ++i) {
      DecodedEntry expected = entries[i];
      const std::size_t itemSize = expected.type == kFloat ? 4 : 8;
      for (std::size_t at = 0; at < expected.value.size(); at += itemSize) {
        std::reverse(expected.value.begin() + at, expected.value.begin() + at + itemSize);
      }
      EXPECT_EQ(DecodeIfd0Entry(TiffOf(turned.after), firstTag + i), expected);
    }
  }
}

// A little-endian block with a maker note at offset 64 in the style of Canon:
// a bare directory whose value offsets count from the TIFF header. Its entry
// 0001 holds a text inside the note; its entry 0002 points past the note's
// counted bytes at data of its own (a Nikon-style preview) at offset 100.
//
//   0 header | 8 IFD0: 010F "Cam", 8769 -> 38 | 38 IFDE: 927C count 34 at 64 |
//   56 padding | 64 maker note: directory (26 bytes), "Inside!" 00 | 98 padding |
//   100 "PREVIEW!" | 108
std::string CanonStyleBlock() {
  std::string t = "II*" + std::string(1, '\0') + le32(8);
  t += le16(2) + le16(0x010F) + le16(kAscii) + le32(4) + "Cam" + std::string(1, '\0');
  t += le16(0x8769) + le16(kLong) + le32(1) + le32(38) + le32(0);
  t += le16(1) + le16(0x927C) + le16(kUndefined) + le32(34) + le32(64) + le32(0);
  t += std::string(64 - t.size(), '\0');
  t += le16(2) + le16(0x0001) + le16(kAscii) + le32(8) + le32(64 + 26);
  t += le16(0x0002) + le16(kLong) + le32(1) + le32(100);
  t += std::string("Inside!\0", 8);
  t += std::string(100 - t.size(), '\0') + "PREVIEW!";
  return t;
}

// The maker note's directory as a reader of that camera decodes it: the text
// of entry 0001 and the 8 bytes entry 0002 points to.
std::pair<std::string, std::string> DecodeCanonStyleNote(const std::string& tiff, std::size_t at) {
  auto u32 = [&](std::size_t p) {
    return static_cast<std::size_t>(static_cast<unsigned char>(tiff[p]) | static_cast<unsigned char>(tiff[p + 1]) << 8 |
                                    static_cast<unsigned char>(tiff[p + 2]) << 16 |
                                    static_cast<unsigned char>(tiff[p + 3]) << 24);
  };
  if (tiff.size() < at + 2 + 24) return {};
  const std::size_t text = u32(at + 2 + 8), data = u32(at + 2 + 12 + 8);
  if (tiff.size() < std::max(text, data) + 8) return {};
  return {tiff.substr(text, 7), tiff.substr(data, 8)};
}

TEST(ASave, keepsTheMakerNoteWhereItWasWhenIfd0GrowsPastIt) {
  const Saved saved = SaveFile(JpegBuilder().exifBytes(CanonStyleBlock()).finish().bytes(), [](XmlDocument& doc) {
    doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']")
        .setText("A camera name far longer than the room before the note");
  });
  const std::string tiff = TiffOf(saved.after);
  EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFDE/IFD[@id='927C']"), "64");
  EXPECT_EQ(DecodeCanonStyleNote(tiff, 64), std::make_pair(std::string("Inside!"), std::string("PREVIEW!")));
  EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFD[@id='010F']"),
            "A camera name far longer than the room before the note");
  // A second save changes no byte.
  EXPECT_EQ(Hex(SaveFile(saved.after).after), Hex(saved.after));
}

// The maker-note entry's text is the layout's: whatever it says (a new
// entry's placeholder 9999), an unchanged maker note stays where it was.
TEST(ASave, keepsTheMakerNoteWhereItWasWhateverItsEntrySays) {
  const std::string file = JpegBuilder().exifBytes(CanonStyleBlock()).finish().bytes();
  const Saved saved = SaveFile(file, [](XmlDocument& doc) {
    doc.selectSingleNode("/JPEG/Exif/IFDE/IFD[@id='927C']").setText("9999");
  });
  EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFDE/IFD[@id='927C']"), "64");
  EXPECT_EQ(Hex(saved.after), Hex(file));
}

TEST(ASave, leavesOutStrayBytesBetweenSegments) {
  const std::string file = JpegBuilder()
                               .app0()
                               .raw(hexBytes("FF FF FF"))  // fill bytes before a marker
                               .segment(0xFFDB, hexBytes("0001"))
                               .raw(hexBytes("12 34 00 FF 00"))  // stray bytes that start no marker
                               .finish()
                               .bytes();
  const Saved saved = SaveFile(file);
  EXPECT_EQ(TextAt(saved.reread, "/JPEG/APP1[@id='FFDB']"), "0001");
  EXPECT_EQ(Hex(saved.after.substr(0, 22)),
            Hex(JpegBuilder().app0().segment(0xFFDB, hexBytes("0001")).bytes().substr(0, 22)));
}

// A little-endian block whose maker note stays in place, with IFD1 and the
// thumbnail (as strips or as JPEG interchange format) after the note, as
// cameras lay them out, and with tail 4 bytes that nothing claims after the
// thumbnail:
//
//   0 header | 8 IFD0: 010F "Cam", 8769 -> 38, next -> 64 | 38 IFDE: 927C |
//   56 maker note (8) | 64 IFD1: 0103, thumbnail offset and length |
//   106 thumbnail | "TAIL"
std::string KeptThumbnailBlock(bool strips, const std::string& thumbnail, bool tail) {
  std::string t = "II*" + std::string(1, '\0') + le32(8);
  t += le16(2) + le16(0x010F) + le16(kAscii) + le32(4) + "Cam" + std::string(1, '\0');
  t += le16(0x8769) + le16(kLong) + le32(1) + le32(38) + le32(64);
  t += le16(1) + le16(0x927C) + le16(kUndefined) + le32(8) + le32(56) + le32(0);
  t += "MAKENOTE";
  t += le16(3) + le16(0x0103) + le16(kShort) + le32(1) + le16(strips ? 1 : 6) + le16(0);
  t += le16(strips ? 0x0111 : 0x0201) + le16(kLong) + le32(1) + le32(106);
  t += le16(strips ? 0x0117 : 0x0202) + le16(kLong) + le32(1) + le32(static_cast<std::uint32_t>(thumbnail.size()));
  t += le32(0) + thumbnail;
  if (tail) t += std::string(thumbnail.size() % 2, '\0') + "TAIL";
  return t;
}

// The thumbnail of a TIFF block as its IFD1 entries give it: offset and bytes.
std::pair<std::uint32_t, std::string> DecodeThumbnail(const std::string& tiff) {
  auto number = [&](std::size_t at, int size) { return TiffNumber(tiff, at, size); };
  const std::size_t ifd0 = number(4, 4);
  const std::size_t ifd1 = number(ifd0 + 2 + 12 * number(ifd0, 2), 4);
  std::uint32_t offset = 0, length = 0;
  for (std::size_t i = 0, n = number(ifd1, 2); i < n; ++i) {
    const std::size_t e = ifd1 + 2 + 12 * i;
    const std::uint32_t tag = number(e, 2), value = number(e + 8, number(e + 2, 2) == kShort ? 2 : 4);
    if (tag == 0x0111 || tag == 0x0201) offset = value;
    if (tag == 0x0117 || tag == 0x0202) length = value;
  }
  if (offset + length > tiff.size()) return {offset, "(past the end)"};
  return {offset, tiff.substr(offset, length)};
}

// An edit that lengthens IFD0 pushes IFDE past the maker note, and IFD1 with
// it. An unchanged thumbnail in front of bytes that stay in place stays where
// it was, and only IFD1 moves past them; with nothing after it, it moves up by
// IFDE's 18 bytes rather than push IFD1 past itself. An IFD0 too long for the
// room before the note moves past everything and leaves its room to the
// directories after it. A changed thumbnail is placed like any other part.
// The thumbnail stays where it was, changed or not, while it fits there; a
// value that outgrows its room goes to the end of the block, after any bytes
// nothing claims.
TEST(ASave, keepsTheThumbnailWhereItWas) {
  std::string thumbnail;
  for (int i = 0; i < 601; ++i) thumbnail += static_cast<char>(i * 7 + 1);
  std::string changed = thumbnail;
  changed[300] = 'X';
  constexpr std::size_t kTailAt = 106 + 602;
  const struct {
    const char* name;
    const char* model;  // a text of more than four bytes leaves IFD0 for the end of the block
    bool tail;
    const std::string& now;
    std::size_t growth;
  } cases[] = {
      {"in front of unclaimed bytes", "Camera!!", true, thumbnail, 9},
      // The odd thumbnail's end, then a zero byte so that the new value starts on a word boundary.
      {"with nothing after it", "Camera!!", false, thumbnail, 10},
      {"a longer value", "A camera name of thirty bytes", true, thumbnail, 30},
      {"changed", "Camera!!", true, changed, 9},
  };
  for (bool strips : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(strips ? "strips, " : "JPEG, ") + c.name);
      const std::string file = JpegBuilder().exifBytes(KeptThumbnailBlock(strips, thumbnail, c.tail)).finish().bytes();
      const Saved saved = SaveFile(file, [&](XmlDocument& doc) {
        doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").setText(c.model);
        if (&c.now == &changed) doc.selectSingleNode("/JPEG/Exif/IFD1/THUM").setText(hextext::bytes(changed));
      });
      const std::string tiff = TiffOf(saved.after);
      EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFDE/IFD[@id='927C']"), "56");
      EXPECT_EQ(tiff.substr(56, 8), "MAKENOTE");
      if (c.tail) {
        EXPECT_EQ(tiff.substr(kTailAt, 4), "TAIL");
      }
      EXPECT_EQ(TextAt(saved.reread, "/JPEG/Exif/IFD[@id='010F']"), c.model);
      EXPECT_EQ(DecodeThumbnail(tiff), std::make_pair(std::uint32_t{106}, c.now));
      EXPECT_EQ(saved.after.size(), saved.before.size() + c.growth);
      // A second save changes no byte.
      EXPECT_EQ(Hex(SaveFile(saved.after).after), Hex(saved.after));
    }
  }
}

}  // namespace
}  // namespace tessaly::test
