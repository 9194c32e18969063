/*
 * Puts Void Watcher's normal attack, skill and ultimate to work. Each ability takes a pooled
 * object at the moment it fires, readies it from its own record and launches it; from then on the
 * spawned object strikes enemies and sends itself home. The dark shot carries its effects and
 * radius along, so that its hit can open the explosion without going back to the ability. Spawned
 * deliveries need their steps in order: init, then setup, then activation, which may strike and
 * even return the object at once. A missing hero, pool manager or template makes a cast do
 * nothing.
 */
#include "battle/heroes/cast/void_watcher.h"

#include <algorithm>
#include <memory>

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/projectiles/projectile_movements.h"
#include "config/modify_stat_data.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// The battlefield's point for ultimates when it has no anchor of its own (the tests' bare scenes), as the
// shipped one lies.
constexpr ember::Vec2 kDefaultFieldPoint{0, 2};

}  // namespace

// ---- Normal attack

void VoidWatcherNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  // A fresh record has a chance of 0 and no effects, so nothing from an earlier setup carries
  // over.
  darkExplosionData = {};
}

void VoidWatcherNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  // The list receives the record's address, not a copy, so this ability must outlive any use of
  // the list. The base's records stay in it, ahead of this one.
  records.push_back({&darkExplosionData});
}

void VoidWatcherNormalAttack::OnActivate() {
  // The roll picks one shot or the other, not both: with a chance of 25, a draw of 25 or less
  // fires the dark shot and a draw of 40 the plain one.
  if (RandomReal(0, 100) > darkExplosionData.chanceActive) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  FireDarkShot();
}

void VoidWatcherNormalAttack::FireDarkShot() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  // The roll is already spent here, so when something is missing this attack fires nothing; it
  // does not fall back to the plain shot.
  if (!hero || !pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  auto* shot = pools->Spawn<DarkExplosionProjectile>(poolEntrySkill, start);
  if (!shot) return;
  switch (shot->MoveType()) {
    case EProjectileMoveType::Direction:
      // The flight line is fixed from the muzzle to the target point as it stands at launch.
      shot->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, FinalPosTarget()), start);
      break;
    case EProjectileMoveType::TowardY:
      shot->SetMovement(std::make_unique<ProjectileTowardYMovement>(), start);
      break;
    default: break;  // its template flies no other way
  }
  // The effects go in through the applier, where ImpactWithEnemy reads them back for the
  // explosion; the radius is set on the shot itself, because the shot never sees the record.
  shot->Init(hero, darkExplosionData.effectDataList);
  shot->SetupProjectile(flySpeed, lifeTime);
  shot->radius = darkExplosionData.radius;
}

// The base's impact is not called, so the damage comes from the explosion alone. It opens where
// the shot is, not at the enemy's centre, and has an empty effect list if the shot has no applier.
void DarkExplosionProjectile::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  const HeroAbilityEffectApplier* applier = effectApplier.Get();
  BurstDarkExplosion(*this, poolEntry, WorldPosition(), radius,
                     applier ? applier->GetEffectDataList() : EffectDataList{});
}

void BurstDarkExplosion(const HeroAbilityDelivery& parent, const PoolEntry& entry, ember::Vec2 at,
                        float radius, const EffectDataList& effects) {
  PoolManager* pools = PoolManager::Find();
  if (!pools || !entry.HasTemplate()) return;
  auto* explosion = pools->Spawn<DarkExplosionDelivery>(entry, at);
  if (!explosion) return;
  explosion->InitFrom(parent, effects);
  explosion->Setup(radius);
  // Nothing may touch the explosion after this call: without a figure it strikes and goes back to
  // the pool before returning.
  explosion->Activate();
}

// ---- The dark explosion

void DarkExplosionDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void DarkExplosionDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Passive);
  skeletonController.Init();
  // The callbacks hold a reference they can test, rather than a bare pointer, because the clip's
  // events arrive later than this call.
  ember::Ref<DarkExplosionDelivery> self(this);
  skeletonController.RegisterAnimation(
      animName, {},
      [self] {
        if (self) self->ReturnToPool();
      },
      [self](const std::string& name) {
        if (self && name == STR_ANIM_EVENT_HIT) self->CheckHit();
      });
}

// A radius of 2 on a figure drawn at radius 1 gives a scale of 2 and lowers the figure by 2. A
// drawn radius of 0 or below leaves the figure as it is, which avoids a division by zero.
void DarkExplosionDelivery::Setup(float r) {
  radius = r;
  // Drawn standing on its lower edge: lowered by its radius so that the burst's centre is its point.
  if (ember::anim::Skeleton* figure = skeletonController.skeletonAnimation.Get(); figure && drawnRadius > 0) {
    figure->GetNode().SetScale({r / drawnRadius, r / drawnRadius});
    figure->GetNode().SetPosition({0, -r});
  }
}

void DarkExplosionDelivery::Activate() {
  // With a figure, the clip's hit events do the striking and its end sends the explosion home;
  // without one neither would come, hence the direct path below.
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(animName, false, 0, 1);
    return;
  }
  // No figure to burst: it strikes at once and is gone.
  CheckHit();
  ReturnToPool();
}

void DarkExplosionDelivery::CheckHit() { StrikeCircle(*this, WorldPosition(), radius); }

void DarkExplosionDelivery::ReturnToPool() {
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

// ---- Dark Wave

void HeroAbilityDarkWave::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  darkWaveData = {};
  cooldown = 0;
}

void HeroAbilityDarkWave::ListRecords(KeptRecords& records) {
  records.push_back({&darkWaveData, &darkWaveData.cooldown});
}

// The base's conditions come first, so the search for enemies is skipped when they already refuse
// the cast.
bool HeroAbilityDarkWave::CanActivate() { return HeroSkillAbility::CanActivate() && HasEnemyInBoxCheck(); }

// A box narrows the candidates, then the cone test decides. With a reach of 4 and the muzzle at
// (0, 0), the box is centred on (0, 2) and measures 8 by 4. The cone here points straight up, so
// the wave's coneDirection must do the same for the check and the strike to agree.
bool HeroAbilityDarkWave::HasEnemyInBoxCheck() {
  const HeroBase* hero = owner.Get();
  if (!hero) return false;
  const float reach = darkWaveData.coneRadius;
  const ember::Vec2 muzzle = MuzzlePosition(*hero);
  const ember::Box box = ember::Box::Around(muzzle + ember::Vec2{0, reach / 2}, {2 * reach, reach});
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(box)) {
    const EnemyControllerBase* enemy = found.Get();
    if (enemy && !enemy->IsDead() &&
        CollisionGeometry::CircleVsCone(enemy->CenterPosition(), enemy->Size(), muzzle, reach,
                                        darkWaveData.coneAngleDeg, {0, 1}))
      return true;
  }
  return false;
}

void HeroAbilityDarkWave::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* wave = pools->Spawn<DarkWaveDelivery>(poolEntry, MuzzlePosition(*hero));
  if (!wave) return;
  wave->Init(hero, darkWaveData.effectDataList);
  wave->Setup(darkWaveData);
  wave->Activate();
}

void DarkWaveDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void DarkWaveDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  skeletonController.Init();
  ember::Ref<DarkWaveDelivery> self(this);
  skeletonController.RegisterAnimation(STR_ANIM_NAME, {},
                                       [self] {
                                         if (self) self->ReturnToPool();
                                       },
                                       {});
}

void DarkWaveDelivery::Setup(const DarkWaveData& data) {
  // The wave keeps its own copy, so later changes to the ability's record do not reach a wave
  // already cast.
  _darkWaveData = data;
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  if (ember::anim::Skeleton* figure = skeletonController.skeletonAnimation.Get(); figure && drawnRadius > 0)
    figure->GetNode().SetScale({data.coneRadius / drawnRadius, data.coneRadius / drawnRadius});
}

