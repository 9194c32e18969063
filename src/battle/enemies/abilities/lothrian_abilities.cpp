/*
 * Gives an enemy summoner, a handmaiden and a small runner their abilities: summoning disciples,
 * healing allies, a one-time transformation, blows at the wall, a status put on random board cells
 * and a run to the wall. For the skills, OnStartAbility mainly plays a clip, and the effect
 * follows in a separate call such as SummonDiscipleAsync, HealAlliesInRange or OnActivate, so the
 * two halves share state through members: the muzzle node holds the summoning point and flags hold
 * the progress. Both summoning abilities go through SummonOne, which spawns a disciple and then
 * overwrites its stats. The runner's tween moves its node, and its melee attack stays blocked
 * until that tween has arrived.
 */
#include "battle/enemies/abilities/lothrian_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_area.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/damage_info.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/pre_healing_event.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "foundation/random_draw.h"
#include "presentation/fx/animated_heal_fx.h"
#include "presentation/fx/animated_rig_fx.h"
#include "presentation/fx/fx_manager.h"

namespace emberwall {

namespace {

// Does nothing without an owner or an animation controller, and then onComplete is dropped rather
// than called. No step that must happen may therefore depend on the callback alone.
void PlayOnce(EnemyControllerBase* owner, const std::string& clip, float speed,
              EnemyAnimationController::Callback onComplete = {}) {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(clip, false, speed, 0, std::move(onComplete));
}

// A disciple of the summoner at `at`, with the listed stats overwritten; null when none came.
EnemyControllerBase* SummonOne(EnemyControllerBase& summoner, const std::string& enemyId, ember::Vec2 at,
                               const SummonStats& stats, const std::vector<EStatType>& listed,
                               const BigNumber* attackSpeed) {
  // The spawn comes first because the stats are written onto the living disciple. A null result
  // leaves nothing to adjust, and the callers simply don't count it.
  EnemyControllerBase* disciple = SpawnSummon(summoner, enemyId, at);
  if (!disciple) return nullptr;
  ApplySummonStats(*disciple, stats, listed, attackSpeed != nullptr);
  // Attack speed is written last, and only if the caller passed a value and the list names the
  // stat. The ultimate passes null and so never reaches this step.
  if (attackSpeed && std::find(listed.begin(), listed.end(), EStatType::AttackSpeed) != listed.end())
    LothrianSkill1Ability::ModifyStatAttackSpeed(*disciple, *attackSpeed);
  return disciple;
}

int CeilCount(float value) { return std::max(0, static_cast<int>(std::ceil(value))); }

}  // namespace

// ---- Skill 1: disciples at one random point

void LothrianSkill1Ability::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&LothrianSkill1Ability::tfSummonMuzzle>("tfSummonMuzzle", true));
}

// Picks the summoning point when the clip starts and stores it in the muzzle's position, where
// SummonDiscipleAsync reads it later. Only x is random, across the width of the map; y stays as it
// was. Without map bounds the muzzle keeps its place.
void LothrianSkill1Ability::OnStartAbility() {
  if (tfSummonMuzzle) {
    ember::Vec2 point = tfSummonMuzzle->WorldPosition();
    if (const MapBoundsManager* bounds = MapBoundsManager::Find()) {
      const MapRect& map = bounds->BoundsMap();
      point.x = RandomReal(map.x, map.x + map.width);
    }
    tfSummonMuzzle->SetWorldPosition(point);
  }
  PlayOnce(owner, STR_ANIM_RIG, 1);
}

// Runs to its end before returning, despite its name, and returns how many disciples really came,
// which can be fewer than the count asked for.
int LothrianSkill1Ability::SummonDiscipleAsync() {
  if (!owner || !owner->StatModifier()) return 0;
  const EnemyStatModifier& own = *owner->StatModifier();
  SummonStats stats = ReadSummonStats(*this, *owner);
  // Replaces whatever move speed ReadSummonStats gave, so the disciples are handed the summoner's
  // own.
  stats.moveSpeed = own.MoveSpeed();
  // ATK_SPD is a percentage of the summoner's final attack speed: at 1.5 and 80 the disciples get
  // 1.5 * 80 / 100 = 1.2. The default of 100 passes the speed on unchanged.
  const BigNumber attackSpeed(static_cast<double>(own.FinalAtkSpeed()) * GetStat(AbilityParam::ATK_SPD, 100) /
                              100);
  // Read once before the loop, so all disciples of a cast appear at the same point. The owner's
  // position stands in when there is no muzzle.
  const ember::Vec2 at = tfSummonMuzzle ? tfSummonMuzzle->WorldPosition() : owner->WorldPosition();
  const int count = CeilCount(GetStat(AbilityParam::SummonCount, 1));
  int summoned = 0;
  for (int i = 0; i < count; ++i) {
    if (SummonOne(*owner, summoningId, at, stats, mofidiStats, &attackSpeed)) ++summoned;
  }
  return summoned;
}

