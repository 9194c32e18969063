/*
 * Runs the elder tree boss's casts: a wall blow, two disciple summons and an ultimate that stuns
 * heroes, throws projectiles and heals the boss. The blow, the first summon and the ultimate each
 * own an ElderTreeCast, where several routes race to activate and complete, and its one-time flags
 * let the first one through. Waiting callbacks hold the version number of their cast and do
 * nothing once it has moved on. The second summon keeps a version of its own and works from clip
 * events instead. Both summons share ElderTreeSummon, and the blow consults the second summon and
 * the ultimate before it starts and again before it lands.
 */
#include "battle/enemies/abilities/elder_tree_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_caster.h"
#include "battle/board/character_group.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/enemies/animation_controller_rig.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_base.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/pre_healing_event.h"
#include "battle/run/hero_manager.h"
#include "battle/run/hero_statistical_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "foundation/random_draw.h"
#include "presentation/fx/animated_heal_fx.h"
#include "presentation/fx/enemy_hit_fx.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Stats are floats, so counts are rounded rather than cut: 2.9999 gives 3, where a plain cast
// would give 2.
int RoundedCount(float value) { return static_cast<int>(RoundHalfEven(value)); }

}  // namespace

// ---- The cast's three paths

int ElderTreeCast::Begin() {
  // The flags must reopen together with the version step: callbacks of the previous cast then fail
  // IsCurrent and cannot use up the new cast's activation or completion.
  hasActivated = false;
  hasCompleted = false;
  return ++castVersion;
}

// The version step silences clip callbacks, which cannot be recalled, while EndLife deals with the
// fallback task. The flags stay as they are until the next Begin.
void ElderTreeCast::Drop() {
  ++castVersion;
  tasks.EndLife();
}

// The flag is set before the caller does its work, so a second route, or a call made from within
// that work, already gets false.
bool ElderTreeCast::TakeActivation() {
  if (hasActivated) return false;
  hasActivated = true;
  return true;
}

bool ElderTreeCast::TakeCompletion() {
  if (hasCompleted) return false;
  hasCompleted = true;
  return true;
}

// The cast lives inside the ability, so the callback tests self before it touches this; the other
// order could reach into a destroyed object.
void ElderTreeCast::Start(EnemyActiveAbilityBase& ability, const std::string& clip, float speed) {
  const int version = Begin();
  ember::Ref<EnemyActiveAbilityBase> self(ability);
  if (EnemyAnimationController* anim = ability.Owner() ? ability.Owner()->AnimationController() : nullptr) {
    anim->PlayAnimation(clip, false, speed, 0, [self, this, version] {
      if (self) CompleteFromAnimation(*self, version);
    });
  }
  // Started even without an animation controller, so a boss with no clip to play still activates
  // and completes on time.
  CompleteFallbackAsync(self, this, version).WithCancellation(tasks.Token());
}

// A clip shorter than the cast time arrives here before the fallback has activated, so the
// activation is made up first and the effect is not lost.
void ElderTreeCast::CompleteFromAnimation(EnemyActiveAbilityBase& ability, int version) {
  if (!IsCurrent(version) || hasCompleted) return;
  if (!hasActivated) ability.OnActivate();
  if (!IsCurrent(version) || hasCompleted) return;  // the activation ended this life
  ability.SetAbilityState(AbilityPlayState::None);
  ability.OnComplete();
}

ember::Task<> CompleteFallbackAsync(ember::Ref<EnemyActiveAbilityBase> ability, ElderTreeCast* cast,
                                    int version) {
  // A zero or negative scale counts as 1, which keeps the divisions below valid. With CastTime
  // 0.5, RecoverTime 1.2 and scaleTime 2, activation comes after 0.25 s and completion 0.35 s
  // later, at 0.6 s.
  const float scale = ability->scaleTime > 0 ? ability->scaleTime : 1;
  const float cast_time = ability->CastTime();
  co_await ember::Delay(cast_time / scale);
  // The ability may have gone during the wait, and cast points into it, so the ability has to be
  // tested first.
  if (!ability || !cast->IsCurrent(version)) co_return;
  if (!cast->HasActivated()) ability->OnActivate();
  // RecoverTime counts from the start of the cast, not from the activation. If it is no longer
  // than CastTime, the rest is 0 and completion follows at once.
  const float rest = std::max(0.0f, ability->RecoverTime() - cast_time) / scale;
  if (rest > 0) co_await ember::Delay(rest);
  // Tested again even when there was no second wait, because OnActivate itself can end or complete
  // the cast.
  if (!ability || !cast->IsCurrent(version) || cast->HasCompleted()) co_return;
  ability->SetAbilityState(AbilityPlayState::None);
  ability->OnComplete();
}

