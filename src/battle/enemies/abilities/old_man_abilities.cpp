/*
 * Drives a boss with two forms: clips, coroutines and pooled projectiles turn its casts into
 * damage on the wall and a status on board cells. Skill 3 sets the owner's transform flag once the
 * boss is low on hit points; the normal attack and skills 1 and 2 read that flag to choose their
 * clips, and skill 1 also to choose bombs or rockets. Series of shots run as coroutines that hold
 * a cancellation token and check it, and that the boss still fights, before each shot, because
 * either may change during a wait. Pooled objects are initialised, given their target or damage,
 * and then activated where they have that step, in that order.
 */
#include "battle/enemies/abilities/old_man_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_caster.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/elite_volley_abilities.h"
#include "battle/enemies/animation_controller_rig.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/rig_attack_utility.h"
#include "battle/wall/player_wall_controller.h"
#include "config/modify_stat_data.h"
#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "foundation/random_draw.h"
#include "presentation/fx/enemy_hit_fx.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The floor of 1 makes an unset
// or zero count still fire once and keeps SeriesSpacing from dividing by zero.
int RoundedCount(float value) { return std::max(1, static_cast<int>(RoundHalfEven(value))); }

// A missing owner counts as not transformed, so callers fall back to the first form's clips.
bool Transformed(const EnemyControllerBase* owner) { return owner && owner->GetIsTransform(); }

// A boss that died or went back to its pool throws, fires and strikes no more, also where a series is under
// way.
bool Fighting(const EnemyControllerBase* owner) { return owner && owner->IsPresent() && !owner->IsDead(); }

// A blow on the wall from none of the heroes' foes in particular: no attacker, so no thorns strike back.
void HitWallAt(int damage, ember::Vec2 at, bool critical) {
  // The wall is looked up for each blow, so a blow with no wall in the level is simply dropped.
  if (PlayerWallController* wall = CurrentLevelWall()) wall->TakeDamage(DamageInfo(damage, at, critical));
}

// The spacing of a series: (RecoverTime - CastTime) / count, with 0.15 for either when unset.
float SeriesSpacing(const ActiveAbilityBase& ability, int count) {
  // With RecoverTime 2, CastTime 0.5 and 5 shots this gives 0.3 seconds. A RecoverTime shorter
  // than CastTime gives a negative value; callers wait only on a positive one, so the whole series
  // then goes out at once.
  return (ability.GetStat(AbilityParam::RecoverTime, 0.15f) -
          ability.GetStat(AbilityParam::CastTime, 0.15f)) /
         static_cast<float>(count);
}

// The member is emptied before Cancel runs, so code woken by the cancellation already finds no
// source here and cannot cancel it a second time.
void CancelSource(std::unique_ptr<ember::CancellationSource>& source) {
  if (!source) return;
  std::unique_ptr<ember::CancellationSource> ending = std::move(source);
  ending->Cancel();
}

}  // namespace

// ---- Normal attack

void MadMaxOldManNormalAttack::OnStartAbility() {
  // Marks this cast, so that the end callback of an earlier clip cannot finish a later one.
  const int version = ++_castVersion;
  _currentHit = 0;
  const float speed = owner && owner->StatModifier() ? owner->StatModifier()->FinalAtkSpeed() : 1;
  // A normal attack plays at the boss's attack speed but no slower than 0.8; any other ability
  // kind plays at plain speed.
  scaleTime = eAbilityKind == EAbilityKind::NormalAttack ? std::max(speed, 0.8f) : 1.0f;
  const std::string clip = Transformed(owner) ? "attack2" : "attack";
  auto* rig = owner ? dynamic_cast<AnimationControllerRig*>(owner->AnimationController()) : nullptr;
  // The number of blows comes from the clip itself, at least 1 because the damage is divided by
  // it.
  _hitCount = std::max(1, RigAttackUtility::GetHitCount(rig ? rig->SkeletonAnimation() : nullptr, clip));
  const int total =
      static_cast<int>(std::trunc(GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner)));
  // The cast's damage is shared among the blows in whole numbers: 103 over 4 hits gives 25 each
  // with 3 left over, and the last hit deals 28, so the sum stays 103.
  _damagePerHit = total / _hitCount;
  _remainDamage = total % _hitCount;
  // Read once per cast, so all blows of one clip are critical or none is.
  _isCritical = owner && owner->StatModifier() && owner->StatModifier()->IsCritical();
  if (!rig) return;
  ember::Ref<MadMaxOldManNormalAttack> self(this);
  rig->PlayAnimationAttack(
      clip, scaleTime,
      [self] {
        if (self) self->DealDamage();
      },
      [self, version] {
        // Ends the cast only if it is still the one that played this clip and is still casting.
        // The state is cleared before OnComplete.
        if (!self || self->_castVersion != version || !self->IsCasting()) return;
        self->SetAbilityState(AbilityPlayState::None);
        self->OnComplete();
      },
      0);
}