// This setter and the three after it are static, so code without an ability instance can use them,
// as SummonOne does. An enemy without a stat modifier is left untouched.
void LothrianSkill1Ability::ModifyStatDamage(EnemyControllerBase& enemy, const BigNumber& value) {
  if (EnemyStatModifier* stats = enemy.StatModifier()) stats->SetStat(EStatType::Damage, value);
}

void LothrianSkill1Ability::ModifyStartHp(EnemyControllerBase& enemy, const BigNumber& value) {
  if (EnemyStatModifier* stats = enemy.StatModifier()) stats->SetStat(EStatType::Hp, value);
}

void LothrianSkill1Ability::ModifyStatAttackSpeed(EnemyControllerBase& enemy, const BigNumber& value) {
  if (EnemyStatModifier* stats = enemy.StatModifier()) stats->SetStat(EStatType::AttackSpeed, value);
}

void LothrianSkill1Ability::ModifyStatMoveSpeed(EnemyControllerBase& enemy, float value) {
  if (EnemyStatModifier* stats = enemy.StatModifier()) stats->SetStat(EStatType::MoveSpeed, BigNumber(value));
}

// ---- Ultimate: disciples at the golem spawn points

void LothrianUltAbility::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&LothrianUltAbility::tfSummonMuzzle>("tfSummonMuzzle", true));
}

void LothrianUltAbility::OnStartAbility() { PlayOnce(owner, STR_ANIM_RIG, 1); }

int LothrianUltAbility::SummonDiscipleAsync() {
  if (!owner) return 0;
  const SummonStats stats = ReadSummonStats(*this, *owner);
  // Filtering here keeps other entries of modifyStats, such as attack speed, from reaching the
  // disciples even if the data lists them.
  std::vector<EStatType> listed;  // hit points and damage only
  for (EStatType type : modifyStats) {
    if (type == EStatType::Hp || type == EStatType::Damage) listed.push_back(type);
  }
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  const int count = CeilCount(GetStat(AbilityParam::SummonCount, 1));
  int summoned = 0;
  for (int i = 0; i < count; ++i) {
    ember::Vec2 at = tfSummonMuzzle ? tfSummonMuzzle->WorldPosition() : owner->WorldPosition();
    // The golem point is asked for anew for each disciple, so a different answer puts the next one
    // elsewhere. It takes precedence over the muzzle, which in turn takes precedence over the
    // owner's position.
    if (const ember::Node* point = bounds ? bounds->TfBossGolem() : nullptr) at = point->WorldPosition();
    // The muzzle follows the chosen point, so after the loop it stands where the last disciple was
    // placed.
    if (tfSummonMuzzle) tfSummonMuzzle->SetWorldPosition(at);
    if (SummonOne(*owner, summoningId, at, stats, listed, nullptr)) ++summoned;
  }
  return summoned;
}

// ---- Skill 2: the heal around her

void LothrianSkill2Ability::OnStartAbility() { PlayOnce(owner, STR_ANIM_OWNER_START, 1); }

// Heals by rank, with a smaller default share for stronger enemies: 15, 10 and 5 percent of their
// own maximum hit points. The three values are read once, so every ally in the area is healed by
// the same figures.
void LothrianSkill2Ability::HealAlliesInRange() {
  const float common = GetStat(AbilityParam::CommonBuffPercent, 15);
  const float elite = GetStat(AbilityParam::EliteBuffPercent, 10);
  const float boss = GetStat(AbilityParam::BossBuffPercent, 5);
  for (EnemyControllerBase* enemy : EnemiesInArea(*this)) {
    const EnemyStatModifier* stats = enemy->StatModifier();
    if (!stats) continue;
    switch (stats->GetEnemyType()) {
      case EnemyType::Normal: HealAlly(*enemy, common); break;
      case EnemyType::Elite: HealAlly(*enemy, elite); break;
      case EnemyType::Boss:
      case EnemyType::BossWorld: HealAlly(*enemy, boss); break;
      default: break;  // mini bosses and golems are not healed
    }
  }
}

