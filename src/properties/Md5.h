#pragma once
// MD5 (RFC 1321), for the digest Photoshop keeps of the IPTC record so that
// readers can tell whether another program changed the record since.
#include <string>
#include <string_view>

namespace tessaly {

// The 16 bytes of the MD5 digest of data.
std::string Md5(std::string_view data);

}  // namespace tessaly