void MadMaxOldManNormalAttack::DealDamage() {
  // A blow refused here is not counted in _currentHit either.
  if (!Fighting(owner) || (abilityCaster && abilityCaster->ShouldCancelNormalAttack())) return;
  ++_currentHit;
  const int damage = _damagePerHit + (_currentHit == _hitCount ? _remainDamage : 0);
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return;
  // One point serves both the damage and the impact effect, so they show at the same place.
  const ember::Vec2 at = wall->GetRandomHitPosition(wallPart);
  HitWallAt(damage, at, _isCritical);
  if (FxManager* fx = FxManager::Find()) fx->PlayFxImpactEnemyAttack(at, owner->Id());
}

// ---- Skill 1: fire bombs, or rocket barrages once transformed

void MadMaxOldManSkill1Ability::OnEnable() {
  // A cancelled source stays cancelled, so each time the boss is enabled again from the pool it
  // needs a new one; without it the next life's series would stop at once.
  EnemySkillAbility::OnEnable();
  CancelSource(_cts);
  _cts = std::make_unique<ember::CancellationSource>();
}

// Stops a running series before the base class shuts down, since the coroutine would otherwise
// wake up on a disabled boss.
void MadMaxOldManSkill1Ability::OnDisable() {
  CancelSource(_cts);
  EnemySkillAbility::OnDisable();
}

void MadMaxOldManSkill1Ability::OnStartAbility() {
  EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr;
  if (!anim) return;
  ember::Ref<MadMaxOldManSkill1Ability> self(this);
  // The callback ignores its string argument, so each call of it starts a series, whatever event
  // name it carries.
  anim->PlayAnimation(Transformed(owner) ? STR_ANIM_SKILL_TRANS : STR_ANIM_SKILL, false, 1, 0, {}, {},
                      [self](const std::string&) {
                        if (self) self->OnEventHit();
                      });
}

void MadMaxOldManSkill1Ability::OnEventHit() {
  const ember::CancellationToken token = _cts ? _cts->Token() : ember::CancellationToken{};
  // The form is read again here, at the event, and not carried over from the start of the clip.
  ember::Task<> run = Transformed(owner) ? FireBoomAsync(token) : FireAsync(token);
  run.WithCancellation(token);
}

ember::Task<> MadMaxOldManSkill1Ability::FireAsync(ember::CancellationToken token) {
  // The coroutine outlives this call, so it holds the boss by a Ref and tests it again after each
  // wait.
  ember::Ref<EnemyControllerBase> boss(owner);
  PlayerWallController* wall = CurrentLevelWall();
  if (!boss || !wall) co_return;
  Shot shot = ReadShot(*this);
  shot.to = wall->GetRandomHitPosition(wallPart);
  shot.arcHeight = GetStat(AbilityParam::ProjectileHeight, 3);
  const int count = RoundedCount(GetStat(AbilityParam::ProjectileCount, 1));
  const float delay = std::max(0.0f, GetStat(AbilityParam::ProjectileDelayTime, 0.2f));
  for (int i = 0; i < count; ++i) {
    if (token.IsCancelled() || !Fighting(boss.Get())) co_return;
    const ember::Vec2 from = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : boss->WorldPosition();
    SpawnProjectile(from, shot.to, shot.damage, shot.flySpeed, shot.lifeTime, shot.arcHeight);
    if (i < count - 1 && delay > 0) co_await ember::Delay(delay);
  }
}

