/*
 * Keeps the state of a running loop, paints it as one line on standard error and turns Ctrl+C into
 * a flag the loop can poll. The setters only store values; processEvents() decides whether to
 * draw, and draw() has render() lay out the line for the terminal's width. The flag is shared by
 * the whole process. The constructor resets it and installs the SIGINT handler, and the destructor
 * puts the previous handler back, so the lifetimes of two objects must nest.
 */
#include "cli/TerminalProgress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "common/ErrorReporter.h"

namespace tessaly::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int) { interrupted = 1; }

int terminalWidth() {
  winsize size{};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// Characters, not bytes, so a label with accents is cut where it should be.
std::size_t utf8Length(const std::string& text) {
  // A byte of the form 10xxxxxx continues a character and is not counted.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The last `count` characters of text.
std::string utf8Tail(const std::string& text, std::size_t count) {
  std::size_t length = utf8Length(text);
  std::size_t skip = length > count ? length - count : 0;
  std::size_t pos = 0;
  while (skip > 0 && pos < text.size()) {
    ++pos;
    while (pos < text.size() && (text[pos] & 0xC0) == 0x80) ++pos;
    --skip;
  }
  return text.substr(pos);
}

}  // namespace

TerminalProgress::TerminalProgress() : enabled_(::isatty(STDERR_FILENO) == 1) {
  // A Ctrl+C left over from an earlier object must not cancel this one.
  interrupted = 0;
  previousHandler_ = std::signal(SIGINT, onInterrupt);
}

TerminalProgress::~TerminalProgress() {
  clear();
  std::signal(SIGINT, previousHandler_ == SIG_ERR ? SIG_DFL : previousHandler_);
}

// Made visible only when drawn: a search sets a label for every file it reads.
void TerminalProgress::setLabel(const std::string& text) { label_ = text; }

void TerminalProgress::setRange(std::int64_t minimum, std::int64_t maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void TerminalProgress::setValue(std::int64_t value) { value_ = value; }

void TerminalProgress::processEvents() {
  if (!enabled_) return;
  auto now = std::chrono::steady_clock::now();
  // The first draw, and the first after clear(), skips the wait.
  if (shown_ && now - lastDraw_ < std::chrono::milliseconds(100)) return;
  lastDraw_ = now;
  draw();
}

bool TerminalProgress::cancelled() const { return interrupted != 0; }

void TerminalProgress::clear() {
  if (!shown_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  shown_ = false;
}

std::string TerminalProgress::render(const std::string& label, std::int64_t minimum, std::int64_t maximum,
                                     std::int64_t value, int width) {
  const std::int64_t total = std::max<std::int64_t>(maximum - minimum + 1, 1);
  // The current value counts as done: the range 0 to 9 with value 4 gives 5 of 10, and so 10 of
  // the 20 bar cells.
  const std::int64_t done = std::clamp<std::int64_t>(value - minimum + 1, 0, total);
  const int barWidth = 20;
  const int filled = static_cast<int>(done * barWidth / total);
  std::string line = "[" + std::string(filled, '#') + std::string(barWidth - filled, '-') + "] " +
                     std::to_string(done) + "/" + std::to_string(total) + " ";
  // The end of the path says most: the file name.
  const std::size_t room = width - 1 > static_cast<int>(line.size()) ? width - 1 - line.size() : 0;
  // room leaves one column free, as a line that wrapped could not be erased whole by the next
  // draw.
  if (utf8Length(label) <= room) return line + label;
  if (room <= 3) return line;
  return line + "..." + utf8Tail(label, room - 3);
}

void TerminalProgress::draw() {
  std::string line = render(VisibleText(label_), minimum_, maximum_, value_, terminalWidth());
  std::fputs(("\r\033[K" + line).c_str(), stderr);
  std::fflush(stderr);
  shown_ = true;
}

}  // namespace tessaly::cli
