// What a pooled effect waits on besides time: the completion of one skeleton entry. The entry's own event
// tells it, and the wait also lets go when the play it belongs to is over (a new play or a release).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/animation_state.h"
#include "engine/async/waits.h"

namespace emberwall {

// A predicate for WaitUntil: true once `entry` completes or `still_current` turns false.
inline std::function<bool()> CompletedOrOver(ember::Object& owner,
                                             const ember::anim::AnimationState::EntryPtr& entry,
                                             std::function<bool()> still_current) {
  auto done = std::make_shared<bool>(false);
  if (entry)
    entry->on_complete.Add(ember::Lifetime(owner), [done](ember::anim::TrackEntry&) { *done = true; });
  else
    *done = true;
  return [done, still_current = std::move(still_current)] { return *done || !still_current(); };
}

}  // namespace emberwall
