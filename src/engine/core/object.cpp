#include "engine/core/object.h"

#include "engine/core/slot_table.h"
#include "engine/core/type_info.h"

namespace ember {

namespace {
SlotTable<Object, ObjectId>& Objects() {
  static SlotTable<Object, ObjectId> table;
  return table;
}
}  // namespace

Object::Object() : id_(Objects().Add(this)) {}

Object::~Object() { Objects().Remove(id_); }

const TypeInfo& Object::Type() const { return TypeOf<Object>(); }

Object* Object::Find(ObjectId id) { return Objects().Find(id); }

std::size_t Object::LiveCount() { return Objects().LiveCount(); }

}  // namespace ember
