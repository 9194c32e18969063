// Obsidian Lord, the Legend shadow knight: his attack now and then turns into a hollow strike, a volley of
// dark shots at whoever he targets; his skill tears a dark rift open at his feet that strikes the column
// above it; and his ultimate looses a shadow that hops up the field, devouring the square it lands on and,
// once upgraded, growing with each hop and executing weakened enemies.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/hit_event_area_delivery.h"
#include "battle/heroes/hero_base.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace ember {
class CancellationSource;
}

namespace emberwall {

class ObsidianLord : public HeroRangeBase {
  DESCRIBE(ObsidianLord, HeroRangeBase)
};

// ---- Normal attack: the hollow strike

class ObsidianLordNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: an attack event fires the hollow strike
  int numberBullets = 0;   // shots of one hollow strike
  float duration = 0;      // seconds after each shot
  DESCRIBE(ObsidianLordNormalAttackData, AbilityData, chanceActive, numberBullets, duration)
};

class ObsidianLordNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;  // the hollow strike's shot
  ObsidianLordNormalAttackData obsidianLordData;

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(ObsidianLordNormalAttack, HeroNormalAttackAbility, poolEntrySkill)

 private:
  ember::Task<void> HollowStrike(int numberBullets, float duration);
  void FireHollowShot(EnemyControllerBase& target);
};

// ---- Dark Rift: the skill

class DarkRiftData : public AbilityData {
 public:
  float cooldown = 0;
  float damagePercent = 0;
  EffectDataList effectDataList;
  DESCRIBE(DarkRiftData, AbilityData, cooldown, damagePercent, effectDataList)
};

class HeroAbilityDarkRift : public HeroSkillAbility {
 public:
  static constexpr float MARGIN_X = 0;
  static constexpr float kLineY = -2;  // the rift opens on this line, at the hero's x

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  DarkRiftData& Data() { return _data; }

  DESCRIBE(HeroAbilityDarkRift, HeroSkillAbility)

 private:
  DarkRiftData _data;
};

// The rift: it strikes the rectangle standing on it once, on the first "hit" of its "skill" clip. Each
// enemy struck rolls its own critical; the hit carries the hero's plain final damage at the rift's percent
// (at least 1), so a critical is multiplied once, where the hit is dealt.
class DarkRiftDelivery : public HitEventAreaDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_SKILL = "skill";

  DarkRiftDelivery() { area = {2, 6}; }
  void SetPercentScalar(float scalar);

  DESCRIBE(DarkRiftDelivery, HitEventAreaDelivery)

 protected:
  const char* ClipName() const override { return STR_ANIM_NAME_SKILL; }
  EAbilityKind StrikeKind() const override { return EAbilityKind::Skill; }
  void Strike(EnemyControllerBase& enemy, int strike) override;

 private:
  float _percentScalar = 0;
};

// ---- Shadow Devour: the ultimate

class ShadowDevourData : public AbilityData {
 public:
  int numberOfJump = 0;
  int area = 0;  // side of the struck square, world units
  float damagePercent = 0;
  float executeThresholdPercent = 0;  // up to 1 a fraction, above it a percent of the maximum hit points
  bool isExecute = false;
  bool isAreaScale = false;
  DESCRIBE(ShadowDevourData, AbilityData, numberOfJump, area, damagePercent, executeThresholdPercent,
           isExecute, isAreaScale)
};

class ShadowDevourDelivery;

// The shadow leaves as the ultimate starts and hops on its own: the hero is not held by the cast and goes
// on attacking, and its "ult" clip fires nothing.
class HeroAbilityShadowDevour : public HeroUltAbility {
 public:
  static constexpr const char* STR_ANIM_ULT = "ult";

  ember::Vec2 offsetSpawn{0, 0};
  float hopDistance = 4;
  float hopHeight = 2.5f;
  float hopTime = 0.35f;
  bool moveVertical = true;
  bool playUltAnimOnce = true;

  void AssignAnimation() override;
  bool CanActivate() override;
  void Activate() override;
  void CancelAbility() override;
  void ListRecords(KeptRecords& records) override;
  ShadowDevourData& Data() { return _data; }
  ShadowDevourDelivery* RunningDelivery() const { return _runningDelivery.Get(); }

  DESCRIBE(HeroAbilityShadowDevour, HeroUltAbility, offsetSpawn, hopDistance, hopHeight, hopTime,
           moveVertical, playUltAnimOnce)

 private:
  ShadowDevourData _data;
  ember::Ref<ShadowDevourDelivery> _runningDelivery;
};

class ShadowDevourDelivery : public HeroAbilityDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop";
  static constexpr const char* STR_ANIM_NAME_END = "end";
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";
  static constexpr float kMinHopTime = 0.05f;
  static constexpr float kEdgeMargin = 0.2f;  // of the current area, on the jitter axis
  static constexpr float kExecuteTolerance = 0.0001f;

  ember::Vec2 baseArea{2, 2};
  ember::Vec2 expandStep{1, 1};
  SkeletonController skeletonController;  // the figure under the delivery's node
  ember::Ref<ember::Node> goFx;           // optional: the area's look, scaled to the area

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroAbilityDelivery::Init;
  void SetDirection(bool isLeft);
  void SetMoveMode(bool moveVertical, bool isUp);
  void SetData(int jumps, int area, float hopDistance, float hopHeight, float hopTime, float threshold,
               float percentScalar, bool isExecute, bool isAreaScale);
  void Activate() override;
  void ReturnToPool() override;
  void ApplyAreaScale();
  ember::Vec2 Center() const { return WorldPosition(); }
  ember::Vec2 CurrentArea() const { return _currentArea; }
  int HopsDone() const { return _hopsDone; }
  int JumpCount() const { return _jumpCount; }
  float ExecuteThreshold() const { return _executeThreshold01; }
  bool IsRunning() const { return _isRunning; }
  // Strikes the square of `area` about `p`: executes the weakened, hurts the rest.
  void DoImpact(ember::Vec2 p, ember::Vec2 area);

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnStartComplete();
  void OnLoopEvent(const std::string& name);
  void OnLoopComplete();
  void OnEndComplete();
  void StopHopping();
  ember::Task<void> Bounce();
  ember::Task<bool> Hop(ember::Vec2 from, ember::Vec2 dir);

  int _jumpCount = 0;
  float _hopDistance = 0, _hopHeight = 0, _hopTime = 0;
  float _executeThreshold01 = 0;
  float _percentScalar = 0;
  bool _isLeft = false;
  bool _isExecute = false, _isAreaScale = false;
  bool _isRunning = false;
  std::unique_ptr<ember::CancellationSource> _cts;
  bool _moveVertical = false, _isUp = false;
  ember::Vec2 _currentArea{0, 0};
  int _hopsDone = 0;
  bool _waitingImpactEvent = false;
  bool _endRequested = false;

  DESCRIBE(ShadowDevourDelivery, HeroAbilityDelivery, baseArea, expandStep)
};

}  // namespace emberwall
