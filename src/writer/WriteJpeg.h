#pragma once
// The rewrite of a JPEG file from its document. A complete new file is written
// beside the old one under a temporary name (hidden, random, see TempName.h): FF D8, every
// segment element of the document in order (the Exif segment rebuilt, every
// other one from the hex text the reader kept), then every byte of the old
// file from the start of its image data to its end, trailers included. Only
// when all of that succeeded is the temporary file given the old file's owner,
// group, permission bits and extended attributes, flushed to disk and put in
// the old file's place in one step; after any failure the old file stays as
// it was.
//
// A rewrite holds the photo's PhotoLock from the read its document came from
// (when the caller took it before reading) until the new file is in place, so
// saves by our own programs take turns; and it puts the new file in place only
// while the name still leads to the unchanged file the lock was taken on, so a
// change by any other program meanwhile is never undone: the rewrite then
// fails with changedOnDisk() and the photo stays as the other program left it.
// A photo with several names (hard links) is refused: the new file would take
// only this name, and the other names would keep the old photo.
//
// After a successful rewrite the document's IMG gives the new position of the
// image data, so the document describes the file again and can be saved once
// more. Every failure is reported through the reporter as it happens (the primitive,
// then the caller's checkpoint, then the rewrite's checkpoint) and stays
// pending in the failure passed in; success leaves nothing pending.
#include <memory>
#include <string>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "common/FileDescriptor.h"
#include "writer/DiskSync.h"
#include "writer/JpegWriter.h"
#include "writer/PhotoLock.h"
#include "writer/TempFile.h"

namespace tessaly {

void WriteJpeg(XmlDocument& doc, const std::string& fileName, ErrorReporter& reporter, PendingFailure& failure);
// The same with the photo's lock, taken before its document was read.
void WriteJpeg(XmlDocument& doc, PhotoLock lock, ErrorReporter& reporter, PendingFailure& failure);

// The rewrite in steps, for callers that rewrite many files and let the
// work on several overlap: PrepareRewrite writes the complete temporary file
// (everything that needs the document); finish gives it the old file's bits
// and reads it back; flush finishes it and puts it on the disk, unless that
// was done with other files (markDurable); commit flushes it when that was
// not done yet and renames it over the old file, never before its content is
// on the disk. After a failure the later steps do nothing.
// The lock given to PrepareRewrite is held until the rewrite goes.
// All report through the reporter given to PrepareRewrite; commit leaves the
// failure of any step pending. WriteJpeg is the steps in a row, and then
// stores the new position of the image data in the document's IMG. finish,
// flush and commit touch neither the document nor anything shared, so they
// may run on another thread.
class PreparedRewrite {
 public:
  ~PreparedRewrite();
  PreparedRewrite(const PreparedRewrite&) = delete;
  PreparedRewrite& operator=(const PreparedRewrite&) = delete;
  // False when this or an earlier step failed.
  bool finish();
  bool flush(DiskSync& disk = SystemDiskSync());
  // Finished and waiting to be put on the disk: syncFd() is the file to
  // sync, and markDurable(0) says it is on the disk, markDurable(error) why
  // it could not be put there (a failure of the rewrite, reported). False
  // when it failed.
  bool awaitsSync() const { return finished_ && complete_ && !temp_.durable(); }
  int syncFd() const { return temp_.fd(); }
  bool markDurable(int errorNumber);
  // On the disk and not failed: commit may rename it.
  bool durable() const { return complete_ && temp_.durable(); }
  void commit(PendingFailure& failure);
  // The commit failed because another program changed the photo after it was
  // read: a caller that can make its change again reads the photo anew.
  bool changedOnDisk() const { return changedOnDisk_; }
  // The file the rewrite replaces.
  const std::string& target() const { return fileName_; }
  // The 1-based position of the image data in the new file.
  std::int64_t imageOffset() const { return imageOffset_; }
  // After a successful commit: gives the document the layout of the file
  // now on disk (JpegWriter::onSaved). Touches the document.
  void storeLayout() { writer_.saved(); }

 private:
  friend std::unique_ptr<PreparedRewrite> PrepareRewrite(XmlDocument&, PhotoLock, ErrorReporter&);
  friend std::unique_ptr<PreparedRewrite> PrepareRewrite(XmlDocument&, const std::string&, ErrorReporter&);
  PreparedRewrite(PhotoLock lock, ErrorReporter& reporter);

  PhotoLock lock_;  // the old file, open and locked
  TempFile temp_;
  JpegWriter writer_;
  std::string fileName_;
  std::string tempName_;
  // Reads the finished temporary file back with the reader; a file that does
  // not give the planned image data (at imageOffset_, of plannedLength_) is
  // never committed.
  void checkReadBack();

  std::int64_t imageOffset_ = 0;
  std::int64_t plannedLength_ = -1;  // the document's IMG length
  bool complete_ = false;            // the temporary file is written and has not failed since
  bool finished_ = false;            // and has the old file's bits, read back
  bool changedOnDisk_ = false;
};

// Takes the photo's lock itself (a busy photo fails the rewrite).
std::unique_ptr<PreparedRewrite> PrepareRewrite(XmlDocument& doc, const std::string& fileName, ErrorReporter& reporter);
std::unique_ptr<PreparedRewrite> PrepareRewrite(XmlDocument& doc, PhotoLock lock, ErrorReporter& reporter);

// The part of the rewrite between opening the files and closing them: FF D8,
// the segments, the image data read from the open old file (oldFile, a file
// descriptor) up to the old file's end. False when one of its checkpoints
// stopped it (and reported).
// tempName and fileName only name the files in messages. imageOffset receives
// the 1-based position of the image data in the new file.
bool WriteJpegContent(JpegWriter& writer, XmlDocument& doc, int oldFile, const std::string& fileName,
                      const std::string& tempName, std::int64_t& imageOffset);

// The text an Exif1 element stands for: its content without the line break
// that the reader puts before the CDATA section.
std::string Exif1Text(XmlNode exif1);

}  // namespace tessaly