// ---- Normal attack

void EnemyElderTreeAttackAbility::Setup(EnemyControllerBase* enemy) {
  // Both references are cleared before the lookup, so a repeated Setup with no caster does not
  // keep the skills of an earlier one. Where several match, the first found below the caster's
  // node is used.
  EnemyNormalAttackAbility::Setup(enemy);
  skill2Ability = nullptr;
  skill3Ability = nullptr;
  AbilityCaster* caster = enemy ? enemy->AbilityCaster() : nullptr;
  if (!caster) return;
  std::vector<EnemyElderTreeSkill2Ability*> skill2;
  std::vector<EnemyElderTreeSkill3Ability*> skill3;
  caster->GetNode().GetComponentsInChildren(skill2);
  caster->GetNode().GetComponentsInChildren(skill3);
  if (!skill2.empty()) skill2Ability = skill2.front();
  if (!skill3.empty()) skill3Ability = skill3.front();
}

// Skill 2 blocks by its threshold alone, without asking whether it can be cast now, so blows stay
// blocked as long as the hit points are that low. The ultimate blocks only while it can activate.
bool EnemyElderTreeAttackAbility::ShouldBlockNormalAttack() const {
  if (skill2Ability && skill2Ability->IsHpBelowActivationThreshold()) return true;
  return skill3Ability && skill3Ability->CanActivate();
}

bool EnemyElderTreeAttackAbility::CanActivate() { return InRange() && !ShouldBlockNormalAttack(); }

void EnemyElderTreeAttackAbility::OnStartAbility() {
  const float speed = owner && owner->StatModifier() ? owner->StatModifier()->FinalAtkSpeed() : 1;
  // Normal attacks follow attack speed but not below 0.8: a speed of 0.5 plays at 0.8, and 1.5
  // stays 1.5. The same scale drives the clip and the fallback, which keeps them in step.
  scaleTime = eAbilityKind == EAbilityKind::NormalAttack ? std::max(speed, 0.8f) : 1.0f;
  cast_.Start(*this, GetAnimName(), scaleTime);
}

void EnemyElderTreeAttackAbility::OnActivate() {
  // The block is tested again because the boss may have dropped below the threshold since the cast
  // began. The activation is used up first, so a blocked blow is not retried by a later route.
  if (!cast_.TakeActivation() || ShouldBlockNormalAttack()) return;
  EnemyNormalAttackAbility::OnActivate();
  // Counted before the cancel test, so the next cast switches clips even when the caster cancels
  // this blow.
  AddCountAttack();
  if (!owner || (abilityCaster && abilityCaster->ShouldCancelNormalAttack())) return;
  const float final_damage = owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
  // The fraction is dropped: 150 percent of 33 is 49.5 and hits for 49.
  const BigNumber damage(std::trunc(GetStat(AbilityParam::DamagePercent, 100) / 100 * final_damage));
  HitWall(*owner, damage, owner->WorldPosition());
  if (FxManager* fx = FxManager::Find()) fx->PlayFxImpactEnemyAttack(WorldPosition(), owner->Id());
}

// The clip's end and the fallback can both lead here, along with the frame's phases; the flag lets
// the base completion run once per cast.
void EnemyElderTreeAttackAbility::OnComplete() {
  if (cast_.TakeCompletion()) EnemyNormalAttackAbility::OnComplete();
}

void EnemyElderTreeAttackAbility::ClearAbility() {
  EnemyNormalAttackAbility::ClearAbility();
  cast_.Drop();
}

// A disabled ability must not finish its cast later, so the cast is made stale before the base
// class shuts down.
void EnemyElderTreeAttackAbility::OnDisable() {
  cast_.Drop();
  EnemyNormalAttackAbility::OnDisable();
}

// ---- The disciples' drop

void ElderTreeSummon::ModifyStartHp(EnemyControllerBase& enemy, const BigNumber& value) {
  if (EnemyStatModifier* stats = enemy.StatModifier()) stats->SetStat(EStatType::Hp, value);
}

