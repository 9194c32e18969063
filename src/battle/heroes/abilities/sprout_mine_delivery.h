// A mine a hero throws onto the field: it flies in an arc to its spot, lands armed, grows stronger every
// second it waits, and goes off when an enemy steps into its trigger oval or when its life runs out. It
// plays "loop" while it flies, "start" as it lands, then "loop" again, and "end" as it goes off; the
// explosion strikes its oval on the "hit" event of "end" (a mine that merely times out strikes only when
// `dealDamageOnTimeoutEnd` is set). A struck enemy is slowed when the record's effects are switched on.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace ember {
class CancellationSource;
}
namespace ember::scene {
class TrailRenderer;
}

namespace emberwall {

class MovementController;

class SproutMineData : public AbilityData {
 public:
  float cooldown = 0;
  bool isEffectActive = false;      // mines slow and carry the skill's effects
  float damagePercent = 0;          // the explosion's percent when the mine lands
  float damagePercentIncrease = 0;  // added every second the landed mine waits
  float maxDamage = 0;              // percent: the growth stops once past it
  float slowPercent = 0;
  float slowDuration = 0;  // seconds
  float lifeTime = 0;      // seconds a landed mine waits; 0 or less: the mine's own default
  int sproutCount = 0;     // mines a cast throws
  DESCRIBE(SproutMineData, AbilityData, cooldown, isEffectActive, damagePercent, damagePercentIncrease,
           maxDamage, slowPercent, slowDuration, lifeTime, sproutCount)
};

class SproutMineDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop";
  static constexpr const char* STR_ANIM_NAME_END = "end";
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kArcHeight = 3;
  static constexpr float kTopScale = 1.2f;
  static constexpr float kStartTimeScale = 1.5f;
  static constexpr float kGrowthPeriod = 1;  // seconds

  enum class EndCause { None = 0, Hit = 1, Timeout = 2 };

  ember::Ref<MovementController> movementController;  // the own node's when unset
  ember::Ref<ember::scene::TrailRenderer> trail;      // optional
  ember::Vec2 areaActive{1.2f, 0.8f};                 // full size of the trigger oval
  ember::Vec2 areaExplosion{2.4f, 1.4f};              // full size of the explosion oval
  SkeletonController skeletonController;              // the figure under the delivery's node
  float defaultLifetimeSeconds = 6;
  bool dealDamageOnTimeoutEnd = false;

  // The frame's set-up with the effects; unarmed, flying look.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  // Its damage at the record's percent and its flight to `targetPos`, landing after kFlightSeconds.
  void Setup(const SproutMineData& data, ember::Vec2 targetPos);
  // Landed: armed, "start", and the growth begins.
  void OnActive();
  void ReturnToPool() override;

  bool IsArmed() const { return _isActive; }
  EndCause Cause() const { return _endCause; }
  // Percent gained since landing.
  float CurrentDamage() const { return _currentDamage; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CheckHit();
  void TimeoutVanish();
  void GoOff(EndCause cause);
  void OnStartComplete();
  void OnEndEvent(const std::string& name);
  void OnEndComplete();
  void ImpactWithEnemy(EnemyControllerBase* enemy);
  void RegisterClips();
  void StopGrowth();
  ember::Task<void> Grow();

  EndCause _endCause = EndCause::None;
  bool _isActive = false;
  float _lifetimeRemaining = 0;
  SproutMineData _data;
  float _currentDamage = 0;
  std::unique_ptr<ember::CancellationSource> _cts;

  DESCRIBE(SproutMineDelivery, HeroAbilityDelivery, areaActive, areaExplosion, defaultLifetimeSeconds,
           dealDamageOnTimeoutEnd)
};

}  // namespace emberwall
