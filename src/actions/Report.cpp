/*
 * Reads JPEG files into one long XML text, feeds it to a tree and, where wanted, to a file, and
 * stores a stylesheet's output over that tree as the report. CollectDocuments drives the reading
 * and hands its texts to a callback; both CollectIntoTree forms build on it and differ in what
 * their callback does. MakeReport runs the steps in order: stylesheet, collection file, reading
 * loop, transformation, report file. Failures wait in a PendingFailure until a step passes them to
 * the ErrorReporter. A TextFile needs create, write and then close, which brings out the last
 * buffered bytes and their errors.
 */
#include "actions/Report.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "common/Cp1252.h"
#include "common/NodeAccess.h"
#include "common/StylesheetReach.h"
#include "document/JpegXml.h"

namespace tessaly {

namespace {

// A threshold, not a cap: UTF-8 text is appended whole before the size is looked at, so the buffer
// can grow past these 65,536 bytes by the length of one text.
constexpr std::size_t kFlushSize = 1 << 16;

// Low byte first, to agree with the FF FE mark that TextFile::create puts at the start.
void AppendUnit(std::string& out, char16_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
  // The size test comes first because substr throws when pos lies beyond the end.
  return text.size() >= pos && text.substr(pos).starts_with(prefix);
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n')) ++pos;
  return pos;
}

// The position after the markup that starts at pos, when it is an XML
// declaration, a processing instruction, a comment or a document type;
// npos otherwise.
std::size_t AfterProlog(std::string_view text, std::size_t pos) {
  if (StartsWith(text, pos, "<?")) {
    std::size_t end = text.find("?>", pos + 2);
    return end == std::string_view::npos ? end : end + 2;
  }
  // Must be tested before the plain "<!" below, which a comment also starts with; a ">" inside the
  // comment would otherwise end it too early.
  if (StartsWith(text, pos, "<!--")) {
    std::size_t end = text.find("-->", pos + 4);
    return end == std::string_view::npos ? end : end + 3;
  }
  if (StartsWith(text, pos, "<!")) {
    // A document type may hold an internal subset in brackets.
    std::size_t close = text.find('>', pos + 2);
    std::size_t open = text.find('[', pos + 2);
    // Without a ">" close is npos, the largest value, so the bracket still counts as coming first.
    // In <!DOCTYPE a [<!ENTITY b "c">]> the first ">" belongs to the entity, so the search starts
    // again from the "]".
    if (open != std::string_view::npos && open < close) {
      std::size_t end = text.find("]", open);
      if (end == std::string_view::npos) return end;
      close = text.find('>', end);
    }
    return close == std::string_view::npos ? close : close + 1;
  }
  return std::string_view::npos;
}

// Folds A to Z alone, whatever the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
  // An empty folder gives the bare name, which then means the working directory.
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

// --- the collection ---

CollectResult CollectDocuments(const std::vector<std::string>& files, const DecodeOptions& options, Progress& progress,
                               const std::function<void(std::string_view text)>& write,
                               const std::function<bool()>& again) {
  CollectResult result;
  // Indexes run from 0, so three files give the range 0 to 2; an empty list gives 0 to -1 and the
  // two root tags are still written.
  progress.setRange(0, static_cast<std::int64_t>(files.size()) - 1);
  progress.setValue(0);
  write("<JPEGs>");
  for (std::size_t i = 0; i < files.size(); ++i) {
    progress.setLabel(files[i]);
    progress.setValue(static_cast<std::int64_t>(i));
    progress.processEvents();
    // Asked after processEvents, so a cancel made during those events takes effect before this
    // file is read. The break still leads to the closing tag, which keeps the text well formed.
    if (progress.cancelled()) {
      result.outcome = CollectOutcome::Cancelled;
      break;
    }
    JpegXml reader;
    bool changesMade = false;
    write(reader.XMLtranslate(files[i], options, changesMade));
    // A hexUpTo of 0 means nothing is left out, so a second reading could add nothing. The
    // callback is asked after write has taken the text, because its answer depends on what that
    // text held; it must also withdraw the first version, or the document would stand there twice.
    if (options.hexUpTo != 0 && again && again()) {
      DecodeOptions whole = options;
      whole.hexUpTo = 0;
      write(reader.XMLtranslate(files[i], whole, changesMade));
    }
    // Counts files, not readings: one read a second time still adds one.
    ++result.filesRead;
  }
  write("</JPEGs>");
  return result;
}

// --- text files ---

TextFile::~TextFile() {
  // Finds an open file when close was not reached, as after a failed write. Text still in the
  // buffer is dropped here, not flushed.
  if (file_ != nullptr) std::fclose(file_);
}

bool TextFile::create(const std::string& path, TextEncoding encoding) {
  // The object can be used again: an earlier file is closed without flushing, and its buffer and
  // failure are forgotten.
  if (file_ != nullptr) std::fclose(file_);
  encoding_ = encoding;
  buffer_.clear();
  failure_.clear();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    failure_.raise(kFailureFile, "The file cannot be created: " + std::string(std::strerror(errno)));
    return false;
  }
  // The mark waits in the buffer like other text, so a true result says the file was opened, not
  // that bytes have reached it.
  buffer_ = encoding_ == TextEncoding::Utf8 ? "\xEF\xBB\xBF" : "\xFF\xFE";
  return true;
}

bool TextFile::write(std::string_view utf8) {
  if (file_ == nullptr || failure_) return false;
  if (encoding_ == TextEncoding::Utf8) {
    buffer_.append(utf8);
    return buffer_.size() < kFlushSize || flush();
  }
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = cp1252::nextCodePoint(utf8, pos);
    // Beyond 16 bits a code point takes two units. U+1F600 less 0x10000 is 0xF600; its upper ten
    // bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      AppendUnit(buffer_, static_cast<char16_t>(0xD800 + (c >> 10)));
      AppendUnit(buffer_, static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      AppendUnit(buffer_, static_cast<char16_t>(c));
    }
    // Checked per code point, so even a very long text adds little more than kFlushSize to the
    // memory in use.
    if (buffer_.size() >= kFlushSize && !flush()) return false;
  }
  return true;
}

