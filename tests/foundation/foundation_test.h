#pragma once

#include "content/foundation/foundation_content.h"
#include "engine/storage/storage.h"
#include "foundation/prelude.h"
#include "tests/engine/engine_test.h"
#include "tests/engine/trace_recorder.h"

namespace salon {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A run with the foundation's assets and no scene.
class FoundationTest : public EngineTest {
 protected:
  FoundationTest() { ProvideFoundationAssets(); }

  /// A component on a new node, wired before it is created, as in a scene.
  template <class T>
  static Ref<T> Build(const std::function<void(T&)>& wire = {}) {
    const Ref<T> component = Node::Create("Built")->Hidden()->Add<T>();
    if (wire) wire(*component);
    component->Owner()->SetActive(true);
    return component;
  }

  template <class T>
  static Ref<T> New() {
    return Node::Create("New")->Add<T>();
  }
};

}  // namespace salon
