#pragma once

#include <deque>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

/// Copies of a template that are handed out and taken back. It grows by one when empty and reuses the oldest first.
template <class T>
class Pool {
 public:
  /// A pool without a template, to be assigned to.
  Pool() = default;
  /// Idle copies wait, hidden, in a new child of `parent`.
  Pool(Ref<Node> parent, Ref<T> objectToPool)
      : _poolContainer(Node::Create(objectToPool->Owner()->Name(), parent)), _objectToPool(objectToPool) {}

  void Populate(int size) {
    for (int i = 0; i < size; ++i) Insert(Clone(_objectToPool, _poolContainer));
  }

  /// Still hidden and in the container: the caller re-parents, places and shows it.
  Ref<T> Get() {
    if (_poolObjects.empty()) Populate(1);
    _activeObjects.push_back(_poolObjects.front());
    _poolObjects.pop_front();
    return _activeObjects.back();
  }

  /// Takes one back; twice is harmless.
  void Add(Ref<T> object) {
    std::erase(_activeObjects, object);
    Insert(object);
  }

  /// Takes back all that are out.
  void Reset() {
    for (const Ref<T>& object : std::exchange(_activeObjects, {})) Insert(object);
  }

  /// Destroys the container with every copy.
  void Destroy() {
    Reset();
    _poolObjects.clear();
    engine::Destroy(_poolContainer);
  }

  /// Destroys the pooled component of each copy that is out.
  void DestroyPool() {
    for (const Ref<T>& object : std::exchange(_activeObjects, {})) engine::Destroy(object);
  }

  /// Those that are out, oldest first.
  const std::vector<Ref<T>>& ActiveObjects() const { return _activeObjects; }

 private:
  void Insert(Ref<T> object) {
    // One that was lent to a customer may have left with her.
    if (!object || std::find(_poolObjects.begin(), _poolObjects.end(), object) != _poolObjects.end()) return;
    _poolObjects.push_back(object);
    object->Owner()->SetActive(false);
    object->Owner()->SetParent(_poolContainer);
  }

  Ref<Node> _poolContainer;
  Ref<T> _objectToPool;
  std::deque<Ref<T>> _poolObjects;
  std::vector<Ref<T>> _activeObjects;
};

using BubblePool = Pool<MeshRenderer>;

}  // namespace salon