int ElderTreeSummon::SummonDisciple(EnemyActiveAbilityBase& ability, ember::Node* muzzle,
                                    const char* missingRowWarning) const {
  EnemyControllerBase* owner = ability.Owner();
  if (!owner) return 0;
  // BuffPercent is a share of the boss's maximum, not of its current hit points: the default 2
  // with a maximum of 5000 gives about 100. It is worked out once and shared by the whole drop.
  const BigNumber hp = owner->GetMaxHp() * BigNumber(ability.GetStat(AbilityParam::BuffPercent, 2) / 100);
  const EnemyBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  const EnemyBasicStatDataConfig* row = table ? table->GetEnemyBasicStatDataConfig(summoningId) : nullptr;
  if (!row) {
    ember::LogWarning(missingRowWarning + summoningId + "'.");
    return 0;
  }
  MobManager* mob = MobManager::Find();
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  const int count = RoundedCount(ability.GetStat(AbilityParam::SummonCount, 1));
  int summoned = 0;
  for (int i = 0; i < count; ++i) {
    // The golem point, when there is one, sets the height, and x is then drawn across the map's
    // width. Without bounds, the disciples all appear at the boss's position.
    ember::Vec2 drop = owner->WorldPosition();
    if (bounds) {
      if (const ember::Node* point = bounds->TfBossGolem()) drop = point->WorldPosition();
      const MapRect& map = bounds->BoundsMap();
      drop.x = RandomReal(map.x, map.x + map.width);
    }
    if (muzzle) muzzle->SetWorldPosition(drop);
    EnemyControllerBase* disciple =
        mob ? mob->SpawnAndReturnSummoningEnemy(*owner, summoningId, drop, row) : nullptr;
    if (FxManager* fx = FxManager::Find()) fx->PlayFxRocket(drop, static_cast<int>(ERocketFxType::EffectBR2));
    // A failed spawn still shows its effect but is left out of the returned count.
    if (!disciple) continue;
    ++summoned;
    // Hp is the one stat acted on here; other entries in modifyStats have no effect.
    for (EStatType stat : modifyStats) {
      if (stat == EStatType::Hp) ModifyStartHp(*disciple, hp);
    }
  }
  return summoned;
}

// ---- Skill 1: the disciples on a cooldown

void EnemyElderTreeSkill1Ability::DescribeMore(ember::TypeInfo& info) {
  // Registered by hand because the DESCRIBE list in the header leaves this field out.
  info.fields.push_back(
      ember::detail::MakeField<&EnemyElderTreeSkill1Ability::tfSummonMuzzle>("tfSummonMuzzle", true));
}

void EnemyElderTreeSkill1Ability::OnStartAbility() {
  scaleTime = 1;
  cast_.Start(*this, STR_ANIM_RIG, 1);
}

void EnemyElderTreeSkill1Ability::OnActivate() {
  if (!cast_.TakeActivation()) return;
  ElderTreeSummon{summoningId, modifyStats}.SummonDisciple(
      *this, tfSummonMuzzle.Get(), "[EnemyElderTreeSkill1Ability] Missing enemy stat data for summoningId '");
}

void EnemyElderTreeSkill1Ability::OnComplete() {
  if (cast_.TakeCompletion()) EnemySkillAbility::OnComplete();
}

void EnemyElderTreeSkill1Ability::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  cast_.Drop();
}

void EnemyElderTreeSkill1Ability::OnDisable() {
  cast_.Drop();
  EnemySkillAbility::OnDisable();
}

// ---- Skill 2: the disciples below the threshold

void EnemyElderTreeSkill2Ability::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&EnemyElderTreeSkill2Ability::tfSummonMuzzle>("tfSummonMuzzle", true));
}

// The comparison is strict: at IndexCount 50 and a maximum of 1000, 500 does not qualify and 499
// does. With the default 0, even a boss at 0 hit points does not qualify.
bool EnemyElderTreeSkill2Ability::IsHpBelowActivationThreshold() const {
  if (!owner) return false;
  return owner->GetCurrentHp() < owner->GetMaxHp() * BigNumber(GetStat(AbilityParam::IndexCount, 0) / 100);
}

bool EnemyElderTreeSkill2Ability::CanActivate() {
  return EnemySkillAbility::CanActivate() && IsHpBelowActivationThreshold();
}

void EnemyElderTreeSkill2Ability::OnStartAbility() {
  // There is no fallback timer here, so the version alone separates this cast's callbacks from
  // those of earlier ones.
  const int version = ++castVersion;
  ember::Ref<EnemyElderTreeSkill2Ability> self(this);
  auto complete = [self, version] {
    if (!self || self->castVersion != version) return;
    self->SetAbilityState(AbilityPlayState::None);
    self->OnComplete();
  };
  auto* rig = owner ? dynamic_cast<AnimationControllerRig*>(owner->AnimationController()) : nullptr;
  // Without the clip no event or end would ever arrive, so the cast completes at once, with no
  // summon, instead of hanging.
  if (!rig || !rig->HasAnimation(STR_ANIM_RIG)) return complete();
  rig->PlayAnimationAttack(
      STR_ANIM_RIG, scaleTime,
      [self, version] {
        // Each event makes a full drop: SummonCount 3 and two events in the clip bring up to six
        // disciples.
        if (self && self->castVersion == version)
          ElderTreeSummon{self->summoningId, self->modifyStats}.SummonDisciple(
              *self, self->tfSummonMuzzle.Get(),
              "[EnemyElderTreeSkill2Ability] Missing enemy stat data for summoningId '");
      },
      complete, 0);
}

