/*
 * Collects recipes as named functions and runs them on a pool of threads that share one output and
 * one counter.
 */
#include "kit/workshop.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

namespace art {

void Workshop::Add(const std::string& path, std::function<Model()> recipe) {
  // Captures copies, because the recipe runs after this call has returned.
  Add(path, [=](Output& output) { output.Save(path, recipe()); });
}

void Workshop::Add(const std::string& path, std::function<Image()> recipe) {
  Add(path, [=](Output& output) { output.Save(path, recipe()); });
}

void Workshop::Add(const std::string& name, std::function<void(Output&)> recipe) {
  recipes_.push_back({name, std::move(recipe)});
}

int Workshop::Run(int argc, const char* const* argv) const {
  if (argc != 2) {
    fmt::print(stderr, "usage: {} OUTPUT_FOLDER\n", argv[0]);
    return EXIT_FAILURE;
  }
  Output output(argv[1]);
  std::atomic<size_t> next = 0;
  std::atomic<bool> failed = false;
  const auto work = [&] {
    // The increment is atomic, so no recipe is taken twice, and a worker that is done moves on to
    // the next.
    for (size_t index = next++; index < recipes_.size(); index = next++) {
      // An exception that left a thread would end the program; caught here, it lets the other
      // recipes go on.
      try {
        recipes_[index].make(output);
      } catch (const std::exception& error) {
        fmt::print(stderr, "error in recipe {}: {}\n", recipes_[index].name, error.what());
        failed = true;
      }
    }
  };
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0, which would leave no worker.
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace art
