#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {
namespace internal {

/// Who listens: an owner and, unless the listener is a lambda, a method.
struct ListenerKey {
  ObjectId object;                ///< Set when the owner is an `Object`, whose end silences the listener.
  const void* address = nullptr;  ///< Set for any other owner.
  std::array<uintptr_t, 2> method{};

  template <class Owner>
  static ListenerKey Of(Owner* owner) {
    if constexpr (std::is_base_of_v<Object, Owner>) {
      return {.object = owner->Id()};
    } else {
      return {.address = owner};
    }
  }
  template <class Owner>
  static ListenerKey Of(const Ref<Owner>& owner) {
    return {.object = owner->Id()};
  }
  template <class Method>
  ListenerKey With(Method pointer) const {
    ListenerKey key = *this;
    std::memcpy(key.method.data(), &pointer, sizeof pointer);
    return key;
  }

  bool Alive() const { return object.slot == 0 || Resolve(object); }
  bool SameOwner(const ListenerKey& other) const { return object == other.object && address == other.address; }
  bool operator==(const ListenerKey&) const = default;
};

template <class Result, class... Args>
class Listeners {
 public:
  using Function = std::function<Result(Args...)>;

  Listeners() = default;
  /// Listeners belong to one object: a copy starts with none.
  Listeners(const Listeners&) {}
  Listeners& operator=(const Listeners&) { return *this; }

  /// Subscribes a method. `owner` is a pointer or a `Ref`. Added twice, it runs twice.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(const Owner& owner, Method method) {
    Insert(ListenerKey::Of(owner).With(method),
           [self = &*owner, method](Args... args) { return static_cast<Result>((self->*method)(args...)); });
  }
  /// Subscribes a lambda for as long as `owner` lives, or until `RemoveAll(owner)`.
  template <class Owner>
  void Add(const Owner& owner, Function function) {
    Insert(ListenerKey::Of(owner), std::move(function));
  }
  /// Subscribes a lambda that captures nothing which could end before the event does.
  void Add(Function function) { Insert({}, std::move(function)); }

  /// Removes the latest subscription of this method, if there is one.
  template <class Owner, class Method>
  void Remove(const Owner& owner, Method method) {
    const ListenerKey key = ListenerKey::Of(owner).With(method);
    for (size_t i = entries_.size(); i-- > 0;) {
      if (entries_[i].key != key) continue;
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  /// Removes every method and lambda of `owner`.
  template <class Owner>
  void RemoveAll(const Owner& owner) {
    std::erase_if(entries_, [key = ListenerKey::Of(owner)](const Entry& entry) { return entry.key.SameOwner(key); });
  }
  void Clear() { entries_.clear(); }

  bool HasListeners() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.key.Alive(); });
  }

 protected:
  struct Entry {
    ListenerKey key;
    Function function;
  };

  /// Visits a snapshot, so a listener may subscribe, unsubscribe or destroy the event itself.
  template <class Visit>
  void ForEach(Visit visit) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (entry.key.Alive()) Guarded(entry.key.object, [&] { visit(entry.function); });
    }
  }

 private:
  void Insert(ListenerKey key, Function function) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.key.Alive(); });
    entries_.push_back({key, std::move(function)});
  }

  std::vector<Entry> entries_;
};

}  // namespace internal

/// Calls its listeners at once, in order of subscription. Listeners of destroyed owners are skipped.
template <class... Args>
class Event : public internal::Listeners<void, Args...> {
 public:
  void Raise(Args... args) const {
    this->ForEach([&](const auto& listener) { listener(args...); });
  }
};

/// An event whose listeners answer.
template <class Answer, class... Args>
class Request : public internal::Listeners<Answer, Args...> {
 public:
  /// Asks every listener and returns the last answer; nothing if nobody listens.
  std::optional<Answer> Ask(Args... args) const {
    std::optional<Answer> answer;
    this->ForEach([&](const auto& listener) { answer = listener(args...); });
    return answer;
  }
};

/// A function to be called later, unless its owner has been destroyed by then: `Callback<>{this, [this] { ... }}`.
/// A clone's callbacks are empty, like its events.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Function>
  requires(!std::same_as<std::remove_cvref_t<Function>, Callback> && std::invocable<Function&, Args...>)
      Callback(Function&& function)
      : function_{std::forward<Function>(function)} {}
  Callback(Ref<Object> owner, std::function<void(Args...)> function)
      : owner_{owner.Id()}, function_{std::move(function)} {}
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
      : owner_{owner->Id()}, function_{[owner, method](Args... args) { (owner->*method)(args...); }} {}
  Callback(const Callback& other) : owner_{other.owner_}, function_{internal::cloning ? nullptr : other.function_} {}
  Callback(Callback&&) noexcept = default;
  Callback& operator=(const Callback&) = default;
  Callback& operator=(Callback&&) noexcept = default;

  explicit operator bool() const { return function_ && (owner_.slot == 0 || internal::Resolve(owner_)); }
  /// Does nothing when empty. The function may replace or destroy this callback.
  void operator()(Args... args) const {
    if (!*this) return;
    Guarded(owner_, [&, function = function_] { function(args...); });
  }

 private:
  ObjectId owner_;
  std::function<void(Args...)> function_;
};

}  // namespace engine