void MadMaxOldManSkill1Ability::SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage,
                                                float flySpeed, float lifeTime, float arcHeight) {
  auto* bomb = PoolManager::Ins().Spawn<FireBombProjectile>(poolEntry, attackPosition, 0);
  if (!bomb) return;
  // Only arc bombs get a flight curve; bombs of another move type keep their own way of flying.
  // Everything is set before Activate starts the bomb.
  if (bomb->moveType == EProjectileMoveType::Arc) bomb->SetArcFlight(attackPosition, targetPos, arcHeight);
  bomb->Init(owner);
  bomb->Setup(flySpeed, lifeTime, damage);
  bomb->SetFireBomb(GetStat(AbilityParam::DotDuration, 0), BurnDamage(),
                    GetStat(AbilityParam::TickInterval, 0));
  bomb->Activate();
}

// Damage per burn tick, rounded up so that a small share does not vanish: 250 damage at 5 percent
// is 12.5 and burns for 13. An unset percentage gives 0.
float MadMaxOldManSkill1Ability::BurnDamage() const {
  return std::ceil(FinalDamageOf(owner) * GetStat(AbilityParam::DotDmgPercent, 0) * 0.01f);
}

// Transformed form: no projectile flies. After a fixed 1.5 second wait each rocket is an effect, a
// direct hit and a burning patch at one wall point.
ember::Task<> MadMaxOldManSkill1Ability::FireBoomAsync(ember::CancellationToken token) {
  ember::Ref<EnemyControllerBase> boss(owner);
  co_await ember::Delay(1.5);
  if (token.IsCancelled() || !Fighting(boss.Get()) || !CurrentLevelWall()) co_return;
  const float final_damage = FinalDamageOf(boss.Get());
  // Worked out once after the wait, so a damage change during the barrage does not alter its later
  // rockets. Rounded up: 333 at 50 percent is 166.5 and deals 167.
  const int damage =
      static_cast<int>(std::ceil(final_damage * GetStat(AbilityParam::DamagePercent, 100) * 0.01f));
  const int count = RoundedCount(GetStat(AbilityParam::ProjectileCount, 1));
  const float spacing = std::max(GetStat(AbilityParam::ProjectileDelayTime, 0.2f), 0.0f);
  for (int i = 0; i < count; ++i) {
    if (token.IsCancelled() || !Fighting(boss.Get())) co_return;
    // Fetched again for each rocket, since the wall may go away during a wait. Each rocket also
    // draws its own point, unlike the bombs of the first form.
    PlayerWallController* wall = CurrentLevelWall();
    if (!wall) co_return;
    const ember::Vec2 at = wall->GetRandomHitPosition(wallPart);
    if (FxManager* fx = FxManager::Find())
      fx->PlayFxRocket(at, static_cast<int>(ERocketFxType::RocketSkill2));
    HitWallAt(damage, at, false);
    // The patch takes its place from the hit and its burn from the same stats as the bombs. If the
    // pool gives none, the direct hit has still been dealt.
    if (auto* patch = PoolManager::Ins().Spawn<FireBombDelivery>(entry, at, 0)) {
      patch->Init(owner);
      patch->Setup(GetStat(AbilityParam::DotDuration, 0), BurnDamage(),
                   GetStat(AbilityParam::TickInterval, 0));
    }
    if (i < count - 1 && spacing > 0) co_await ember::Delay(spacing);
  }
}

// ---- Skill 2: rockets onto the board

void MadMaxOldManSkill2Ability::Setup(EnemyControllerBase* enemy) {
  // Both id buffers are sized once to the board, or to 32 without one, so that casting allocates
  // nothing for them. The -1 is a filler that a cast overwrites up to its own candidate count.
  EnemySkillAbility::Setup(enemy);
  _grid = BoardGrid();
  const std::size_t size = _grid ? static_cast<std::size_t>(std::max(1, _grid->Count())) : 32;
  _candidateIds.assign(size, -1);
  _pickedIds.assign(size, -1);
}

