/*
 * Steps the active members once per Animate phase, in joining order, from a flat list that
 * callbacks may change while it is being walked. Leaving only blanks an entry; Compact later
 * closes the gaps and refreshes where_, which leads from an id's slot to a place in the list.
 * While running_ is set no entry changes place, so Run can go on by index.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/prefetch.h"

namespace ember::anim {

AnimationSystem::AnimationSystem(Engine& engine) {
  engine.AddPhaseHook(Phase::Animate, [this, &engine] { Run(engine.Time()); });
}

AnimationSystem& AnimationSystem::Current() { return Engine::Current().Service<AnimationSystem>(); }

void AnimationSystem::Add(Component& component, Step step, Warm warm) {
  ObjectId id = component.Id();
  if (where_.size() <= id.index) where_.resize(id.index + 1, 0);
  members_.push_back({id, step, warm});
  where_[id.index] = static_cast<std::uint32_t>(members_.size());
}

void AnimationSystem::Remove(Component& component) {
  ObjectId id = component.Id();
  std::uint32_t place = id.index < where_.size() ? where_[id.index] : 0;
  // The whole id must match, not just its slot, before the entry is blanked.
  if (place != 0 && members_[place - 1].id == id) {
    members_[place - 1].id = {};
    where_[id.index] = 0;
    ++holes_;
  }
  if (!running_ && holes_ * 2 > members_.size()) Compact();
}

void AnimationSystem::Compact() {
  std::size_t kept = 0;
  for (const Member& member : members_) {
    if (!member.id || !Object::Find(member.id)) continue;
    // kept never passes the entry being read, so where_ still gives the old place of entries not
    // yet reached.
    std::uint32_t& place = where_[member.id.index];
    if (place == 0 || members_[place - 1].id != member.id) continue;  // a stale copy
    members_[kept++] = member;
    place = static_cast<std::uint32_t>(kept);
  }
  members_.resize(kept);
  holes_ = 0;
}

void AnimationSystem::Run(const FrameTime& time) {
  running_ = true;
  std::size_t count = members_.size();  // what joins now steps from the next frame
  for (std::size_t i = 0; i < count; ++i) {
    PrefetchAhead(members_, i, [](const Member& ahead) { return Object::Find(ahead.id); });
    // The first three members get no stage 0, so a warm function can meet stage 1 without it.
    for (int stage = 0; stage < 2; ++stage) {
      const std::size_t soon = i + (stage == 0 ? 3 : 1);
      if (soon >= count || !members_[soon].warm) continue;
      if (Object* member = Object::Find(members_[soon].id))
        members_[soon].warm(static_cast<Component&>(*member), stage);
    }
    // Copied, because a step may Add a member and the vector may then move its storage.
    Member member = members_[i];
    if (!member.id) continue;
    auto* component = static_cast<Component*>(Object::Find(member.id));
    if (!component || !component->IsActiveAndEnabled()) continue;
    try {
      member.step(*component, time);
    } catch (...) {
      ReportCurrentException("animation of " + std::string(component->Type().name) + " on " +
                             component->GetNode().Path());
    }
  }
  running_ = false;
  if (holes_ > 0) Compact();
}

}  // namespace ember::anim