// The heal is a percentage of the target's maximum, not of what it has lost: 15 percent of 2000 is
// 300, and HealCapped receives that amount.
void LothrianSkill2Ability::HealAlly(EnemyControllerBase& enemy, float percent) {
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats) return;
  PreHealingEvent event{ember::Ref<ember::Object>(owner), &enemy,
                        stats->MaxHp() * BigNumber(static_cast<double>(percent) / 100)};
  // The event goes out before any healing, and the amount is read back from it afterwards. If it
  // is then zero or less, neither the heal nor its effect happens.
  GamePlayEventBus::EmitPreHealing(event);
  if (event.healAmount <= BigNumber()) return;
  HealCapped(enemy, event.healAmount);
  // The effect grows only with enemies larger than size 2: size 1 and size 2 both give 1, size 3
  // gives 1.5.
  const float scale = enemy.Size() > 1 ? enemy.Size() * 0.5f : 1;
  if (FxManager* fx = FxManager::Find())
    fx->PlayFxHeal(enemy.WorldPosition() + offset, {scale, scale}, EHealFxType::Heal, false);
}

// ---- Skill 3: the ruined form

void LothrianSkill3Ability::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  _activated = false;
  _hasCompleted = false;
}

// IndexCount serves as a percentage of maximum hit points here: with 50 and a maximum of 1000, the
// check passes at 500 or less. The default of 0 lets it pass only at zero hit points or below.
bool LothrianSkill3Ability::IsHpBelowActivationThreshold() const {
  if (!owner) return false;
  return owner->GetCurrentHp() <=
         owner->GetMaxHp() * BigNumber(static_cast<double>(GetStat(AbilityParam::IndexCount, 0)) / 100);
}

bool LothrianSkill3Ability::CanActivate() {
  return !_activated && EnemySkillAbility::CanActivate() && IsHpBelowActivationThreshold();
}

void LothrianSkill3Ability::OnStartAbility() {
  if (_activated) return;
  // Set at the start of the cast, not at its end, so CanActivate already refuses a second cast
  // while the first one is still playing.
  _activated = true;
  _hasCompleted = false;
  // The callback holds a Ref and tests it, since the clip may end after the ability is gone.
  ember::Ref<LothrianSkill3Ability> self(this);
  PlayOnce(owner, animName, scaleTime, [self] {
    if (self) self->ApplySkin();
  });
}

// May be called more than once in a cast; only the first call transforms.
void LothrianSkill3Ability::OnComplete() {
  if (_hasCompleted) return;
  CompleteTransform();
}

void LothrianSkill3Ability::ApplySkin() {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->SetSkin(owner->skinID);
}

void LothrianSkill3Ability::ApplyTransformedSkin() {
  EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr;
  if (!anim) return;
  // Without a configured skin the name is built from the owner's: skinID "abc" gives "abc2". A
  // skin of that name must then exist in the rig.
  anim->SetSkin(transformedSkin.empty() ? owner->skinID + "2" : transformedSkin);
}

void LothrianSkill3Ability::CompleteTransform() {
  // Set before anything else, so a nested call of OnComplete from one of the steps below returns
  // at once instead of applying the modifiers twice.
  _hasCompleted = true;
  ApplyModifiers();
  if (owner) owner->SetTransform(true);
  ApplyTransformedSkin();
  SetAbilityState(AbilityPlayState::None);
  // Names the base class explicitly; a plain OnComplete would come back to this class's override,
  // whose flag is already set, and the base would never finish the ability.
  EnemySkillAbility::OnComplete();
}

void LothrianSkill3Ability::ApplyModifiers() {
  ApplyAbilityModifierDatas(abilityCaster.Get(), abilityModifierDatas, sourceId, "LothrianSkill3Ability");
}

// ---- The handmaiden's blows

void LothrianWomenNormalAttack::OnStartAbility() {
  const float speed = owner && owner->StatModifier() ? owner->StatModifier()->FinalAtkSpeed() : 1;
  // Only the normal attack follows attack speed, and never slower than 0.8: a speed of 0.5 plays
  // at 0.8, one of 1.4 at 1.4. Any other kind plays at 1.
  scaleTime = eAbilityKind == EAbilityKind::NormalAttack ? std::max(speed, 0.8f) : 1.0f;
  PlayAnimAttack(scaleTime);
}

