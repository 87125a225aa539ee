// The tree the reader builds for an edit is the tree a parse of the document
// text gives: node for node, and saved to the same bytes, for every file of the
// corpus (the fuzz seeds) under each decode option, and for built files that
// reach the corners of the text form (escapes, CDATA splits, comments for
// left-out hex, names XML cannot hold).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/NodeAccess.h"
#include "common/TextEncoding.h"
#include "document/LoadJpeg.h"
#include "support/JpegBuilder.h"
#include "support/SameTree.h"
#include "support/TestPaths.h"

namespace tessaly::test {
namespace {

const DecodeOptions kOptionSets[] = {
    DecodeOptions{},
    DecodeOptions{false, false, false},
    DecodeOptions{true, true, true, kReadersHexUpTo},
    DecodeOptions{true, false, true},
    DecodeOptions{false, true, false, kReadersHexUpTo},
};

void ExpectSameDocument(const std::string& name, const std::string& bytes, const DecodeOptions& options) {
  EXPECT_EQ(ReadingDifference(name, bytes, options), "");
}

TEST(DocumentTree, EveryCorpusFileGivesTheTreeOfItsParsedText) {
  const std::vector<std::filesystem::path> files = corpusFiles();
  ASSERT_GE(files.size(), 30u);
  for (const auto& file : files) {
    const std::string bytes = readFileBytes(file);
    for (const DecodeOptions& options : kOptionSets) {
      SCOPED_TRACE(file.string() + " hexUpTo " + std::to_string(options.hexUpTo));
      ExpectSameDocument(file.string(), bytes, options);
    }
  }
}

std::string Packet(const std::string& text) {
  return JpegBuilder().app1("http://ns.adobe.com/xap/1.0/", text).finish().bytes();
}

// An entry text of valid UTF-8 holding U+FFFE, which no document can hold as
// that character.
std::string Unholdable() {
  TiffBuilder tiff;
  tiff.at(tiff.directory()).ascii(0x010F, "a\xEF\xBF\xBE");
  return JpegBuilder().exif(tiff).finish().bytes();
}

TEST(DocumentTree, CornersOfTheTextFormGiveTheSameTree) {
  TiffBuilder escapes;
  const auto ifd0 = escapes.directory();
  const auto exif = escapes.directory();
  escapes.at(ifd0)
      .ascii(0x010E, "a \"quoted\" <b> & 'c'\ttab\nline\rreturn")
      .ascii(0x010F, "Caf\xE9")                // Windows-1252: marked, é
      .ascii(0x0110, "\xE2\x80\x93 \xC3\xBC")  // UTF-8 as it is
      .bytes(0x9C9B, utf16(u"T\u00EFtle\r\n", false))
      .pointer(0x8769, exif);
  escapes.at(exif).undefined(0x9286, std::string("ASCII\0\0\0", 8) + "a comment").undefined(0x9000, "0230");

  TiffBuilder corrupt;
  corrupt.at(corrupt.directory()).countField(300);

  const struct {
    const char* what;
    std::string bytes;
    std::string name;
  } cases[] = {
      {"escapes, marks and UTF-16 texts", JpegBuilder().app0().exif(escapes).finish().bytes(), "/pics/a.jpg"},
      {"a directory taken for garbage: its text and hex in one node", JpegBuilder().exif(corrupt).finish().bytes(),
       "/pics/a.jpg"},
      {"carriage returns around and in a packet", Packet("\r<x>\r\r\n</x>\r"), "/pics/a.jpg"},
      {"]]> in a packet, twice and at its end", Packet("a]]>b]]]]>]]>"), "/pics/a.jpg"},
      {"an empty packet", Packet(""), "/pics/a.jpg"},
      {"a Windows-1252 packet", Packet("<x>Caf\xE9</x>"), "/pics/a.jpg"},
      {"a segment of no bytes", JpegBuilder().segment(0xFFE2, "").finish().bytes(), "/pics/a.jpg"},
      {"a big segment, whose hex may be left out",
       JpegBuilder().segment(0xFFE2, std::string(3000, '\x5A')).finish().bytes(), "/pics/a.jpg"},
      {"a file name with markup and a control character", JpegBuilder().finish().bytes(), "/p&<'\"/a\x1B\t.jpg"},
      {"a file name that is no UTF-8", JpegBuilder().finish().bytes(), "/pics/\xFF\xFE.jpg"},
      {"a file name with an overlong zero, which no load reads", JpegBuilder().finish().bytes(), "/pics/\xC0\x80.jpg"},
      {"a packet XML cannot hold (U+FFFE), kept as hex", Packet("<x>\xEF\xBF\xBE</x>"), "/pics/a.jpg"},
      {"a value XML cannot hold (U+FFFE)", Unholdable(), "/pics/a.jpg"},
      {"no JPEG at all", std::string("GIF89a"), "/pics/a.jpg"},
      {"a file cut short in a segment", JpegBuilder().app0().bytes().substr(0, 9), "/pics/a.jpg"},
  };
  for (const auto& c : cases) {
    for (const DecodeOptions& options : kOptionSets) {
      SCOPED_TRACE(std::string(c.what) + " hexUpTo " + std::to_string(options.hexUpTo));
      ExpectSameDocument(c.name, c.bytes, options);
    }
  }
}

TEST(DocumentTree, AValueXmlCannotHoldAsUtf8LoadsAsItsWindows1252Characters) {
  // Both ways: the text's parse and the tree built as the reader goes.
  const LoadedJpeg loads[] = {LoadJpegDocument("/pics/a.jpg", Unholdable()),
                              LoadJpegDocumentThroughText("/pics/a.jpg", Unholdable())};
  for (const LoadedJpeg& loaded : loads) {
    ASSERT_TRUE(loaded.loaded()) << loaded.parseError;
    const XmlNode make = loaded.doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']");
    EXPECT_EQ(make.text(), "a\u00EF\u00BF\u00BE");
    EXPECT_FALSE(AttributeText(make, kWindows1252Attribute).empty());
  }
}

TEST(DocumentTree, AFileThatIsNoJpegGivesNoDocument) {
  const LoadedJpeg none = LoadJpegDocument("/pics/a.gif", std::string("GIF89a"));
  EXPECT_TRUE(none.failure.isPending());
  EXPECT_FALSE(none.loaded());
}

}  // namespace
}  // namespace tessaly::test
