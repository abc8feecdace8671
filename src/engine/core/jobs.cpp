/*
 * Runs work asynchronously and calls each job's `done` on a later frame, in the order the jobs
 * were queued.
 */
#include "engine/core/jobs.h"

#include <deque>
#include <future>

#include "engine/time/clock.h"

namespace engine {
namespace {

struct Job {
  std::future<void> work;
  Callback<> done;
  int64_t frame;
};
RunGlobal<std::deque<Job>> jobs;

}  // namespace

void RunJob(std::function<void()> work, Callback<> done) {
  jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(done), Time.Frame()});
}

void internal::CollectJobs() {
  while (!jobs.empty() && jobs.front().frame < Time.Frame()) {
    Job job = std::move(jobs.front());
    jobs.pop_front();
    Guarded({}, [&] {
      // Waits if needed and rethrows what the work threw, in which case `done` is skipped.
      job.work.get();
      job.done();
    });
  }
}

}  // namespace engine
