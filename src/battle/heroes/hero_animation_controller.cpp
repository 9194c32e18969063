/*
 * Keeps one current animation for the hero's figure and routes the skeleton's signals by clip
 * name. PlayAnimation looks the name up among the registered animations, records it as current and
 * starts it on track 0; the start and complete handlers then compare each signal with that record,
 * while events go to listeners by the clip that raised them. It also ends a cast whose clip gets
 * replaced, which frees the ability caster to start another.
 */
#include "battle/heroes/hero_animation_controller.h"

#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_base.h"
#include "config/global_data_config_loader.h"
#include "config/hero_rig_global_data_config.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/world_draw.h"

namespace emberwall {

HeroAnimationController::HeroAnimationController() = default;
HeroAnimationController::~HeroAnimationController() = default;

void HeroAnimationController::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&HeroAnimationController::skeletonAnimation>("skeletonAnimation", true));
  info.fields.push_back(MakeField<&HeroAnimationController::saCastUltimate>("saCastUltimate", true));
  info.fields.push_back(MakeField<&HeroAnimationController::canvas>("canvas", true));
}

void HeroAnimationController::SetOwner(HeroBase* hero) { owner = hero; }
HeroBase* HeroAnimationController::Owner() const { return owner.Get(); }

void HeroAnimationController::Start() { StartUp(); }

// The owner has to be set before this runs, or the rig keeps the scale it came with. "idle" and
// "move" are registered last, so callbacks an ability registered earlier under those names stay in
// force.
void HeroAnimationController::StartUp() {
  if (ember::anim::Skeleton* figure = skeletonAnimation.Get()) {
    ember::anim::AnimationState& state = figure->State();
    state.on_event.Add(*this, &HeroAnimationController::HandleAnimationEvent);
    state.on_start.Add(*this, &HeroAnimationController::HandleAnimationStart);
    state.on_complete.Add(*this, &HeroAnimationController::HandleAnimationComplete);
    if (const HeroBase* hero = owner.Get()) {
      const float scale = GetScaleHeroRig(*hero);
      figure->GetNode().SetScale({scale, scale});
    }
  }
  if (ember::anim::Skeleton* overlay = saCastUltimate.Get()) {
    ember::Ref<ember::anim::Skeleton> weak(overlay);
    // The overlay hides itself when its clip completes; PlayAnimCastUltimate shows it again.
    overlay->State().on_complete.Add(ember::Lifetime(*this), [weak](ember::anim::TrackEntry&) {
      if (ember::anim::Skeleton* figure = weak.Get()) figure->GetNode().SetActive(false);
    });
    overlay->GetNode().SetActive(false);
  }
  RegisterAnimation("idle", nullptr, nullptr);
  RegisterAnimation("move", nullptr, nullptr);
}

// Without a loaded table the scale is 1.
float HeroAnimationController::GetScaleHeroRig(const HeroBase& hero) {
  const HeroRigGlobalDataConfig* table = GlobalDataConfigLoader::Ins().HeroRigConfig();
  return table ? table->GetScaleFactor(hero.Id()) : 1.f;
}

void HeroAnimationController::RegisterAnimation(const std::string& animName, std::function<void()> onStart,
                                                std::function<void()> onComplete) {
  if (_animationDictionary.count(animName)) return;
  _animationDictionary.emplace(animName, HeroAnimation{animName, std::move(onStart), std::move(onComplete)});
}

// The returned pointer stays valid as the dictionary grows: map entries do not move, and nothing
// here erases one. _currentAnimation relies on this.
HeroAnimation* HeroAnimationController::GetAnimation(const std::string& animName) {
  auto found = _animationDictionary.find(animName);
  return found == _animationDictionary.end() ? nullptr : &found->second;
}

// The pointer is kept without ownership and no call here removes it, so a listener must outlive
// the events of its clip.
void HeroAnimationController::RegisterListener(const std::string& animName, IAnimationListener* listener) {
  _listeners[animName].push_back(listener);
}

