/*
 * Enemy abilities that speed up their owner's attacks, strike the wall for a share of the owner's
 * damage or of the wall's maximum, or lend a damage bonus to enemies inside a burning area. The
 * slam hooks into the caster's list of handlers run before a normal attack and counts calls there.
 * The fire wall keeps a list of affected allies and a map from each ally to the id of its bonus;
 * the area checks, the death event and ClearAbility all take bonuses back through that map, so
 * both must be kept in step.
 */
#include "battle/enemies/enemy_fire_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/wall/player_wall_controller.h"
#include "config/modify_stat_data.h"

namespace emberwall {

namespace {

// DamagePercent of the owner's final damage, truncated to a whole number.
float TruncatedShare(const EnemyActiveAbilityBase& ability, const EnemyControllerBase& owner) {
  const float damage = owner.StatModifier() ? owner.StatModifier()->Dmg() : 0;
  // Damage 25 at 150 percent is 37.5 and becomes 37; without the stat the full damage is used, and
  // without a stat modifier the result is 0.
  return std::trunc(damage * ability.GetStat(AbilityParam::DamagePercent, 100) / 100);
}

}  // namespace

// ---- Frenzy

void EnemyAttackSpeedAbility::OnThreshold() {
  EnemyStatModifier* stats = owner->StatModifier();
  if (stats) {
    // The size of the attack speed bonus is read from DamagePercent. Its id is not kept, so this
    // ability does not take the bonus back itself.
    stats->AddModifyStat(std::make_shared<ModifyStatData>(EStatType::AttackSpeed, EValueModifyType::Percent,
                                                          GetStat(AbilityParam::DamagePercent, 0)));
    stats->ReCalculateFinalStats(EStatType::AttackSpeed);
  }
  OnRecoveryHp();
  Finish();
}

// ---- The slam

EnemyFireGiantAbility::~EnemyFireGiantAbility() { Unsubscribe(); }

void EnemyFireGiantAbility::Setup(EnemyControllerBase* enemy) {
  owner = enemy;
  eAbilityKind = EAbilityKind::Passive;
  // Hits counted in an earlier life must not bring the first slam of this one forward.
  _countAttackHit = 0;
  AbilityCaster* caster = enemy ? enemy->AbilityCaster() : nullptr;
  // One handler for as long as the caster is the same: a spawn from the pool keeps it.
  if (!caster || (subscribed_caster_ && subscribed_caster_.Get() == caster)) return;
  // The old guard has to go before the new one is made, since Unsubscribe resets alive_ and would
  // otherwise silence the new handler at once.
  Unsubscribe();
  alive_ = std::make_shared<bool>(true);
  std::weak_ptr<bool> guard = alive_;
  // The handler holds a raw `this`, so the guard is tested first: once it has expired, && stops
  // before FireGiant and the ability is not touched.
  caster->onBeforeNormalAttack.push_back([this, guard] { return !guard.expired() && FireGiant(); });
  subscribed_caster_ = caster;
}

void EnemyFireGiantAbility::Unsubscribe() {
  // The handler stays in the caster's list but answers false once its guard is gone.
  alive_.reset();
  subscribed_caster_ = nullptr;
}

bool EnemyFireGiantAbility::FireGiant() {
  ++_countAttackHit;
  const float per_hit = GetStat(AbilityParam::PerHit, 1);
  // PerHit 2.9 is cut to 2, and 0 or a negative value becomes 1, which slams on each call. A value
  // that is not finite is caught first, because converting it to int is undefined.
  const int every = std::isfinite(per_hit) ? std::max(1, static_cast<int>(per_hit)) : 1;
  if (_countAttackHit < every) return false;
  // With PerHit 3 the first two calls answer false; the third restarts the count, hits the wall
  // and answers true.
  _countAttackHit = 0;
  if (owner) HitWallDirect(*owner, TruncatedShare(*this, *owner), WorldPosition());
  return true;
}

// ---- The two swings

std::string EnemyFireGiantAttackAbility::GetAnimName() const {
  return _countAttackHit == 2 ? "attack2" : "attack";
}

void EnemyFireGiantAttackAbility::OnStartAbility() {
  const float speed = owner && owner->StatModifier() ? owner->StatModifier()->FinalAtkSpeed() : 1;
  // Only a normal attack follows the attack speed, and never plays slower than 0.8: a speed of 0.5
  // gives 0.8, while 1.6 stays 1.6.
  scaleTime = eAbilityKind == EAbilityKind::NormalAttack ? std::max(speed, 0.8f) : 1.0f;
  PlayAnimAttack(scaleTime);
}

void EnemyFireGiantAttackAbility::PlayAnimAttack(float timeScale) {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(GetAnimName(), false, timeScale, 0);
}

void EnemyFireGiantAttackAbility::AddCountAttack() {
  // From 0 the count runs 1, 2, 1, 2; it does not return to 0 here, and GetAnimName picks
  // "attack2" while it is 2.
  _countAttackHit = _countAttackHit == 2 ? 1 : _countAttackHit + 1;
}

void EnemyFireGiantAttackAbility::OnActivate() {
  EnemyNormalAttackAbility::OnActivate();
  // Counted before the cancel test below, so a cancelled swing still moves the animation sequence
  // on.
  AddCountAttack();
  if (!owner || (abilityCaster && abilityCaster->ShouldCancelNormalAttack())) return;
  HitWallDirect(*owner, TruncatedShare(*this, *owner), WorldPosition());
}

// ---- The scorching death

PlayerWallController* EnemyFireGiantExplodeAbility::WallController() const { return CurrentLevelWall(); }

void EnemyFireGiantExplodeAbility::OnDead() {
  PlayerWallController* wall = WallController();
  if (!wall) return;
  // The loss depends on the wall's maximum, not on the owner's damage: 5 percent of 2000 is 100.
  wall->TakeDamage(wall->MaxHp() * BigNumber(GetStat(AbilityParam::DamagePercent, 0) / 100), false);
}

// ---- The fire wall

EnemyFireWallAbility::~EnemyFireWallAbility() { StopListeningDeaths(); }

void EnemyFireWallAbility::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  // Kept in a member because ClearAbility needs its id to take the bonus off the owner again.
  _modifyDamageSelf = std::make_shared<ModifyStatData>(EStatType::Damage, EValueModifyType::Flat, 1);
  if (goFx) goFx->SetActive(false);
  // Emptying the lists takes no bonus off an ally; that is done by ClearAbility, which needs the
  // entries still in place.
  _affectedEnemies.clear();
  _allyDamageId.clear();
  _selfBuffApplied = false;
  // An area cut short by the pool does not resume in the next life.
  _durationRemaining = 0;
}