// Needs an open file, which write and close check first. The buffer is emptied after a failure
// too, and the raised failure stops later writes.
bool TextFile::flush() {
  if (buffer_.empty()) return true;
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
    failure_.raise(kFailureFile, "The file cannot be written: " + std::string(std::strerror(errno)));
    buffer_.clear();
    return false;
  }
  buffer_.clear();
  return true;
}

bool TextFile::close() {
  if (file_ == nullptr) return false;
  // The result can be ignored, as flush leaves its failure in failure_ for the return below.
  if (!failure_) flush();
  // fwrite may only have filled the C library's own buffer, so a full disk can show up as late as
  // here. An earlier failure is kept, being the first cause.
  if (std::fclose(file_) != 0 && !failure_) {
    failure_.raise(kFailureFile, "The file cannot be written: " + std::string(std::strerror(errno)));
  }
  // Keeps the destructor from closing the file a second time; a second close gives false.
  file_ = nullptr;
  // A large text leaves no large buffer behind.
  std::string().swap(buffer_);
  return !failure_;
}

// --- stylesheet and transformation ---

bool LoadStylesheet(XmlDocument& stylesheet, const std::string& path, ErrorReporter& reporter) {
  PendingFailure failure;
  LoadDocument(stylesheet, path, failure, WhiteSpaceText::Kept);
  if (!failure) return true;
  reporter.ReportError(path, failure);
  return false;
}

std::optional<XsltOutput> TransformCollection(const XmlCollection& collection, const XmlDocument& stylesheet,
                                              ErrorReporter& reporter) {
  PendingFailure failure;
  XsltOutput output = collection.transform(stylesheet, failure);
  if (failure) {
    reporter.ReportError("Transform XML", failure);
    return std::nullopt;
  }
  return output;
}

// --- the report file ---

