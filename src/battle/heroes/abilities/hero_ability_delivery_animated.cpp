/*
 * Routes a skeletal figure's signals to callbacks and listeners registered by animation name.
 * PlayAnimation records the chosen entry in _currentAnimation and starts the clip on track 0; the
 * start and complete handlers then ignore signals whose name differs from it. Animation events
 * take another path: they go to the listeners of the clip that raised them, whatever
 * _currentAnimation holds.
 */
#include "battle/heroes/abilities/hero_ability_delivery_animated.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "presentation/ui_custom_text.h"  // completes the texts that CachedBehaviour describes

namespace emberwall {

HeroAbilityDeliveryAnimated::HeroAbilityDeliveryAnimated() = default;
HeroAbilityDeliveryAnimated::~HeroAbilityDeliveryAnimated() = default;

void HeroAbilityDeliveryAnimated::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&HeroAbilityDeliveryAnimated::skeletonAnimation>("skeletonAnimation", true));
}

void HeroAbilityDeliveryAnimated::Init() {
  ember::anim::Skeleton* figure = skeletonAnimation.Get();
  if (!figure) return;
  ember::anim::AnimationState& state = figure->State();
  state.on_event.Add(*this, &HeroAbilityDeliveryAnimated::HandleAnimationEvent);
  state.on_start.Add(*this, &HeroAbilityDeliveryAnimated::HandleAnimationStart);
  state.on_complete.Add(*this, &HeroAbilityDeliveryAnimated::HandleAnimationComplete);
}

void HeroAbilityDeliveryAnimated::AssignAnimationsOnce() {
  if (isAssignedAnimation) return;
  // The qualified call bypasses virtual dispatch, so an override of Init() does not run here.
  // AssignAnimation is dispatched normally and reaches the subclass.
  HeroAbilityDeliveryAnimated::Init();
  AssignAnimation();
  isAssignedAnimation = true;
}

void HeroAbilityDeliveryAnimated::RegisterAnimation(const std::string& name, std::function<void()> onStart,
                                                    std::function<void()> onComplete) {
  // The first registration of a name wins; callbacks passed with a repeated name are dropped.
  if (_animationDictionary.count(name)) return;
  _animationDictionary.emplace(
      name, std::make_unique<HeroAbilityAnimation>(name, std::move(onStart), std::move(onComplete)));
}

HeroAbilityAnimation* HeroAbilityDeliveryAnimated::GetAnimation(const std::string& name) {
  auto found = _animationDictionary.find(name);
  return found == _animationDictionary.end() ? nullptr : found->second.get();
}

void HeroAbilityDeliveryAnimated::RegisterListener(const std::string& name, IAnimationListener* listener) {
  _listeners[name].push_back(listener);
}

void HeroAbilityDeliveryAnimated::PlayAnimation(const std::string& name, bool loop, float timeScale) {
  HeroAbilityAnimation* animation = GetAnimation(name);
  if (!animation) return;
  // Set before the clip starts, because HandleAnimationStart compares against it and would ignore
  // a start signalled from within SetAnimation.
  _currentAnimation = animation;
  ember::anim::Skeleton* figure = skeletonAnimation.Get();
  if (!figure) return;
  if (auto entry = figure->State().SetAnimation(0, name, loop)) entry->SetTimeScale(timeScale);
}

void HeroAbilityDeliveryAnimated::PlayAnimation(EHeroAnimation anim) {
  // The order follows the values of EHeroAnimation, so Skill = 2 plays "skill". A new value needs
  // its name here and a higher bound below.
  static const std::string kNames[] = {"attack", "idle", "skill", "move", "die"};
  const int index = static_cast<int>(anim);
  if (index < 0 || index >= 5) return;
  PlayAnimation(kNames[index], false, 1);
}

void HeroAbilityDeliveryAnimated::HandleAnimationStart(ember::anim::TrackEntry& entry) {
  if (!_currentAnimation || entry.Name() != _currentAnimation->name) return;
  // Called through a copy, so a callback that replaces the registered function does not destroy
  // the one still running.
  const auto on_start = _currentAnimation->onStart;
  if (on_start) on_start();
  if (onAnimationStart) onAnimationStart();
}

void HeroAbilityDeliveryAnimated::HandleAnimationEvent(ember::anim::TrackEntry& entry,
                                                       const ember::anim::EventData& data) {
  auto found = _listeners.find(entry.Name());
  if (found == _listeners.end()) return;
  // Walks by index and reads the size afresh each turn, since a listener that registers another
  // may make the vector reallocate, which would invalidate iterators.
  for (std::size_t i = 0; i < found->second.size(); ++i) {
    if (IAnimationListener* listener = found->second[i]) listener->OnAnimationEvent(data.name);
  }
}

void HeroAbilityDeliveryAnimated::HandleAnimationComplete(ember::anim::TrackEntry& entry) {
  if (!_currentAnimation || entry.Name() != _currentAnimation->name) return;
  HeroAbilityAnimation* completed = _currentAnimation;
  const auto on_complete = completed->onComplete;
  if (on_complete) on_complete();
  if (onAnimationComplete) onAnimationComplete();
  // A callback above may have started a different animation; clearing without this test would lose
  // it.
  if (_currentAnimation == completed) _currentAnimation = nullptr;
}

}  // namespace emberwall
