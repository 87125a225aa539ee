#include "properties/IptcRecord.h"

#include <algorithm>

#include "common/Cp1252.h"
#include "properties/Md5.h"

namespace tessaly {

namespace {

constexpr std::uint16_t kIptcResource = 0x0404;
// The MD5 digest of the IPTC resource's data, where Photoshop keeps one.
constexpr std::uint16_t kDigestResource = 0x0425;
// Dataset 1:90, the coded character set; ESC % G is UTF-8.
constexpr std::uint8_t kCharacterSet = 90;
constexpr std::string_view kUtf8Marker = "\x1B%G";

// The caller has checked that n bytes exist at at; n is at most 4, the size of the result. The
// cast keeps bytes from 80 up from being sign-extended.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// i runs from n - 1 down to 0, highest byte first: 8004 in two bytes gives 80, then 04.
void PutBigEndian(std::string& out, std::uint32_t v, std::size_t n) {
  for (std::size_t i = n; i-- > 0;) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// The datasets of record 2 hold text, apart from the record version (2:00)
// and the preview data from 2:200 on.
bool IptcRecord::IsText(const DataSet& d) { return d.record == 2 && d.number > 0 && d.number < 200; }

// Works on local lists and moves them into the members only at the end, which is how a failed read
// leaves an earlier record intact.
bool IptcRecord::parse(std::string_view payload) {
  if (payload.substr(0, kPhotoshopSignature.size()) != kPhotoshopSignature) return false;
  std::vector<Resource> resources;
  std::optional<std::size_t> iptc;
  std::size_t pos = kPhotoshopSignature.size();
  while (pos < payload.size()) {
    // 4 bytes type, 2 bytes id, 1 byte name length: 7 bytes before the name.
    if (payload.size() - pos < 7) return false;
    // The name field counts its length byte and is rounded up to even. An empty name takes 1 + 1
    // bytes, a head of 8; a name of three characters takes 4, a head of 10.
    const std::size_t nameField = 1 + static_cast<unsigned char>(payload[pos + 6]);
    const std::size_t headSize = 6 + nameField + nameField % 2;
    // The head, then the 4-byte data size.
    if (payload.size() - pos < headSize + 4) return false;
    Resource r;
    r.head = std::string(payload.substr(pos, headSize));
    r.id = static_cast<std::uint16_t>(BigEndian(payload, pos + 4, 2));
    const std::uint32_t size = BigEndian(payload, pos + headSize, 4);
    pos += headSize + 4;
    // pos never passes the payload's end, so the subtraction cannot wrap; a sum of pos and a size
    // from the file is not needed.
    if (payload.size() - pos < size) return false;
    r.data = std::string(payload.substr(pos, size));
    pos += size;
    // A missing pad byte at the very end is accepted, and pad stays empty to record that.
    if (size % 2 == 1 && pos < payload.size()) {
      r.pad.assign(1, payload[pos]);
      ++pos;
    }
    // The first matching resource is the one decoded; a later one with the same id is carried
    // along as plain bytes.
    if (r.id == kIptcResource && r.head.compare(0, 4, "8BIM") == 0 && !iptc) iptc = resources.size();
    resources.push_back(std::move(r));
  }
  if (!iptc) return false;

  std::vector<DataSet> datasets;
  const std::string& data = resources[*iptc].data;
  std::size_t at = 0;
  // 1C, record, dataset, 2-byte length: 5 bytes before the value.
  while (data.size() - at >= 5 && static_cast<unsigned char>(data[at]) == 0x1C) {
    DataSet d;
    const std::size_t start = at;
    d.record = static_cast<std::uint8_t>(data[at + 1]);
    d.number = static_cast<std::uint8_t>(data[at + 2]);
    std::uint32_t length = BigEndian(data, at + 3, 2);
    at += 5;
    // With the high bit set, the low 15 bits say how many length bytes follow: 8004 means the real
    // length is in the next four. More than four would not fit the 32-bit length.
    if (length & 0x8000) {
      const std::size_t n = length & 0x7FFF;
      if (n == 0 || n > 4 || data.size() - at < n) return false;
      length = BigEndian(data, at, n);
      at += n;
    }
    // Runs from the marker through any longer length, so that iimData can repeat the exact form.
    d.head = data.substr(start, at - start);
    if (data.size() - at < length) return false;
    d.data = data.substr(at, length);
    at += length;
    datasets.push_back(std::move(d));
  }
  resources_ = std::move(resources);
  iptc_ = *iptc;
  datasets_ = std::move(datasets);
  // data still refers to a living string: moving the vector hands its buffer to resources_, and
  // the elements stay where they are.
  tail_ = data.substr(at);
  return true;
}

std::string IptcRecord::text(const std::string& data) const {
  if (utf8() && cp1252::isValidUtf8(data)) return data;
  return cp1252::bytesToUtf8(data);
}

std::optional<std::vector<std::string>> IptcRecord::values(std::uint8_t number) const {
  std::optional<std::vector<std::string>> found;
  for (const DataSet& d : datasets_) {
    if (d.record != 2 || d.number != number) continue;
    // Created at the first match, so a dataset with empty data gives a list with one empty text,
    // while no dataset at all gives none.
    if (!found) found.emplace();
    found->push_back(text(d.data));
  }
  return found;
}

// Encodes a UTF-8 value for the record as it stands. This can change the record: a value that does
// not fit Windows-1252 may convert the stored texts and insert a dataset, which invalidates
// iterators and positions in datasets_.
std::string IptcRecord::bytes(const std::string& value) {
  auto marker = std::find_if(datasets_.begin(), datasets_.end(),
                             [](const DataSet& d) { return d.record == 1 && d.number == kCharacterSet; });
  if (marker != datasets_.end() && marker->data == kUtf8Marker) return value;
  // A character set we do not know: nothing better than Windows-1252.
  if (marker != datasets_.end() || cp1252::representable(value)) return cp1252::utf8ToBytes(value);
  // A character Windows-1252 lacks: the record turns to UTF-8, its texts with it.
  for (DataSet& d : datasets_) {
    if (!IsText(d)) continue;
    std::string converted = cp1252::bytesToUtf8(d.data);
    // The old head holds the old length, and "é" grows from one byte to two. Plain ASCII converts
    // to itself and keeps its head.
    if (converted != d.data) d.head.clear();
    d.data = std::move(converted);
  }
  // The marker goes after the datasets of record 0 and 1 and before the texts it describes, or at
  // the end when there are none.
  auto firstOfRecord2 = std::find_if(datasets_.begin(), datasets_.end(), [](const DataSet& d) { return d.record > 1; });
  datasets_.insert(firstOfRecord2, DataSet{1, kCharacterSet, std::string(kUtf8Marker), {}});
  return value;
}

bool IptcRecord::utf8() const {
  return std::any_of(datasets_.begin(), datasets_.end(), [](const DataSet& d) {
    return d.record == 1 && d.number == kCharacterSet && d.data == kUtf8Marker;
  });
}

bool IptcRecord::setValues(std::uint8_t number, const std::vector<std::string>& values, std::size_t maxBytes) {
  auto matches = [number](const DataSet& d) { return d.record == 2 && d.number == number; };
  std::vector<std::string> encoded;
  encoded.reserve(values.size());
  bool cut = false;
  for (const std::string& v : values) {
    std::string e = bytes(v);
    if (e.size() > maxBytes) {
      // Not inside a character: a UTF-8 continuation byte is not where one starts.
      std::size_t end = maxBytes;
      if (utf8()) {
        while (end > 0 && (static_cast<unsigned char>(e[end]) & 0xC0) == 0x80) --end;
      }
      e.resize(end);
      cut = true;
    }
    encoded.push_back(std::move(e));
  }
  std::vector<std::string> old;
  for (const DataSet& d : datasets_) {
    if (matches(d)) old.push_back(d.data);
  }
  if (old == encoded) return cut;

  auto first = std::find_if(datasets_.begin(), datasets_.end(), matches);
  std::size_t insertAt = 0;
  if (first != datasets_.end()) {
    insertAt = static_cast<std::size_t>(first - datasets_.begin());
  } else {
    auto after = std::find_if(datasets_.begin(), datasets_.end(), [number](const DataSet& d) {
      return d.record > 2 || (d.record == 2 && d.number > number);
    });
    insertAt = static_cast<std::size_t>(after - datasets_.begin());
  }
  std::vector<DataSet> kept;
  kept.reserve(datasets_.size() + encoded.size());
  for (std::size_t i = 0; i <= datasets_.size(); ++i) {
    if (i == insertAt) {
      for (std::string& e : encoded) kept.push_back(DataSet{2, number, std::move(e), {}});
    }
    if (i < datasets_.size() && !matches(datasets_[i])) kept.push_back(std::move(datasets_[i]));
  }
  datasets_ = std::move(kept);
  return cut;
}

std::string IptcRecord::iimData() const {
  std::string out;
  for (const DataSet& d : datasets_) {
    if (!d.head.empty()) {
      // As read, however its length was written.
      out += d.head;
      out += d.data;
      continue;
    }
    out.push_back('\x1C');
    out.push_back(static_cast<char>(d.record));
    out.push_back(static_cast<char>(d.number));
    // The short form ends at 32767 bytes; from 32768 on, the length itself would set the high bit
    // that marks the extended form.
    if (d.data.size() < 0x8000) {
      PutBigEndian(out, static_cast<std::uint32_t>(d.data.size()), 2);
    } else {
      // The extended form: 8004, then the length in four bytes.
      PutBigEndian(out, 0x8004, 2);
      PutBigEndian(out, static_cast<std::uint32_t>(d.data.size()), 4);
    }
    out += d.data;
  }
  out += tail_;
  return out;
}

std::string IptcRecord::payload() const {
  std::string out(kPhotoshopSignature);
  const std::string iim = iimData();
  for (std::size_t i = 0; i < resources_.size(); ++i) {
    const Resource& r = resources_[i];
    // r.data of the IPTC resource is still the record as parsed, and so serves below as the old
    // record for the digest.
    std::string data = i == iptc_ ? iim : r.data;
    // A digest that matched the old record is made to match the new one; one
    // that did not (another program changed the record since) stays so.
    if (r.id == kDigestResource && r.head.compare(0, 4, "8BIM") == 0 && r.data == Md5(resources_[iptc_].data)) {
      data = Md5(iim);
    }
    out += r.head;
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    out += data;
    // Unchanged data gets its pad byte back as read, or none if it had none; changed data of odd
    // size is padded with zero.
    if (data == r.data) {
      out += r.pad;
    } else if (data.size() % 2 == 1) {
      out.push_back('\0');
    }
  }
  return out;
}

}  // namespace tessaly
