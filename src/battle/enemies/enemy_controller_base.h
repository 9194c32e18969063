// One enemy of a run. A wave spawner takes it from its pool (template "Enemy/" + id) and calls OnInit with
// the spawn's stat modifiers and, optionally, a stat row; from then on it lives by itself: it walks down its
// lane to the fortress wall, stands and attacks through its abilities once the wall is within its attack
// range, takes the heroes' hits, dies, and goes back to its pool after `delayDyingTime`.
//
// Its work is split over components on its template: movement (MoveComponent), animation
// (EnemyAnimationController), stats and damage intake (EnemyStatModifier), statuses (EnemyStatusApplier),
// abilities (EnemyAbilityCaster) and sounds (EnemyAudioGetter). From frame to frame it runs a state machine
// of seven states (enemy_states.h). Bosses, the resource boss and golems are subclasses that replace OnInit,
// the hit handling, Dead and the pool return.
//
// The object is pooled: one instance lives through many spawns, and OnInit resets what a new life needs. A
// holder that keeps an enemy across frames keeps a Ref and the life count (LifeCount) it saw, since the Ref
// stays true while the copy serves a later life.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/character_base.h"
#include "battle/combat/generic_state_machine.h"
#include "battle/modifiers/modify_stat_data_list.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "engine/async/cancellation.h"
#include "engine/core/event.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {

class CircleShape;
class HeroDamageInfo;
class EnemyAbilityCaster;
class EnemyAnimationController;
class EnemyAudioGetter;
class EnemyStatModifier;
class EnemyStatusApplier;
class HeroBase;
class MoveComponent;
class PlayerWallController;
class Shape2D;

// The owned artifact's value (a percent for the artifacts that weaken enemies), 0 when not owned.
float OwnedArtifactValue(EArtifactType type);

class EnemyControllerBase : public CharacterBase {
 public:
  EnemyControllerBase();
  ~EnemyControllerBase() override;

  // Hooks that abilities subscribe to. This class raises only onFirstHit; golems raise onPerHp and onDead,
  // the enemy normal attacks onAttacked. Nothing raises onWillDie.
  ember::Event<> onPerHp, onDead, onAttacked, onWillDie, onFirstHit;

  // ---- Template fields
  std::string id;     // key of the stat row, the death effect and the pool entry
  float size = 0.3f;  // radius of the hit circle, world units; also the death effect's scale
  ember::Ref<ember::Node> tfCenterPoint;  // optional centre of the body
  ember::Ref<MoveComponent> moveComponent;
  ember::Ref<EnemyAnimationController> animationController;
  ember::Ref<EnemyStatModifier> statModifier;
  ember::Ref<EnemyStatusApplier> statusApplier;
  ember::Ref<EnemyAbilityCaster> abilityCaster;
  ember::Ref<EnemyAudioGetter> audioGetter;  // optional
  bool isDelayDying = false;
  bool isRigAnimationSetup = false;
  float delayDyingTime = 0.5f;  // seconds between death and the return to the pool; keep it above 0
  std::string skinID;           // base skin that skin-changing abilities start from

  // ---- Set-up and life
  // The spawn: stats, the spawn pipeline's modifiers (appended to the list in place), statuses, abilities,
  // sounds, then the spawn animation or the walk. Nothing at all when the level has no wall.
  virtual void OnInit(ModifyStatDataList& modifyStatDataList, const EnemyBasicStatDataConfig* statDataConfig);
  virtual void OnSpawnIntroComplete();
  void StartPostSpawnFlow();
  // Waits `delayDyingTime` of game time (cancellable), then ReturnToPool.
  virtual ember::Task<> ReturnToPoolAsync(ember::CancellationToken token);
  virtual void ReturnToPool();
  bool IsPresent() const;
  // The modifiers this enemy was spawned with, before the spawn pipeline added its own: what its summons
  // start from. Slows, auras and other bonuses gained since stay with the summoner, and the pipeline adds
  // its modifiers to the summon once, at the summon's own spawn.
  const ModifyStatDataList& ModifiersForSummon() const { return spawn_modifiers_; }
  // Raised by each spawn; a kept enemy compares it to know the life it saw.
  std::uint32_t LifeCount() const { return life_count_; }

