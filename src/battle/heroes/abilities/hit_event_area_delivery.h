// An area that its figure's clip strikes (a rift, a cleave, a falling star): the delivery plays its one clip
// once, and each "hit" event of it, up to the kind's count, strikes every live enemy whose hit circle meets
// its rectangle; the clip's end sends it home. Without a figure every strike lands at once. A kind names its
// clip, its strikes and what each one deals.
#pragma once

#include <string>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class HitEventAreaDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";

  ember::Vec2 area{2, 2};  // full size of the struck rectangle
  ember::Vec2 offset{0, 0};
  SkeletonController skeletonController;  // the figure under the delivery's node

  // The effects, and a damage of 100 % of the kind's ability (no critical) until a strike sets its own.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void Activate() override;
  // Mirrored to the left, or not.
  void SetDirection(bool isLeft);
  // The centre of the rectangle: `offset` and half its height above the node, scaled with it.
  virtual ember::Vec2 Center() const;
  // A strike on each "hit" up to the kind's count; later ones in the same play do nothing.
  void OnSkillEvent(const std::string& name);
  void ReturnToPool() override;

  DESCRIBE(HitEventAreaDelivery, HeroAbilityDelivery, area, offset)

 protected:
  void Awake() override;
  virtual const char* ClipName() const = 0;
  virtual EAbilityKind StrikeKind() const = 0;
  virtual int Strikes() const { return 1; }
  // The `strike`-th strike (1 the first) on one live enemy in the rectangle.
  virtual void Strike(EnemyControllerBase& enemy, int strike) = 0;

 private:
  bool _activated = false;
  int _hitCount = 0;
};

}  // namespace emberwall