void LothrianWomenNormalAttack::PlayAnimAttack(float timeScale) { PlayOnce(owner, GetAnimName(), timeScale); }

void LothrianWomenNormalAttack::OnActivate() {
  EnemyNormalAttackAbility::OnActivate();
  // Counted before the cancel check, so a blow that is cancelled or finds no wall still adds to
  // the count.
  AddCountAttack();
  if (!owner || (abilityCaster && abilityCaster->ShouldCancelNormalAttack())) return;
  PlayerWallController* wall = CurrentLevelWall();
  const EnemyStatModifier* stats = owner->StatModifier();
  if (!wall || !stats) return;
  // The fraction is cut off, not rounded: 150 percent of 33 is 49.5 and deals 49.
  DamageInfo info(std::trunc(GetStat(AbilityParam::DamagePercent, 100) / 100 * stats->Dmg()),
                  owner->WorldPosition(), stats->IsCritical());
  info.attacker = ember::Ref<ember::Object>(owner);
  const ember::Vec2 hit = wall->GetHitPosition(info);
  wall->TakeDamage(info);
  if (FxManager* fx = FxManager::Find())
    fx->PlayFxHeal(hit, {1, 1}, EHealFxType::NormalAttack, GetBoolFlip());
}

// ---- The handmaiden's blocking skill

void LothrianWomanSkill1Ability::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  _grid = SlotManager::Find() ? BoardGrid() : nullptr;
  // The buffers are sized up front, one entry per grid cell and at least one, or 32 without a
  // grid, so that picking cells in a cast normally needs no allocation.
  const std::size_t size = _grid ? static_cast<std::size_t>(std::max(1, _grid->Count())) : 32;
  _candidateIds.assign(size, 0);
  _pickedIds.assign(size, 0);
  _pickedCount = 0;
}

void LothrianWomanSkill1Ability::OnStartAbility() { PlayOnce(owner, STR_ANIM_SKILL, 1); }

// Collects the ids of occupied cells, leaving out locked ones if ignoreLocked is set. Only the
// first entries, up to the returned count, belong to this cast; those beyond it are leftovers, so
// callers must go by the count and not by the buffer's size.
int LothrianWomanSkill1Ability::BuildCandidates() {
  const SlotManager* slots = SlotManager::Find();
  if (!slots) return 0;
  int count = 0;
  for (const auto& entry : slots->CharacterGroups()) {
    const CharacterGroup* cell = entry.Get();
    if (!cell || (ignoreLocked && cell->IsLocked()) || cell->IsEmpty()) continue;
    if (count == static_cast<int>(_candidateIds.size())) _candidateIds.push_back(0);  // a board grown since
    _candidateIds[static_cast<std::size_t>(count++)] = cell->GroupId();
  }
  return count;
}

// Shuffles the candidates in place from the back and takes the first k, so no cell is picked
// twice. Asking for 3 with 2 candidates gives k = 2. The shuffle must stay within candidateCount,
// or stale ids could move into the picked part.
int LothrianWomanSkill1Ability::PickKFromCandidates_NoAlloc(int need, int candidateCount) {
  for (int j = candidateCount - 1; j >= 1; --j)
    std::swap(_candidateIds[j], _candidateIds[RandomInt(0, j + 1)]);
  const int k = std::min(need, candidateCount);
  if (_pickedIds.size() < static_cast<std::size_t>(k)) _pickedIds.resize(static_cast<std::size_t>(k));
  std::copy_n(_candidateIds.begin(), k, _pickedIds.begin());
  _pickedCount = k;
  return k;
}

void LothrianWomanSkill1Ability::OnActivate() {
  const int candidates = BuildCandidates();
  if (candidates == 0) return;
  // At least one cell is always asked for, even with IndexCount 0. Halves go to the even
  // neighbour: 2.5 gives 2 and 3.5 gives 4.
  const int need = std::max(1, static_cast<int>(RoundHalfEven(GetStat(AbilityParam::IndexCount, 1))));
  const int k = PickKFromCandidates_NoAlloc(need, candidates);
  const float duration = GetStat(AbilityParam::BuffDuration, 3);
  const SlotManager* slots = SlotManager::Find();
  for (int i = 0; i < k && slots; ++i) {
    const CharacterGroup* cell = slots->GetCharacterGroupById(_pickedIds[static_cast<std::size_t>(i)]);
    if (!cell) continue;
    if (FxManager* fx = FxManager::Find())
      fx->PlayFxRig(cell->WorldPosition(), ERigFxType::BlockAttack, duration);
    if (!cell->IsEmpty()) ApplyStatusToHeroesOf(*cell, applyStatus, duration);
  }
}

