#include "writer/WriteJpeg.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <memory>
#include <optional>

#include "common/FileDescriptor.h"
#include "common/Hex.h"
#include "common/RegularFile.h"
#include "common/TextEncoding.h"
#include "document/DocumentSize.h"
#include "document/JpegXml.h"
#include "writer/CarryOver.h"
#include "writer/DocumentShape.h"
#include "writer/ElementWalk.h"
#include "writer/FileIdentity.h"
#include "writer/ValueText.h"
#include "writer/WriteExif.h"

namespace tessaly {

namespace {

// The image data go from the old file to the new one in blocks of this size.
constexpr std::size_t kCopyBlock = 1 << 20;

std::string SystemError(int errorNumber, const std::string& path) {
  return FileFailureText(std::strerror(errorNumber), path);
}

// The document's JPEG element; none when the document holds another one.
XmlNode JpegElement(const XmlDocument& doc) {
  XmlNode root = doc.documentElement();
  return root && root.nodeName() == "JPEG" ? root : XmlNode();
}

// The zero bytes that end a text packet's segment: as many as the file had,
// one for a packet without the mark (a new one, or an earlier document). A
// mark that is no number, or more than a segment holds, counts as absent.
std::size_t PacketEndZeros(XmlNode exif1) {
  const std::optional<std::int64_t> zeros = ParseNumber(exif1.getAttribute(kPacketEndZerosAttribute));
  return zeros && *zeros >= 0 && *zeros <= 0xFFFF ? static_cast<std::size_t>(*zeros) : 1;
}

// Whether id names a segment marker: four hex digits from FF01 to FFFF.
bool IsMarker(const std::string& id) {
  if (id.size() != 4 || (id[0] != 'F' && id[0] != 'f') || (id[1] != 'F' && id[1] != 'f')) return false;
  for (char c : id) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return HexWord(id) >= 0xFF01;
}

// Writes one child element of JPEG as its segment; elements that are no
// segment (IMG, anything unknown) write nothing.
void WriteSegmentElement(JpegWriter& writer, XmlNode element, int oldFile) {
  std::string name = element.nodeName();
  if (name == "APP0") {
    writer.WriteHexString("FFE0");
    writer.WriteSegment(element.text());
  } else if (name == "Exif") {
    WriteExif(writer, element, oldFile);
  } else if (name == "Exif1") {
    // Identifier, a zero byte, the text, and the zero bytes that ended it in
    // the file (one for a new packet); the length counts exactly these.
    std::string ns = AnsiBytes(element.getAttribute("ns"));
    std::string text = TextBytes(element, Exif1Text(element));
    writer.WriteHexString("FFE1");
    const std::size_t endZeros = PacketEndZeros(element);
    writer.WriteInteger(static_cast<std::int64_t>(ns.size() + text.size() + endZeros) + 3);
    writer.WriteTextBytes(ns + '\0' + text + std::string(endZeros, '\0'));
  } else if (name == "APP1") {
    std::string id = element.getAttribute("id");
    if (!IsMarker(id)) {
      // Without its marker the segment would turn the rest of the file into garbage.
      writer.fail(kFailureFormat, "Segment marker '" + id + "' is no marker FF01 to FFFF");
      return;
    }
    writer.WriteHexString(id);
    writer.WriteSegment(element.text());
  } else if (name == "SOS") {
    writer.WriteHexString("FFDA");
    writer.WriteSegment(element.text());
  }
}

// The image data and everything after it: every byte of the old file from the
// 1-based position offset to its end, trailers after the end-of-image marker
// included. The document's length (the bytes up to the old file's last two)
// must lie inside the file.
void CopyImage(JpegWriter& writer, XmlDocument& doc, int oldFile, const std::string& fileName) {
  XmlNode img = ChildElement(JpegElement(doc), "IMG");
  if (!img) {
    writer.fail(kFailureNoNode, kNoNodeText);
    return;
  }
  std::optional<std::int64_t> offset = ParseNumber(img.getAttribute("offset"));
  std::optional<std::int64_t> length = ParseNumber(img.getAttribute("length"));
  if (!offset || !length) {
    writer.fail(kFailureTypeMismatch, "Type mismatch: the image data's offset '" + img.getAttribute("offset") +
                                          "' or length '" + img.getAttribute("length") + "' is no number");
    return;
  }
  struct stat info {};
  if (::fstat(oldFile, &info) != 0) {
    writer.fail(kFailureFile, SystemError(errno, fileName));
    return;
  }
  std::int64_t size = info.st_size;
  std::int64_t known = *length + 1;
  if (*offset < 1 || known < 0 || *offset - 1 > size || known > size - (*offset - 1)) {
    writer.fail(kFailureFormat, "The image data at position " + std::to_string(*offset) + ", " + std::to_string(known) +
                                    " bytes, lies outside the file of " + std::to_string(size) +
                                    " bytes  file=" + fileName);
    return;
  }
  std::int64_t count = size - (*offset - 1);
  off_t position = static_cast<off_t>(*offset - 1);
  // The kernel copies what it can from file to file; the rest, and the cause
  // when it stopped early, come through memory.
  std::int64_t copied = writer.copyFromFile(oldFile, position, count);
  position += copied;
  count -= copied;
  if (count == 0) return;
  // The block is read into before it is used, so it is not cleared first: the
  // clearing cost as much as the copy itself.
  std::unique_ptr<char[]> block(new char[static_cast<std::size_t>(std::min<std::int64_t>(count, kCopyBlock))]);
  while (count > 0) {
    std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(count, kCopyBlock));
    ssize_t got = ::pread(oldFile, block.get(), want, position);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      writer.fail(kFailureFile,
                  got < 0 ? SystemError(errno, fileName) : "The file ended before its image data  file=" + fileName);
      return;
    }
    if (!writer.writeBytes(std::string_view(block.get(), static_cast<std::size_t>(got)))) return;
    position += got;
    count -= got;
  }
}

}  // namespace

