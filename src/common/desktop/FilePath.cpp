#include "common/desktop/FilePath.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>

namespace tessaly {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // U+DC80 ... U+DCFF stand for the bytes 80 ... FF

// The length of the well-formed UTF-8 sequence at s[i], or 0 when the byte
// there starts none (stray continuation, overlong form, surrogate, beyond U+10FFFF).
std::size_t sequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() - i < n) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// A kept byte is a low surrogate in that range without a high surrogate
// before it: the second half of a pair is part of a character.
bool isKeptByte(const QString& text, qsizetype i) {
  const char16_t c = text[i].unicode();
  return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF && !(i > 0 && text[i - 1].isHighSurrogate());
}

}  // namespace

QString FilePathText(std::string_view bytes) {
  QString text;
  std::size_t run = 0;  // start of the current run of well-formed UTF-8
  auto flush = [&](std::size_t end) {
    if (end > run) text += QFile::decodeName(QByteArray(bytes.data() + run, static_cast<qsizetype>(end - run)));
  };
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = sequenceLength(bytes, i);
    if (n > 0) {
      i += n;
      continue;
    }
    flush(i);
    text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
    run = ++i;
  }
  flush(bytes.size());
  return text;
}

std::string FilePathBytes(const QString& text) {
  std::string bytes;
  qsizetype run = 0;
  auto flush = [&](qsizetype end) {
    if (end > run) bytes += QFile::encodeName(text.mid(run, end - run)).toStdString();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!isKeptByte(text, i)) continue;
    flush(i);
    bytes += static_cast<char>(text[i].unicode() - kEscapeBase);
    run = i + 1;
  }
  flush(text.size());
  return bytes;
}

QUrl FileUrl(const QString& text) {
  return QUrl::fromEncoded(QByteArray("file://") +
                           QByteArray::fromStdString(FilePathBytes(text)).toPercentEncoding("/"));
}

}  // namespace tessaly
