// The kraken's abilities and what they send (the boss itself is BossRaidKraken).
//
// - KrakenBossNormalAttack: a tentacle from the left or the right lashes the wall; ChanceActive percent of
//   the attacks slam a whole board column instead (KrakenBossPassiveDelivery): a warning, then the heroes
//   of the column are stunned and the wall is hit.
// - KrakenBossWaterBreathAbility: on a cooldown, a jet of water at the wall (WaterBreathDelivery).
// - KrakenBossBubbleAbility: on a cooldown, a bubble rises and drifts towards two cells of the board's first
//   row; at the wall it bursts (KrakenBossBubbleExplodeAttack), stunning the heroes of both cells.
// - KrakenBossUltAbility: when its rage is full, the kraken rages and charges a water orb (KrakenUltDelivery)
//   that it then drops on the wall: a share of the wall's maximum hit points, and every hero stunned. The
//   charge is the moment the heroes can interrupt it: a full interruption gauge breaks the orb and stuns
//   the kraken. Each cast carries a version; callbacks of an older cast are ignored.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/character_group_grid.h"
#include "battle/enemies/enemy_ability_delivery.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "config/modify_stat_data.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

class CharacterGroup;
class EnemyBossRaid;

// Points a controller at the skeleton of the descendant named `child` (the node itself when empty) and
// subscribes it.
void BindSkeleton(SkeletonController& controller, ember::Node& root, std::string_view child);
// Plays `clip` once or looping at `speed` on track 0; false when the figure has no rig to play it on.
bool PlaySkeleton(SkeletonController& controller, const std::string& clip, bool loop, float speed);

// ---- The tentacle attack

class KrakenBossNormalAttack : public EnemyNormalAttackAbility {
 public:
  static constexpr const char* STR_ANIM_NAME_LEFT = "attack1";
  static constexpr const char* STR_ANIM_NAME_RIGHT = "attack2";
  ember::Ref<ember::Node> muzzle1, muzzle2;  // the right and the left tentacle's origin
  PoolEntry poolEntryPassive;                // the column slam; poolEntry is the tentacle strike
  ember::Ref<ember::Node> muzzle;
  bool isLeft = false;
  bool isActivePassive = false;
  int activeSubSkills = 0;

  void OnStartAbility() override;
  void OnActivate() override;
  void OnDeliveryComplete();
  void OnSubSkillComplete();
  static void DescribeMore(ember::TypeInfo& info);

 private:
  void StrikeTentacle();
  void SlamColumn();

  DESCRIBE(KrakenBossNormalAttack, EnemyNormalAttackAbility, poolEntryPassive)
};

class KrakenBossNormalAttackDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_IMPACT_FX = "water_fx";
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";
  SkeletonController skeletonControllerTentacle, skeletonControllerImpact;
  bool isLeft = false;
  float scaleTime = 1;
  std::string chosenAnimName;
  std::function<void()> onComplete;

  void Setup(bool left, float scale, std::function<void()> complete);
  void Activate() override;
  void OnHitEvent(const std::string& eventName);
  void OnEndComplete();
  void ReturnToPool() override;

 protected:
  void Awake() override;

  DESCRIBE(KrakenBossNormalAttackDelivery, EnemyAbilityDelivery)
};

class KrakenBossPassiveDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  SkeletonController skeletonControllerBack, skeletonControllerFront;
  CharacterGroupGrid::Cells collumn;
  float dmgPercent = 1;  // a fraction of the owner's final damage
  float stunDuration = 0;
  float warningDuration = 0;
  std::function<void()> onComplete;

  void Setup(const CharacterGroupGrid::Cells& cells, float castTime, float stun, float dmg,
             std::function<void()> complete);
  void Activate() override;
  void OnStartComplete();
  void OnHitEvent(const std::string& eventName);
  void OnEndComplete();
  void ReturnToPool() override;

 protected:
  void Awake() override;

 private:
  ember::Task<> EndAfterWarning(float seconds, std::uint32_t play);
  void ShowWarnings(bool show) const;
  std::uint32_t play_ = 0;  // an earlier activation's wait never ends a later one

  DESCRIBE(KrakenBossPassiveDelivery, EnemyAbilityDelivery, dmgPercent, stunDuration, warningDuration)
};

// ---- The water breath

class KrakenBossWaterBreathAbility : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_NAME = "skill2";
  void OnStartAbility() override;
  void OnActivate() override;
  DESCRIBE(KrakenBossWaterBreathAbility, EnemySkillAbility)
};

class WaterBreathDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  SkeletonController skeletonController;
  int dmg = 0;
  bool isCrit = false;

  void Setup(int damage, bool critical);
  void OnHit(const std::string& eventName);
  void ReturnToPool() override;

 protected:
  void Awake() override;

  DESCRIBE(WaterBreathDelivery, EnemyAbilityDelivery)
};

// ---- The bubbles

class KrakenBossBubbleAbility : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ABILITY_ID = "BR1-ES4";
  std::string summoningId;
  ember::Ref<ember::Node> tfSummonMuzzle;
  std::string STR_ANIM_RIG = "skill3";
  std::vector<EStatType> mofidiStats;  // which of the bubble's stats this ability sets
  std::pair<ember::Ref<CharacterGroup>, ember::Ref<CharacterGroup>> target;

  void OnStartAbility() override;
  void OnActivate() override;
  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(KrakenBossBubbleAbility, EnemySkillAbility, summoningId, STR_ANIM_RIG, mofidiStats)
};

class KrakenBossBubbleExplodeAttack : public EnemyNormalAttackAbility {
 public:
  std::vector<ember::Ref<CharacterGroup>> target;
  float duration = 0;

  void SetupCharacterGroup(CharacterGroup* first, CharacterGroup* second, float stun);
  void OnActivate() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ember::Task<> KillAfter(float seconds);
  std::unique_ptr<ember::CancellationSource> cts;

  DESCRIBE(KrakenBossBubbleExplodeAttack, EnemyNormalAttackAbility)
};

// ---- The ultimate and its orb

class KrakenUltDelivery : public EnemyProjectile {
 public:
  static constexpr const char* STR_ANIM_START = "start";
  static constexpr const char* STR_ANIM_LOOP = "loop";
  static constexpr const char* STR_ANIM_LOOP2 = "loop2";
  static constexpr const char* STR_ANIM_END = "end";
  static constexpr const char* STR_ANIM_FAIL = "fail";
  SkeletonController skeletonController;

  void Play(const char* clip, bool loop = false);
  // Stops the orb where it is and plays `clip` once; the release follows at its end.
  void End(const char* clip);
  // Plays "end"; the release follows at its end.
  void ReturnToPool() override;
  void OnReturnToPool();
  bool IsEnding() const { return ending_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // The start clip gives way to the loop, unless the orb is already ending.
  void OnStartComplete();

  bool ending_ = false;

  DESCRIBE(KrakenUltDelivery, EnemyProjectile)
};

class KrakenBossUltAbility : public EnemyUltAbility, public IEnemyProjectileArriveHandler {
 public:
  enum class UltState { None = 0, Starting = 1, Channeling = 2, Interrupted = 3, Stunned = 4, Firing = 5 };
  static constexpr const char* STR_ANIM_ULT_START = "ult_start";
  static constexpr const char* STR_ANIM_ULT_LOOP = "ult_loop";
  static constexpr const char* STR_ANIM_ULT_END = "ult_end";
  static constexpr const char* STR_ANIM_NAME_START = "start";
  static constexpr const char* STR_ANIM_NAME_LOOP2 = "loop2";
  static constexpr const char* STR_ANIM_NAME_END = "end";
  static constexpr const char* STR_ANIM_NAME_FAIL = "fail";
  static constexpr float kArriveDistance = 0.25f;

  int damage = 0;
  ember::Ref<KrakenUltDelivery> proj;
  ember::Ref<EnemyBossRaid> bossRaid;
  UltState ultState = UltState::None;
  float stateTimer = 0;
  int castVersion = 0;
  bool hasCompleted = false;

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void UpdateCasting() override;
  void OnComplete() override;
  void ClearAbility() override;
  void OnUltStartEnd(int version);
  bool SpawnChargingDelivery();
  void FinishChanneling(int version);
  void ActivateUltimate(int version);
  void OnChannelingInterrupted();
  void StartStun(int version);
  void OnProjectileArrived(EnemyProjectile& projectile, int param) override;
  void CompleteUlt(int version);
  bool IsCurrentCast(int version) const { return version == castVersion && ultState != UltState::None; }
  void UnsubscribeInterruption();

 protected:
  void OnDestroy() override;

 private:
  bool OwnerAlive() const;
  void BreakOrb();
  float ClipLength(const char* clip) const;

  DESCRIBE(KrakenBossUltAbility, EnemyUltAbility)
};

}  // namespace emberwall
