/*
 * Gives objects their identities through a table of slots, each with a generation that changes
 * when its occupant retires, so old handles stop resolving. Retired slots are reused. While a
 * `CloneMap` exists, copied objects and handles look up in it the identities reserved beforehand.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {
namespace internal {
namespace {

Slot empty_slot{};
const CloneMap* running_clone = nullptr;

struct Table {
  std::vector<Slot> all{Slot{}};  // Slot 0 stays empty.
  std::vector<uint32_t> free;
};

// Never destroyed: globals that hold objects may be torn down in any order.
Table& ObjectTable() {
  static Table* const table = new Table;
  return *table;
}

ObjectId TakeSlot() {
  Table& table = ObjectTable();
  if (table.free.empty()) {
    table.free.push_back(static_cast<uint32_t>(table.all.size()));
    table.all.push_back({nullptr, 1});
    // Growing the vector may move it, so the pointer that `Resolve` reads is refreshed.
    slots = table.all.data();
  }
  const uint32_t slot = table.free.back();
  table.free.pop_back();
  return {slot, slots[slot].generation};
}

}  // namespace

Slot* slots = &empty_slot;
bool cloning = false;

ObjectId Remap(ObjectId id) { return running_clone->Find(id); }

void ThrowEmptyRef(const std::type_info& type) { throw Fault{"used an empty handle to a " + TypeName(type)}; }

void ReportFault(ObjectId where, const std::exception& fault) {
  const Object* object = Resolve(where);
  Log(LogLevel::Fault, object ? fmt::format("{}, in {}", fault.what(), object->Describe()) : fault.what());
}

CloneMap::CloneMap() {
  if (cloning) throw Fault{"a copy constructor must not clone"};
  running_clone = this;
  cloning = true;
}

CloneMap::~CloneMap() {
  running_clone = nullptr;
  cloning = false;
}

void CloneMap::Reserve(const Object& source) { by_source_slot_[source.Id().slot] = {source.Id(), TakeSlot()}; }

ObjectId CloneMap::Find(ObjectId source) const {
  const auto found = by_source_slot_.find(source.slot);
  // The slot may have had another occupant, so the generation is compared too; an id outside the
  // clone comes back unchanged.
  return found != by_source_slot_.end() && found->second.source == source ? found->second.copy : source;
}

}  // namespace internal

Object::Object() : id_{internal::TakeSlot()} { internal::slots[id_.slot].object = this; }

Object::Object(const Object& source) : id_{internal::cloning ? internal::Remap(source.id_) : source.id_} {
  // An unchanged id means an ordinary copy, or a source that was not reserved; the copy then needs
  // a slot of its own.
  if (id_ == source.id_) id_ = internal::TakeSlot();
  internal::slots[id_.slot].object = this;
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // After an early call, the destructor's call finds the generation moved on and must not free the
  // slot twice.
  if (!internal::Resolve(id_)) return;
  internal::slots[id_.slot] = {nullptr, id_.generation + 1};
  internal::ObjectTable().free.push_back(id_.slot);
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`; it gives null on failure.
  const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free};
  return name ? name.get() : type.name();
}

std::string Object::Describe() const { return TypeName(typeid(*this)); }

}  // namespace engine