void HeroAnimationController::PlayAnimation(const std::string& animName, bool loop, float timeScale) {
  // The running loop also keeps its old time scale; the one passed in is ignored.
  if (loop && _currentTrackEntry && _currentAnimName == animName) return;
  HeroAnimation* animation = GetAnimation(animName);
  if (!animation) {
    // The figure's track is not stopped, but its start and complete signals are ignored from here
    // on. With the entry cleared, a later looping request for the same clip restarts it.
    _currentAnimation = nullptr;
    _currentTrackEntry = nullptr;
    return;
  }
  // A cast that another clip cuts short ends with it: its own completion will never come.
  if (const HeroBase* hero = owner.Get(); hero && animName != _currentAnimName) {
    if (HeroAbilityCaster* caster = hero->AbilityCaster()) {
      HeroActiveAbilityBase* active = caster->ActiveAbility();
      // If "skill" is playing for a casting ability and "move" is requested, the cast ends here.
      // Otherwise the casting flag could stay set and ActivateAbilities would keep returning
      // early. Channeling kinds are spared, as is a cast whose own clip is not the one being
      // replaced.
      if (active && active->IsCasting() && !active->IsChannelingKind() &&
          _currentAnimName == active->AnimationName()) {
        active->SetCasting(false);
      }
    }
  }
  // Recorded before SetAnimation, so a start signal raised inside that call already matches the
  // new animation.
  _currentAnimation = animation;
  _currentAnimName = animName;
  ember::anim::Skeleton* figure = skeletonAnimation.Get();
  if (!figure) {
    _currentTrackEntry = nullptr;
    return;
  }
  _currentTrackEntry = figure->State().SetAnimation(0, animName, loop);
  if (_currentTrackEntry) _currentTrackEntry->SetTimeScale(timeScale);
}

// The overlay has its own animation state, so this leaves the hero's current animation and its
// callbacks alone.
void HeroAnimationController::PlayAnimCastUltimate() {
  ember::anim::Skeleton* overlay = saCastUltimate.Get();
  if (!overlay) return;
  overlay->GetNode().SetActive(true);
  overlay->State().SetAnimation(0, STR_ANIM_CAST_ULT, false);
}

void HeroAnimationController::EnableSkeletonAnimationCastUltimate(bool enable) {
  if (ember::anim::Skeleton* overlay = saCastUltimate.Get()) overlay->GetNode().SetActive(enable);
}

// With a canvas present, layer 10 puts the hero and figure at 10 and the overlay and canvas
// renderer at 9.
void HeroAnimationController::SetOrderLayer(int layer) {
  if (HeroBase* hero = owner.Get()) hero->SetOrderLayer(layer);
  if (ember::anim::Skeleton* figure = skeletonAnimation.Get()) figure->order = layer;
  if (canvas.Get()) {
    if (ember::anim::Skeleton* overlay = saCastUltimate.Get()) overlay->order = layer - 1;
    if (auto* renderer = canvas->GetComponent<ember::scene::WorldRenderer>()) renderer->order = layer - 1;
  }
}

int HeroAnimationController::GetOrderLayer() const {
  const HeroBase* hero = owner.Get();
  return hero ? hero->OrderLayer() : 0;
}

// Signals from a clip that is no longer current are dropped, so a replaced clip cannot run the
// callbacks of its successor.
void HeroAnimationController::HandleAnimationStart(ember::anim::TrackEntry& entry) {
  if (!_currentAnimation || entry.Name() != _currentAnimation->name) return;
  // Copies: a callback may play another animation and so replace the current one.
  const auto on_start = _currentAnimation->onStart;
  if (on_start) on_start();
  if (onAnimationStart) onAnimationStart();
}

void HeroAnimationController::HandleAnimationComplete(ember::anim::TrackEntry& entry) {
  if (!_currentAnimation || entry.Name() != _currentAnimation->name) return;
  // Copied for the same reason as in the start handler: an attack's callback may play "idle". The
  // general hook still runs after it.
  const auto on_complete = _currentAnimation->onComplete;
  if (on_complete) on_complete();
  if (onAnimationComplete) onAnimationComplete();
}

// Unlike start and complete, events are not checked against the current animation, so one raised
// by a replaced clip still reaches that clip's listeners.
void HeroAnimationController::HandleAnimationEvent(ember::anim::TrackEntry& entry,
                                                   const ember::anim::EventData& data) {
  if (onAnimationEvent) onAnimationEvent(data.name);
  auto found = _listeners.find(entry.Name());
  if (found == _listeners.end()) return;
  // By index: a listener may register more (they are appended, never removed).
  const std::string& name = entry.Name();
  // The size is read again on each pass, so a listener added for this clip during the loop
  // receives this event too.
  for (std::size_t i = 0; i < found->second.size(); ++i) {
    IAnimationListener* listener = _listeners[name][i];
    if (listener) listener->OnAnimationEvent(data.name);
  }
}

}  // namespace emberwall