void MadMaxOldManSkill2Ability::OnStartAbility() {
  // Holds back normal attacks for the cast time, at least 0.05 seconds, so that one does not cut
  // into this clip.
  if (abilityCaster) abilityCaster->BlockNormalFor(std::max(GetStat(AbilityParam::CastTime, 0.42f), 0.05f));
  PlayOwnerAnimation(owner, Transformed(owner) ? STR_ANIM_SKILL_TRANS : STR_ANIM_SKILL);
}

void MadMaxOldManSkill2Ability::OnActivate() {
  // A new cast ends the series of the one before, so this ability has at most one series running.
  CancelSource(_cts);
  _cts = std::make_unique<ember::CancellationSource>();
  FireAsync(_cts->Token()).WithCancellation(_cts->Token());
}

// Cancelling stops only rockets not yet launched; those in the air move by their own Update and
// still land.
void MadMaxOldManSkill2Ability::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  CancelSource(_cts);
}

void MadMaxOldManSkill2Ability::OnDisable() {
  CancelSource(_cts);
  EnemySkillAbility::OnDisable();
}

// Entries past the returned count are left from earlier casts, so readers must stop at that count.
int MadMaxOldManSkill2Ability::BuildCandidates() {
  if (!_grid) return 0;
  int count = 0;
  for (const auto& entry : _grid->Groups()) {
    const CharacterGroup* cell = entry.Get();
    if (!cell || cell->IsEmpty() || (ignoreLocked && cell->IsLocked())) continue;
    // A board with more filled cells than the buffer holds is cut off here, which keeps the write
    // below in bounds.
    if (count >= static_cast<int>(_candidateIds.size())) break;
    _candidateIds[static_cast<std::size_t>(count++)] = cell->GroupId();
  }
  return count;
}

int MadMaxOldManSkill2Ability::PickKFromCandidates_NoAlloc(int need, int count) {
  // Asking for 5 rockets with 3 filled cells yields 3, so no cell is aimed at twice in one cast.
  const int k = std::min(need, count);
  if (k <= 0) return 0;
  // A partial shuffle: the first k places end up holding k distinct candidates in random order.
  std::copy_n(_candidateIds.begin(), count, _pickedIds.begin());
  for (int i = 0; i < k; ++i) {
    // Drawing from i onwards leaves the picks already made in place. From 4, 7, 9 with k = 2,
    // drawing place 2 and then place 1 gives 9 and 7.
    const int j = RandomInt(i, count);
    std::swap(_pickedIds[static_cast<std::size_t>(i)], _pickedIds[static_cast<std::size_t>(j)]);
  }
  return k;
}

ember::Task<> MadMaxOldManSkill2Ability::FireAsync(ember::CancellationToken token) {
  if (!_grid) co_return;
  const int need = RoundedCount(GetStat(AbilityParam::ProjectileCount, 5));
  const int count = BuildCandidates();
  if (count <= 0) co_return;
  const int k = PickKFromCandidates_NoAlloc(need, count);
  if (k <= 0) co_return;
  // Spaced by the number asked for, not the number found: 5 rockets over 2 seconds leave 0.4
  // apart, and with only 3 cells they still leave at 0, 0.4 and 0.8.
  const float spacing = SeriesSpacing(*this, need);
  const float stun = GetStat(AbilityParam::BuffDuration, 3);
  const ember::Vec2 launch =
      tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : (owner ? owner->WorldPosition() : WorldPosition());
  for (int i = 0; i < k; ++i) {
    if (token.IsCancelled() || !_grid || !Fighting(owner)) co_return;
    CharacterGroup* cell = _grid->GetById(_pickedIds[static_cast<std::size_t>(i)]);
    // A cell or rocket that cannot be had is skipped without its wait, so the next one follows
    // directly.
    if (!cell) continue;
    auto* rocket = PoolManager::Ins().Spawn<MadMaxOldManRocketDelivery>(poolEntry, launch, 0);
    if (!rocket) continue;
    rocket->Init();
    // The landing point is fixed at launch, but the cell travels as an id and is looked up again
    // on impact. Activate needs both this id and the grid from Init, so it comes last.
    rocket->SetTarget(cell->GroupId(), cell->WorldPosition(), applyStatus, stun);
    rocket->Activate();
    if (i < k - 1 && spacing > 0) co_await ember::Delay(spacing);
  }
}