// ---- The small runner

void LothrianSmallNormalAttack::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&LothrianSmallNormalAttack::tfSummonMuzzle>("tfSummonMuzzle", true));
}

// Puts the runner and its muzzle on the golem point and clears the flags, so the next
// SpawnMoveEvent starts a fresh run. Without that point the runner stays where it was spawned.
void LothrianSmallNormalAttack::Setup(EnemyControllerBase* enemy) {
  EnemyMeleeAttackAbility::Setup(enemy);
  _moving = false;
  _reachedWall = false;
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  const ember::Node* point = bounds ? bounds->TfBossGolem() : nullptr;
  if (!point) return;
  if (tfSummonMuzzle) tfSummonMuzzle->SetWorldPosition(point->WorldPosition());
  if (owner) owner->GetNode().SetWorldPosition(point->WorldPosition());
}

// A repeated event neither restarts a run under way nor sends a runner back that has already
// arrived.
void LothrianSmallNormalAttack::SpawnMoveEvent() {
  if (!_moving && !_reachedWall) MoveToWallAsync();
}

void LothrianSmallNormalAttack::MoveToWallAsync() {
  PlayerWallController* wall = CurrentLevelWall();
  if (!owner || !wall) return;
  _moving = true;
  int part = 0;
  const ember::Vec2 target = wall->GetRandomHitPosition(part);
  EnemyAnimationController* anim = owner->AnimationController();
  // The run lasts as long as the "spawn" clip at normal speed, so movement and animation end
  // together. The minimum of 0.05 covers a missing controller or a clip of length zero.
  const float duration = std::max(0.05f, anim ? anim->GetClipLength("spawn") : 0.0f);
  _moveTween.Kill();
  ember::Ref<EnemyControllerBase> runner(owner);
  // The same enemy object can begin another life while its Ref stays valid. Comparing the life
  // count in the callback keeps an old run from moving the enemy in its new life.
  const std::uint32_t life = owner->LifeCount();
  ember::Ref<LothrianSmallNormalAttack> self(this);
  _moveTween = ember::MoveTo(owner->GetNode(), target, duration, ember::Ease::Linear).OnComplete([=] {
    if (!self || !runner || runner->LifeCount() != life || !runner->IsPresent() || runner->IsDead()) return;
    runner->GetNode().SetWorldPosition(target);
    self->_moving = false;
    // Opens OnActivate for real blows. It is set before ChangeMoveState, so an attack that follows
    // from the state change is already let through.
    self->_reachedWall = true;
    runner->SetMoveTarget();
    runner->ChangeMoveState();
  });
}

// An attack that fires during the run is swallowed whole, base class included, so the wall can't
// be hit from a distance.
void LothrianSmallNormalAttack::OnActivate() {
  if (_reachedWall) EnemyMeleeAttackAbility::OnActivate();
}

void LothrianSmallNormalAttack::ClearAbility() {
  EnemyMeleeAttackAbility::ClearAbility();
  _moveTween.Kill();
}

// Stops the tween and clears the flags before the base class shuts down, so a runner enabled again
// doesn't count as already at the wall.
void LothrianSmallNormalAttack::OnDisable() {
  _moveTween.Kill();
  _moving = false;
  _reachedWall = false;
  EnemyMeleeAttackAbility::OnDisable();
}

void LothrianSmallAnimationEvent::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&LothrianSmallAnimationEvent::normalAttack>("normalAttack", true));
  info.methods.push_back(EMBER_METHOD(LothrianSmallAnimationEvent, SpawnMoveEvent));
}

void LothrianSmallAnimationEvent::Awake() {
  // A reference that is already set wins; the search through the parents is only the fallback.
  if (!normalAttack) normalAttack = GetNode().GetComponentInParent<LothrianSmallNormalAttack>();
}

void LothrianSmallAnimationEvent::SpawnMoveEvent() {
  if (normalAttack) normalAttack->SpawnMoveEvent();
}

}  // namespace emberwall
