#pragma once
// The reader: one JPEG file -> its document text. The reader walks the marker
// segments by absolute 1-based positions, decodes the Exif segment and its
// directories with the three decode options, and returns the text together
// with a flag that tells whether an option left something out. It keeps
// nothing after the read apart from the one failure it left pending.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Failure.h"
#include "document/ByteSource.h"

namespace tessaly {

class JpegXml {
 public:
  JpegXml();
  ~JpegXml();
  JpegXml(const JpegXml&) = delete;
  JpegXml& operator=(const JpegXml&) = delete;

  // Reads the file and returns its document text (UTF-8). ChangesMade comes back
  // true when an option left a maker note, a thumbnail or an Exif1 segment out.
  std::string XMLtranslate(const std::string& picFile, bool pCodifyMakerNote, bool pCodifyThumb, bool pCodifyExif1,
                           bool& ChangesMade);
  // The same over bytes already in memory; picFile names them in the text.
  std::string XMLtranslate(const std::string& picFile, std::string_view bytes, bool pCodifyMakerNote, bool pCodifyThumb,
                           bool pCodifyExif1, bool& ChangesMade);

  // The one failure the last read left pending.
  const PendingFailure& failure() const { return failure_; }
  // The failure of the last read primitive (the range failure of
  // ReadHexString); each primitive starts by clearing it.
  const PendingFailure& readFailure() const { return readFailure_; }

  // --- read primitives over the open source ---
  // Positions are 1-based byte positions (the first byte of the file is 1).
  // Lengths are signed so that "count - 1" of a zero count simply reads nothing.
  // Every read stops at the end of the source: text and hex reads return only
  // the bytes that exist; a 16- or 32-bit number that runs over the end reads
  // the missing bytes as zeros.

  // Unsigned 16-bit number at Offset in the current byte order.
  std::uint32_t ReadInteger(std::uint64_t Offset);
  // Unsigned 32-bit number at Offset in the current byte order, exact.
  std::uint64_t ReadLong(std::uint64_t Offset);
  // Text of at most Length bytes, ended by a zero byte; control bytes other
  // than tab, line feed and carriage return are dropped.
  std::string ReadString(std::uint64_t Offset, std::int64_t Length);
  // Text from Offset up to, not including, the first zero byte or the end.
  std::string ReadStringNull(std::uint64_t Offset);
  // UTF-16 little-endian text of Length / 2 code units; zero units are skipped.
  std::string ReadUnicode(std::uint64_t Offset, std::int64_t Length);
  // Two upper-case hex digits per byte; a Length below 1 gives "" and raises
  // the range failure.
  std::string ReadHexString(std::uint64_t Offset, std::int64_t Length);

  // Byte order of multi-byte reads: true = little-endian (TIFF "II").
  bool IntelByteOrder = false;

  // Reads through src (not owned) until the next XMLtranslate, with a fresh
  // output, all three options on and nothing pending; for tests of the
  // primitives and the decoders, whose output then lands in output().
  void attach(ByteSource* src);
  void setOptions(bool pCodifyMakerNote, bool pCodifyThumb, bool pCodifyExif1);
  const std::string& output() const { return output_; }
  bool changesMade() const { return changesMade_; }

  // --- the segment walk and the Exif decoding; each appends to the output ---
  void MarkerScan(std::uint32_t markNo, std::uint64_t markLen, const std::string& markName, std::uint64_t pointer);
  void ExifSegmentToXML(std::uint64_t markLen, std::uint64_t pointer);
  // In the GPS directory (gps true) tag 0 is GPSVersionID and does not end it.
  void DirectoryToXML(std::uint64_t base, std::uint64_t offset, bool gps = false);

  // --- text escaping ---
  static std::string XMLSanitize(std::string_view text);
  static std::string xmlAtt(std::string_view name, std::string_view value);
  static bool StringHasControlChars(std::string_view text);

 private:
  std::string translate(const std::string& picFile, bool& ChangesMade);
  void reset();
  // Whether the text has outgrown what the file can account for.
  bool spent();
  // Raw access, 1-based; only bytes that exist are delivered.
  std::size_t fetch(std::uint64_t Offset, std::size_t n, std::uint8_t* out);
  std::uint64_t available(std::uint64_t Offset) const;
  std::string bytesAt(std::uint64_t Offset, std::uint64_t n);
  void appendHex(std::string& out, std::uint64_t Offset, std::uint64_t n);
  // Entry rendering by field type; code may change (UNDEFINED kept as hex).
  std::string entryText(std::uint64_t base, std::uint64_t e, std::uint32_t tag, std::uint32_t type, std::uint64_t count,
                        std::uint32_t& code);
  std::string undefinedText(std::uint64_t position, std::uint64_t count, bool inlineValue, std::uint32_t& code);
  void recordPosition(std::uint32_t tag, const std::string& text, std::uint64_t e, std::uint64_t count);
  void Exif1SegmentToXML(std::uint64_t markLen, std::uint64_t pointer, const std::string& identifier);

  std::string picFile_;
  std::string output_;

  ByteSource* src_ = nullptr;
  PendingFailure failure_;
  PendingFailure readFailure_;
  bool codifyMakerNote_ = true;
  bool codifyThumb_ = true;
  bool codifyExif1_ = true;
  bool changesMade_ = false;
  std::uint64_t budget_ = UINT64_MAX;
  bool overBudget_ = false;
  // Offsets (from the TIFF header) and lengths found while decoding directories.
  std::uint64_t ExifOffset = 0;
  std::uint64_t InteropOffset = 0;
  std::uint64_t GpsOffset = 0;
  std::uint64_t MakerNoteOffset = 0;
  std::uint64_t MakerNoteLength = 0;
  std::uint64_t ThumbOffset = 0;
  std::uint64_t ThumbLength = 0;
};

}  // namespace tessaly
