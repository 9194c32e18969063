#include "engine/core/object.h"

#include "engine/core/object_arena.h"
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

void* Object::operator new(std::size_t size) { return object_arena::Allocate(size); }

void Object::operator delete(void* block, std::size_t size) noexcept { object_arena::Free(block, size); }

const TypeInfo& Object::Type() const { return TypeOf<Object>(); }

std::size_t Object::LiveCount() { return Objects().LiveCount(); }

}  // namespace ember
