// tessaly-cli copies: where JPEG files keep the properties that other programs
// read from several places, each copy with its value, and whether they agree.
#include <cstdio>

#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"
#include "properties/PropertyCopies.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  // The sample and the exit statuses describe what TranslatedCopyLine and runCopies do, so a
  // change there needs one here.
  return Tr(
      "Usage: tessaly-cli copies [FILE OPTIONS] [--] FILE...\n"
      "\n"
      "Shows where each JPEG file keeps Title, Keywords, Image Description, Artist and\n"
      "Copyright: the Exif entry, the XMP packet's Dublin Core property and the IPTC\n"
      "dataset, each copy with its value. The copy Windows shows is marked (photo\n"
      "managers read the XMP one), and a line says when the copies differ. A\n"
      "property the file keeps nowhere is left out.\n"
      "\n"
      "  Title\n"
      "    Exif XPTitle: \u201CHarbour\u201D (Windows shows this one)\n"
      "    XMP dc:title: \u201CHafen\u201D\n"
      "    The copies differ; a change saved here is written to all of them.\n"
      "\n"
      "A line break inside a value is written as \\n. With several files, each file's\n"
      "path comes first and its properties below it.\n"
      "\n"
      "  --files-from LIST  also the files named in LIST, one a line (- for standard\n"
      "                     input)\n"
      "  -0, --null         the items of LIST are separated by NUL (find -print0)\n"
      "  -r, --recursive    take the JPEG files of the folders given, and of their\n"
      "                     subfolders\n"
      "  --stop-on-error    stop at the first file that cannot be read\n"
      "  --help             show this text\n"
      "  --version          show the program's version\n"
      "  --                 the arguments after it are files\n"
      "\n"
      "Exit status: 0 when every file was read; 1 when a file could not be read (the\n"
      "reason on standard error; the other files are shown); 2 for a wrong command\n"
      "line.\n");
}

// A line break inside a value, as show writes it.
std::string OneLine(const std::string& line) {
  std::string out;
  // Keeps each copy on one line of output, even when its value has several.
  for (char c : line) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

// The fixed words of the copy lines in the user's language; the places and
// the values stay as they are.
std::string TranslatedCopyLine(const std::string& line) {
  // N_ only marks the text for the translators and leaves it in English, so one constant serves
  // both for the comparison with the line and as the key for Tr. It must stay equal to the line
  // CopyLines gives.
  constexpr const char* kDiffer = N_("The copies differ; a change saved here is written to all of them.");
  constexpr std::string_view kShown = " (Windows shows this one)";
  if (line == kDiffer) return Tr(kDiffer);
  if (line.ends_with(kShown)) {
    // kShown begins with a blank that is no part of the translated phrase: it is cut off with the
    // suffix and put back here.
    return line.substr(0, line.size() - kShown.size()) + " " + Tr(N_("(Windows shows this one)"));
  }
  return line;
}

int runCopies(const std::vector<std::string>& args) {
  VerbCommand command("copies", Usage);
  command.addFileOperands();
  // A status from parse or files means that the run ends here with it; no file has been read yet.
  if (std::optional<int> status = command.parse(args)) return *status;
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;

  BufferStandardOutput();
  CliReporter reporter;
  const bool several = files.size() > 1;
  bool anyFailed = false;
  for (std::size_t f = 0; f < files.size(); ++f) {
    XmlDocument doc;
    if (!ReadFileDocument(files[f], doc, reporter)) {
      // A file that cannot be read does not end the run unless --stop-on-error was given; the
      // files after it are still shown, and the exit status becomes 1.
      anyFailed = true;
      if (command.stopOnError()) break;
      continue;
    }
    const std::string indent = several ? "  " : "";
    // With several files the path heads the block even when the file has none of the properties,
    // and a blank line parts the blocks. With one file text starts empty, and may stay so.
    std::string text = several ? (f > 0 ? "\n" : "") + files[f] + "\n" : "";
    const DocumentCopies copies(doc);
    for (const FileProperty& property : kFileProperties) {
      const std::vector<std::string> lines = CopyLines(property, copies.of(property));
      if (lines.empty()) continue;
      text += indent + std::string(property.name) + "\n";
      // With several files a property's name stands 2 blanks in and its copies 4; with one file it
      // is 0 and 2. The translation comes first because it compares the line as CopyLines gave it.
      for (const std::string& line : lines) text += indent + "  " + OneLine(TranslatedCopyLine(line)) + "\n";
    }
    // A file's block is built whole and written by its length, so a zero character in a value does
    // not cut it short.
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  std::fflush(stdout);
  return anyFailed ? 1 : 0;
}

// Built before main runs, which puts the verb into the list. The summary is only marked with N_
// here; printUsage translates it later, after main has called UseUserLocale.
const CliVerbRegistration registration{
    CliVerb{"copies", N_("show every copy of Title, Keywords and the like in JPEG files"), runCopies}};

}  // namespace

}  // namespace tessaly::cli