// ---- The rocket

void MadMaxOldManRocketDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&MadMaxOldManRocketDelivery::goRender>("goRender", true));
}

// Readies a pooled rocket: Update does nothing while the state is None, the render node is hidden,
// and the present scale is kept for ReturnToPool to restore.
void MadMaxOldManRocketDelivery::Init() {
  _grid = BoardGrid();
  _state = State::None;
  _defaultScale = LocalScale();
  SetRenderView(false);
}

void MadMaxOldManRocketDelivery::SetRenderView(bool show) {
  ember::Node* render = goRender.Get();
  if (!render) return;
  render->SetActive(show);
  const ember::Vec2 scale = render->Scale();
  // The sign of the height turns the picture over: upright at 1.5 when shown for the fall,
  // mirrored while hidden. The width is left as it is.
  render->SetScale({scale.x, show ? 1.5f : -1.5f});
}

void MadMaxOldManRocketDelivery::SetTarget(int groupId, ember::Vec2 position, EHeroStatus status,
                                           float duration) {
  _groupId = groupId;
  _targetPos = position;
  _status = status;
  _duration = duration;
}

void MadMaxOldManRocketDelivery::Activate() {
  _state = State::Launch;
  // Measured from where the rocket stands now, so it must already be at its launch point. From y =
  // 2 with a launchHeight of 10 it turns at 12.
  _peakY = WorldPosition().y + launchHeight;
  CharacterGroup* cell = _grid ? _grid->GetById(_groupId) : nullptr;
  // Marks the target cell for the whole flight; Impact takes the mark off again.
  if (CharacterGroupAnimationController* look = cell ? cell->AnimationController() : nullptr)
    look->EnableAnimationWarning(true);
}

void MadMaxOldManRocketDelivery::Update() {
  const float dt = DeltaTime();
  ember::Vec2 at = WorldPosition();
  switch (_state) {
    case State::Launch:
      at.y += launchSpeed * dt;
      if (at.y >= _peakY) {
        // At the peak the rocket jumps sideways above its target and is shown. Setting y to the
        // peak drops any overshoot of a long frame.
        SetWorldPosition({_targetPos.x, _peakY});
        SetRenderView(true);
        _state = State::Falling;
      } else {
        SetWorldPosition(at);
      }
      break;
    case State::Falling:
      at.y -= fallSpeed * dt;
      if (at.y <= _targetPos.y) {
        // Snaps to the target, as a long frame may have carried it below. Impact must come before
        // ReturnToPool, which clears the cell id and the duration it uses.
        SetWorldPosition(_targetPos);
        Impact();
        ReturnToPool();
      } else {
        SetWorldPosition(at);
      }
      break;
    case State::None: break;
  }
}

// Hits whoever stands in the cell now, not those who stood there at launch. A cell emptied
// meanwhile still loses its warning and shows the explosion, but no status is given.
void MadMaxOldManRocketDelivery::Impact() {
  CharacterGroup* cell = _grid ? _grid->GetById(_groupId) : nullptr;
  if (!cell) return;
  if (CharacterGroupAnimationController* look = cell->AnimationController())
    look->EnableAnimationWarning(false);
  if (FxManager* fx = FxManager::Find())
    fx->PlayFxRocket(cell->WorldPosition(), static_cast<int>(ERocketFxType::RocketSkill1));
  if (!cell->IsEmpty()) ApplyStatusToHeroesOf(*cell, _status, _duration);
}

// Clears the flight's data before the release, which comes last because the rocket may be handed
// out again from then on.
void MadMaxOldManRocketDelivery::ReturnToPool() {
  SetLocalScale(_defaultScale);
  _state = State::None;
  _duration = 0;
  _groupId = -1;
  _targetPos = {};
  PoolManager::Ins().Release(this);
}

// ---- Skill 3: the transformation

void MadMaxOldManSkill3Ability::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  _activated = false;  // each life of a pooled boss may transform once
}

bool MadMaxOldManSkill3Ability::IsHpBelowActivationThreshold() const {
  if (!owner) return false;
  // With an IndexCount of 50 and 1000 maximum hit points this holds from 500 down. Left unset, the
  // threshold is 0 hit points.
  return owner->GetCurrentHp() <= owner->GetMaxHp() * BigNumber(GetStat(AbilityParam::IndexCount, 0) / 100);
}

