#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/output.h"

namespace art {

/// The recipes of one subject, and its program:
///
///     int main(int argc, char** argv) {
///       art::Workshop workshop;
///       workshop.Add("Models/Salon/Faucet", art::Faucet);
///       return workshop.Run(argc, argv);
///     }
///
/// Recipes run side by side, started in the order added (so add the slow ones first), and must not change what they
/// share.
class Workshop {
 public:
  /// One model or picture, saved under `path`.
  void Add(const std::string& path, std::function<Model()> recipe);
  void Add(const std::string& path, std::function<Image()> recipe);
  /// A recipe that saves what it likes; `name` is for complaints.
  void Add(const std::string& name, std::function<void(Output&)> recipe);

  /// Takes the output folder as the only argument and returns the exit code. Every recipe that throws is reported by
  /// name.
  int Run(int argc, const char* const* argv) const;

 private:
  struct Recipe {
    std::string name;
    std::function<void(Output&)> make;
  };
  std::vector<Recipe> recipes_;
};

}  // namespace art
