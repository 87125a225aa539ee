// Worker-thread counts from the CPUs the process may use.
#include "common/WorkerThreads.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace tessaly {

namespace {

// Reads the integer at the start of text and ignores what follows it. Empty text, "max" and a
// value too large for long long give nothing, which the quota code takes as no limit.
std::optional<long long> Number(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || at == text.data()) return std::nullopt;
  return value;
}

// A file that can't be opened gives an empty line, so a group folder without quota files simply
// counts as having no limit.
std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// A mount-table field with its octal escapes ("\040" for a blank) undone.
std::string Unescaped(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // "\040" becomes 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash with fewer than three
    // characters after it is copied as it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// A mounted hierarchy: the group folder mounted (root) and where (mountPoint).
struct Hierarchy {
  std::string root;
  std::string mountPoint;
};

// The cgroup v2 mount, and the v1 mount that holds the cpu controller.
struct Mounts {
  std::optional<Hierarchy> unified;
  std::optional<Hierarchy> cpu;
};

// Takes the first mount of each kind. A mountinfo line has a varying number of optional fields
// before " - ", so the two halves are split separately: root and mount point are fields 3 and 4 of
// the first, file system type and super options fields 0 and 2 of the second.
Mounts FindMounts(const std::string& mountInfo) {
  Mounts mounts;
  std::ifstream in(mountInfo);
  for (std::string line; std::getline(in, line);) {
    const std::size_t dash = line.find(" - ");
    if (dash == std::string::npos) continue;
    const std::vector<std::string> before = Split(line.substr(0, dash), ' ');
    const std::vector<std::string> after = Split(line.substr(dash + 3), ' ');
    if (before.size() < 5 || after.size() < 3) continue;
    const Hierarchy hierarchy{Unescaped(before[3]), Unescaped(before[4])};
    if (after[0] == "cgroup2" && !mounts.unified) mounts.unified = hierarchy;
    if (after[0] == "cgroup" && !mounts.cpu) {
      const std::vector<std::string> options = Split(after[2], ',');
      if (std::find(options.begin(), options.end(), "cpu") != options.end()) mounts.cpu = hierarchy;
    }
  }
  return mounts;
}

// The folder of the group at path inside the mounted hierarchy; "" when the
// group lies outside what is mounted.
std::string GroupFolder(const Hierarchy& hierarchy, const std::string& path) {
  std::string relative = path;
  // With root "/a" mounted at "/sys/fs/cgroup", the path "/a/b" becomes "/sys/fs/cgroup/b". A path
  // of "/" under root "/" ends up as the mount point itself.
  if (hierarchy.root != "/") {
    if (relative.compare(0, hierarchy.root.size(), hierarchy.root) != 0) return {};
    relative.erase(0, hierarchy.root.size());
  }
  while (!relative.empty() && relative.back() == '/') relative.pop_back();
  if (!relative.empty() && relative.front() != '/') relative.insert(relative.begin(), '/');
  return hierarchy.mountPoint + relative;
}

// The smallest limit that readLimit finds in the group's folder and in every
// folder above it, up to the mount point.
template <typename ReadLimit>
std::optional<unsigned> SmallestUpwards(const Hierarchy& hierarchy, std::string folder, ReadLimit readLimit) {
  std::optional<unsigned> smallest;
  while (true) {
    // A parent's quota also binds the groups below it, so a looser limit further down must not
    // win: 4 in the group and 2 above it give 2.
    if (const std::optional<unsigned> limit = readLimit(folder)) smallest = std::min(smallest.value_or(*limit), *limit);
    // Checked after the read, so the mount point's own folder is still included.
    if (folder.size() <= hierarchy.mountPoint.size()) break;
    folder.erase(folder.rfind('/'));
    if (folder.size() < hierarchy.mountPoint.size()) break;
  }
  return smallest;
}

// "150000 100000" gives 2 CPUs; "max 100000" gives nothing, because CpusOfQuota finds no number in
// "max".
std::optional<unsigned> UnifiedLimit(const std::string& folder) {
  const std::vector<std::string> fields = Split(FirstLine(folder + "/cpu.max"), ' ');
  if (fields.size() < 2) return std::nullopt;
  return CpusOfQuota(fields[0], fields[1]);
}

std::optional<unsigned> Version1Limit(const std::string& folder) {
  return CpusOfQuota(FirstLine(folder + "/cpu.cfs_quota_us"), FirstLine(folder + "/cpu.cfs_period_us"));
}

unsigned AffinityCpus() {
  // Room for any number of CPUs: the set grows until the call accepts it.
  for (int cpus = 1024; cpus <= 1 << 20; cpus *= 2) {
    cpu_set_t* set = CPU_ALLOC(cpus);
    if (set == nullptr) break;
    const std::size_t size = CPU_ALLOC_SIZE(cpus);
    CPU_ZERO_S(size, set);
    const int rc = sched_getaffinity(0, size, set);
    const int count = rc == 0 ? CPU_COUNT_S(size, set) : 0;
    CPU_FREE(set);
    if (rc == 0) return static_cast<unsigned>(std::max(count, 1));
    // EINVAL means the set is smaller than the kernel's mask, so a set twice as large is tried.
    // Any other error ends the attempts and leaves the hardware count, which may be 0 and is
    // therefore raised to 1.
    if (errno != EINVAL) break;
  }
  return std::max(std::thread::hardware_concurrency(), 1u);
}

// The idle threads and the tasks handed to them.
class ThreadPool {
 public:
  void run(std::function<void()> task) {
    std::unique_lock<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
    // A notified thread stays counted in idle_ until it gets the mutex back, so idle_ is compared
    // with all queued tasks rather than with zero. With two idle threads, two waiting tasks need
    // no new thread, but a third starts one.
    if (idle_ >= tasks_.size()) {
      lock.unlock();
      wake_.notify_one();
      return;
    }
    try {
      // The mutex is still held, so the new thread can't take a task before this call ends. If the
      // start fails, the last task in the queue is therefore still the one just added, and it is
      // removed before the caller sees the exception.
      std::thread([this] { serve(); }).detach();
    } catch (...) {
      tasks_.pop_back();
      throw;
    }
  }

 private:
  // Looks at the queue before waiting, so a task added while this thread was busy is picked up
  // without a notification. The mutex is held except while waiting and while a task runs.
  void serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (tasks_.empty()) {
        ++idle_;
        wake_.wait(lock, [this] { return !tasks_.empty(); });
        --idle_;
      }
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      // Destroys the task's captures while the mutex is free. Left to the end of the loop body,
      // that would happen under the lock, and a destructor that calls run would deadlock.
      task = nullptr;
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  // Threads inside the wait, changed only under mutex_.
  std::size_t idle_ = 0;
};

// Never destroyed: its threads may wait in it while the process exits.
ThreadPool& Pool() {
  static ThreadPool* const pool = new ThreadPool();
  return *pool;
}

std::optional<unsigned> ThreadsOverride() {
  const char* text = std::getenv("TESSALY_THREADS");
  if (text == nullptr) return std::nullopt;
  const std::optional<long long> value = Number(text);
  // Comparing the number with its own text accepts only the plain form: "8" passes, while "08",
  // "8x" and " 8" are ignored. Values above 1024 are cut to 1024.
  if (!value || *value < 1 || std::to_string(*value) != text) return std::nullopt;
  return static_cast<unsigned>(std::min<long long>(*value, 1024));
}

}  // namespace