void EnemyFireWallAbility::OnStartAbility() {
  ScaleToArea(goFx.Get(), *this);
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(STR_ANIM_SKILL, false, 1, 0);
  // Registered once and kept over repeated casts, since a second registration would overwrite the
  // only handle that can remove the first. The handler captures `this`, which is why the
  // destructor also stops listening.
  if (!slain_listener_) {
    slain_listener_ = EventDispatcher::Instance().RegisterListener(
        EventID::EnemySlain, [this](const std::any& payload) { OnDeath(payload); });
  }
}

void EnemyFireWallAbility::OnActivate() {
  EnemyTimedAreaAbility::OnActivate();
  // The flag keeps repeated casts from stacking the owner's flat +1; it is cleared by ClearAbility
  // and Setup.
  if (_selfBuffApplied || !owner || owner->IsDead() || !owner->StatModifier()) return;
  owner->StatModifier()->AddModifyStat(_modifyDamageSelf);
  owner->StatModifier()->ReCalculateFinalStats(EStatType::Damage);
  _selfBuffApplied = true;
}

void EnemyFireWallAbility::CheckEnemiesInArea() {
  for (EnemyControllerBase* enemy : EnemiesInArea(*this)) {
    // The map, not the list, decides who already has the bonus, so an ally that stays inside is
    // not given a second one.
    if (_allyDamageId.contains(ember::Ref<EnemyControllerBase>(enemy))) continue;
    _affectedEnemies.emplace_back(*enemy);
    ImpactWithEnemy(*enemy);
    // One newcomer is taken per call: three allies entering together need three calls before all
    // have the bonus.
    return;
  }
}

