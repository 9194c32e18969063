/*
 * Three abilities share one path: each reads its stats from the owner with ReadSummonStats, and
 * SummonSome then spawns the allies and applies those stats to them. The cooldown summon picks its
 * point in OnStartAbility and spawns in OnActivate, with the muzzle node carrying the point
 * between the two. The threshold and death summons draw a new point for each ally.
 */
#include "battle/enemies/enemy_summon_abilities.h"

#include <cmath>

#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"

namespace emberwall {

namespace {

// The summons of one call, each at the point `place` gives it; a spawn that gives nothing is skipped.
template <typename Place>
void SummonSome(EnemyControllerBase& summoner, const std::string& id, int count, const SummonStats& stats,
                const std::vector<EStatType>& mofidiStats, bool withSpeed, Place place) {
  for (int i = 0; i < count; ++i) {
    // `place` runs anew on each pass, so a random one gives each ally its own point.
    EnemyControllerBase* summon = SpawnSummon(summoner, id, place());
    if (summon) ApplySummonStats(*summon, stats, mofidiStats, withSpeed);
  }
}

// Summons at random points of the field, the muzzle moved to each before its summon; speeds stay their own.
void SummonAtRandomPoints(EnemyControllerBase& summoner, const std::string& id, int count,
                          const SummonStats& stats, const std::vector<EStatType>& mofidiStats,
                          ember::Ref<ember::Node> muzzle) {
  SummonSome(summoner, id, count, stats, mofidiStats, false, [&summoner, muzzle] {
    const ember::Vec2 at = RandomBattlefieldPoint(summoner.WorldPosition());
    if (muzzle) muzzle->SetWorldPosition(at);
    return at;
  });
}

}  // namespace

// ---- On a cooldown

void EnemyAbilitySummoning::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&EnemyAbilitySummoning::tfSummonMuzzle>("tfSummonMuzzle", true));
}

void EnemyAbilitySummoning::OnStartAbility() {
  if (!owner) return;
  float x = owner->WorldPosition().x;
  if (const MapBoundsManager* bounds = MapBoundsManager::Find()) {
    const MapRect& rect = bounds->BoundsMap();
    // A map rect with x -4 and width 8 gives a point between -4 and 4; without a bounds manager x
    // stays the owner's.
    x = RandomReal(rect.x, rect.x + rect.width);
  }
  if (tfSummonMuzzle) tfSummonMuzzle->SetWorldPosition({x, owner->WorldPosition().y});
  if (EnemyAnimationController* anim = owner->AnimationController())
    anim->PlayAnimation(STR_ANIM_RIG, false, 1, 0);
}

void EnemyAbilitySummoning::OnActivate() { SummonDiscipleAsync(); }

void EnemyAbilitySummoning::SummonDiscipleAsync() {
  if (!owner || owner->IsDead()) return;
  const SummonStats stats = ReadSummonStats(*this, *owner);
  // Reads back the point chosen at the start of the ability; with no muzzle the ally appears at
  // the owner's position.
  const ember::Vec2 at = tfSummonMuzzle ? tfSummonMuzzle->WorldPosition() : owner->WorldPosition();
  SummonSome(*owner, summoningId, 1, stats, mofidiStats, true, [at] { return at; });
}

// ---- Below a threshold

void EnemyMissingSummonAbility::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&EnemyMissingSummonAbility::tfSummonMuzzle>("tfSummonMuzzle", true));
}

void EnemyMissingSummonAbility::OnThreshold() {
  const SummonStats stats = ReadSummonStats(*this, *owner);
  const float count = GetStat(AbilityParam::SummonCount, 1);
  // Rounds up, so 0.2 gives 1; zero, negative, infinite and NaN counts give no summons, and Finish
  // still runs.
  const int summons = count > 0 && std::isfinite(count) ? static_cast<int>(std::ceil(count)) : 0;
  SummonAtRandomPoints(*owner, summoningId, summons, stats, mofidiStats, tfSummonMuzzle);
  Finish();
}

// ---- On a golem's death

void EnemyDeathSummonAbility::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&EnemyDeathSummonAbility::tfSummonMuzzle>("tfSummonMuzzle", true));
}

void EnemyDeathSummonAbility::Setup(EnemyControllerBase* enemy) {
  EnemyOnDeadAbility::Setup(enemy);
  _hasSpawned = false;
  // The same Summon is also reached from OnDead, so whichever comes first releases the allies.
  if (enemy) enemy->onWillDie.Add(dead_subscription_, [this] { Summon(); });
}

void EnemyDeathSummonAbility::Summon() {
  if (_hasSpawned || !owner) return;
  // Set before the spawning, so a second trigger in the same life stops at the check above; Setup
  // clears it for the next life.
  _hasSpawned = true;
  const SummonStats stats = ReadSummonStats(*this, *owner);
  const float count = GetStat(AbilityParam::SummonCount, 1);
  // Truncates but never goes below one: 2.9 gives 2, while 0, -3 and NaN give 1.
  const int summons = std::isfinite(count) ? std::max(1, static_cast<int>(count)) : 1;
  EnsureMuzzle();
  SummonAtRandomPoints(*owner, summoningId, summons, stats, mofidiStats, tfSummonMuzzle);
}

// The node made here is kept in tfSummonMuzzle, so later lives of the same ability reuse it.
void EnemyDeathSummonAbility::EnsureMuzzle() {
  if (tfSummonMuzzle) return;
  ember::Node& parent = owner ? owner->GetNode() : GetNode();
  ember::Node& muzzle = parent.AddChild(GetNode().Name() + "_SummonMuzzle");
  muzzle.SetWorldPosition(parent.WorldPosition());
  tfSummonMuzzle = muzzle;
}

}  // namespace emberwall