std::optional<unsigned> CpusOfQuota(const std::string& quota, const std::string& period) {
  const std::optional<long long> q = Number(quota);
  const std::optional<long long> p = Number(period);
  if (!q || !p || *q <= 0 || *p <= 0) return std::nullopt;
  // Adding period - 1 rounds up: 150000 over 100000 gives 2, and 50000 over 100000 gives 1.
  return static_cast<unsigned>(std::max<long long>((*q + *p - 1) / *p, 1));
}

// Finds the process's group in each hierarchy that can limit CPU time, then climbs from its folder
// to the mount point. Where v1 and v2 are both mounted, the smallest limit of the two counts.
std::optional<unsigned> CgroupCpuLimit(const CgroupFiles& files) {
  const Mounts mounts = FindMounts(files.mountInfo);
  std::optional<unsigned> smallest;
  const auto take = [&](std::optional<unsigned> limit) {
    if (limit) smallest = std::min(smallest.value_or(*limit), *limit);
  };
  std::ifstream in(files.cgroupList);
  for (std::string line; std::getline(in, line);) {
    // Only the first two colons separate fields, so a colon inside the group's path stays part of
    // it.
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    // The v2 line looks like "0::/path", with no controllers. Other lines name theirs, as in
    // "4:cpu,cpuacct:/path", and matter only if "cpu" is among them.
    if (line.compare(0, first, "0") == 0 && controllers.empty()) {
      if (mounts.unified) {
        const std::string folder = GroupFolder(*mounts.unified, path);
        if (!folder.empty()) take(SmallestUpwards(*mounts.unified, folder, UnifiedLimit));
      }
    } else {
      const std::vector<std::string> names = Split(controllers, ',');
      if (mounts.cpu && std::find(names.begin(), names.end(), "cpu") != names.end()) {
        const std::string folder = GroupFolder(*mounts.cpu, path);
        if (!folder.empty()) take(SmallestUpwards(*mounts.cpu, folder, Version1Limit));
      }
    }
  }
  return smallest;
}

unsigned UsableCpus() {
  unsigned cpus = AffinityCpus();
  if (const std::optional<unsigned> limit = CgroupCpuLimit()) cpus = std::min(cpus, *limit);
  return std::max(cpus, 1u);
}

void RunOnWorkerThread(std::function<void()> task) { Pool().run(std::move(task)); }

unsigned WorkerThreads(WorkKind kind) {
  // Returned before the clamps below, so an override of 1 gives a single thread even for Flushing.
  if (const std::optional<unsigned> chosen = ThreadsOverride()) return *chosen;
  const unsigned cpus = UsableCpus();
  // With 4 usable CPUs, Reading gets 4 threads and Flushing 16; with 64, they get 8 and 32.
  return kind == WorkKind::Reading ? std::clamp(cpus, 1u, 8u) : std::clamp(cpus, 16u, 32u);
}

}  // namespace tessaly
