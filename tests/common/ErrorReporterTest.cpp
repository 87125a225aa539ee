/*
 * Pins the message that reporters build from a context string and a PendingFailure: the context,
 * CR LF, the number, a spaced colon and the description. RecordingErrorReporter keeps its messages
 * in a list for comparison, while StderrErrorReporter is checked through captured stderr.
 * Reporting only reads the failure, so the same one can be reported again.
 */
#include "common/ErrorReporter.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

TEST(ErrorReporter, contextLineBreakNumberAndDescription) {
  struct Case {
    const char* name;
    std::string context;
    bool pending;
    std::int32_t number;
    std::string description;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"empty context, no JPEG", "", true, kFailureFormat, "Not a JPEG file - hFFD8 expected at start of file /p/a.jpg",
       "\r\n-2147221503 : Not a JPEG file - hFFD8 expected at start of file /p/a.jpg"},
      {"loader failure", "RozeRiri.xml", true, kFailureFile, "File /p/RozeRiri.xml\r\nLine 3 pos 5 \r\nwhy\r\n<IFD",
       "RozeRiri.xml\r\n-2147221504 : File /p/RozeRiri.xml\r\nLine 3 pos 5 \r\nwhy\r\n<IFD"},
      {"nothing pending", "Exif write failed", false, 0, "", "Exif write failed\r\n0 : "},
      {"positive number", "x", true, 91, "d", "x\r\n91 : d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PendingFailure failure;
    // A failure that was never raised still yields a full message, with number 0 and an empty
    // description, so the text ends in "0 : ".
    if (c.pending) failure.raise(c.number, c.description);
    RecordingErrorReporter reporter;
    reporter.ReportError(c.context, failure);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], c.message);
    EXPECT_EQ(failure.isPending(), c.pending) << "reporting does not clear the failure";
  }
}

TEST(ErrorReporter, reportingTwiceWithoutClearingShowsTheSameFailureTwice) {
  PendingFailure failure;
  failure.raise(kFailureFile, "File /x");
  RecordingErrorReporter reporter;
  reporter.ReportError("x", failure);
  reporter.ReportError("x", failure);
  ASSERT_EQ(reporter.messages.size(), 2u);
  EXPECT_EQ(reporter.messages[0], reporter.messages[1]);
}

TEST(ErrorReporter, theCommandLinePrintsPlainLineFeeds) {
  PendingFailure failure;
  failure.raise(kFailureFile, "File /x\r\nLine 0 pos 0 ");
  StderrErrorReporter reporter;
  testing::internal::CaptureStderr();
  reporter.ReportError("ctx", failure);
  // Each CR LF becomes one line feed and a further line feed ends the message; the space after
  // "pos 0" survives.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ctx\n-2147221504 : File /x\nLine 0 pos 0 \n");
}

}  // namespace
}  // namespace tessaly
