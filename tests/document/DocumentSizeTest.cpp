// A read that only counts the document finds what a read into the text finds:
// the text's size, where the image data lie, the failure and the changes, for
// every file of the corpus (the damaged ones too) under each decode option and
// for built files whose texts need escapes, CDATA and left-out hex.
#include "document/DocumentSize.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/DocumentText.h"
#include "document/JpegXml.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"

namespace tessaly::test {
namespace {

void ExpectSameCount(const std::string& name, const std::string& bytes, const DecodeOptions& options) {
  JpegXml textReader;
  DocumentText text;
  bool textChanges = false;
  const bool textRead = textReader.XMLtranslate(name, bytes, options, textChanges, text);

  JpegXml countReader;
  DocumentSize counted;
  bool countChanges = false;
  const bool countRead = countReader.XMLtranslate(name, bytes, options, countChanges, counted);

  EXPECT_EQ(countRead, textRead);
  EXPECT_EQ(counted.textSize(), text.take().size());
  EXPECT_EQ(countReader.imageData().offset, textReader.imageData().offset);
  EXPECT_EQ(countReader.imageData().length, textReader.imageData().length);
  EXPECT_EQ(countReader.failure().number(), textReader.failure().number());
  EXPECT_EQ(countReader.failure().description(), textReader.failure().description());
  EXPECT_EQ(countChanges, textChanges);
}

const DecodeOptions kOptionSets[] = {
    DecodeOptions{},
    DecodeOptions{false, false, false},
    DecodeOptions{true, true, true, kReadersHexUpTo},
    DecodeOptions{false, true, false, kReadersHexUpTo},
};

TEST(DocumentSize, EveryCorpusFileCountsToItsTextAndFindsTheSame) {
  const std::vector<std::filesystem::path> files = corpusFiles();
  ASSERT_GE(files.size(), 30u);
  for (const auto& file : files) {
    const std::string bytes = readFileBytes(file);
    for (const DecodeOptions& options : kOptionSets) {
      SCOPED_TRACE(file.string() + " hexUpTo " + std::to_string(options.hexUpTo));
      ExpectSameCount(file.string(), bytes, options);
    }
  }
}

TEST(DocumentSize, TextsThatNeedEscapesCountAsWritten) {
  TiffBuilder tiff;
  const auto ifd0 = tiff.directory();
  tiff.at(ifd0)
      .ascii(0x010E, "a \"quoted\" <b> & 'c'\ttab\nline\rreturn")
      .ascii(0x010F, "Caf\xE9")                // no UTF-8
      .ascii(0x0110, "\xE2\x80\x93 \xC3\xBC")  // UTF-8 as it is
      .bytes(0x9C9B, utf16(u"T\u00EFtle\r\n", false));
  const std::string files[] = {
      JpegBuilder().app0().exif(tiff).finish().bytes(),
      JpegBuilder().app1("http://ns.adobe.com/xap/1.0/", "<x:xmpmeta>a ]]> b\r\nc</x:xmpmeta>").finish().bytes(),
  };
  for (const std::string& bytes : files) {
    for (const DecodeOptions& options : kOptionSets) {
      SCOPED_TRACE("hexUpTo " + std::to_string(options.hexUpTo));
      ExpectSameCount("/pics/a \"<&>\".jpg", bytes, options);
    }
  }
}

}  // namespace
}  // namespace tessaly::test
