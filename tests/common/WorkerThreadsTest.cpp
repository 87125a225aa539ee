/*
 * Checks how many threads are used for each kind of work, how the pool hands threads out, and how
 * a CPU quota is read. The fixture tests narrow the calling thread's affinity mask and change
 * TESSALY_THREADS, then read the counts back. Both settings outlive a test, so SetUp records them
 * before anything changes and TearDown restores them. The quota parsing runs on files in a
 * temporary folder, while the affinity test also allows for the real limit of the machine it runs
 * on.
 */
#include "common/WorkerThreads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/TestPaths.h"

namespace tessaly {
namespace {

using test::TempDir;
using test::writeFileBytes;

// The CPUs the calling thread may run on, in order.
std::vector<int> AllowedCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
  return cpus;
}

// The list must name at least one usable CPU, since the kernel refuses an empty mask. A failed
// ASSERT leaves only this function, so the calling test goes on with the old mask.
void AllowOnly(const std::vector<int>& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int cpu : cpus) CPU_SET(cpu, &set);
  ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
}

// Puts the thread's affinity mask and TESSALY_THREADS back as they were.
class WorkerThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    allowed_ = AllowedCpus();
    // The value is copied before unsetenv, which may invalidate the pointer. An empty optional
    // means the variable was not set, which TearDown tells apart from one set to an empty text.
    if (const char* value = std::getenv("TESSALY_THREADS")) saved_ = value;
    unsetenv("TESSALY_THREADS");
  }
  void TearDown() override {
    AllowOnly(allowed_);
    if (saved_) setenv("TESSALY_THREADS", saved_->c_str(), 1);
    else unsetenv("TESSALY_THREADS");
  }
  std::vector<int> allowed_;
  std::optional<std::string> saved_;
};

TEST_F(WorkerThreadsTest, threadCountFollowsTheAffinityMaskAndTheQuota) {
  // Without a quota the limit becomes 1048576, more than a cpu_set_t can hold, so each std::min
  // below yields the mask's count.
  const unsigned limit = CgroupCpuLimit().value_or(1u << 20);
  AllowOnly({allowed_.front()});
  EXPECT_EQ(UsableCpus(), 1u);
  EXPECT_EQ(WorkerThreads(WorkKind::Reading), 1u);
  // Flushing keeps its 16 threads with a single CPU allowed: this count does not follow the mask.
  EXPECT_EQ(WorkerThreads(WorkKind::Flushing), 16u);
  if (allowed_.size() >= 3) {
    // Skipping allowed_[1] leaves a gap in the mask, so 2 comes out only if the set CPUs are
    // counted, not if the highest number is taken.
    AllowOnly({allowed_[0], allowed_[2]});
    EXPECT_EQ(UsableCpus(), std::min(2u, limit));
    EXPECT_EQ(WorkerThreads(WorkKind::Reading), std::min(2u, limit));
  }
  AllowOnly(allowed_);
  EXPECT_EQ(UsableCpus(), std::min(static_cast<unsigned>(allowed_.size()), limit));
}

TEST_F(WorkerThreadsTest, aPositiveNumberInTessalyThreadsOverridesBothKinds) {
  // With one CPU allowed, Reading falls back to 1, which cannot be confused with the 3 from the
  // variable.
  AllowOnly({allowed_.front()});
  setenv("TESSALY_THREADS", "3", 1);
  EXPECT_EQ(WorkerThreads(WorkKind::Reading), 3u);
  EXPECT_EQ(WorkerThreads(WorkKind::Flushing), 3u);
  // The whole value must be a positive number: "3x" is ignored, although its leading digit would
  // read as 3.
  for (const char* ignored : {"0", "-2", "x", "3x", ""}) {
    setenv("TESSALY_THREADS", ignored, 1);
    EXPECT_EQ(WorkerThreads(WorkKind::Reading), 1u) << '"' << ignored << '"';
  }
}

// Tasks that all wait until every one of them runs, so each needs a thread
// of its own; the threads they ran on.
std::set<std::thread::id> RunTogether(int tasks) {
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
  int done = 0;
  std::set<std::thread::id> threads;
  for (int t = 0; t < tasks; ++t) {
    // The tasks use the locals above by reference, so this function may not return before done
    // reaches tasks.
    RunOnWorkerThread([&] {
      std::unique_lock<std::mutex> lock(mutex);
      threads.insert(std::this_thread::get_id());
      ++running;
      changed.notify_all();
      // Should the pool queue a task until a thread is free, running would never reach tasks and
      // the test would hang here instead of failing.
      changed.wait(lock, [&] { return running == tasks; });
      ++done;
      changed.notify_all();
    });
  }
  std::unique_lock<std::mutex> lock(mutex);
  changed.wait(lock, [&] { return done == tasks; });
  return threads;
}

