#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

/// Collects what the run traces under one kind.
class TraceRecorder {
 public:
  explicit TraceRecorder(std::string kind) {
    ListenToTrace([lines = lines_, kind = std::move(kind)](std::string_view traced, std::string_view text) {
      if (traced == kind) lines->emplace_back(text);
    });
  }

  /// The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(*lines_, {}); }

 private:
  std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace engine
