#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

/// A slot of the object table and the generation of its occupant. The default names nothing.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

namespace internal {

struct Slot {
  Object* object;
  uint32_t generation;
};
extern Slot* slots;
/// True while `Clone` copies a subtree.
extern bool cloning;

inline Object* Resolve(ObjectId id) {
  const Slot& slot = slots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}
/// The copy's identity if the running clone covers `id`, else `id`.
ObjectId Remap(ObjectId id);
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
void ReportFault(ObjectId where, const std::exception& fault);

}  // namespace internal

/// Anything with an identity: a handle can point at it, and it can own listeners and be the target of tweens.
/// A copy is a new identity. Main thread only.
class Object {
 public:
  Object();
  Object(const Object& source);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Id() const { return id_; }
  /// Names the object in a log line.
  virtual std::string Describe() const;

 protected:
  /// Empties every handle ahead of the destructor.
  void Retire();

 private:
  ObjectId id_;
};

/// A weak handle. It tests as false once its object is gone, and using it then throws a `Fault`.
/// A member needs only a declaration of `T`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : id_{object ? object->Id() : ObjectId{}} {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& object) : Ref{object.get()} {}
  template <class U>
  requires(!std::same_as<U, T> && (std::same_as<T, Object> || std::convertible_to<U*, T*>)) Ref(const Ref<U>& other)
      : id_{other.Id()} {}
  /// Copying is how `Clone` finds the handles that point into the cloned subtree.
  Ref(const Ref& other) : id_{internal::cloning ? internal::Remap(other.id_) : other.id_} {}
  Ref& operator=(const Ref&) = default;

  explicit operator bool() const { return internal::Resolve(id_) != nullptr; }
  /// The object, or null. Do not keep the pointer beyond the frame.
  T* Pointer() const { return static_cast<T*>(internal::Resolve(id_)); }
  T* operator->() const {
    T* object = Pointer();
    if (!object) [[unlikely]]
      internal::ThrowEmptyRef(typeid(T));
    return object;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as a `U`, or empty if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(internal::Resolve(id_));
  }

  ObjectId Id() const { return id_; }
  /// Handles are equal when they point at the same object, or are both empty.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return internal::Resolve(id_) == internal::Resolve(other.Id());
  }
  bool operator==(const Object* other) const { return internal::Resolve(id_) == other; }

 private:
  ObjectId id_;
};

/// The boundary of a callback: runs it, and logs what it throws as a fault of `where`.
template <class Function>
void Guarded(ObjectId where, Function&& function) {
  try {
    function();
  } catch (const std::exception& fault) {
    internal::ReportFault(where, fault);
  }
}

}  // namespace engine
