/*
 * Shows a figure, plays a clip on track 0 and hides the figure's node from that play's completion
 * callback.
 */
#include "battle/heroes/abilities/effect_look.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"

namespace emberwall {

void PlayLookOnce(ember::anim::Skeleton& look, std::string_view clip) {
  if (!look.HasRig() || !look.State().HasClip(clip)) return;
  look.GetNode().SetActive(true);
  ember::anim::AnimationState::EntryPtr entry = look.State().SetAnimation(0, clip, false);
  if (!entry) return;
  ember::Ref<ember::anim::Skeleton> kept(&look);
  // Kept for comparing addresses in the callback and never dereferenced there.
  const ember::anim::TrackEntry* played = entry.get();
  entry->on_complete.Add(look, [kept, played](ember::anim::TrackEntry&) {
    ember::anim::Skeleton* shown = kept.Get();
    if (shown && shown->State().Current(0).get() == played) shown->GetNode().SetActive(false);
  });
}

}  // namespace emberwall