void EnemyElderTreeSkill2Ability::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  ++castVersion;
}

// ---- Ultimate: the stun, the throws and the heals

void EnemyElderTreeSkill3Ability::OnEnable() {
  EnemyUltAbility::OnEnable();
  if (cts) cts->Cancel();
  cts = std::make_unique<ember::CancellationSource>();
}

void EnemyElderTreeSkill3Ability::OnDisable() {
  cast_.Drop();
  if (cts) {
    // The source leaves the member before it is cancelled, so code that runs in response to the
    // cancellation finds cts already empty.
    std::unique_ptr<ember::CancellationSource> ending = std::move(cts);
    ending->Cancel();
  }
  EnemyUltAbility::OnDisable();
}

void EnemyElderTreeSkill3Ability::OnStartAbility() {
  // The minimum of 0.05 keeps normal attacks blocked briefly even when CastTime is 0.
  if (abilityCaster) abilityCaster->BlockNormalFor(std::max(CastTime(), 0.05f));
  scaleTime = 1;
  cast_.Start(*this, STR_ANIM_SKILL, 1);
}

void EnemyElderTreeSkill3Ability::OnActivate() {
  if (!cast_.TakeActivation()) return;
  ApplyStunToTopDamageHeroes();
  if (cts) {
    // The throws outlast this call, so they are tied to two lifetimes: disabling the ability
    // cancels the first token, and dropping the cast ends the second.
    ApplyHeal(cts->Token()).WithCancellation(cts->Token()).WithCancellation(cast_.tasks.Token());
  } else {
    ApplyHeal({}).WithCancellation(cast_.tasks.Token());
  }
}

void EnemyElderTreeSkill3Ability::OnComplete() {
  if (cast_.TakeCompletion()) EnemyUltAbility::OnComplete();
}

void EnemyElderTreeSkill3Ability::ClearAbility() {
  EnemyUltAbility::ClearAbility();
  cast_.Drop();
}

std::vector<std::string> EnemyElderTreeSkill3Ability::BuildTopDamageHeroIds() const {
  const HeroStatisticalManager* statistics = HeroStatisticalManager::Find();
  if (!statistics || statistics->GetAllStats().empty()) return {};
  std::vector<const HeroStatisticalData*> entries;
  for (const HeroStatisticalData& entry : statistics->GetAllStats()) {
    if (!entry.id.empty()) entries.push_back(&entry);
  }
  // Stable, so kinds with equal damage keep the order of the statistics. Totals of 50, 90, 90 and
  // 10 with a count of 3 give the second, third and first entry.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto* a, const auto* b) { return a->totalDamage > b->totalDamage; });
  // At least one kind is chosen even when the stat is 0, and fewer come back when the run has
  // fewer entries.
  const std::size_t n =
      static_cast<std::size_t>(std::max(1, RoundedCount(GetStat(AbilityParam::SummonCount, 3))));
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < entries.size() && i < n; ++i) ids.push_back(entries[i]->id);
  return ids;
}

bool EnemyElderTreeSkill3Ability::HasTargetHero(const CharacterGroup& cell,
                                                const std::vector<std::string>& ids) {
  for (const auto& hero : cell.HeroInGroupQueue()) {
    if (hero && std::find(ids.begin(), ids.end(), HeroManager::GetHeroId(*hero)) != ids.end()) return true;
  }
  return false;
}

// Matching is by kind, so several heroes with the same id in one cell are each stunned.
void EnemyElderTreeSkill3Ability::ApplyStun(const CharacterGroup& cell, const std::vector<std::string>& ids,
                                            float duration) const {
  const CharacterGroup::HeroQueue heroes = cell.HeroInGroupQueue();  // a status may move heroes
  for (const auto& hero : heroes) {
    if (!hero || std::find(ids.begin(), ids.end(), HeroManager::GetHeroId(*hero)) == ids.end()) continue;
    if (HeroStatusApplier* applier = hero->StatusApplier()) applier->ApplyStatusFor(applyStatus, duration);
  }
}

