/*
 * Keeps a list of globals with their reset functions and runs them in order of registration.
 */
#include "engine/core/run_global.h"

#include <utility>
#include <vector>

namespace engine::internal {
namespace {

// A local static is ready at the first registration, whatever order globals are constructed in.
std::vector<std::pair<void*, void (*)(void*)>>& Registered() {
  static std::vector<std::pair<void*, void (*)(void*)>> registered;
  return registered;
}

}  // namespace

void RegisterRunGlobal(void* global, void (*reset)(void*)) { Registered().emplace_back(global, reset); }

void ResetRunGlobals() {
  for (const auto& [global, reset] : Registered()) reset(global);
}

}  // namespace engine::internal