bool MadMaxOldManSkill3Ability::CanActivate() {
  return !_activated && EnemySkillAbility::CanActivate() && IsHpBelowActivationThreshold();
}

void MadMaxOldManSkill3Ability::OnStartAbility() { PlayOwnerAnimation(owner, animName); }

// The flag set at the end makes a second activation do nothing, so the modifiers and the owner's
// bonuses are not added twice in one life.
void MadMaxOldManSkill3Ability::OnActivate() {
  if (_activated || !owner) return;
  ApplyModifiers();
  ApplyModifyOwner();
  owner->SetTransform(true);
  _activated = true;
}

void MadMaxOldManSkill3Ability::ApplyModifiers() {
  AbilityCaster* caster = owner ? owner->AbilityCaster() : nullptr;
  for (const AbilityModifierData& data : abilityModifierDatas) {
    if (data.targetAbilityName.empty()) continue;
    auto* ability =
        caster ? dynamic_cast<EnemyActiveAbilityBase*>(caster->GetAbility(data.targetAbilityName)) : nullptr;
    // A wrong ability name in the data costs only its own entry; the remaining ones are still
    // applied.
    if (!ability) {
      ember::LogWarning("[MadMaxOldManSkill3Ability] Cannot find ability : " + data.targetAbilityName);
      continue;
    }
    if (data.modifiers.empty()) continue;
    std::vector<StatBlockModifier<AbilityParam>> modifiers;
    modifiers.reserve(data.modifiers.size());
    for (const AbilityParamModifier& entry : data.modifiers)
      modifiers.push_back({entry.type, entry.kind, entry.value});
    // The source name joins sourceId and the target's name, so each target's modifiers carry their
    // own label.
    ability->AddDataModifier(modifiers, sourceId + "_" + data.targetAbilityName);
    ember::LogInfo("[MadMaxOldManSkill3Ability] Apply " + std::to_string(modifiers.size()) +
                   " modifier(s) -> " + data.targetAbilityName);
  }
}

void MadMaxOldManSkill3Ability::SpeedModifier() {
  // Adds ATK_SPD as a percentage to the boss's own attack speed, 0 when unset. DamageModifier does
  // the same to damage with BuffPercent.
  if (EnemyStatModifier* stats = owner ? owner->StatModifier() : nullptr)
    stats->AddModifyStat(std::make_shared<ModifyStatData>(EStatType::AttackSpeed, EValueModifyType::Percent,
                                                          GetStat(AbilityParam::ATK_SPD, 0)));
}

void MadMaxOldManSkill3Ability::DamageModifier() {
  if (EnemyStatModifier* stats = owner ? owner->StatModifier() : nullptr)
    stats->AddModifyStat(std::make_shared<ModifyStatData>(EStatType::Damage, EValueModifyType::Percent,
                                                          GetStat(AbilityParam::BuffPercent, 0)));
}

void MadMaxOldManSkill3Ability::ApplyModifyOwner() {
  SpeedModifier();
  DamageModifier();
}

// ---- Ultimate: the strikes

void MadMaxOldManUltAbility::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&MadMaxOldManUltAbility::startMuzzle>("startMuzzle", true));
}

void MadMaxOldManUltAbility::DropSpawns() { CancelSource(_spawnCts); }

void MadMaxOldManUltAbility::OnStartAbility() {
  // The enemy's attack state starts again the ability its caster has just started, in the same frame: that
  // is the same cast, whose first strike is already on its way.
  if (_spawnCts && _startFrame == Time().frame) return;
  // The number lets a series see that a later cast has replaced it, besides its token. The new
  // source is made before the series starts, which takes its token from it.
  const int cast_id = ++_castId;
  _startFrame = Time().frame;
  DropSpawns();
  _spawnCts = std::make_unique<ember::CancellationSource>();
  EnemyUltAbility::OnStartAbility();
  SpawnUltAsync(cast_id, _spawnCts->Token()).WithCancellation(_spawnCts->Token());
}

