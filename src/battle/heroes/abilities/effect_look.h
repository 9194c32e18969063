// A look that an ability shows on its hero rather than sending out: an awakening's flame, an aura rising from
// the hero's cell. It is switched on, plays a clip once and hides again when that clip ends.
#pragma once

#include <string_view>

namespace ember::anim {
class Skeleton;
}  // namespace ember::anim

namespace emberwall {

// Shows `look` and plays `clip` on it once; it hides when that play ends, unless a later play has taken its
// track by then. A clip the look lacks shows nothing.
void PlayLookOnce(ember::anim::Skeleton& look, std::string_view clip);

}  // namespace emberwall