void EnemyElderTreeSkill3Ability::ApplyStunToTopDamageHeroes() {
  const std::vector<std::string> ids = BuildTopDamageHeroIds();
  const SlotManager* slots = SlotManager::Find();
  if (ids.empty() || !slots) return;
  const float duration = GetStat(AbilityParam::BuffDuration, 3);
  for (const auto& entry : slots->CharacterGroups()) {
    const CharacterGroup* cell = entry.Get();
    // Cells without a chosen hero are skipped before the effect plays, so the effect marks only
    // cells that hold a target.
    if (!cell || (ignoreLocked && cell->IsLocked()) || !HasTargetHero(*cell, ids)) continue;
    if (FxManager* fx = FxManager::Find()) fx->PlayFxElderTreeUlt(cell->WorldPosition(), duration);
    ApplyStun(*cell, ids, duration);
  }
}

ember::Task<> EnemyElderTreeSkill3Ability::ApplyHeal(ember::CancellationToken token) {
  ember::Ref<EnemyControllerBase> boss(owner);
  if (token.IsCancelled() || !boss || !CurrentLevelWall()) co_return;
  const float final_damage = boss->StatModifier() ? boss->StatModifier()->Dmg() : 0;
  // Rounded up, unlike the normal blow: 45 percent of 110 is 49.5 and becomes 50. It is fixed
  // before the first throw, so later changes to the boss's damage do not affect this volley.
  const int damage =
      static_cast<int>(std::ceil(GetStat(AbilityParam::DamagePercent, 100) * 0.01f * final_damage));
  const int count = std::max(1, RoundedCount(GetStat(AbilityParam::ProjectileCount, 1)));
  const float delay = std::max(0.0f, GetStat(AbilityParam::ProjectileDelayTime, 0.2f));
  // The conditions are tested before each throw because the boss can leave during a wait. The wall
  // is looked up anew for the same reason.
  for (int i = 0; i < count && !token.IsCancelled() && boss && boss->IsPresent(); ++i) {
    PlayerWallController* wall = CurrentLevelWall();
    if (!wall) co_return;
    int part = 0;
    const ember::Vec2 target = wall->GetRandomHitPosition(part);
    const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : boss->WorldPosition();
    SpawnProjectile(start, target, damage, GetStat(AbilityParam::ProjectileSpeed, 10),
                    GetStat(AbilityParam::ProjectileLifeTime, 2), GetStat(AbilityParam::ProjectileHeight, 4));
    HealSelf(GetStat(AbilityParam::HpPercentage, 20));
    // No wait follows the last throw: three throws 0.2 s apart leave at 0, 0.2 and 0.4 s. With a
    // delay of 0 they all leave in one go.
    if (i < count - 1 && delay > 0) co_await ember::Delay(delay);
  }
}

void EnemyElderTreeSkill3Ability::HealSelf(float percent) {
  if (!owner || !owner->IsPresent() || owner->IsDead()) return;
  EnemyStatModifier& stats = *owner->StatModifier();
  PreHealingEvent event{ember::Ref<ember::Object>(owner), owner, stats.MaxHp() * BigNumber(percent / 100)};
  GamePlayEventBus::EmitPreHealing(event);
  // The amount is read back after the event has gone out, and at zero or less there is neither
  // healing nor effect.
  if (event.healAmount <= BigNumber()) return;
  stats.RestoreHp(event.healAmount);
  const float half = owner->Size() / 2;
  if (FxManager* fx = FxManager::Find())
    fx->PlayFxHeal(owner->WorldPosition() + ember::Vec2{0, 1}, {half, half}, EHealFxType::Heal, false);
}

void EnemyElderTreeSkill3Ability::SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos,
                                                  int damage, float flySpeed, float lifeTime,
                                                  float arcHeight) {
  auto* projectile = PoolManager::Ins().Spawn<EnemyProjectile>(poolEntry, attackPosition, 0);
  if (!projectile || !owner) return;
  // The flight path is set before Init and Setup. arcHeight matters only to ArcVertical, which
  // aims at the owner's TargetPosition instead of targetPos.
  switch (projectile->moveType) {
    case EProjectileMoveType::Bezier: projectile->SetStraightFlight(attackPosition, targetPos); break;
    case EProjectileMoveType::ArcVertical:
      projectile->SetArcFlight(attackPosition, owner->TargetPosition(), arcHeight);
      break;
    default: break;
  }
  projectile->Init(owner);
  projectile->Setup(flySpeed, lifeTime, damage);
}

}  // namespace emberwall