std::string Exif1Text(XmlNode exif1) {
  XmlNodeList children = exif1.childNodes();
  bool hasCData = false;
  for (XmlNode child : children) hasCData = hasCData || child.nodeType() == XmlNodeType::CData;
  if (!hasCData) return exif1.text();
  std::string text;
  bool leading = true;
  for (XmlNode child : children) {
    XmlNodeType type = child.nodeType();
    if (type == XmlNodeType::CData) leading = false;
    if (type != XmlNodeType::CData && type != XmlNodeType::Text) continue;
    std::string part = child.text();
    if (leading && part.find_first_not_of("\r\n") == std::string::npos) continue;
    text += part;
  }
  return text;
}

bool WriteJpegContent(JpegWriter& writer, XmlDocument& doc, int oldFile, const std::string& fileName,
                      const std::string& tempName, std::int64_t& imageOffset) {
  writer.WriteHexString("FFD8");
  if (writer.failed()) {
    writer.report("Write to " + tempName);
    return false;
  }
  // The old file's Exif block is what the first Exif element was read from;
  // a further one (a file with two) is laid out without it.
  int oldExif = oldFile;
  for (XmlNode element : ChildElements(JpegElement(doc))) {
    writer.IntelOrder = false;
    WriteSegmentElement(writer, element, oldExif);
    if (element.nodeName() == "Exif") oldExif = -1;
    if (writer.failed()) {
      writer.report(tempName + " write failed");
      return false;
    }
  }
  imageOffset = static_cast<std::int64_t>(writer.bytesWritten()) + 1;
  CopyImage(writer, doc, oldFile, fileName);
  if (writer.failed()) {
    writer.report(tempName + " transfer of image from existing file failed");
    return false;
  }
  return true;
}

std::unique_ptr<PreparedRewrite> PrepareRewrite(XmlDocument& doc, const std::string& fileName,
                                                ErrorReporter& reporter) {
  PhotoLock lock;
  PendingFailure busy;
  if (!lock.take(fileName, busy)) {
    std::unique_ptr<PreparedRewrite> rewrite(new PreparedRewrite(std::move(lock), reporter));
    rewrite->writer_.fail(busy.failure());
    rewrite->writer_.report(RewriteTarget(fileName));
    return rewrite;
  }
  return PrepareRewrite(doc, std::move(lock), reporter);
}

std::unique_ptr<PreparedRewrite> PrepareRewrite(XmlDocument& doc, PhotoLock lock, ErrorReporter& reporter) {
  std::unique_ptr<PreparedRewrite> rewrite(new PreparedRewrite(std::move(lock), reporter));
  JpegWriter& writer = rewrite->writer_;
  TempFile& temp = rewrite->temp_;
  const std::string& fileName = rewrite->fileName_;

  // The old file stays open (and locked) until the rewrite goes: the rename
  // then only takes its name, and the old content is freed when the rewrite
  // is dropped, which a caller may do on another thread.
  const RegularFile& opened = rewrite->lock_.file();
  if (!opened.isOpen()) {
    // The lock found nothing to hold: the file is opened again for the reason.
    const RegularFile again = OpenRegularFile(fileName);
    writer.fail(kFailureFile, FileFailureText(again.isOpen() ? "The file changed while it was opened" : again.error,
                                              fileName));
    writer.report(fileName);
    return rewrite;
  }
  const int old = opened.fd.get();
  const struct stat& info = opened.info;
  // The rename would replace a file its user made read-only as easily as any
  // other: the folder's permission is all it asks for.
  if (IsReadOnly(fileName, info)) {
    writer.fail(kFailureFile, fileName + " is read-only");
    writer.report(fileName);
    return rewrite;
  }
  if (info.st_nlink > 1) {
    writer.fail(kFailureFile, FileFailureText("The photo has " + std::to_string(info.st_nlink) +
                                                  " names (hard links); a save would give only this name the new "
                                                  "file and leave the old photo under the others, so nothing was "
                                                  "written",
                                              fileName));
    writer.report(fileName);
    return rewrite;
  }
  if (std::string problem = ShapeProblem(doc, DecoderSegmentsOf(old)); !problem.empty()) {
    writer.fail(kFailureFormat, problem);
    writer.report(fileName);
    return rewrite;
  }
  rewrite->plannedLength_ = ParseNumber(ChildElement(JpegElement(doc), "IMG").getAttribute("length")).value_or(-1);
  for (const std::string& leftover : LeftoverTempFiles(fileName)) reporter.show(LeftoverText(leftover, fileName));

  PendingFailure created;
  const bool made = temp.createFor(fileName, created);
  rewrite->tempName_ = temp.path();
  const std::string& tempName = rewrite->tempName_;
  if (!made) {
    writer.fail(created.failure());
    writer.report(tempName);
    return rewrite;
  }
  rewrite->complete_ = WriteJpegContent(writer, doc, old, fileName, tempName, rewrite->imageOffset_);
  return rewrite;
}

