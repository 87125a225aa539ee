/*
 * Computes the digest in one pass with Nettle's init, update and digest calls and returns it as
 * raw bytes, not hex.
 */
#include "properties/Md5.h"

#include <nettle/md5.h>

#include <cstdint>

namespace tessaly {

std::string Md5(std::string_view data) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, data.size(), reinterpret_cast<const std::uint8_t*>(data.data()));
  std::string digest(MD5_DIGEST_SIZE, '\0');
  md5_digest(&context, digest.size(), reinterpret_cast<std::uint8_t*>(digest.data()));
  return digest;
}

}  // namespace tessaly
