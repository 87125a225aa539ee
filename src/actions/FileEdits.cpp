#include "actions/FileEdits.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <set>

#include "document/LoadJpeg.h"
#include "writer/OrderedRewrites.h"
#include "writer/PhotoLock.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

enum class Outcome { Unchanged, Updated, Failed };

namespace fs = std::filesystem;

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// Reads file into doc; false with the failure pending when it does not read.
bool ReadDocument(const std::string& file, XmlDocument& doc, PendingFailure& failure) {
  LoadedJpeg loaded = LoadJpegDocument(file);
  if (loaded.failure) {
    failure.raise(loaded.failure.failure());
    return false;
  }
  if (!loaded.loaded()) {
    failure.raise(kFailureFile, loaded.parseError);
    return false;
  }
  doc = std::move(loaded.doc);
  return true;
}

// The original's access and modification times given to target.
void SetTime(const struct stat& original, const std::string& target, PendingFailure& failure) {
  const timespec times[2] = {original.st_atim, original.st_mtim};
  if (::utimensat(AT_FDCWD, target.c_str(), times, 0) != 0) {
    failure.raise(kFailureFile, "The modification time of " + target + " cannot be set");
  }
}

// The original copied to target, where the result is written (again, when
// the work on it is done again).
bool CopyOriginal(const std::string& source, const std::string& target, PendingFailure& failure) {
  std::error_code ec;
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  if (ec) failure.raise(kFailureFile, target + ": " + ec.message());
  return !ec;
}

}  // namespace

std::string EditTarget(const std::string& source, const std::string& out, bool severalFiles) {
  if (out.empty()) return source;
  if (severalFiles || IsDirectory(out) || out.back() == '/') return (fs::path(out) / fs::path(source).filename()).string();
  return out;
}

std::string EditTargetsRefusal(const std::vector<std::string>& files, const std::string& out) {
  if (out.empty()) return "";
  const bool several = files.size() > 1;
  if (several && !IsDirectory(out)) return out + " is not a folder; with several files --out names a folder";
  std::set<std::string> targets;
  for (const std::string& file : files) {
    const std::string target = EditTarget(file, out, several);
    std::error_code ec;
    if (fs::exists(target, ec)) return target + " exists already; nothing was written";
    if (!targets.insert(fs::absolute(target, ec).lexically_normal().string()).second) {
      return "two files would be written to " + target + "; nothing was written";
    }
  }
  return "";
}

FileEditResult RunFileEdits(const std::vector<std::string>& files, const DocumentEdit& edit,
                            const FileEditOptions& options, Progress& progress, ErrorReporter& reporter,
                            const ChangeListener& listener) {
  FileEditResult result;
  const bool several = files.size() > 1;
  progress.setRange(0, static_cast<std::int64_t>(files.size()) - 1);
  progress.setValue(0);

  if (options.dryRun) {
    if (options.whenStarted && !options.whenStarted()) {
      result.abandoned = true;
      return result;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      progress.setLabel(files[i]);
      progress.setValue(static_cast<std::int64_t>(i));
      progress.processEvents();
      if (progress.cancelled()) {
        result.cancelled = true;
        result.notReached = files.size() - i;
        return result;
      }
      XmlDocument doc;
      PendingFailure failure;
      std::vector<ValueChange> changes;
      if (ReadDocument(files[i], doc, failure)) changes = edit(files[i], doc, reporter, failure);
      if (failure) {
        reporter.ReportError(files[i], failure);
        ++result.failed;
        if (options.stopOnError) {
          result.notReached = files.size() - i - 1;
          return result;
        }
        continue;
      }
      if (listener) listener(files[i], changes);
      ++(changes.empty() && !options.rewriteAlways ? result.unchanged : result.updated);
    }
    return result;
  }

  // With out the work on a file begins by copying it: what the edit needs is
  // then made first.
  const bool meanwhile = options.whenStarted && options.out.empty();
  if (options.whenStarted && !meanwhile && !options.whenStarted()) {
    result.abandoned = true;
    return result;
  }
  OrderedRewrites rewrites(files, [&](const std::string& file, FileWork& work) {
    work.outcome = static_cast<int>(Outcome::Failed);
    // With --out the result is the original's copy, changed in place.
    const std::string target = EditTarget(file, options.out, several);
    if (target != file && !CopyOriginal(file, target, work.failure)) return;
    // Held from the read until the rewrite is in place: another save of the
    // file waits for this one, then reads what it wrote.
    PhotoLock lock;
    if (!lock.take(target, work.failure)) return;
    XmlDocument doc;
    if (!ReadDocument(target, doc, work.failure)) return;
    const std::vector<ValueChange> changes = edit(file, doc, work.messages, work.failure);
    if (work.failure) return;
    const bool write = !changes.empty() || options.rewriteAlways;
    if (write) work.prepared = PrepareRewrite(doc, std::move(lock), work.messages);
    work.outcome = static_cast<int>(write ? Outcome::Updated : Outcome::Unchanged);
  });
  // Dropping rewrites now waits for the work under way, which goes no
  // further than the edit: nothing was changed.
  if (meanwhile) rewrites.start();
  if (meanwhile && !options.whenStarted()) {
    result.abandoned = true;
    return result;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    progress.setLabel(file);
    progress.setValue(static_cast<std::int64_t>(i));
    progress.processEvents();
    if (progress.cancelled()) {
      result.cancelled = true;
      result.notReached = files.size() - i;
      return result;
    }
    FileWork& work = *rewrites.next();
    for (const std::string& message : work.messages.messages) reporter.show(message);
    const std::size_t shown = work.messages.messages.size();
    auto outcome = static_cast<Outcome>(work.outcome);
    const std::string target = EditTarget(file, options.out, several);
    if (!work.stopped && outcome != Outcome::Failed) {
      // The original's time is read before its content is replaced.
      struct stat original {};
      const bool timed = options.preserveTime && ::stat(file.c_str(), &original) == 0;
      // A file another program changed meanwhile is read and changed again.
      if (work.prepared) rewrites.commit(file, work);
      outcome = static_cast<Outcome>(work.outcome);
      if (!work.failure && options.preserveTime && timed && (work.prepared || target != file)) {
        SetTime(original, target, work.failure);
      }
    }
    for (std::size_t m = shown; m < work.messages.messages.size(); ++m) reporter.show(work.messages.messages[m]);
    if (work.stopped || outcome == Outcome::Failed || work.failure) {
      reporter.ReportError(file, work.failure);
      ++result.failed;
      if (target != file) {
        std::error_code ec;
        fs::remove(target, ec);
      }
      if (options.stopOnError) {
        result.notReached = files.size() - i - 1;
        return result;
      }
      continue;
    }
    ++(outcome == Outcome::Updated ? result.updated : result.unchanged);
  }
  return result;
}

}  // namespace tessaly
