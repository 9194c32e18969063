// A tentacle that a hero raises out of the battlefield: it rises ("start"), waits ("idle") and slams
// ("loop", striking on each of its "hit" events) the rectangle in front of it whenever a live enemy stands
// there and its interval has passed, until its life is over; then it sinks ("end") and goes back to its
// pool. A tentacle with no life (0 or less) slams once as it has risen, twice when it is a combo, and sinks.
//
// Its rectangle has the full size `area` and reaches out on the side the tentacle faces: its centre is the
// tentacle's position + ((area.x / 2 + offset.x) x facing, offset.y x facing). Its hits deal the hero's
// final damage at the percent the spawning ability gives it (100 until then), never critical, as the
// template's `abilityKind`; a slam that finds anything in its box gives the hero one mana regeneration
// when `regenMana` is set.
#pragma once

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class TentacleDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop";
  static constexpr const char* STR_ANIM_NAME_END = "end";
  static constexpr const char* STR_ANIM_NAME_IDLE = "idle";
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";

  // ---- Template fields
  ember::Vec2 area{2, 1};    // full size of the slam rectangle, world units
  ember::Vec2 offset{0, 0};  // of the rectangle, mirrored with the facing
  EAbilityKind abilityKind = EAbilityKind::Skill;
  bool regenMana = true;
  SkeletonController skeletonController;  // the figure under the delivery's node

  // The frame's set-up, the effects, and hits at 100 % of the hero's final damage.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  // Every later hit deals this percent of the hero's final damage.
  void SetDamagePercent(float percent);
  float DamagePercent() const { return _damagePercent; }
  void SetData(float lifeTime, float interval);
  void SetDirection(bool isLeft);
  void SetCombo(bool isCombo) { _isCombo = isCombo; }
  // Plays "start"; without a figure the tentacle has risen at once.
  void Activate() override;
  void ReturnToPool() override;

  // Risen and running (a timed tentacle between its rise and its sinking).
  bool IsActive() const { return _isActive; }
  bool IsCasting() const { return _isCasting; }
  // Its life is not over yet.
  bool IsAlive() const { return _cooldownTimeLife < _timeLife; }
  bool IsLeft() const;
  ember::Vec2 Center() const;
  // A live enemy's hit circle meets the rectangle.
  bool HasTargetInArea() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnStartComplete();
  void OnLoopComplete();
  void OnLoopEvent(const std::string& eventName);
  void PlayIdle();
  void Slam();
  void Sink();
  void ImpactEnemiesInArea();

  bool _isCombo = false;
  bool _isActive = false;
  bool _isCasting = false;
  bool _isIdle = false;
  float _timeLife = 0;          // seconds
  float _interval = 0;          // seconds between slams
  float _cooldownTimeLife = 0;  // seconds lived
  float _cooldownInterval = 0;  // seconds since the last slam began
  float _damagePercent = 100;

  DESCRIBE(TentacleDelivery, HeroAbilityDelivery, area, offset, abilityKind, regenMana)
};

}  // namespace emberwall
