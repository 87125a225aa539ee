#include "actions/BatchAction.h"

#include <sys/stat.h>

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "actions/PairedDeletion.h"
#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "writer/CreateNode.h"
#include "writer/FileIdentity.h"
#include "writer/TempFile.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

bool HasChildElement(XmlNode node) {
  for (XmlNode child = node.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement()) return true;
  }
  return false;
}

// Reads file with every decode option on into doc (white space kept, so
// texts of blanks survive). A failure the reader leaves stays in failure.
void LoadFileDocument(const std::string& file, XmlDocument& doc, PendingFailure& failure, ErrorReporter& reporter) {
  std::string text;
  {
    JpegXml reader;
    bool changesMade = false;
    text = reader.XMLtranslate(file, true, true, true, changesMade);
    if (reader.failure()) failure.raise(reader.failure().failure());
  }
  doc = XmlDocument();
  doc.setValidateOnParse(true);
  doc.setPreserveWhiteSpace(true);
  if (!doc.loadXML(text)) {
    const XmlParseError& e = doc.parseError();
    reporter.ReportError(
        e.reason + " line:" + std::to_string(e.line) + " pos:" + std::to_string(e.linepos) + " src:" + e.srcText,
        failure);
  }
}

}  // namespace

std::string BatchDefinitionsXPath(bool showTechnical) {
  return showTechnical ? "//*[not(@vis='2')]" : "//*[not(@vis>'0')]";
}

XmlNodeList BatchDefinitions(const XmlDocument& definitions, bool showTechnical) {
  return definitions.selectNodes(BatchDefinitionsXPath(showTechnical));
}

std::string SetRefusal(XmlNode def) {
  if (AttributeText(def, "d").empty()) return kNoDataTypeMessage;
  if (HasChildElement(def)) return kContainerValueMessage;
  return "";
}

namespace {

enum class DocumentChange { Untouched, Changed, Failed };

// Reads file into doc and makes the change there; Failed leaves the failure
// pending, Changed leaves the document to be written.
DocumentChange ChangeDocument(const std::string& file, const BatchAction& action, XmlDocument& doc,
                              ErrorReporter& reporter, PendingFailure& failure) {
  failure.clear();
  if (action.kind == BatchKind::Set) {
    if (std::string refusal = SetRefusal(action.definition); !refusal.empty()) {
      failure.raise(kFailureFormat, refusal);
      return DocumentChange::Failed;
    }
  }
  LoadFileDocument(file, doc, failure, reporter);
  if (failure) reporter.ReportError("loadXML", failure);
  // The file goes on with whatever loaded; usually nothing is found then.
  failure.clear();

  const std::string path = NodePath(action.definition);
  XmlNode target = doc.selectSingleNode(path);
  bool changed = false;
  if (action.kind == BatchKind::Delete) {
    if (target) {
      XmlNode parent = target.parentNode();
      if (!parent || !parent.removeChild(target, failure)) {
        if (!failure) failure.raise(kFailureNoNode, kNoNodeText);
        return DocumentChange::Failed;
      }
      RemovePairedElements(doc, path);
      changed = true;
    }
  } else {
    if (!target) {
      target = CreateNode(doc, action.definition, reporter, failure);
      // CreateNode reported its failures itself.
      if (failure) return DocumentChange::Failed;
    }
    // A directory found in the file keeps its entries whatever its definition says.
    if (HasChildElement(target)) {
      failure.raise(kFailureFormat, kContainerValueMessage);
      return DocumentChange::Failed;
    }
    if (target.text() != action.value) {
      if (!target.setText(action.value, failure)) {
        if (!failure) failure.raise(kFailureFormat, "The value cannot be stored in the document");
        return DocumentChange::Failed;
      }
      changed = true;
    }
  }
  return changed ? DocumentChange::Changed : DocumentChange::Untouched;
}

// The file a rewrite replaces and its temporary file.
using RewriteKeys = std::array<FileKey, 2>;

RewriteKeys Keys(const std::string& file) {
  const std::string target = RewriteTarget(file);
  return {FileKeyOf(target), FileKeyOf(TempFileName(target))};
}

bool Meet(const RewriteKeys& a, const RewriteKeys& b) {
  for (const FileKey& x : a) {
    for (const FileKey& y : b) {
      if (x == y) return true;
    }
  }
  return false;
}

// Shows the recorded messages from position shown on, counting them in shown.
void Replay(const RecordingErrorReporter& recorded, std::size_t& shown, ErrorReporter& reporter) {
  for (; shown < recorded.messages.size(); ++shown) reporter.show(recorded.messages[shown]);
}

// One thread, started with the first job, that runs the jobs it is given one
// after the other; the batch gives it one at a time.
class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  std::future<void> run(std::function<void()> task) {
    std::packaged_task<void()> job(std::move(task));
    std::future<void> done = job.get_future();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    wake_.notify_one();
    return done;
  }

