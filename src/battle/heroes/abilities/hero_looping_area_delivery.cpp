/*
 * Runs a timed area through three phases. Activate begins the first, the start clip's completion
 * opens the second through OnStartComplete, and Update then calls ActFrame each frame until it
 * returns false and Finish begins the last. Two flags gate the work: _isActive holds Update back
 * until the start is over, and the expired flag stops it while the end clip plays.
 */
#include "battle/heroes/abilities/hero_looping_area_delivery.h"

#include "battle/heroes/abilities/delivery_sweep.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/ui_custom_text.h"  // completes the texts that CachedBehaviour describes

namespace emberwall {

void HeroLoopingAreaDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

const char* HeroLoopingAreaDelivery::ClipName(Clip clip) const {
  switch (clip) {
    case Clip::Start: return "start";
    case Clip::Loop: return "loop";
    case Clip::End: return "end";
  }
  return "";
}

void HeroLoopingAreaDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  skeletonController.Init();
  RegisterClip("start", Clip::Start);
  RegisterClip("loop", Clip::Loop);
  RegisterClip("end", Clip::End);
  RegisterMoreClips();
}

void HeroLoopingAreaDelivery::RegisterClip(const char* name, Clip clip) {
  // The callbacks hold a checked reference instead of a bare `this`, so a clip that completes
  // after the delivery is destroyed does nothing.
  ember::Ref<HeroLoopingAreaDelivery> self(this);
  std::function<void()> complete;
  if (clip == Clip::Start)
    complete = [self] {
      if (self) self->OnStartComplete();
    };
  if (clip == Clip::End)
    complete = [self] {
      if (self) self->ReturnToPool();
    };
  // A loop clip is registered with an empty completion: ActFrame, not the clip, decides when that
  // phase is over.
  skeletonController.RegisterAnimation(name, {}, complete, {});
}

void HeroLoopingAreaDelivery::Activate() {
  // Both flags are reset because Finish left a reused delivery expired, and Update would skip its
  // every frame.
  _isActive = false;
  SetExpired(false);
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(ClipName(Clip::Start), false, 0, 1);
  } else {
    OnStartComplete();
  }
}

void HeroLoopingAreaDelivery::OnStartComplete() {
  _isActive = true;
  if (skeletonController.State()) skeletonController.PlayAnimation(ClipName(Clip::Loop), true, 0, 1);
}

void HeroLoopingAreaDelivery::Update() {
  if (IsExpired() || !_isActive) return;
  if (!ActFrame(DeltaTime())) Finish();
}

void HeroLoopingAreaDelivery::Finish() {
  SetExpired(true);
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(ClipName(Clip::End), false, 0, 1);
  } else {
    ReturnToPool();
  }
}

void HeroLoopingAreaDelivery::ReturnToPool() {
  _isActive = false;
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