std::string ReportExtension(std::string_view output) {
  std::size_t pos = 0;
  if (StartsWith(output, 0, "<")) {
    // For an XML declaration, a line break and then <html>, the first round moves pos to the "<"
    // of <html>; AfterProlog gives npos there, the loop ends and the extension becomes "htm".
    // Blanks before the very first "<" are not skipped, so such output counts as text.
    for (std::size_t next = AfterProlog(output, pos); next != std::string_view::npos; next = AfterProlog(output, pos)) {
      pos = SkipBlanks(output, next);
    }
  }
  if (!StartsWith(output, pos, "<")) return "txt";
  std::string extension;
  ++pos;
  // Counts code points, not bytes, so a letter of several UTF-8 bytes stays whole. Output that
  // ends sooner gives a shorter extension.
  for (int i = 0; i < 3 && pos < output.size(); ++i) {
    char32_t c = cp1252::nextCodePoint(output, pos);
    // Neither a folder separator nor a control character belongs in a file name.
    if (c == U'/' || c < 0x20) c = U'_';
    cp1252::appendUtf8(extension, c);
  }
  return extension;
}

std::string ReportFileName(std::string_view output) {
  const std::string extension = ReportExtension(output);
  // The extension keeps its letter case, so "<XMLdata>" gives "Report.out.XML". Ignoring case
  // matters on file systems where "Report.XML" and "Report.xml" are one file.
  if (EqualsIgnoringCase(extension, "xml")) return "Report.out." + extension;
  return "Report." + extension;
}

TextEncoding ReportEncoding(const XsltOutput& output) {
  return output.method == "text" ? TextEncoding::Utf16 : TextEncoding::Utf8;
}

std::string ReportFolder(const std::string& programFolder, const std::string& userDataFolder) {
  // Without a user data folder the program's folder is given even when it cannot be written to.
  if (userDataFolder.empty() || ::access(programFolder.c_str(), W_OK) == 0) return programFolder;
  std::error_code ignored;
  // An error here is not reported; a folder that could not be made shows itself when a file is
  // created in it.
  std::filesystem::create_directories(userDataFolder, ignored);
  return userDataFolder;
}

namespace {

// The documents of a collection file into collection: its text as UTF-8,
// without what comes before the root element's content and after it.
class CollectionFileReader {
 public:
  // Encoding, root state and leftovers belong to one file, so a new reader is needed for each
  // file.
  explicit CollectionFileReader(XmlCollection& collection) : collection_(collection) {}

