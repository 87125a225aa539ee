#include "cli/CliArgs.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "cli/FileList.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"

namespace tessaly::cli {

int PrintVersion() {
  std::cout << "tessaly-cli " << TESSALY_VERSION << "\n";
  return 0;
}

int UsageError(const std::string& verb, const std::string& message, const std::string& usage) {
  std::cerr << "tessaly-cli " << verb << ": " << VisibleText(message) << "\n\n" << usage;
  return 2;
}

namespace {

// CLI11's complaint in the user's language. Only three can come from the
// verbs' options: a value missing ("--tag: 1 required TEXT missing"), an option
// of one value given twice, and a value not of the option's kind ("Could not
// convert: --max-gap = abc"); the option's name is the text before the first
// ": " or " = ". Anything else is CLI11's own.
std::string ParseErrorText(const CLI::ParseError& error) {
  const std::string text = error.what();
  if (const std::size_t colon = text.find(": ");
      dynamic_cast<const CLI::ArgumentMismatch*>(&error) && colon != std::string::npos) {
    // "--max-gap: At Most 1 required but received 2": an option of one value given twice.
    const bool twice = text.compare(colon, 10, ": At Most ") == 0;
    return Fill(twice ? Tr("'%1' given more than once") : Tr("'%1' needs a value"),
                {std::string_view(text).substr(0, colon)});
  }
  constexpr std::string_view kConvert = "Could not convert: ";
  if (const std::size_t equals = text.find(" = ");
      dynamic_cast<const CLI::ConversionError*>(&error) && text.starts_with(kConvert) && equals != std::string::npos) {
    return Fill(Tr("'%1' does not take the value '%2'"),
                {std::string_view(text).substr(kConvert.size(), equals - kConvert.size()),
                 std::string_view(text).substr(equals + 3)});
  }
  return text;
}

}  // namespace

VerbCommand::VerbCommand(std::string verb, UsageText usage) : verb_(std::move(verb)), usage_(usage) {
  // The usage texts are written by hand; CLI11 only reads the arguments.
  app_.set_help_flag();
  app_.allow_extras();
  app_.add_flag("-h,--help", help_);
  app_.add_flag("--version", version_);
  app_.add_option("operands", operands_);
}

void VerbCommand::addDecodeOptions(DecodeOptions& options) {
  app_.add_flag_callback("--no-maker-notes", [&options] { options.makerNotes = false; });
  app_.add_flag_callback("--no-thumbnails", [&options] { options.thumbnails = false; });
  app_.add_flag_callback("--no-exif1", [&options] { options.exif1 = false; });
}

void VerbCommand::addFileOperands() {
  app_.add_option("--files-from", lists_)->allow_extra_args(false);
  app_.add_flag("-0,--null", null_);
  app_.add_flag("-r,--recursive", recursive_);
  app_.add_flag("--stop-on-error", stopOnError_);
}

std::vector<std::string> VerbCommand::operands() const {
  std::vector<std::string> all = operands_;
  all.insert(all.end(), afterDashes_.begin(), afterDashes_.end());
  return all;
}

std::optional<int> VerbCommand::parse(const std::vector<std::string>& args) {
  // Everything after "--" is an operand, kept apart so that it is never
  // taken for a name or a change. CLI11 takes the arguments from the back.
  auto dashes = std::find(args.begin(), args.end(), "--");
  if (dashes != args.end()) afterDashes_.assign(dashes + 1, args.end());
  std::vector<std::string> reversed(std::make_reverse_iterator(dashes), args.rend());
  try {
    app_.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return usageError(ParseErrorText(e));
  }
  if (help_) {
    std::cout << usage_();
    return 0;
  }
  if (version_) return PrintVersion();
  for (const std::string& extra : app_.remaining()) {
    return usageError(Fill(Tr("unknown option '%1'"), {extra.substr(0, extra.find('='))}));
  }
  return std::nullopt;
}

std::optional<int> VerbCommand::files(std::vector<std::string>& files, bool noneAllowed) const {
  files.clear();
  for (const std::string& operand : operands()) {
    if (!recursive_ || !IsFolder(operand)) {
      files.push_back(operand);
    } else {
      AddFolderFiles(operand, files);
    }
  }
  for (const std::string& list : lists_) {
    if (!ReadFileList(list, null_, files)) {
      std::cerr << "tessaly-cli " << verb_ << ": " << Fill(Tr("the file list %1 cannot be read"), {VisibleText(list)})
                << "\n";
      return 1;
    }
  }
  if (files.empty() && lists_.empty() && !noneAllowed) return usageError(Tr("no file given"));
  return std::nullopt;
}

std::string FileOptionsHelp() {
  return Tr(
      "  --files-from LIST   also the files named in LIST, one a line (- for standard\n"
      "                      input)\n"
      "  -0, --null          the items of LIST are separated by NUL (find -print0)\n"
      "  -r, --recursive     take the JPEG files of the folders given, and of their\n"
      "                      subfolders\n"
      "  --stop-on-error     stop at the first file that fails\n");
}

std::string EditOptionsHelp() {
  return Tr("  -n, --dry-run       print each change (old value -> new value), write nothing\n"
            "  -o, --out FILE|DIR  write the result to FILE (or into folder DIR under the\n"
            "                      same name) and leave the original as it is\n"
            "  -P, --preserve-time the file keeps its modification time\n"
            "  -q, --quiet         no summary at the end\n") +
         FileOptionsHelp();
}

void BufferStandardOutput() {
  // Static because stdout goes on using the buffer after this function returns.
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

}  // namespace tessaly::cli
