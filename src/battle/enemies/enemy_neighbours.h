// The enemies near a point, as the status spreads and explosion areas find them: one box query of the
// battlefield's space, then one exact test per enemy found. The query reuses one buffer, so walking the
// neighbours allocates nothing once the buffer has grown.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace emberwall {

class EnemyControllerBase;

// Calls `visit` for each enemy whose collider meets the box of full size `size` around `centre`, in the
// order the space returns them, until `visit` answers false. Nothing without a space.
void ForEachEnemyInBox(ember::Vec2 centre, ember::Vec2 size,
                       const std::function<bool(EnemyControllerBase&)>& visit);
// The same walk for a visit that usually stops early (the first newcomer of an aura's area): each collider is
// fetched only when its turn comes. `visit` must not switch an enemy on, nor move one and sync the space.
// A collider for which `pass_over` holds (asked with its id) is skipped without being fetched.
void ForEachEnemyInBoxUntil(ember::Vec2 centre, ember::Vec2 size,
                            const std::function<bool(EnemyControllerBase&)>& visit,
                            const std::function<bool(ember::ObjectId)>& pass_over = {});

}  // namespace emberwall
