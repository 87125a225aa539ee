#pragma once
// How many worker threads the engine's parallel loops use, derived in this
// one place from the CPUs the process may run on: its affinity mask (taskset,
// a cpuset) and the CPU quota of its control group (a container's --cpus),
// not the machine's count. TESSALY_THREADS, a positive number, overrides both
// kinds of work.
//
// Reading work (the read-ahead of the file search: read a file's header,
// filter its text) keeps a core busy: one thread per usable CPU, at most 8,
// since beyond that the loop that takes the verdicts in order is the
// bottleneck.
//
// Rewrites are put on the disk by groups, one sync for many files, so their
// workers mostly read, change and write files in memory. Some groups still
// sync each file on its own, all at once on the workers (files on several
// file systems, a failed sync, much other unwritten data), and the disk takes
// several of those at once: measured on the sample photos, 16 threads beat 8
// by a tenth and 4 by a fifth there, whatever the number of cores; beyond 32
// the syncs only queue up in the file system. Threads are started only as the
// work waiting asks for them, so a few files never start 16.
#include <functional>
#include <optional>
#include <string>

namespace tessaly {

enum class WorkKind {
  Reading,   // bound by the cores
  Flushing,  // rewrites: bound by the disk's waits where files are synced one by one
};

unsigned WorkerThreads(WorkKind kind);

// Runs task on one of the process's worker threads: one that an earlier task
// left idle, else a new one (std::system_error when none can be had). The
// threads are never joined: they wait for the next task until the process
// ends, so a loop that ends neither waits for its threads to exit nor pays
// for it, and the next loop finds them started. The caller waits for its
// tasks to return; a task must not throw.
void RunOnWorkerThread(std::function<void()> task);

// The CPUs of the affinity mask, capped by the control group's quota; at least 1.
unsigned UsableCpus();

// Where the control group's CPU quota is read from; the defaults are the
// running process's own files.
struct CgroupFiles {
  std::string cgroupList = "/proc/self/cgroup";   // "ID:CONTROLLERS:PATH" lines
  std::string mountInfo = "/proc/self/mountinfo";  // where each hierarchy is mounted
};

// The quota of the process's control group and of every group above it, as a
// number of CPUs rounded up: cgroup v2's cpu.max ("QUOTA PERIOD", "max" for
// none) or cgroup v1's cpu.cfs_quota_us over cpu.cfs_period_us (-1 for none).
// Nothing when no group limits the CPU time.
std::optional<unsigned> CgroupCpuLimit(const CgroupFiles& files = {});

// One quota over its period as whole CPUs, rounded up; nothing for no limit
// ("max", a negative or unreadable quota, a zero period).
std::optional<unsigned> CpusOfQuota(const std::string& quota, const std::string& period);

}  // namespace tessaly
