#pragma once

#include <memory>

namespace engine {
namespace internal {
void RegisterRunGlobal(void* global, void (*reset)(void*));
void ResetRunGlobals();
}  // namespace internal

/// Global state that lasts for one run of the game. It is made anew when the run ends, after the scenes have gone, so
/// a process can launch the game again and again. Declare it at namespace scope; its constructor and destructor must
/// not depend on other globals.
template <class T>
class RunGlobal : public T {
 public:
  RunGlobal() : T() {
    internal::RegisterRunGlobal(static_cast<T*>(this), [](void* global) {
      std::destroy_at(static_cast<T*>(global));
      ::new (global) T();
    });
  }
  RunGlobal(const RunGlobal&) = delete;
  RunGlobal& operator=(const RunGlobal&) = delete;
};

}  // namespace engine