void EnemyFireWallAbility::ImpactWithEnemy(EnemyControllerBase& enemy) {
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats) return;
  auto bonus = std::make_shared<ModifyStatData>(EStatType::Damage, EValueModifyType::Flat, 1);
  stats->AddModifyStat(bonus);
  stats->ReCalculateFinalStats(EStatType::Damage);
  // Remembering the id lets the removal take off exactly this bonus and leave the ally's other
  // damage modifiers alone.
  _allyDamageId[ember::Ref<EnemyControllerBase>(&enemy)] = bonus->id;
}

void EnemyFireWallAbility::CheckEnemiesOutOfArea() {
  // The loop erases from the member list, so it walks a copy to keep its iterators valid.
  const auto affected = _affectedEnemies;
  for (const auto& entry : affected) {
    EnemyControllerBase* enemy = entry.Get();
    if (!enemy) {
      // Gone from the scene: forgotten without touching its stats.
      std::erase(_affectedEnemies, entry);
      _allyDamageId.erase(entry);
      continue;
    }
    if (!enemy->IsDead() && IsInArea(*this, *enemy)) continue;
    std::erase(_affectedEnemies, entry);
    RemoveImpactFromEnemy(*enemy);
  }
}

void EnemyFireWallAbility::RemoveImpactFromEnemy(EnemyControllerBase& enemy) {
  auto found = _allyDamageId.find(ember::Ref<EnemyControllerBase>(&enemy));
  // An ally without an entry is left alone, so a repeated removal cannot take off anything twice.
  if (found == _allyDamageId.end()) return;
  if (EnemyStatModifier* stats = enemy.StatModifier()) {
    stats->RemoveModifyStatData(found->second);
    stats->ReCalculateFinalStats(EStatType::Damage);
  }
  _allyDamageId.erase(found);
}

void EnemyFireWallAbility::OnDeath(const std::any& payload) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing.
  auto* const* dead = std::any_cast<EnemyControllerBase*>(&payload);
  if (!dead || !*dead) return;
  auto listed = std::find_if(_affectedEnemies.begin(), _affectedEnemies.end(),
                             [&](const auto& entry) { return entry.Get() == *dead; });
  if (listed == _affectedEnemies.end()) return;
  // A slain ally loses its bonus at once instead of at the next area check. Erasing by iterator
  // comes first and is valid because RemoveImpactFromEnemy changes only the map.
  _affectedEnemies.erase(listed);
  RemoveImpactFromEnemy(**dead);
}

void EnemyFireWallAbility::ClearAbility() {
  EnemyTimedAreaAbility::ClearAbility();  // first: a caster killed while its area burns must not buff again
  for (const auto& entry : _affectedEnemies) {
    // No copy is needed here, as the removal erases from the map and not from the list being
    // walked.
    if (EnemyControllerBase* enemy = entry.Get()) RemoveImpactFromEnemy(*enemy);
  }
  _affectedEnemies.clear();
  _allyDamageId.clear();
  // The flag makes a second call harmless and ensures that _modifyDamageSelf was really added
  // before its id is used.
  if (_selfBuffApplied && owner && owner->StatModifier()) {
    owner->StatModifier()->RemoveModifyStatData(_modifyDamageSelf->id);
    owner->StatModifier()->ReCalculateFinalStats(EStatType::Damage);
  }
  _selfBuffApplied = false;
  StopListeningDeaths();
}

void EnemyFireWallAbility::StopListeningDeaths() {
  if (!slain_listener_) return;
  EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, slain_listener_);
  // Resetting the handle lets the next cast register again and turns further calls, such as the
  // destructor's after ClearAbility, into no-ops.
  slain_listener_.reset();
}

}  // namespace emberwall
