#pragma once
// File names between the window and the system. The engine and the system
// take a name as bytes; the window shows and keeps it as a QString. Bytes that
// form UTF-8 become their characters (QFile::decodeName); any other byte is
// kept as the lone surrogate U+DC80 + (byte - 0x80), as Python's
// "surrogateescape" does, so that a name that is not valid UTF-8 comes back to
// the very same bytes and the file can still be read, written and shown.
// Qt's own file classes cannot open such a name: anything that opens a file
// by name goes through FilePathBytes.
#include <QString>
#include <string>
#include <string_view>

class QUrl;

namespace tessaly {

QString FilePathText(std::string_view bytes);
std::string FilePathBytes(const QString& text);
// The file: URL of a file name, with every byte of the name percent-encoded as it is.
QUrl FileUrl(const QString& text);

}  // namespace tessaly
