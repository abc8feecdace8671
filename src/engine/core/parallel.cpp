#include "engine/core/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

int UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

/// Threads that sleep until there is work, for as long as the process runs.
class Crew {
 public:
  static Crew& Get() {
    static Crew* crew = new Crew(UsableCores() - 1);  // Never destroyed: its threads may outlive static objects.
    return *crew;
  }

  void Run(int count, const std::function<void(int)>& work) {
    // One batch at a time: a caller inside a batch, or on another thread, does its own work alone.
    std::unique_lock batch{batch_, std::try_to_lock};
    if (!batch.owns_lock() || threads_.empty() || count < 2) return RunAlone(count, work);
    {
      const std::lock_guard lock{mutex_};
      work_ = &work;
      count_ = count;
      next_.store(0);
      finished_.store(0);
      joined_ = 0;
      open_ = true;
      failure_ = nullptr;
      ++batch_number_;
    }
    woken_.notify_all();
    Share();
    // Once every item is done, and only those threads that took part are waited for: while the rasteriser's threads
    // hold the cores, one that has not woken yet would keep the caller waiting for a slice of its own.
    std::unique_lock lock{mutex_};
    done_.wait(lock, [this] { return finished_.load() == count_ && joined_ == 0; });
    open_ = false;
    work_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  explicit Crew(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
    for (std::thread& thread : threads_) thread.detach();
  }

  static void RunAlone(int count, const std::function<void(int)>& work) {
    std::exception_ptr failure;
    for (int i = 0; i < count; ++i) {
      try {
        work(i);
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
  }

  void Serve() {
    std::uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock lock{mutex_};
        woken_.wait(lock, [&] { return batch_number_ != seen && open_; });
        seen = batch_number_;
        ++joined_;
      }
      Share();
      const std::lock_guard lock{mutex_};
      if (--joined_ == 0) done_.notify_one();
    }
  }

  /// Takes items until none are left.
  void Share() {
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) {
      try {
        (*work_)(i);
      } catch (...) {
        const std::lock_guard lock{mutex_};
        if (!failure_) failure_ = std::current_exception();
      }
      if (finished_.fetch_add(1) + 1 == count_) {
        const std::lock_guard lock{mutex_};  // So that the caller is either still to look or already waiting.
        done_.notify_one();
      }
    }
  }

  std::vector<std::thread> threads_;
  std::mutex batch_;
  std::mutex mutex_;
  std::condition_variable woken_, done_;
  const std::function<void(int)>* work_ = nullptr;
  int count_ = 0;
  std::atomic<int> next_{0};
  std::atomic<int> finished_{0};
  int joined_ = 0;     ///< Threads in the batch's items now.
  bool open_ = false;  ///< Whether the batch may still be joined.
  std::uint64_t batch_number_ = 0;
  std::exception_ptr failure_;
};

}  // namespace

void ParallelFor(int count, const std::function<void(int)>& work) { Crew::Get().Run(count, work); }

}  // namespace engine
