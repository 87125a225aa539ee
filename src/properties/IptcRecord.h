#pragma once
// The IPTC-IIM record that Photoshop keeps in an FF ED segment: the payload is
// "Photoshop 3.0", a zero byte and image resources; resource 0404 holds the
// IIM datasets. Every length is checked against the bytes that hold it, and
// what is not understood is kept byte for byte.
//
// Image resource: "8BIM", 2-byte id, name as a length byte and its characters
// padded to an even size, 4-byte data size, the data padded to an even size.
// IIM dataset: 1C, record number, dataset number, 2-byte length (high bit set:
// the low bits count the bytes of a longer length that follow), the data.
// All numbers are big-endian.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

inline constexpr std::string_view kPhotoshopSignature{"Photoshop 3.0\0", 14};

class IptcRecord {
 public:
  // Reads the segment payload (the bytes after its length field); false when
  // it is no Photoshop segment with an IPTC resource or a length runs past its
  // bytes, and nothing is changed then.
  bool parse(std::string_view payload);

  // The texts of the datasets 2:number, in order; none when the record has none.
  std::optional<std::vector<std::string>> values(std::uint8_t number) const;
  // Replaces the datasets 2:number by one per value, where the first of them
  // was (or in the order of dataset numbers); no values removes them. A value
  // longer than maxBytes in the record's encoding is cut at the last
  // character boundary within them; true when one was. Values the datasets
  // already hold leave them as they were.
  bool setValues(std::uint8_t number, const std::vector<std::string>& values, std::size_t maxBytes = SIZE_MAX);

  // The payload with the record as it is now.
  std::string payload() const;

 private:
  struct Resource {
    std::string head;  // type, id and name, as read
    std::uint16_t id = 0;
    std::string data;
    std::string pad;  // the pad byte after an odd size, as read (none at the very end)
  };
  struct DataSet {
    std::uint8_t record = 0;
    std::uint8_t number = 0;
    std::string data;
    std::string head;  // the marker, numbers and length as read; "" once data changed
  };
  static bool IsText(const DataSet& d);
  std::string text(const std::string& data) const;
  std::string bytes(const std::string& text);
  bool utf8() const;
  std::string iimData() const;

  std::vector<Resource> resources_;
  std::size_t iptc_ = 0;  // the resource 0404
  std::vector<DataSet> datasets_;
  std::string tail_;  // bytes after the last dataset (padding, mostly)
};

}  // namespace tessaly