PreparedRewrite::PreparedRewrite(PhotoLock lock, ErrorReporter& reporter)
    : lock_(std::move(lock)), writer_(temp_, reporter), fileName_(lock_.target()) {}

PreparedRewrite::~PreparedRewrite() = default;

void PreparedRewrite::checkReadBack() {
  JpegXml reader;
  bool changes = false;
  // Only where the image data lie matters here: nothing optional is decoded,
  // and the document is only counted.
  DocumentSize counted;
  reader.XMLtranslate(temp_.readablePath(), DecodeOptions{false, false, false}, changes, counted);
  const ImageData& found = reader.imageData();
  if (!reader.failure() && found.offset == imageOffset_ && found.length == plannedLength_) return;
  std::string what = reader.failure() ? reader.failure().description()
                     : found.offset < 0
                         ? "no image data"
                         : "image data at " + std::to_string(found.offset) + ", length " + std::to_string(found.length);
  writer_.fail(kFailureFormat, "The new file reads back with " + what + " instead of image data at " +
                                   std::to_string(imageOffset_) + ", length " + std::to_string(plannedLength_) +
                                   "; the photo is kept as it was");
}

bool PreparedRewrite::finish() {
  if (!complete_ || finished_) return complete_;
  // The new file is complete: it gets the old file's owner, attributes and
  // permission bits. What could not be kept is told; the save goes on.
  const RegularFile& old = lock_.file();
  for (const std::string& lost : CarryOverOwnership(old.fd.get(), old.info, temp_.fd(), fileName_)) {
    writer_.note(lost);
  }
  PendingFailure finished;
  if (!temp_.finish(old.info.st_mode & 07777, finished)) writer_.fail(finished.failure());
  if (!writer_.failed()) checkReadBack();
  // The closing of the file may have failed; it is reported here.
  if (writer_.failed()) {
    writer_.report("Write to " + tempName_);
    complete_ = false;
    return false;
  }
  finished_ = true;
  return true;
}

bool PreparedRewrite::markDurable(int errorNumber) {
  if (!finish()) return false;
  PendingFailure synced;
  if (temp_.markDurable(errorNumber, synced)) return true;
  writer_.fail(synced.failure());
  writer_.report("Write to " + tempName_);
  complete_ = false;
  return false;
}

bool PreparedRewrite::flush(DiskSync& disk) {
  if (!finish()) return false;
  return temp_.durable() || markDurable(disk.syncFile(temp_.fd()));
}

void PreparedRewrite::commit(PendingFailure& failure) {
  if (flush()) {
    complete_ = false;
    PendingFailure renamed;
    // What was read is checked as late as possible: the names are swapped in
    // one step and what was swapped out is checked again.
    if (!lock_.unchanged()) {
      changedOnDisk_ = true;
      writer_.fail(kFailureFile, ChangedOnDiskText(fileName_));
      writer_.report(fileName_);
    } else if (!temp_.commit(fileName_, &lock_.stamp(), renamed)) {
      // One step replaces the old file; there is no moment without either.
      writer_.fail(renamed.failure());
      changedOnDisk_ = temp_.changedOnDisk();
      writer_.report(changedOnDisk_ ? fileName_ : "Rename file " + tempName_ + " to " + fileName_);
    } else {
      // What the saved file holds otherwise than the user may expect.
      for (const std::string& notice : writer_.notices()) writer_.reporter().show(fileName_ + "\r\n" + notice);
    }
  }
  if (writer_.failed()) failure.raise(writer_.failure().failure());
}

void WriteJpeg(XmlDocument& doc, const std::string& fileName, ErrorReporter& reporter, PendingFailure& failure) {
  PhotoLock lock;
  failure.clear();
  if (!lock.take(fileName, failure)) {
    reporter.ReportError(lock.target(), failure);
    return;
  }
  WriteJpeg(doc, std::move(lock), reporter, failure);
}

void WriteJpeg(XmlDocument& doc, PhotoLock lock, ErrorReporter& reporter, PendingFailure& failure) {
  failure.clear();
  std::unique_ptr<PreparedRewrite> rewrite = PrepareRewrite(doc, std::move(lock), reporter);
  rewrite->commit(failure);
  // The document now describes the new file, whose image data may start
  // elsewhere: a later save of the same document copies them from there.
  if (!failure.isPending()) {
    rewrite->storeLayout();
    ChildElement(JpegElement(doc), "IMG").setAttribute("offset", std::to_string(rewrite->imageOffset()));
  }
}

}  // namespace tessaly
