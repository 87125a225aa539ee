#include "actions/BatchAction.h"

#include <unistd.h>

#include <array>
#include <memory>

#include "actions/PairedDeletion.h"
#include "common/NodeAccess.h"
#include "common/RegularFile.h"
#include "document/LoadJpeg.h"
#include "properties/PropertySync.h"
#include "writer/CreateNode.h"
#include "writer/OrderedRewrites.h"
#include "writer/ValueCheck.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

// Reads file with every decode option on into doc. A failure the reader
// leaves stays in failure; a text that does not load is reported and gives
// false.
bool LoadFileDocument(const std::string& file, XmlDocument& doc, PendingFailure& failure, ErrorReporter& reporter) {
  LoadedJpeg loaded = LoadJpegDocument(file);
  if (loaded.failure) failure.raise(loaded.failure.failure());
  doc = std::move(loaded.doc);
  if (loaded.loaded()) return true;
  reporter.ReportError(loaded.parseError, failure);
  return false;
}

}  // namespace

std::string BatchDefinitionsXPath(bool showTechnical) {
  return showTechnical ? "//*[not(@vis='2')]" : "//*[not(@vis>'0')]";
}

XmlNodeList BatchDefinitions(const XmlDocument& definitions, bool showTechnical) {
  return definitions.selectNodes(BatchDefinitionsXPath(showTechnical));
}

std::string SetRefusal(DefinitionNode def) {
  if (def.attribute("d").empty()) return kNoDataTypeMessage;
  return def.hasChildElement() ? kContainerValueMessage : "";
}

std::string BatchRefusal(BatchKind kind, DefinitionNode def) {
  if (def.attribute("prot") == "2") return kind == BatchKind::Delete ? kRequiredDeleteMessage : kRequiredSetMessage;
  return kind == BatchKind::Set ? SetRefusal(def) : "";
}

std::size_t BatchResult::filesSkipped() const {
  std::size_t skipped = 0;
  for (const BatchFailure& f : failures) skipped += f.skipped ? 1 : 0;
  return skipped;
}

PendingFailure UnusableFile(const std::string& file) {
  PendingFailure failure;
  const RegularFile opened = OpenRegularFile(file);
  if (!opened.isOpen()) {
    failure.raise(kFailureFile, FileFailureText(opened.error, file));
    return failure;
  }
  // A JPEG file starts with FF D8, whatever its name says.
  std::array<unsigned char, 2> start{};
  if (::pread(opened.fd.get(), start.data(), start.size(), 0) != static_cast<ssize_t>(start.size()) ||
      start[0] != 0xFF || start[1] != 0xD8) {
    failure.raise(kFailureFormat, "Not a JPEG file - hFFD8 expected at start of file " + file);
    return failure;
  }
  if (IsReadOnly(file, opened.info)) {
    failure.raise(kFailureFile, file + " is read-only");
    return failure;
  }
  // The new file is written beside the old one before it replaces it.
  const std::size_t slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    failure.raise(kFailureFile, FileFailureText("The folder cannot be written to", file));
  return failure;
}

namespace {

// Refused: the action cannot run on any file; the batch stops. FileFailed:
// the change could not be made in this file, nothing was written; Skipped:
// the file cannot be used, or did not load and the change found nothing to
// do in what did. The batch goes on after both.
enum class DocumentChange { Untouched, Changed, Refused, FileFailed, Skipped };

// Reads file into doc and makes the change there; every outcome but Untouched
// and Changed leaves the failure pending, Changed leaves the document to be
// written.
DocumentChange ChangeDocument(const std::string& file, const BatchAction& action, XmlDocument& doc,
                              ErrorReporter& reporter, PendingFailure& failure) {
  failure.clear();
  if (std::string refusal = BatchRefusal(action.kind, action.definition); !refusal.empty()) {
    failure.raise(kFailureFormat, refusal);
    return DocumentChange::Refused;
  }
  if (action.kind == BatchKind::Set) {
    // No file could hold it: refused before the first file is read.
    if (std::string tooLarge = ValueTooLarge(action.definition, action.value); !tooLarge.empty()) {
      failure.raise(kFailureFormat, tooLarge);
      return DocumentChange::Refused;
    }
  }
  if (failure = UnusableFile(file); failure) return DocumentChange::Skipped;
  const bool parsed = LoadFileDocument(file, doc, failure, reporter);
  if (failure) reporter.ReportError("loadXML", failure);
  // Kept for the count of failed files, should the change find nothing to do.
  Failure unread = failure.failure();
  if (!parsed && !failure) unread = Failure{kFailureFormat, doc.parseError().reason};
  const bool readFailed = !parsed || failure;
  // The file goes on with whatever loaded; usually nothing is found then.
  failure.clear();

  const ExifTexts before = TakeExifTexts(doc);
  const std::string path = action.definition.path();
  XmlNode target = doc.selectSingleNode(path);
  bool changed = false;
  if (action.kind == BatchKind::Delete) {
    if (target) {
      if (!ApplyDeletion(PlanDeletion(doc, target, path), failure)) return DocumentChange::FileFailed;
      changed = true;
    }
  } else {
    if (!target) {
      target = CreateNode(doc, action.definition, reporter, failure);
      // CreateNode reported its failures itself.
      if (failure) return DocumentChange::FileFailed;
    }
    // A directory found in the file keeps its entries whatever its definition says.
    if (HasChildElement(target)) {
      failure.raise(kFailureFormat, kContainerValueMessage);
      return DocumentChange::FileFailed;
    }
    if (target.text() != action.value) {
      if (!target.setText(action.value, failure)) {
        if (!failure) failure.raise(kFailureFormat, "The value cannot be stored in the document");
        return DocumentChange::FileFailed;
      }
      changed = true;
    }
  }
  if (changed) {
    // The file's XMP packet and IPTC record follow a changed file property.
    SyncPropertyCopies(doc, before, reporter);
    return DocumentChange::Changed;
  }
  if (readFailed) {
    failure.raise(unread);
    return DocumentChange::Skipped;
  }
  return DocumentChange::Untouched;
}

// Shows the recorded messages from position shown on, counting them in shown.
void Replay(const RecordingErrorReporter& recorded, std::size_t& shown, ErrorReporter& reporter) {
  for (; shown < recorded.messages.size(); ++shown) reporter.show(recorded.messages[shown]);
}

}  // namespace

