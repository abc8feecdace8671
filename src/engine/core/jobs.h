#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/event.h"

namespace engine {

/// Runs `work` on the background thread, and calls `done` just before the late update of the next frame, waiting for
/// the work if it must: when a result arrives never depends on the machine. `work` may use only data of its own.
void RunJob(std::function<void()> work, Callback<> done);

/// The same for work with a result, which `done` receives unless `owner` has been destroyed.
template <class Work, class Done>
void RunJob(Ref<Object> owner, Work work, Done done) {
  auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
  RunJob([result, work = std::move(work)]() mutable { *result = work(); },
         {owner, [result, done = std::move(done)]() mutable { done(std::move(**result)); }});
}

namespace internal {
void CollectJobs();
}

}  // namespace engine
