// The old man's five abilities (the boss itself is BigBossMadMaxOldMan). Once transformed (its third skill),
// each of the others plays its second clip: "attack2", "skill4", "skill5" and "ult2".
//
// - MadMaxOldManNormalAttack: a hammer blow whose damage is split over the "hit" events of its clip, each
//   landing on a random part of the wall (a total of 100 over 3 hits lands as 33, 33 and 34).
// - MadMaxOldManSkill1Ability: each event of its clip throws a volley of fire bombs at one random point of
//   the wall; transformed, each event starts a rocket barrage instead, 1.5 s later, on random points.
// - MadMaxOldManSkill2Ability: up to ProjectileCount rockets rise, then fall on distinct random board cells
//   and stun their heroes for BuffDuration.
// - MadMaxOldManSkill3Ability: once, at or below IndexCount percent of its hit points, the transformation:
//   other abilities' parameters change, attack speed and damage rise.
// - MadMaxOldManUltAbility: when its rage is full, a series of ProjectileCount strikes on the wall, from the
//   attack muzzle and the start muzzle in turn; one cast spawns exactly ProjectileCount strikes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/enemy_ability_behaviours.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_skeleton_fx_delivery.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "battle/heroes/hero_status_applier.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class CharacterGroupGrid;

class MadMaxOldManNormalAttack : public EnemyNormalAttackAbility {
 public:
  int wallPart = 0;  // the wall part of the last hit

  void OnStartAbility() override;
  void DealDamage();
  int HitCount() const { return _hitCount; }
  int DamagePerHit() const { return _damagePerHit; }
  int RemainDamage() const { return _remainDamage; }

 private:
  int _castVersion = 0;
  int _hitCount = 1;
  int _currentHit = 0;
  int _damagePerHit = 0;
  int _remainDamage = 0;
  bool _isCritical = false;

  DESCRIBE(MadMaxOldManNormalAttack, EnemyNormalAttackAbility)
};

class MadMaxOldManSkill1Ability : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill1";
  static constexpr const char* STR_ANIM_SKILL_TRANS = "skill4";
  PoolEntry entry;  // the burning patch that each rocket of the transformed barrage leaves
  int wallPart = 0;

  bool CanActivate() override { return EnemySkillAbility::CanActivate() && InRange(); }
  void OnStartAbility() override;
  void OnActivate() override {}
  void OnEventHit();
  ember::Task<> FireAsync(ember::CancellationToken token);
  ember::Task<> FireBoomAsync(ember::CancellationToken token);
  void SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage, float flySpeed,
                       float lifeTime, float arcHeight) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float BurnDamage() const;  // per tick: DotDmgPercent of the final damage, rounded up

  std::unique_ptr<ember::CancellationSource> _cts;

  DESCRIBE(MadMaxOldManSkill1Ability, EnemySkillAbility, entry)
};

class MadMaxOldManSkill2Ability : public EnemySkillAbility {
 public:
  static constexpr const char* STR_ANIM_SKILL = "skill2";
  static constexpr const char* STR_ANIM_SKILL_TRANS = "skill5";
  bool ignoreLocked = true;
  EHeroStatus applyStatus = EHeroStatus::Stunned;

  void Setup(EnemyControllerBase* enemy) override;
  void OnStartAbility() override;
  void OnActivate() override;
  void ClearAbility() override;
  ember::Task<> FireAsync(ember::CancellationToken token);
  // The ids of the usable cells with heroes into _candidateIds; returns how many.
  int BuildCandidates();
  // Moves k = min(need, count) distinct random candidates to the front of _pickedIds; returns k.
  int PickKFromCandidates_NoAlloc(int need, int count);
  const std::vector<int>& PickedIds() const { return _pickedIds; }

 protected:
  void OnDisable() override;

 private:
  ember::Ref<CharacterGroupGrid> _grid;
  std::vector<int> _candidateIds;
  std::vector<int> _pickedIds;
  std::unique_ptr<ember::CancellationSource> _cts;

