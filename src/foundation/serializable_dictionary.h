#pragma once

#include <map>
#include <vector>

#include "character/character_types.h"
#include "foundation/prelude.h"

namespace salon {

/// A map whose stored form is two parallel lists.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
 public:
  using std::map<Key, Value>::map;

  std::vector<Key> keys;
  std::vector<Value> values;

  /// Fills the lists from the map.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
      if constexpr (kNested) values.back().OnBeforeSerialize();
    }
  }

  /// Fills the map from the lists. Lists of different lengths, or a repeated key, throw a `Fault`.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size()) {
      throw Fault(fmt::format(
          "there are {} keys and {} values after deserialization. Make sure that both key and value types are "
          "serializable.",
          keys.size(), values.size()));
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if constexpr (kNested) values[i].OnAfterDeserialize();
      if (!this->emplace(keys[i], values[i]).second) throw Fault("a stored dictionary holds a key twice");
    }
  }

 private:
  static constexpr bool kNested = requires(Value value) { value.OnAfterDeserialize(); };
};

using DictionaryIntFloat = SerializableDictionary<int, float>;
using DictionaryCharacterBodyPartIntFloat = SerializableDictionary<CharacterBodyPart, DictionaryIntFloat>;

}  // namespace salon
