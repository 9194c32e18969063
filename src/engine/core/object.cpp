#include "engine/core/object.h"

#include <vector>

#include "engine/core/type_info.h"

namespace ember {

namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Slot 0 is never used, so a zero id is "no object". Freed slots are reused last-in first-out with a new
// generation, so a stale id never finds the new occupant.
struct Table {
  std::vector<Slot> slots{1};
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

Table& Objects() {
  static Table table;
  return table;
}
}  // namespace

Object::Object() {
  Table& table = Objects();
  std::uint32_t index;
  if (!table.free.empty()) {
    index = table.free.back();
    table.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  table.slots[index].object = this;
  id_ = {index, table.slots[index].generation};
  ++table.live;
}

Object::~Object() {
  Table& table = Objects();
  Slot& slot = table.slots[id_.index];
  slot.object = nullptr;
  ++slot.generation;
  table.free.push_back(id_.index);
  --table.live;
}

const TypeInfo& Object::Type() const { return TypeOf<Object>(); }

Object* Object::Find(ObjectId id) {
  if (!id) return nullptr;
  Table& table = Objects();
  if (id.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return Objects().live; }

}  // namespace ember