TEST(WorkerThreadPool, givesEachTaskAThreadAndLaterTasksTheThreadsLeftIdle) {
  const std::set<std::thread::id> first = RunTogether(6);
  EXPECT_EQ(first.size(), 6u);
  EXPECT_EQ(first.count(std::this_thread::get_id()), 0u);
  // The threads wait for more work instead of ending: later tasks run on
  // them, and on a new thread only when one comes before a thread is back
  // waiting.
  std::set<std::thread::id> all = first;
  for (int round = 0; round < 50; ++round) {
    for (std::thread::id id : RunTogether(3)) all.insert(id);
  }
  // The rounds run 150 tasks in all. The bound leaves room for 13 threads beyond the first six.
  EXPECT_LT(all.size(), 20u);
}

TEST(CpuQuota, wholeCpusRoundedUpAndNothingForNoLimit) {
  struct Case {
    const char* quota;
    const char* period;
    std::optional<unsigned> cpus;
  };
  // 150000 of 100000 is 1.5 CPUs and gives 2; 50000 is half a CPU and gives 1. A period of 0
  // counts as no limit.
  const std::vector<Case> cases = {
      {"200000", "100000", 2u}, {"150000", "100000", 2u}, {"50000", "100000", 1u}, {"100000", "100000", 1u},
      {"max", "100000", std::nullopt}, {"-1", "100000", std::nullopt}, {"100000", "0", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CpusOfQuota(c.quota, c.period), c.cpus) << c.quota << " " << c.period;
}

// A control-group tree in a temporary folder: the mount table names it, the
// group list places the process in it.
struct FakeCgroups {
  TempDir dir;
  // Built from dir, so it must stay declared after it.
  CgroupFiles files{(dir / "cgroup").string(), (dir / "mountinfo").string()};
  void group(const std::string& folder, const std::string& file, const std::string& text) {
    std::filesystem::create_directories(dir / folder);
    writeFileBytes(dir / folder / file, text + "\n");
  }
};

TEST(CgroupCpuLimit, theSmallestQuotaOfTheGroupAndItsParentsInEitherVersion) {
  {
    FakeCgroups v2;
    const std::string mount = (v2.dir / "unified").string();
    writeFileBytes(v2.files.mountInfo, "30 1 0:26 / " + mount + " rw - cgroup2 cgroup2 rw\n");
    writeFileBytes(v2.files.cgroupList, "0::/user.slice/job\n");
    v2.group("unified/user.slice/job", "cpu.max", "max 100000");
    v2.group("unified/user.slice", "cpu.max", "250000 100000");
    v2.group("unified", "cpu.max", "800000 100000");
    // The job's own group has no limit, its parent allows 2.5 CPUs and the root 8; the smallest,
    // 2.5, rounds up to 3.
    EXPECT_EQ(CgroupCpuLimit(v2.files), 3u);
    v2.group("unified/user.slice", "cpu.max", "max 100000");
    v2.group("unified", "cpu.max", "max 100000");
    EXPECT_EQ(CgroupCpuLimit(v2.files), std::nullopt);
  }
  {
    // cgroup v1 inside a container: the mount shows the container's own group as its root.
    FakeCgroups v1;
    // The mount's root equals the process's group, so the quota files lie directly in the mount
    // folder, with no docker/abc below it.
    const std::string mount = (v1.dir / "cpu,cpuacct").string();
    writeFileBytes(v1.files.mountInfo,
                   "37 36 0:33 /docker/abc " + mount + " rw - cgroup cgroup rw,cpu,cpuacct\n"
                   "38 36 0:34 / /elsewhere rw - cgroup cgroup rw,memory\n");
    writeFileBytes(v1.files.cgroupList, "4:memory:/docker/abc\n2:cpu,cpuacct:/docker/abc\n");
    v1.group("cpu,cpuacct", "cpu.cfs_quota_us", "150000");
    v1.group("cpu,cpuacct", "cpu.cfs_period_us", "100000");
    EXPECT_EQ(CgroupCpuLimit(v1.files), 2u);
    v1.group("cpu,cpuacct", "cpu.cfs_quota_us", "-1");
    EXPECT_EQ(CgroupCpuLimit(v1.files), std::nullopt);
  }
  // Neither file is written here: missing files mean no limit.
  FakeCgroups none;
  EXPECT_EQ(CgroupCpuLimit(none.files), std::nullopt);
}

}  // namespace
}  // namespace tessaly