 private:
  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      std::packaged_task<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<void()>> jobs_;
  bool closing_ = false;
  std::thread thread_;
};

// A file whose rewrite is being put in place on the worker thread. Until
// done is ready, the worker alone touches prepared, failure and messages.
struct InFlight {
  std::string file;
  RewriteKeys keys;
  std::unique_ptr<RecordingErrorReporter> messages;
  std::size_t shown = 0;
  std::unique_ptr<PreparedRewrite> prepared;
  PendingFailure failure;
  std::future<void> done;
};

}  // namespace

FileChange ApplyBatchAction(const std::string& file, const BatchAction& action, ErrorReporter& reporter,
                            PendingFailure& failure) {
  XmlDocument doc;
  switch (ChangeDocument(file, action, doc, reporter, failure)) {
    case DocumentChange::Untouched:
      return FileChange::Untouched;
    case DocumentChange::Failed:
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
  std::unique_ptr<InFlight> inFlight;
  // Declared after the job, so that after an exception the worker has
  // finished with a job left in flight before the job goes.
  Worker worker;
  auto fail = [&](const std::string& file, const PendingFailure& failure) {
    reporter.ReportError(file, failure);
    result.outcome = BatchOutcome::Failed;
    result.failedFile = file;
  };
  // Waits for the file in flight and shows the rest of its messages; false
  // when it failed (then reported by name).
  auto finish = [&] {
    if (!inFlight) return true;
    std::unique_ptr<InFlight> job = std::move(inFlight);
    job->done.get();
    Replay(*job->messages, job->shown, reporter);
    if (job->failure) {
      fail(job->file, job->failure);
      return false;
    }
    ++result.filesRewritten;
    return true;
  };

  progress.setRange(0, static_cast<std::int64_t>(files.size()) - 1);
  progress.setValue(0);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    progress.setLabel(file);
    progress.setValue(static_cast<std::int64_t>(i));
    progress.processEvents();
    if (progress.cancelled()) {
      if (finish()) result.outcome = BatchOutcome::Cancelled;
      return result;
    }
    // A file that the one in flight replaces, or whose temporary file that
    // one is, is read only once that one is in place.
    RewriteKeys keys = Keys(file);
    if (inFlight && Meet(keys, inFlight->keys) && !finish()) return result;

    auto messages = std::make_unique<RecordingErrorReporter>();
    PendingFailure failure;
    XmlDocument doc;
    const DocumentChange change = ChangeDocument(file, action, doc, *messages, failure);
    std::unique_ptr<PreparedRewrite> prepared;
    if (change == DocumentChange::Changed) prepared = PrepareRewrite(doc, file, *messages);
    // When the file before failed, this one's temporary file goes with prepared.
    if (!finish()) return result;

    ++result.filesVisited;
    std::size_t shown = 0;
    Replay(*messages, shown, reporter);
    if (change == DocumentChange::Failed) {
      fail(file, failure);
      return result;
    }
    if (change == DocumentChange::Untouched) continue;

    keys[1] = FileKeyOf(TempFileName(RewriteTarget(file)));
    inFlight = std::make_unique<InFlight>();
    InFlight& job = *inFlight;
    job.file = file;
    job.keys = keys;
    job.messages = std::move(messages);
    job.shown = shown;
    job.prepared = std::move(prepared);
    job.done = worker.run([&job, &commit] {
      if (commit) {
        commit(*job.prepared, job.failure);
      } else {
        job.prepared->commit(job.failure);
      }
    });
  }
  finish();
  return result;
}

}  // namespace tessaly
