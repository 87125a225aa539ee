/*
 * Puts the engine's failure texts into the user's language by recognizing them from their wording.
 * ReportError passes context and description through TranslatedEngineText, which sets a file
 * suffix aside; TranslatedSentence then tries the patterns of kSentences in turn, Match cuts out
 * the variable parts, and Filled puts them into the translated pattern. Text that fits no pattern
 * comes out unchanged.
 */
#include "cli/CliReporter.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/Translation.h"

namespace tessaly::cli {

namespace {

// An engine sentence with its variable parts as %1, %2; the plural form,
// when the sentence counts something (the count is %1).
struct EngineSentence {
  const char* one;
  const char* many = nullptr;
};

// The first pattern that fits the whole text wins. The wording must equal the engine's letter for
// letter, or the sentence is printed untranslated. Match collects the parts from left to right, so
// %1 has to stand before %2 here, and Filled passes on no more than two.
constexpr EngineSentence kSentences[] = {
    {N_("Not a JPEG file - hFFD8 expected at start of file %1")},
    {N_("%1 is read-only")},
    {NN_("The photo is busy: another save of it has not finished after %1 second",
         "The photo is busy: another save of it has not finished after %1 seconds")},
    {N_("The photo changed on disk since it was read (another program wrote it); it was left as the other program "
        "made it")},
    {N_("The photo changed on disk while it was saved, and the other program's file could not be put back: it is "
        "now named %1")},
    {N_("The document has no start-of-scan segment /JPEG/SOS; no decoder could read the image data")},
    {N_("Rename file %1 to %2")},
    {N_("Not a regular file (%1)")},
    // What "Not a regular file" names.
    {N_("a FIFO")},
    {N_("a character device")},
    {N_("a block device")},
    {N_("a socket")},
    {N_("The file ended before its image data")},
    // Why a property cannot be deleted or set, and the forms a value must have.
    {N_("This node is Required - it can't be deleted.")},
    {N_("This node is Required - its value can't be set.")},
    {N_("I don't know what type of data this node requires - can't set its value.")},
    {N_("This node holds other nodes - its value can't be set, only the values of the nodes inside it.")},
    {N_("an even number of hexadecimal digits (0-9, A-F), two for each byte")},
    {N_("text without zero characters")},
    {N_("a whole number from 0 to 65535 (several separated by commas)")},
    {N_("a whole number from 0 to 4294967295 (several separated by commas)")},
    {N_("a fraction n/d of two whole numbers from 0 to 4294967295, such as 1/250 (several separated by commas)")},
    {N_("a date and time \"YYYY:MM:DD HH:MM:SS\", such as 2024:06:30 14:05:09")},
    {N_("a date \"YYYY:MM:DD\", such as 2024:06:30")},
    // Why a --where condition is refused.
    {N_("'%1' is not a condition; expected NAME, NAME=VALUE, NAME<VALUE or NAME~REGEX")},
    {N_("no property is named '%1'")},
    {N_("'%1' names a property in several directories; give one of them")},
    {N_("'%1' is not a regular expression: %2")},
    {N_("'%1' is neither a number nor a date to compare %2 with")},
    // Why --out cannot take the result.
    {N_("%1 is not a folder; with several files --out names a folder")},
    {N_("%1 exists already; nothing was written")},
    {N_("two files would be written to %1; nothing was written")},
};

// The variable parts of text when it has the shape of pattern ("%1 is
// read-only"); each part is at least one character, the last one as long as it can be.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view text) {
  // Example: "Rename file %1 to %2" on "Rename file a.jpg to b.jpg". The first literal moves t to
  // 12, " to " is found at 17 and gives "a.jpg", the next literal moves t to 21, and the rest,
  // "b.jpg", is the second part.
  std::vector<std::string> parts;
  std::size_t p = 0, t = 0;
  while (p < pattern.size()) {
    const std::size_t mark = pattern.find('%', p);
    const std::string_view literal = pattern.substr(p, mark == std::string_view::npos ? mark : mark - p);
    if (text.substr(t, literal.size()) != literal) return std::nullopt;
    t += literal.size();
    if (mark == std::string_view::npos) break;
    // A mark is taken as two characters, the percent sign and one digit, so a pattern can hold
    // neither %10 nor a plain percent sign.
    p = mark + 2;
    const std::size_t next = pattern.find('%', p);
    const std::string_view follow = pattern.substr(p, next == std::string_view::npos ? next : next - p);
    // Where the part ends: at the end of the text when no literal follows; at the last occurrence
    // of the literal when this is the last mark, so "a is read-only is read-only" gives "a is
    // read-only" for "%1 is read-only"; otherwise at the first occurrence that leaves the part at
    // least one character.
    const std::size_t end = follow.empty()                   ? text.size()
                            : next == std::string_view::npos ? text.rfind(follow)
                                                             : text.find(follow, t + 1);
    // Refuses a missing literal, an empty part, and two marks side by side, which would have no
    // border between them.
    if (end == std::string_view::npos || end <= t || (follow.empty() && next != std::string_view::npos)) {
      return std::nullopt;
    }
    parts.emplace_back(text.substr(t, end - t));
    t = end;
  }
  // Text left over after the last literal means that this is another sentence.
  if (t != text.size()) return std::nullopt;
  return parts;
}

std::string Filled(const std::string& pattern, const std::vector<std::string>& parts) {
  // Parts that the sentence does not have become empty, so Fill gets two values for every pattern.
  auto at = [&parts](std::size_t i) { return i < parts.size() ? std::string_view(parts[i]) : std::string_view(); };
  return Fill(pattern, {at(0), at(1)});
}

std::string TranslatedSentence(const std::string& text) {
  for (const EngineSentence& sentence : kSentences) {
    // The text may carry either form. "... after 5 seconds" fails the singular, because the final
    // "s" is left over, and then fits the plural with "5" as its part.
    for (const char* form : {sentence.one, sentence.many}) {
      if (!form) continue;
      std::optional<std::vector<std::string>> parts = Match(form, text);
      if (!parts) continue;
      if (form == std::string_view("Not a regular file (%1)") && !parts->empty()) {
        // The part is a phrase with an entry of its own: "Not a regular file (a FIFO)" has "a
        // FIFO" translated before it is filled in.
        parts->front() = TranslatedSentence(parts->front());
      }
      if (!sentence.many) return Filled(Tr(sentence.one), *parts);
      // The number is read back from the text, since the user's language may choose its plural
      // form by other rules than the English text did.
      const unsigned long count = parts->empty() ? 0 : std::strtoul(parts->front().c_str(), nullptr, 10);
      return Filled(TrN(sentence.one, sentence.many, count), *parts);
    }
  }
  return text;
}

}  // namespace

std::string TranslatedEngineText(const std::string& text) {
  const std::size_t mark = text.rfind("  file=");
  if (mark == std::string::npos) return TranslatedSentence(text);
  return TranslatedSentence(text.substr(0, mark)) + text.substr(mark);
}

void CliReporter::show(const std::string& message) { StderrErrorReporter().show(message); }

// Both texts may be engine sentences; a context that is none, such as a path, stays as it is. The
// message goes out through the virtual show, so a subclass that overrides only show, as
// BarClearingReporter does, handles these messages too.
void CliReporter::ReportError(const std::string& context, const PendingFailure& failure) {
  PendingFailure translated;
  translated.raise(failure.number(), TranslatedEngineText(failure.description()));
  show(ErrorMessage(TranslatedEngineText(context), translated));
}

}  // namespace tessaly::cli
