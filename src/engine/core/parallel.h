#pragma once

#include <functional>

namespace engine {

/// Calls `work(i)` for each i from 0 to `count` - 1, spread over the cores this process may use, and returns when all
/// are done. The calls must not depend on one another's order. An exception from one is thrown again here, after the
/// rest have finished.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace engine
