// A ground or a column that a hero ability lays for a while: it plays "start", acts each frame while its
// "loop" runs, plays "end" once its time is up and then goes back to its pool. The ice path, the frozen
// streams, the ice fields and the icy fortress are such areas. One without a figure acts from the start and
// leaves the moment its time is up.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class HeroLoopingAreaDelivery : public HeroAbilityDelivery {
 public:
  SkeletonController skeletonController;  // the figure under the delivery's node

  // The frame's set-up with the effects, and the three clips registered.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  // Plays "start"; the area acts once it has ended.
  void Activate() override;
  void ReturnToPool() override;
  bool IsActive() const { return _isActive; }

 protected:
  enum class Clip { Start, Loop, End };

  void Awake() override;
  void Update() override;
  // The clip each phase plays now; a kind with a second look answers by it.
  virtual const char* ClipName(Clip clip) const;
  // Registers another clip of a phase (a second look); called from RegisterMoreClips.
  void RegisterClip(const char* name, Clip clip);
  virtual void RegisterMoreClips() {}
  // "start" has ended: the area acts and loops.
  virtual void OnStartComplete();
  // One frame of the active area; false once its time is up.
  virtual bool ActFrame(float dt) = 0;
  // Its time is up: expired, "end", then the pool.
  void Finish();

  bool _isActive = false;

  DESCRIBE(HeroLoopingAreaDelivery, HeroAbilityDelivery)
};

}  // namespace emberwall
