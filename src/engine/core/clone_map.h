#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace engine::internal {

/// The identities of a clone in the making. They are handed out before anything is copied, so a handle can be pointed
/// at a copy that does not exist yet, and nothing has to be patched afterwards.
class CloneMap {
 public:
  CloneMap();
  CloneMap(const CloneMap&) = delete;
  ~CloneMap();

  void Reserve(const Object& source);
  ObjectId Find(ObjectId source) const;

 private:
  struct Pair {
    ObjectId source;
    ObjectId copy;
  };
  std::unordered_map<uint32_t, Pair> by_source_slot_;
};

}  // namespace engine::internal
