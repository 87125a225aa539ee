#pragma once
// Helpers of the writer tests: documents from text, the writer over memory or
// over an output that fails, the contexts of the reported messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "support/JpegBuilder.h"
#include "writer/JpegWriter.h"
#include "writer/WriteOutput.h"

namespace tessaly::test {

// A document loaded as the program loads one: white space kept.
inline XmlDocument LoadXml(const std::string& text) {
  XmlDocument doc;
  doc.setPreserveWhiteSpace(true);
  EXPECT_TRUE(doc.loadXML(text)) << doc.parseError().reason << "\n" << text;
  return doc;
}

// Accepts limit bytes, then fails like a full disk.
class FailingOutput final : public WriteOutput {
 public:
  explicit FailingOutput(std::size_t limit) : limit_(limit) {}
  bool append(std::string_view bytes, PendingFailure& failure) override {
    if (bytes_.size() + bytes.size() > limit_) {
      failure.raise(kFailureFile, "No space left on device  file=~x.jpg");
      return false;
    }
    bytes_.append(bytes);
    return true;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::size_t limit_;
  std::string bytes_;
};

// The first line of every reported message: the context texts, in order.
inline std::vector<std::string> Contexts(const RecordingErrorReporter& reporter) {
  std::vector<std::string> contexts;
  for (const std::string& message : reporter.messages) contexts.push_back(message.substr(0, message.find("\r\n")));
  return contexts;
}

// Bytes as spaced upper-case hex, for readable failures.
inline std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (unsigned char b : bytes) {
    if (!text.empty()) text += ' ';
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

// Writes with a fresh writer into memory and gives the bytes and the messages.
struct Written {
  std::string bytes;
  std::vector<std::string> contexts;
  std::vector<std::string> messages;
  bool failed = false;
};

template <typename Write>
Written WriteWith(Write write, bool intelOrder = false) {
  MemoryOutput output;
  RecordingErrorReporter reporter;
  JpegWriter writer(output, reporter);
  writer.IntelOrder = intelOrder;
  write(writer);
  return Written{output.bytes(), Contexts(reporter), reporter.messages, writer.failed()};
}

}  // namespace tessaly::test