void DarkWaveDelivery::Activate() {
  // The strike does not wait for a clip event. The figure only decides who sends the wave home:
  // the clip's end, or this method when there is no clip to play.
  const bool animated = skeletonController.State() != nullptr;
  if (animated) skeletonController.PlayAnimation(STR_ANIM_NAME, false, 0, 1);
  CheckHit();
  if (!animated) ReturnToPool();
}

void DarkWaveDelivery::CheckHit() {
  const float reach = _darkWaveData.coneRadius;
  const ember::Vec2 direction = Normalized(coneDirection);
  const ember::Vec2 origin = WorldPosition();
  // The box does not turn with the direction: it is two reaches wide and one high, which suits a
  // cone pointing up or down.
  const ember::Box box = ember::Box::Around(origin + direction * (reach / 2), {2 * reach, reach});
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(box)) {
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead() ||
        !CollisionGeometry::CircleVsCone(enemy->CenterPosition(), enemy->Size(), origin, reach,
                                         _darkWaveData.coneAngleDeg, direction))
      continue;
    StrikeWithDelivery(*this, *enemy);
    // The strike may have killed the enemy, so its state is read again before a slow is added.
    if (!_darkWaveData.hasDebuff || enemy->IsDead() || enemy->IsDestroying()) continue;
    // Each hit adds a slow of its own, with its own end.
    if (EnemyStatModifier* stats = enemy->StatModifier())
      stats->AddTimedModifyStatData(EStatType::MoveSpeed, EValueModifyType::Percent,
                                    -_darkWaveData.slowPercent, _darkWaveData.slowDuration);
  }
}

void DarkWaveDelivery::ReturnToPool() {
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

// ---- Black Hole

void HeroAbilityBlackHole::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  data = {};
}

void HeroAbilityBlackHole::ListRecords(KeptRecords& records) { records.push_back({&data}); }

void HeroAbilityBlackHole::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  const ember::Node* anchor = bounds ? bounds->TfUltPoisonIvy() : nullptr;
  auto* hole =
      pools->Spawn<BlackHoleDelivery>(poolEntry, anchor ? anchor->WorldPosition() : kDefaultFieldPoint);
  if (!hole) return;
  // The artifact bonus is a fraction: 0.2 turns a tick of 150 percent into 180. The explosion is
  // raised by the same factor, while the record stays unscaled, so repeated casts do not compound
  // it.
  const float urn = 1 + _increasedDamageByArtifact;
  hole->Init(hero, {});
  hole->Setup(data, data.damagePercent * urn, data.damagePercentExplode * urn);
  hole->Activate();
}

const char* BlackHoleDelivery::ClipName(Clip clip) const {
  switch (clip) {
    case Clip::Start: return STR_ANIM_NAME_START;
    case Clip::Loop: return STR_ANIM_NAME_LOOP;
    // The closing clip depends on the flag that Setup copies from the record, so Setup must run
    // before the hole closes.
    case Clip::End: return _isExplode ? STR_ANIM_NAME_END2 : STR_ANIM_NAME_END;
  }
  return "";
}

void BlackHoleDelivery::RegisterMoreClips() {
  RegisterClip(STR_ANIM_NAME_START, Clip::Start);
  RegisterClip(STR_ANIM_NAME_LOOP, Clip::Loop);
  RegisterClip(STR_ANIM_NAME_END, Clip::End);
  // Both closing clips map to the same stage, so whichever one ClipName picks is handled as the
  // end.
  RegisterClip(STR_ANIM_NAME_END2, Clip::End);
}

void BlackHoleDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroLoopingAreaDelivery::Init(hero, effectDataList);
  // This 100 percent is provisional; Activate replaces it with the tick's own percent.
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Ultimate);
}

