#include "writer/SegmentHeaders.h"

#include <unistd.h>

namespace tessaly {

void ForEachSegmentHeader(int fd, const std::function<bool(int marker, std::int64_t position, int length)>& visit) {
  // 2 bytes FF D8, then segments: FF, marker byte, 16-bit big-endian length
  // counting itself; fill bytes FF may stand before a marker.
  std::int64_t at = 2;
  for (int segments = 0; segments < 4096; ++segments) {
    unsigned char head[4];
    if (::pread(fd, head, 4, static_cast<off_t>(at)) != 4 || head[0] != 0xFF) return;
    if (head[1] == 0xFF) {
      ++at;
      continue;
    }
    const int marker = 0xFF00 | head[1];
    if (marker == 0xFFDA || marker == 0xFFD9) return;
    const int length = head[2] << 8 | head[3];
    if (!visit(marker, at, length)) return;
    at += 2 + length;
  }
}

}  // namespace tessaly
