// The dragon lord's three abilities and what each leaves on the field (the boss itself is
// BossRaidDragonLord).
//
// - EnemyAbilityDragonBreath: when its rage is full, a stream of fire from its jaws onto the wall for
//   Duration seconds, one hit of DamagePercent of its damage every TickInterval (DragonBreathDelivery).
// - EnemyAbilityDragonSmash: on a cooldown, both fists on two neighbouring board columns, chosen and shown
//   as a warning WarningDuration before it is ready; the heroes there are stunned for DebuffDuration and the
//   wall takes DamagePercent of its damage (DragonSmashDelivery).
// - EnemyAbilityMeteorRain: on a cooldown, SummonCount meteors on distinct board cells, 0.1 s apart; each
//   slows the attacks of the heroes it lands on by BuffPercent for BuffDuration seconds and hits the wall for
//   DamagePercent of its damage (MeteorRainDelivery).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/enemies/enemy_ability_delivery.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class CharacterGroup;

class EnemyAbilityDragonBreath : public EnemyUltAbility {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "ult_start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "ult_loop";
  static constexpr const char* STR_ANIM_NAME_END = "ult_end";

  void OnStartAbility() override;
  void OnActivate() override;
  void OnEndChannel() override;

  DESCRIBE(EnemyAbilityDragonBreath, EnemyUltAbility)
};

// The fire stream: "start", then "loop" while it burns, then "end", after which it goes back to its pool.
// Its bone `targetBoneName` is held on the wall's centre line, so the stream always reaches the wall.
class DragonBreathDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop";
  static constexpr const char* STR_ANIM_NAME_END = "end";

  SkeletonController skeletonController;
  std::string targetBoneName = "target";

  void Setup(float duration, float tickInterval, int dmg, bool isCrit);
  void Activate() override;
  void ReturnToPool() override;
  bool IsActive() const { return isActive; }
  ember::Vec2 TargetPos() const { return targetPos; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnStartComplete();
  void OnEndComplete();
  void Tick();
  void OnUpdateLocal(ember::anim::Skeleton& skeleton);

  int targetBone = -1;
  ember::Vec2 targetPos{0, 0};
  float lifeTime = 0;
  float tickInterval = 0;
  float tickTimer = 0;
  int dmg = 0;
  bool isCrit = false;
  bool isActive = false;

  DESCRIBE(DragonBreathDelivery, EnemyAbilityDelivery, skeletonController, targetBoneName)
};

class EnemyAbilityDragonSmash : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_NAME = "skill1";

  using Columns = std::vector<ember::Ref<CharacterGroup>>;

  void OnUpdate() override;
  void OnStartAbility() override;
  void OnActivate() override;
  void OnComplete() override;
  void ClearAbility() override;
  bool IsWarning() const { return isWarning; }
  const std::pair<Columns, Columns>& ColumnPairs() const { return columnPairs; }

 protected:
  void OnDisable() override;
  void ShowWarning(bool show);

  bool isWarning = false;
  std::pair<Columns, Columns> columnPairs;

  DESCRIBE(EnemyAbilityDragonSmash, EnemySkillAbility)
};

// Both fists coming down: each "hit" event stuns the heroes of the listed cells, clears their warning and
// hits the wall; the end of "hit" returns it to its pool.
class DragonSmashDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_NAME = "hit";

  SkeletonController skeletonController;
  std::vector<ember::Ref<CharacterGroup>> column;
  float dmg = 0;
  float stunDuration = 0;

  void Setup(const std::vector<ember::Ref<CharacterGroup>>& cells, float stunDuration, float dmg);
  void Activate() override;
  void OnHitEvent();
  void OnComplete();
  void ReturnToPool() override;

 protected:
  void Awake() override;

  DESCRIBE(DragonSmashDelivery, EnemyAbilityDelivery, skeletonController)
};

class EnemyAbilityMeteorRain : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_NAME = "skill2";
  static constexpr float kDropInterval = 0.1f;  // seconds of game time between two meteors

  void OnStartAbility() override;
  void OnActivate() override;

 protected:
  void OnDestroy() override;
  ember::Task<> RainAsync(ember::CancellationToken token);

  std::unique_ptr<ember::CancellationSource> cts;

  DESCRIBE(EnemyAbilityMeteorRain, EnemySkillAbility)
};

// One meteor: it falls from the sky onto its cell, growing as it comes; where it lands it slows the heroes
// of the cell and hits the wall.
class MeteorRainDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  ember::Ref<ember::Node> tfRenderer;
  SkeletonController skeletonController;
  float timeToImpact = 0.6f;
  std::string easeFall = "in-quad";
  ember::Vec2 endSize{1, 1};

  void Setup(CharacterGroup& cell, float debuffValue, float debuffDuration, float dmgPercent);
  void DealDamage();
  void ReturnToPool() override;
  CharacterGroup* Cell() const { return characterGroup.Get(); }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void OnDisable() override;
  void SetRotation();
  void Falling();
  void OnLanded();

  ember::Ref<CharacterGroup> characterGroup;
  float debuffValue = 0;
  float debuffDuration = 0;
  float dmgPercent = 0;

  DESCRIBE(MeteorRainDelivery, EnemyAbilityDelivery, skeletonController, timeToImpact, easeFall, endSize)
};

}  // namespace emberwall
