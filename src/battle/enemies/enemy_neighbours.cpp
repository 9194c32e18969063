/*
 * Finds the present enemies whose colliders meet a box and hands them to a callback. One walk
 * collects all the colliders first and then visits them, so a visit may start another such walk;
 * the other visits from inside the space's own query and can stop it early.
 */
#include "battle/enemies/enemy_neighbours.h"

#include <deque>
#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "engine/core/engine.h"
#include "engine/space/collider.h"
#include "engine/space/space.h"

namespace emberwall {

void ForEachEnemyInBox(ember::Vec2 centre, ember::Vec2 size,
                       const std::function<bool(EnemyControllerBase&)>& visit) {
  // A spread inside a visit queries again: each depth gets its own buffer, in a deque so that a deeper one
  // added during a visit leaves the shallower ones where they are.
  static std::deque<std::vector<ember::Ref<ember::Collider>>> buffers;
  static std::size_t depth = 0;
  if (buffers.size() <= depth) buffers.resize(depth + 1);
  std::vector<ember::Ref<ember::Collider>>& found = buffers[depth];
  found.clear();
  const ember::Vec2 half = size * 0.5f;
  ember::Space::For(ember::Engine::Current()).Overlap({centre - half, centre + half}, found);
  // Raised before the first visit, so that a nested call takes the next buffer instead of clearing
  // the one being walked here. Leave lowers it again on every way out, an exception from a visit
  // included.
  ++depth;
  struct Leave {
    ~Leave() { --depth; }
  } leave;
  for (std::size_t i = 0; i < found.size(); ++i) {
    ember::Collider* collider = found[i].Get();
    // An earlier visit may have destroyed this collider; its reference then yields null.
    if (!collider) continue;
    auto* enemy = collider->GetComponent<EnemyControllerBase>();
    if (!enemy || !enemy->IsPresent()) continue;
    if (!visit(*enemy)) break;
  }
}

void ForEachEnemyInBoxUntil(ember::Vec2 centre, ember::Vec2 size,
                            const std::function<bool(EnemyControllerBase&)>& visit,
                            const std::function<bool(ember::ObjectId)>& pass_over) {
  const ember::Vec2 half = size * 0.5f;
  ember::Space::For(ember::Engine::Current())
      .OverlapUntil(
          {centre - half, centre + half},
          [&visit](ember::Collider& collider) {
            auto* enemy = collider.GetComponent<EnemyControllerBase>();
            // True means go on: a collider without a present enemy must not end the walk.
            return !enemy || !enemy->IsPresent() || visit(*enemy);
          },
          ~0u, pass_over);
}

}  // namespace emberwall
