// BattlefieldSpace is the run's spatial index of living units: every enabled AliveObject with a space layer
// is an item, its box the hit circle around its centre, kept up to date once a frame. A hit asks it for a box
// (the delivery's reach) and then runs one exact test per unit found (CollisionGeometry), so the road of a
// hit never walks all enemies. Units are found in the order they joined, which makes "the first acceptable
// one" the same on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/space/space_index.h"
#include "foundation/singleton.h"

namespace emberwall {

class AliveObject;

class BattlefieldSpace : public Singleton<BattlefieldSpace> {
 public:
  // Layer bits of the units.
  static constexpr std::uint32_t kEnemies = 1;
  static constexpr std::uint32_t kHeroes = 2;
  static constexpr std::uint32_t kWall = 4;

  ember::SpaceHandle Insert(AliveObject& unit, const ember::Box& bounds, std::uint32_t layers);
  void Move(ember::SpaceHandle item, const ember::Box& bounds);
  void Remove(ember::SpaceHandle item);

  // Living units whose boxes meet `box` and share a layer with `mask`, appended to `out`. Reuses one buffer:
  // a steady stream of queries allocates nothing.
  void Find(const ember::Box& box, std::vector<AliveObject*>& out, std::uint32_t mask = ~0u) const;
  std::size_t Count() const { return _index.Count(); }
  const ember::SpaceIndex& Index() const { return _index; }

  DESCRIBE(BattlefieldSpace, ember::Component)

 private:
  ember::SpaceIndex _index;
  mutable std::vector<ember::SpaceHandle> _found;
};

}  // namespace emberwall