FileChange ApplyBatchAction(const std::string& file, const BatchAction& action, ErrorReporter& reporter,
                            PendingFailure& failure) {
  XmlDocument doc;
  switch (ChangeDocument(file, action, doc, reporter, failure)) {
    case DocumentChange::Untouched:
      return FileChange::Untouched;
    case DocumentChange::Skipped:
    case DocumentChange::Refused:
    case DocumentChange::FileFailed:
      return FileChange::Failed;
    case DocumentChange::Changed:
      break;
  }
  WriteJpeg(doc, file, reporter, failure);
  return failure ? FileChange::Failed : FileChange::Rewritten;
}

BatchResult RunBatch(const std::vector<std::string>& files, const BatchAction& action, Progress& progress,
                     ErrorReporter& reporter, const BatchCommit& commit) {
  BatchResult result;
  // Files are read, changed and written ahead on other threads, each into a
  // document of its own; the definitions are only read there.
  OrderedRewrites rewrites(files, [&action](const std::string& file, FileWork& work) {
    // Held from the read until the rewrite is in place: another save of the
    // file waits for this one, then reads what it wrote.
    PhotoLock lock;
    if (!lock.take(file, work.failure)) {
      work.outcome = static_cast<int>(DocumentChange::FileFailed);
      return;
    }
    XmlDocument doc;
    const DocumentChange change = ChangeDocument(file, action, doc, work.messages, work.failure);
    work.outcome = static_cast<int>(change);
    if (change == DocumentChange::Changed) work.prepared = PrepareRewrite(doc, std::move(lock), work.messages);
  });
  auto fail = [&](const std::string& file, const PendingFailure& failure) {
    reporter.ReportError(file, failure);
    result.outcome = BatchOutcome::Failed;
    result.failedFile = file;
    result.failures.push_back({file, failure.description(), failure.number()});
  };

  progress.setRange(0, static_cast<std::int64_t>(files.size()) - 1);
  progress.setValue(0);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    progress.setLabel(file);
    progress.setValue(static_cast<std::int64_t>(i));
    progress.processEvents();
    if (progress.cancelled()) {
      // What was done ahead goes unseen with the rewrites.
      result.outcome = BatchOutcome::Cancelled;
      return result;
    }
    FileWork& work = *rewrites.next();
    ++result.filesVisited;
    std::size_t shown = 0;
    Replay(work.messages, shown, reporter);
    const auto change = static_cast<DocumentChange>(work.outcome);
    if (work.stopped || change == DocumentChange::Refused) {
      fail(file, work.failure);
      return result;
    }
    if (change == DocumentChange::Skipped || change == DocumentChange::FileFailed) {
      // Named once; the file stays as it was and the batch goes on.
      reporter.ReportError(file, work.failure);
      result.failures.push_back(
          {file, work.failure.description(), work.failure.number(), change == DocumentChange::Skipped});
      continue;
    }
    if (change == DocumentChange::Untouched) {
      ++result.filesUntouched;
      continue;
    }
    // A file another program changed meanwhile is read and changed again.
    rewrites.commit(file, work, commit);
    Replay(work.messages, shown, reporter);
    if (work.failure) {
      fail(file, work.failure);
      return result;
    }
    ++result.filesRewritten;
  }
  return result;
}

}  // namespace tessaly