  // ---- States
  virtual void ChangeStaticState();
  virtual void ChangeIdleState();
  virtual void ChangeMoveState();
  virtual void ChangeAttackState();
  virtual void ChangeDieState();
  virtual void ChangeDisableState();
  virtual void ChangeEndGameState();
  bool IsMoveState() const;
  bool IsIdleState() const;
  bool IsStaticState() const;
  bool IsAttackState() const;
  bool IsDisableState() const;
  bool IsDieState() const;
  bool IsEndGameState() const;
  // Null before the first spawn.
  const GenericStateMachine<EnemyControllerBase>* StateMachine() const {
    return stateMachine ? &*stateMachine : nullptr;
  }
  bool CanMove() const;
  bool CanAttack() const;
  bool IsDisabled() const;

  // ---- Hit points and death
  // Hit points at or below 0, or a death pending.
  bool IsDead() const;
  using AliveObject::TakeDamage;
  void TakeDamage(HeroDamageInfo damageInfo, ElementType element) override;
  // Ordinary enemies ignore a hit without element; bosses and golems take it.
  void TakeDamage(HeroDamageInfo damageInfo) override;
  // Hit points to 0, the die state, every status and ability cleared.
  void Kill();
  // Takes percentage / 100 of the maximum, without armor, element, text, events or statistics.
  void ReducedCurrentHpByPercentageOfMaxHp(float percentage);
  // Strictly below.
  bool IsEnemyBelowHpPercentage(float percentage) const;
  void Dead() override;
  BigNumber GetCurrentHp() const override;
  BigNumber GetMaxHp() const override;
  // Enemies never hit critically.
  float FinalCriticalDamageMul() const override { return 1; }
  // Sets isDeathProcessed; true when it was clear (the first death of this life).
  bool TryProcessDeath();
  bool IsDeathProcessed() const { return isDeathProcessed; }

  // ---- Geometry
  ember::Vec2 CenterPosition() const;
  float Size() const { return size; }
  ember::Box GetBounds() const override;

  // ---- Targeting and misses
  void SetTargetable(bool value) { IsTargetAble = value; }
  bool IsTargetAbleProperty() const { return IsTargetAble; }
  void SetMissHeroProjectileChance(float chance);
  void ClearMissHeroProjectileChance() { _missHeroProjectileChance = 0; }
  virtual bool ShouldMissHeroProjectile();
  void ShowMissText();

  // ---- Flags for abilities
  void SetAbilityActive(bool value) { isAbilityActive = value; }
  bool IsAbilityActive() const { return isAbilityActive; }
  void SetHidden(bool value) { IsHidden = value; }
  void SetTransform(bool value) { IsTransform = value; }
  bool GetIsHidden() const { return IsHidden; }
  bool GetIsTransform() const { return IsTransform; }
  HeroBase* LastAttackerHero() const;
  void SetLastAttackerHero(HeroBase* hero);
  // The move component's enabled flag = value and not IsDead().
  void EnableMove(bool value);
  // Hands targetPosition and the final move speed to the move component and enables it.
  void SetMoveTarget();
  const std::string& Id() const { return id; }
  ember::Vec2 WallPosition() const { return wallPosition; }
  ember::Vec2 TargetPosition() const { return targetPosition; }
  void SetTargetPosition(ember::Vec2 value) { targetPosition = value; }
  float DmgTakenIncreaseByArtifact() const { return dmgTakenIncreaseByArtifact; }
  bool IsGameEnded() const { return isGameEnded; }
  bool IsSpawningIntro() const { return isSpawningIntro; }
  bool IsDeadProperty() const { return isDead; }