void BlackHoleDelivery::Setup(const BlackHoleData& data, float tickPercent, float explodePercent) {
  damagePercent = tickPercent;
  damagePercentExplode = explodePercent;
  areaActive = _baseAreaActive = data.areaActive;
  _ticks = {data.lifeTime, 0, data.tickInterval};
  speeds = {data.pullSpeedNear, data.pullSpeedFar};
  _isExplode = data.isExploded;
  _aoeScaleDuration = data.aoeScaleDuration;
  _aoeMultiply = data.aoeMultiply;
  _aoeScaleTimer = 0;
  _isAoeScaling = false;
  ApplyGrowth(0);
}

// With a growth of 50 percent, a progress of 0.5 gives a scale of 1.25, so a base ellipse of 4 by
// 2 becomes 5 by 2.5. Scaling starts from the base size each time, so repeated calls do not add
// up. The lower limit keeps the ellipse above zero size even for a growth of -100 or less.
void BlackHoleDelivery::ApplyGrowth(float progress) {
  const float most = std::max(1 + _aoeMultiply / 100, 0.0001f);
  const float scale = progress * (most - 1) + 1;
  areaActive = _baseAreaActive * scale;
  // The figure follows the ellipse it shows; drawn standing on its lower edge, it is lowered by half its
  // height so that its centre is the hole's.
  if (ember::anim::Skeleton* figure = skeletonController.skeletonAnimation.Get();
      figure && drawnArea.x > 0 && drawnArea.y > 0) {
    figure->GetNode().SetScale({areaActive.x / drawnArea.x, areaActive.y / drawnArea.y});
    figure->GetNode().SetPosition({0, -areaActive.y / 2});
  }
}

void BlackHoleDelivery::Activate() {
  SetupDamageDealer(damagePercent, 0, /*canCritical=*/false, EAbilityKind::Ultimate);
  _aoeScaleTimer = 0;
  // A duration of 0 or below takes the full size at once, which also keeps Update from dividing by
  // it.
  if (_aoeScaleDuration <= 0) {
    ApplyGrowth(1);
    _isAoeScaling = false;
  } else {
    ApplyGrowth(0);
    _isAoeScaling = true;
  }
  HeroLoopingAreaDelivery::Activate();
}

void BlackHoleDelivery::OnStartComplete() {
  _affectedEnemies.Begin();
  HeroLoopingAreaDelivery::OnStartComplete();
}

void BlackHoleDelivery::Update() {
  // Growth runs before the base's update, so the base works with this frame's ellipse. Progress is
  // capped at 1 so that a long frame cannot overshoot the full size, and growth stops once the
  // hole has expired.
  if (_isAoeScaling && !IsExpired()) {
    _aoeScaleTimer += DeltaTime();
    const float progress = std::min(_aoeScaleTimer / _aoeScaleDuration, 1.f);
    ApplyGrowth(progress);
    if (progress >= 1) _isAoeScaling = false;
  }
  HeroLoopingAreaDelivery::Update();
}

// Returns true while the hole stays open. On the frame its time runs out, the enemies reported in
// the local list take the explosion, if there is one, and false ends the loop.
bool BlackHoleDelivery::ActFrame(float dt) {
  std::vector<EnemyControllerBase*> held;
  if (_affectedEnemies.StepTicking(*this, areaActive, speeds, _ticks, dt, held)) return true;
  if (_isExplode) {
    // The dealer switches from the tick's percent to the explosion's before the strike; the next
    // Activate sets the tick's percent again.
    SetupDamageDealer(damagePercentExplode, 0, /*canCritical=*/false, EAbilityKind::Ultimate);
    StrikeEach(*this, held);
  }
  return false;
}

// A hole can also go home before its time is up, and the enemies it still holds must then be let
// go here.
void BlackHoleDelivery::ReturnToPool() {
  // What the expiry let go of is not let go again here.
  _affectedEnemies.ReleaseAll();
  _isAoeScaling = false;
  HeroLoopingAreaDelivery::ReturnToPool();
}

}  // namespace emberwall