  // Passes the file on in chunks of up to 64 KiB: decode turns them into UTF-8 in text_, and
  // forward hands over what is ready. When reading fails midway, the parts already handed over
  // stay in the collection.
  bool add(const std::string& path, PendingFailure& failure) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
      failure.raise(kFailureFile, FileFailureText(std::strerror(errno), path));
      return false;
    }
    char buffer[1 << 16];
    std::size_t got = 0;
    bool first = true;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      std::string_view bytes(buffer, got);
      if (first) bytes = takeByteOrderMark(bytes);
      first = false;
      decode(bytes);
      forward(false);
    }
    // Asked before fclose, which ends the stream. errno may have changed by the time the text is
    // made, hence the fixed EIO.
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) {
      failure.raise(kFailureFile, FileFailureText(std::strerror(EIO), path));
      return false;
    }
    forward(true);
    return true;
  }

 private:
  enum class Encoding { Utf8, Utf16Le, Utf16Be };

  std::string_view takeByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE")) encoding_ = Encoding::Utf16Le;
    if (bytes.starts_with("\xFE\xFF")) encoding_ = Encoding::Utf16Be;
    // Without a mark the bytes are taken as UTF-8 from the first one on; the two UTF-16 marks are
    // two bytes long.
    return encoding_ == Encoding::Utf8 ? bytes : bytes.substr(2);
  }

  void decode(std::string_view bytes) {
    if (encoding_ == Encoding::Utf8) {
      text_.append(bytes);
      return;
    }
    pending_.append(bytes);
    std::size_t i = 0;
    for (; i + 1 < pending_.size(); i += 2) {
      const auto b0 = static_cast<unsigned char>(pending_[i]), b1 = static_cast<unsigned char>(pending_[i + 1]);
      const char32_t unit = encoding_ == Encoding::Utf16Le ? (b0 | b1 << 8) : (b0 << 8 | b1);
      // The pair may be split between chunks, so the high half waits in a member. D83D then DE00
      // gives 0x10000 + 0xF400 + 0x200 = 0x1F600. If no low half follows, U+FFFD stands for the
      // lost one and the present unit is handled below as usual.
      if (high_ != 0) {
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        cp1252::appendUtf8(text_, low ? 0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00) : 0xFFFD);
        high_ = 0;
        if (low) continue;
      }
      if (unit >= 0xD800 && unit < 0xDC00) high_ = unit;
      else cp1252::appendUtf8(text_, unit);
    }
    // Leaves at most one odd byte, the first half of a unit that the next chunk completes.
    pending_.erase(0, i);
  }

  // Passes on what lies inside the root element; the last bytes wait, as they
  // may be its end tag.
  void forward(bool atEnd) {
    if (!inside_) {
      const std::size_t start = RootContentStart(text_);
      if (start == std::string::npos) {
        if (atEnd) text_.clear();
        return;
      }
      inside_ = true;
      // start is just after the ">", so two back is where a "/" would be: for <JPEGs/> start is 8
      // and text_[6] is the slash. Such a root has no content, and what follows it is dropped.
      empty_ = start > 1 && text_[start - 2] == '/';
      text_.erase(0, start);
    }
    if (empty_) {
      text_.clear();
      return;
    }
    constexpr std::size_t kKept = 4096;
    if (!atEnd) {
      // With 65,536 bytes waiting, 61,440 go on and 4,096 stay. The root's end tag and what
      // follows it must fit into that remainder, or the tag would be passed on as content. Waiting
      // for twice the amount avoids moving the text for tiny gains.
      if (text_.size() > 2 * kKept) {
        collection_.add(std::string_view(text_).substr(0, text_.size() - kKept));
        text_.erase(0, text_.size() - kKept);
      }
      return;
    }
    // The end: up to the root element's end tag.
    const std::size_t end = text_.rfind("</");
    collection_.add(std::string_view(text_).substr(0, end == std::string::npos ? text_.size() : end));
    text_.clear();
  }

  // Where the root element's content starts: after its start tag, once the
  // text holds it; npos before.
  static std::size_t RootContentStart(const std::string& text) {
    std::size_t pos = 0;
    while (true) {
      pos = text.find('<', pos);
      // The character after "<" decides what the markup is, so a "<" at the very end has to wait
      // for more text.
      if (pos == std::string::npos || pos + 1 >= text.size()) return std::string::npos;
      const char next = text[pos + 1];
      if (next == '?' || next == '!') {
        const std::size_t end = text.find(next == '?' ? "?>" : (text.compare(pos, 4, "<!--") == 0 ? "-->" : ">"), pos);
        if (end == std::string::npos) return std::string::npos;
        pos = end + 1;
        continue;
      }
      char quote = 0;
      for (std::size_t i = pos + 1; i < text.size(); ++i) {
        // XML allows a bare ">" inside an attribute value. In <a t="x>y"> the one at index 7 is
        // skipped and the result is 11.
        if (quote != 0) {
          if (text[i] == quote) quote = 0;
        } else if (text[i] == '"' || text[i] == '\'') {
          quote = text[i];
        } else if (text[i] == '>') {
          return i + 1;
        }
      }
      return std::string::npos;
    }
  }

  XmlCollection& collection_;
  Encoding encoding_ = Encoding::Utf8;
  std::string pending_;  // UTF-16 bytes not yet decoded
  char32_t high_ = 0;    // a high surrogate waiting for its low one
  std::string text_;     // UTF-8 not yet passed on
  bool inside_ = false;
  bool empty_ = false;
};

}  // namespace

bool CollectIntoTree(const std::vector<std::string>& collectionFiles, const std::vector<std::string>& files,
                     const DecodeOptions& options, Progress& progress, XmlCollection& collection,
                     PendingFailure& failure) {
  DecodeOptions reading = options;
  // Leaving hex out pays off when the tree drops parts of the documents anyway; a collection that
  // keeps them whole is read with the caller's options.
  if (collection.projects()) reading.hexUpTo = kReadersHexUpTo;
  // The answer is discarded: the call is made so that nothing from before counts towards the first
  // file.
  collection.takeHexNeeded();
  bool opened = false;
  CollectDocuments(
      files, reading, progress,
      [&](std::string_view text) {
        // The first text to arrive is the opening root tag, so the earlier documents land inside
        // the root and ahead of the listed files.
        collection.add(text);
        // Right after the opening "<JPEGs>": the documents of the collection files.
        if (opened) return;
        opened = true;
        for (const std::string& path : collectionFiles) {
          // One unreadable collection file stops the others, but the listed files are still read
          // afterwards; the failure makes the result false in the end.
          if (failure) break;
          CollectionFileReader(collection).add(path, failure);
        }
        // What the collection files' documents needed must not make the first listed file be read
        // twice.
        collection.takeHexNeeded();
      },
      [&] {
        // The order matters: the shortened document is dropped before CollectDocuments writes the
        // whole one in its place.
        if (!collection.takeHexNeeded()) return false;
        collection.dropLastDocument();
        return true;
      });
  // finish runs even after a failure. The outcome of CollectDocuments is not looked at, so a
  // cancelled run counts as loaded with the files read so far.
  const bool loaded = collection.finish();
  return loaded && !failure;
}