  // ---- Components
  MoveComponent* MoveComp() const;
  EnemyAnimationController* AnimationController() const;
  EnemyStatModifier* StatModifier() const;
  EnemyStatusApplier* StatusApplier() const;
  EnemyAbilityCaster* AbilityCaster() const;
  EnemyAudioGetter* AudioGetter() const;

  // ---- Event handlers
  void HandleEventLevelFailed(const std::any& payload);
  virtual void HandleEventBossHalfTime(const std::any& payload) {}

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  // A component reference the template left unset is the node's own component of that kind, else the
  // first one below it: a template usually puts them all on the enemy's node.
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

  // Steps 2 to 6 of the spawn, shared with the bosses: flags, a new state machine, the Fruit value, the
  // wall and walk target, the animation controller on and set up. `wall` is never null here. It also keeps
  // `spawn_modifiers`, as the spawner gave them, for ModifiersForSummon.
  void PrepareSpawn(PlayerWallController& wall, bool clear_first_hit,
                    const ModifyStatDataList& spawn_modifiers);
  // The spawn animation if there is one, else the walk.
  void StartSpawnAnimationOrWalk();
  void ListenRunEvents();
  void StopListeningRunEvents();
  // The unit's damage text for a hit of this enemy.
  // Where the enemy's damage, status and miss texts appear.
  ember::Vec2 TextPoint() const;
  void ShowTextDamage(const HeroDamageInfo& damageInfo, const BigNumber& damage, ElementType element,
                      EnemyType enemyType) const;
  // The end of every hit, read after the hit points' observers ran: while the enemy lives, a real hit shows
  // its number and the take-hit animation (a hit of 0 ends silently); a killing hit shows its number and
  // starts the death. Either is counted for the hero.
  // `on_survived` runs after the take-hit animation of a real hit the enemy survives.
  void ConcludeHit(const HeroDamageInfo& damageInfo, const BigNumber& damage, ElementType element,
                   bool clear_abilities_on_death, const std::function<void()>& on_survived = {});
  // The die state, every status effect cleared and, when asked, every ability.
  void EnterDeath(bool clear_abilities);
  void ChangeState(IGenericState<EnemyControllerBase>* state);

  bool isAbilityActive = false;
  std::unique_ptr<ember::CancellationSource> ctsDieDelay;
  ember::Vec2 wallPosition;
  ember::Vec2 targetPosition;
  float dmgTakenIncreaseByArtifact = 0;  // Fruit / 100; bosses and golems multiply incoming damage by 1 + it
  bool isGameEnded = false;
  bool isSpawningIntro = false;
  bool isDeathProcessed = false;
  float _missHeroProjectileChance = 0;  // 0..1
  bool _raisedFirstHpLoss = false;
  bool isDead = true;
  bool IsTargetAble = true;
  bool IsHidden = false;
  bool IsTransform = false;
  // Held in the enemy and made anew by each spawn: a crowd's updates read it every frame. The states it
  // moves between are shared by every enemy (enemy_states.h).
  std::optional<GenericStateMachine<EnemyControllerBase>> stateMachine;

 private:
  ember::Ref<HeroBase> last_attacker_;
  std::string last_attacker_id_;
  std::uint32_t life_count_ = 0;
  ModifyStatDataList spawn_modifiers_;
  EventDispatcher::Handle level_failed_listener_;
  EventDispatcher::Handle boss_half_time_listener_;

  DESCRIBE(EnemyControllerBase, CharacterBase, id, size, isDelayDying, isRigAnimationSetup, delayDyingTime,
           skinID)
};

// An enemy that attacks from afar; it has no behaviour of its own (its abilities shoot).
class EnemyRangeController : public EnemyControllerBase {
  DESCRIBE(EnemyRangeController, EnemyControllerBase)
};

}  // namespace emberwall
