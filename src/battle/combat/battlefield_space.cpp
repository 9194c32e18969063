/*
 * Stores units in the spatial index by object id rather than by pointer, and turns the ids found
 * by a box query back into units.
 */
#include "battle/combat/battlefield_space.h"

#include "battle/combat/alive_object.h"

namespace emberwall {

ember::SpaceHandle BattlefieldSpace::Insert(AliveObject& unit, const ember::Box& bounds,
                                            std::uint32_t layers) {
  return _index.Insert(unit.Id(), bounds, layers);
}

void BattlefieldSpace::Move(ember::SpaceHandle item, const ember::Box& bounds) {
  // A handle that is no longer in the index is ignored, so a late move does nothing.
  if (_index.Contains(item)) _index.Move(item, bounds);
}

void BattlefieldSpace::Remove(ember::SpaceHandle item) { _index.Remove(item); }

void BattlefieldSpace::Find(const ember::Box& box, std::vector<AliveObject*>& out, std::uint32_t mask) const {
  // The scratch buffer is emptied, but `out` is not: callers who reuse a list clear it themselves.
  _found.clear();
  _index.Query(box, _found, mask);
  for (ember::SpaceHandle item : _found) {
    // A unit destroyed without leaving (its space went first) is skipped, not followed.
    if (auto* unit = dynamic_cast<AliveObject*>(ember::Object::Find(_index.ObjectOf(item))))
      out.push_back(unit);
  }
}

}  // namespace emberwall