bool CollectIntoTree(const std::vector<std::string>& files, const DecodeOptions& options, Progress& progress,
                     XmlCollection& collection, const std::function<void(std::string_view text)>& alsoTo) {
  if (!alsoTo) {
    PendingFailure none;
    // With no collection files nothing can raise this failure, so the result depends on the tree
    // alone.
    return CollectIntoTree({}, files, options, progress, collection, none);
  }
  // The texts also go elsewhere: they are read whole.
  CollectDocuments(files, options, progress, [&](std::string_view text) {
    alsoTo(text);
    collection.add(text);
  });
  return collection.finish();
}

DocumentProjection ReportProjection(const XmlDocument& stylesheet) {
  // Being set is enough; even an empty value counts.
  if (std::getenv("TESSALY_REPORT_WHOLE") != nullptr) return DocumentProjection::Whole();
  return StylesheetReach(stylesheet);
}

// --- the whole report ---

std::string MakeReport(const ReportJob& job, Progress& progress, ErrorReporter& reporter, const ReportHooks& hooks) {
  XmlDocument stylesheet;
  // Loaded before anything is created, so a bad stylesheet leaves an existing collection file
  // untouched; the projection below needs it as well.
  if (!LoadStylesheet(stylesheet, job.stylesheet, reporter)) return "";

  const std::string collectionPath = JoinFolder(job.folder, kCollectionFileName);
  TextFile collection;
  const bool created = collection.create(collectionPath, TextEncoding::Utf16);
  if (!created) reporter.ReportError(collectionPath, collection.failure());

  // Each text goes into the file and into the collection's tree as it comes,
  // so that the collection is held once, as a tree, and never read back.
  std::optional<XsltOutput> output;
  {
    XmlCollection collected(false, ReportProjection(stylesheet));
    bool loaded = false;
    {
      // The window comes back however the loop ends.
      struct LoopScope {
        const ReportHooks& hooks;
        explicit LoopScope(const ReportHooks& h) : hooks(h) {
          if (hooks.loopStarting) hooks.loopStarting();
        }
        ~LoopScope() {
          if (hooks.loopEnded) hooks.loopEnded();
        }
      } scope(hooks);
      loaded = CollectIntoTree(job.files, job.options, progress, collected, [&](std::string_view text) {
        // The result is not needed: after a failure later writes do nothing, and close below gives
        // false.
        if (created) collection.write(text);
      });
    }
    // Closed before the tree is judged, so the collection file is complete on disk even when
    // loading or the transformation then fails.
    if (created && !collection.close()) {
      reporter.ReportError(collectionPath, collection.failure());
      return "";
    }
    if (!created) return "";
    if (!loaded) {
      PendingFailure failure;
      RaiseLoadFailure(collectionPath, collected.parseError(), failure);
      reporter.ReportError(collectionPath, failure);
      return "";
    }
    output = TransformCollection(collected, stylesheet, reporter);
  }  // the collection's memory back before the report is written
  if (!output) return "";

  // The name depends on how the output starts, so the report file cannot be created before the
  // transformation is done.
  const std::string reportPath = JoinFolder(job.folder, ReportFileName(output->text));
  TextFile report;
  if (!report.create(reportPath, ReportEncoding(*output))) {
    reporter.ReportError("Create file " + reportPath, report.failure());
    return "";
  }
  // After a failed write close is skipped, and the destructor closes the file; the file stays on
  // disk although "" is returned.
  if (!report.write(output->text) || !report.close()) {
    reporter.ReportError("Write file " + reportPath, report.failure());
    return "";
  }
  return reportPath;
}

}  // namespace tessaly