  DESCRIBE(MadMaxOldManSkill2Ability, EnemySkillAbility, ignoreLocked, applyStatus)
};

// A rocket of the second skill: it rises launchHeight above its launch point, then falls onto its cell and
// stuns the cell's heroes. It deals no damage.
class MadMaxOldManRocketDelivery : public CachedBehaviour, public IPooledObject {
 public:
  enum class State { None = 0, Launch = 1, Falling = 2 };
  float launchHeight = 8;
  float launchSpeed = 15;  // units per second
  float fallSpeed = 25;    // units per second
  ember::Ref<ember::Node> goRender;

  void Init();
  void SetRenderView(bool show);
  void SetTarget(int groupId, ember::Vec2 position, EHeroStatus status, float duration);
  void Activate();
  void Impact();
  void ReturnToPool() override;
  State CurrentState() const { return _state; }
  int GroupId() const { return _groupId; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;
  void OnDisable() override { _state = State::None; }

 private:
  ember::Vec2 _defaultScale{1, 1};
  ember::Ref<CharacterGroupGrid> _grid;
  int _groupId = -1;
  ember::Vec2 _targetPos{};
  EHeroStatus _status = EHeroStatus::Stunned;
  float _duration = 0;
  float _peakY = 0;
  State _state = State::None;

  DESCRIBE(MadMaxOldManRocketDelivery, CachedBehaviour, launchHeight, launchSpeed, fallSpeed)
};

// Parameter changes the transformation makes to another ability of the boss, named by its id.
struct AbilityModifierData {
  std::string targetAbilityName;
  std::vector<AbilityParamModifier> modifiers;
  DESCRIBE(AbilityModifierData, void, targetAbilityName, modifiers)
};

class MadMaxOldManSkill3Ability : public EnemySkillAbility {
 public:
  std::string animName = "skill3";
  std::vector<AbilityModifierData> abilityModifierDatas;
  std::string sourceId = "Skill3";

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override;
  // The owner's hit points at or below IndexCount percent of its maximum; false without an owner.
  bool IsHpBelowActivationThreshold() const;
  void OnStartAbility() override;
  void OnActivate() override;
  void ApplyModifiers();
  void SpeedModifier();
  void DamageModifier();
  void ApplyModifyOwner();
  bool Activated() const { return _activated; }

 private:
  bool _activated = false;

  DESCRIBE(MadMaxOldManSkill3Ability, EnemySkillAbility, animName, abilityModifierDatas, sourceId)
};

class MadMaxOldManUltAbility : public EnemyUltAbility {
 public:
  PoolEntry muzzlePoolEntry;  // the strike from the start muzzle
  ember::Ref<ember::Node> startMuzzle;

  void OnStartAbility() override;
  void OnActivate() override {}  // the strikes come from the start
  ember::Task<> SpawnUltAsync(int castId, ember::CancellationToken token);
  void OnComplete() override;
  void DealDamage();
  int CastId() const { return _castId; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnDisable() override;

 private:
  void DropSpawns();

  std::unique_ptr<ember::CancellationSource> _spawnCts;
  int _castId = 0;
  std::uint64_t _startFrame = 0;  // the frame of the running cast's start

  DESCRIBE(MadMaxOldManUltAbility, EnemyUltAbility, muzzlePoolEntry)
};

// One strike of the ultimate: its rig plays "skill" once and hits the wall on the clip's first "hit" event,
// then goes back to its pool.
class MadMaxOldManUltDelivery : public EnemySkeletonFxDelivery {
 public:
  using HitCallback = std::function<void()>;
  using EnemySkeletonFxDelivery::Init;

  void Init(EnemyControllerBase* enemy, HitCallback onHit);
  void OnSkillEvent(const std::string& eventName);
  void Activate() override;
  void ReturnToPool() override;
  bool HasHit() const { return _hasHit; }

 private:
  HitCallback _onHit;
  bool _hasHit = false;
  ember::ListenerId event_listener_{};

  DESCRIBE(MadMaxOldManUltDelivery, EnemySkeletonFxDelivery)
};

}  // namespace emberwall
