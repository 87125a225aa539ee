#pragma once
// Line breaks of the multi-line text boxes. The document keeps a line break of
// a text value as a line feed; a box shows it as carriage return + line feed
// and hands back what it holds with carriage return + line feed breaks, so a
// value typed into a box is stored with those breaks.
#include <QString>
#include <string>

class QPlainTextEdit;

namespace tessaly {

// The element text as a multi-line box shows it: every line feed becomes
// carriage return + line feed.
QString BoxLines(const std::string& text);

// Fills the box with the element text, line feeds as line breaks.
void SetBoxLines(QPlainTextEdit& box, const std::string& text);

// What the box holds, every line break as carriage return + line feed, every
// other character as typed.
std::string BoxText(const QPlainTextEdit& box);

}  // namespace tessaly