ember::Task<> MadMaxOldManUltAbility::SpawnUltAsync(int castId, ember::CancellationToken token) {
  const int count = RoundedCount(GetStat(AbilityParam::ProjectileCount, 1));
  const float spacing = SeriesSpacing(*this, count);
  for (int i = 0; i < count; ++i) {
    if (token.IsCancelled() || castId != _castId || !Fighting(owner)) co_return;
    // Strikes alternate between two prefabs and two muzzles: of 3 strikes the first and third use
    // poolEntry at tfAtkMuzzle, the second muzzlePoolEntry at startMuzzle.
    const bool even = i % 2 == 0;
    const PoolEntry& entry = even ? poolEntry : muzzlePoolEntry;
    ember::Node* muzzle = even ? tfAtkMuzzle.Get() : startMuzzle.Get();
    const ember::Vec2 at = muzzle ? muzzle->WorldPosition() : WorldPosition();
    if (auto* strike = PoolManager::Ins().Spawn<MadMaxOldManUltDelivery>(entry, at, 0)) {
      ember::Ref<MadMaxOldManUltAbility> self(this);
      // Spawning deals no damage; the strike calls back when its own clip reaches the hit. The Ref
      // covers an ability that is gone by then.
      strike->Init(owner, [self] {
        if (self) self->DealDamage();
      });
      strike->Activate();
    }
    if (i < count - 1 && spacing > 0) co_await ember::Delay(spacing);
  }
}

void MadMaxOldManUltAbility::OnComplete() {
  // Drops strikes not yet spawned. Those already out keep their callback and can still hit after
  // the cast has ended.
  DropSpawns();
  EnemyUltAbility::OnComplete();
}

void MadMaxOldManUltAbility::OnDisable() {
  DropSpawns();
  EnemyUltAbility::OnDisable();
}

// Each strike deals the full DamagePercent, not a share of it, and reads damage and critical at
// the moment of its hit. Halves go to even: 101 at 50 percent is 50.5 and deals 50.
void MadMaxOldManUltAbility::DealDamage() {
  if (!Fighting(owner)) return;
  const float raw = GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner);
  const bool critical = owner->StatModifier() && owner->StatModifier()->IsCritical();
  HitWallAt(static_cast<int>(RoundHalfEven(raw)), owner->WorldPosition(), critical);
}

// ---- One strike

void MadMaxOldManUltDelivery::Init(EnemyControllerBase* enemy, HitCallback onHit) {
  EnemySkeletonFxDelivery::Init(enemy);
  _onHit = std::move(onHit);
  _hasHit = false;
  GetNode().SetActive(true);
  // A pooled strike may still hold the clip of its last use, so its tracks are emptied before the
  // new one plays.
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get(); skeleton && skeleton->HasRig())
    skeleton->State().ClearTracks();
}

void MadMaxOldManUltDelivery::Activate() {
  // The clip's name and looping are set ahead of the base Activate, and the track is read after
  // it; without a track there is nothing to listen to.
  animationName = "skill";
  loop = false;
  EnemySkeletonFxDelivery::Activate();
  if (!_trackEntry) return;
  event_listener_ = _trackEntry->on_event.Add(
      ember::Lifetime(*this),
      [this, entry = _trackEntry.get()](ember::anim::TrackEntry& track, const ember::anim::EventData& event) {
        // Events of any other track are ignored, so a different clip cannot set off this strike's
        // hit.
        if (&track == entry) OnSkillEvent(event.name);
      });
}

void MadMaxOldManUltDelivery::OnSkillEvent(const std::string& eventName) {
  // One strike hits at most once, even if its clip carries several "hit" events.
  if (_hasHit || eventName != "hit") return;
  _hasHit = true;
  if (_onHit) _onHit();
}

void MadMaxOldManUltDelivery::ReturnToPool() {
  // The listener and the callback go before the base class returns the strike, so its next use
  // starts with neither and cannot strike for an earlier cast.
  if (_trackEntry) _trackEntry->on_event.Remove(event_listener_);
  _onHit = nullptr;
  _hasHit = false;
  EnemySkeletonFxDelivery::ReturnToPool();
}

}  // namespace emberwall
