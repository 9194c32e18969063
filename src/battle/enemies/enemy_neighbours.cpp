#include "battle/enemies/enemy_neighbours.h"

#include <algorithm>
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
  ++depth;
  struct Leave {
    ~Leave() { --depth; }
  } leave;
  for (std::size_t i = 0; i < found.size(); ++i) {
    ember::Collider* collider = found[i].Get();
    if (!collider) continue;
    auto* enemy = collider->GetComponent<EnemyControllerBase>();
    if (!enemy || !enemy->IsPresent()) continue;
    if (!visit(*enemy)) break;
  }
}

bool CircleMeetsRect(ember::Vec2 circle_centre, float radius, ember::Vec2 rect_centre,
                     ember::Vec2 rect_size) {
  const ember::Vec2 half = rect_size * 0.5f;
  const float x = std::clamp(circle_centre.x, rect_centre.x - half.x, rect_centre.x + half.x);
  const float y = std::clamp(circle_centre.y, rect_centre.y - half.y, rect_centre.y + half.y);
  const float dx = circle_centre.x - x, dy = circle_centre.y - y;
  return dx * dx + dy * dy <= radius * radius;
}

bool CircleMeetsEllipse(ember::Vec2 circle_centre, float radius, ember::Vec2 ellipse_centre,
                        ember::Vec2 size) {
  const float a = size.x / 2, b = size.y / 2;
  if (a <= 0 || b <= 0) return false;
  const float x = (circle_centre.x - ellipse_centre.x) / a, y = (circle_centre.y - ellipse_centre.y) / b;
  const float reach = 1 + radius / std::min(a, b);
  return x * x + y * y <= reach * reach;
}

}  // namespace emberwall
