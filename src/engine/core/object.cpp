#include "engine/core/object.h"

#include "engine/core/type_info.h"

namespace ember {

namespace {
// Never destroyed, so that an object which outlives the other statics can still leave it.
SlotTable<Object, ObjectId>& Objects() {
  static auto* table = new SlotTable<Object, ObjectId>;
  return *table;
}
}  // namespace

Object::Object() : id_(Objects().Add(this)) { slots_ = Objects().Slots(); }

Object::~Object() { Objects().Remove(id_); }

const TypeInfo& Object::Type() const { return TypeOf<Object>(); }

std::size_t Object::LiveCount() { return Objects().LiveCount(); }

}  // namespace ember
