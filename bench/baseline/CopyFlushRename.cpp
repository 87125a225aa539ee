// The yardstick of a durable batch: each file given is copied whole to a new
// file beside it, the copy flushed to disk (fsync) and renamed over the file,
// on THREADS threads at once (default 16). Nothing is parsed or changed: it is
// the least any program must do to replace these files durably one by one.
//
//   bench_CopyFlushRename [--threads N] FILE...
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool CopyFlushRename(const std::string& file, std::vector<char>& buffer) {
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat info {};
  if (::fstat(in, &info) != 0) {
    ::close(in);
    return false;
  }
  const std::string copy = file + ".copy";
  const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, info.st_mode & 07777);
  bool ok = out >= 0;
  while (ok) {
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < got;) {
      const ssize_t put = ::write(out, buffer.data() + done, static_cast<std::size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      ok = put > 0;
      done += put > 0 ? put : 0;
    }
  }
  ::close(in);
  ok = ok && ::fsync(out) == 0;
  if (out >= 0) ok = ::close(out) == 0 && ok;
  return ok && ::rename(copy.c_str(), file.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = 16;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--threads") == 0) {
    threads = static_cast<unsigned>(std::max(1, std::atoi(argv[2])));
    first = 3;
  }
  std::vector<std::string> files(argv + first, argv + argc);
  std::atomic<std::size_t> nextFile{0};
  std::atomic<int> failed{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      std::vector<char> buffer(1 << 20);
      for (std::size_t i; (i = nextFile++) < files.size();) {
        if (!CopyFlushRename(files[i], buffer)) {
          std::fprintf(stderr, "%s: %s\n", files[i].c_str(), std::strerror(errno));
          ++failed;
        }
      }
    });
  }
  for (std::thread& thread : pool) thread.join();
  return failed == 0 ? 0 : 1;
}
