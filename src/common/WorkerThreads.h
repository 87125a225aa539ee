#pragma once
// How many worker threads the engine's parallel loops use, derived from the
// machine in this one place.
//
// Reading work (the read-ahead of the file search: read a file's header,
// filter its text) keeps a core busy: one thread per core, at most 8, since
// beyond that the loop that takes the verdicts in order is the bottleneck.
//
// Rewrites spend most of their time waiting for their flush to disk, and the
// disk takes several flushes at once: measured on the sample photos, 16
// threads beat 8 by a tenth and 4 by a fifth, whatever the number of cores;
// beyond 32 the flushes only queue up in the file system.
#include <algorithm>
#include <thread>

namespace tessaly {

enum class WorkKind {
  Reading,   // bound by the cores
  Flushing,  // bound by the disk's waits
};

inline unsigned WorkerThreads(WorkKind kind) {
  const unsigned cores = std::thread::hardware_concurrency();  // 0 when unknown
  return kind == WorkKind::Reading ? std::clamp(cores, 1u, 8u) : std::clamp(cores, 16u, 32u);
}

}  // namespace tessaly
