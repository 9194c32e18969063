#include "engine/anim/animation_system.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"

namespace ember::anim {

AnimationSystem::AnimationSystem(Engine& engine) {
  engine.AddPhaseHook(Phase::Animate, [this, &engine] { Run(engine.Time()); });
}

AnimationSystem& AnimationSystem::Current() { return Engine::Current().Service<AnimationSystem>(); }

void AnimationSystem::Add(Component& component, Step step) { members_.push_back({component.Id(), step}); }

void AnimationSystem::Remove(Component& component) {
  for (Member& member : members_) {
    if (member.id == component.Id()) member.id = {};
  }
  dirty_ = true;
  if (!running_) std::erase_if(members_, [](const Member& m) { return !m.id; });
}

void AnimationSystem::Run(const FrameTime& time) {
  running_ = true;
  std::size_t count = members_.size();  // what joins now steps from the next frame
  for (std::size_t i = 0; i < count; ++i) {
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
  if (dirty_) {
    std::erase_if(members_, [](const Member& m) { return !m.id || !Object::Find(m.id); });
    dirty_ = false;
  }
}

}  // namespace ember::anim
