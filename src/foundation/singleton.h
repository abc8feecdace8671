#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "foundation/prelude.h"

namespace salon {

/// Base of a component of which the scenes hold one. A derived `OnCreate` must call this one.
template <class T>
class Singleton : public Component {
 public:
  /// Finds the one instance, or creates it. Empty once it has gone while the run shuts down.
  static Ref<T> Instance() {
    if (!shared_.instance && !IsShuttingDown()) FindOrCreate();
    return shared_.instance;
  }

  void OnCreate() override { InitializeOnce(); }

 protected:
  /// Runs once per object, at its creation or its first `Instance` call. It may call `Instance` itself.
  virtual void OnSingletonInitialized() {}

 private:
  static void FindOrCreate() {
    const std::vector<Ref<T>> found = FindAllInScenes<T>();
    if (found.empty()) {
      // Hidden at first, so that the instance is known before its hook runs.
      const Ref<Node> node = Node::Create("(singleton) " + TypeName(typeid(T)))->Hidden();
      shared_.instance = node->Add<T>();
      node->SetActive(true);
      return;
    }
    shared_.instance = found.front();
    if (found.size() > 1) return LogError("More than one Singleton Found!");
    shared_.instance->InitializeOnce();
    LogWarning("Singleton already found!");
  }

  void InitializeOnce() {
    if (!std::exchange(initialized_, true)) OnSingletonInitialized();
  }

  struct Shared {
    Ref<T> instance;
  };
  static inline RunGlobal<Shared> shared_;

  bool initialized_ = false;
};

}  // namespace salon
