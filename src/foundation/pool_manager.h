#pragma once

#include <any>
#include <map>

#include "foundation/pool.h"

namespace salon {

/// Names a pool of a `PoolManager`; any number from 0 to 16 will do.
enum class PoolKey : int {};

/// Pools of any component types, by key. A key keeps the type that it was first used with.
class PoolManager : public Component {
 public:
  Ref<Node> PoolContainer;

  /// Creates the key's pool with `size` copies, unless it has one.
  template <class T>
  Pool<T>& CreatePool(PoolKey key, Ref<T> objectToPool, int size) {
    if (!_poolObjects.contains(key)) {
      Pool<T> pool(PoolContainer, objectToPool);
      pool.Populate(size);
      _poolObjects[key] = {std::move(pool), [](std::any& any) { std::any_cast<Pool<T>&>(any).Reset(); },
                           [](std::any& any) { std::any_cast<Pool<T>&>(any).Destroy(); }};
    }
    return std::any_cast<Pool<T>&>(_poolObjects[key].pool);
  }

  template <class T>
  void AddToPool(PoolKey key, Ref<T> object) {
    CreatePool(key, object, 1).Add(object);
  }

  template <class T>
  Ref<T> GetFromPool(PoolKey key, Ref<T> objectToFind) {
    return CreatePool(key, objectToFind, 1).Get();
  }

  void ResetPool(PoolKey key) {
    if (const auto found = _poolObjects.find(key); found != _poolObjects.end()) found->second.reset(found->second.pool);
  }

  void DestroyPool(PoolKey key) {
    if (auto removed = _poolObjects.extract(key)) removed.mapped().destroy(removed.mapped().pool);
  }

 private:
  struct Entry {
    std::any pool;
    void (*reset)(std::any&);
    void (*destroy)(std::any&);
  };

  std::map<PoolKey, Entry> _poolObjects;
};

}  // namespace salon
