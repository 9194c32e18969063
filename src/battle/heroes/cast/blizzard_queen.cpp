/*
 * Runs a hero's chance-based piercing shot, a slowing ice area and a channelled ultimate that
 * pours one or three streams. Both areas are pooled deliveries: the ability spawns them, then
 * calls Init, Setup and Activate in that order, and from there ActFrame counts down their life and
 * their ticks. The ultimate is driven by its clips: the start clip's end pours the streams and
 * starts a timer, Update waits for that timer, and the end clip's end closes the cast. The
 * ability's timer and the streams' lives are set from the same record value but run separately.
 */
#include "battle/heroes/cast/blizzard_queen.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/run/in_game_artifact_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "config/modify_stat_data.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {}  // namespace

// ---- Normal attack

void BlizzardQueenNormalAttack::OnActivate() {
  if (RandomReal(0, 100) <= blizzardQueenNormalAttackData.chanceActive) {
    PiercingShot();
    return;
  }
  HeroNormalAttackAbility::OnActivate();
}

void BlizzardQueenNormalAttack::PiercingShot() {
  FireSkillShot(poolEntrySkill, blizzardQueenNormalAttackData.effectDataList);
}

void BlizzardQueenNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&blizzardQueenNormalAttackData});
}

// ---- Ice path

void HeroAbilityIcePath::ListRecords(KeptRecords& records) {
  records.push_back({&icePathData, &icePathData.cooldown});
}

void HeroAbilityIcePath::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  MapBoundsManager* bounds = MapBoundsManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  // Without a map or its anchor the path is still laid, at the fixed point (0, 2).
  const ember::Node* anchor = bounds ? bounds->TfUltPoisonIvy() : nullptr;
  const ember::Vec2 at = anchor ? anchor->WorldPosition() : ember::Vec2{0, 2};
  auto* path = pools->Spawn<IcePathDelivery>(poolEntry, at);
  if (!path) return;
  path->Init(hero, {});
  path->Setup(icePathData);
  path->Activate();
}

void IcePathDelivery::Setup(const IcePathData& data) {
  skeletonController.SetSkin(data.isUpgrade ? STR_ANIM_SKIN_2 : STR_ANIM_SKIN_1);
  lifeTime = data.lifeTime;
  tickInterval = data.tickInterval;
  areaActive = data.area;
  // Starting at zero makes the first frame strike at once instead of after a full interval.
  _tickTimer = 0;
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  // The slow is a negative percentage, so a record value of 30 becomes -30. This one object is
  // shared by every enemy on the path, and its id is what later finds the modifier to take off
  // again.
  _modifyMoveSpeed = std::make_shared<ModifyStatData>(EStatType::MoveSpeed, EValueModifyType::Percent,
                                                      -data.slowMovePercentage);
}

void IcePathDelivery::Activate() {
  _affectedEnemies.Begin();  // a slain enemy is dropped; its slow dies with it
  HeroLoopingAreaDelivery::Activate();
}

// Enemies that step on are taken in, and those that left are let go, before the tick. A newcomer
// can therefore be struck in the frame it arrives, and one that has just left is not.
bool IcePathDelivery::ActFrame(float dt) {
  lifeTime -= dt;
  _tickTimer -= dt;
  const auto touches = [this](const EnemyControllerBase& enemy) { return Touches(enemy); };
  _affectedEnemies.TakeEntering(ember::Box::Around(WorldPosition(), areaActive), touches,
                                [this](EnemyControllerBase& enemy) { ImpactEffectWithEnemy(enemy); });
  _affectedEnemies.ReleaseLeaving(touches,
                                  [this](EnemyControllerBase& enemy) { RemoveImpactFromEnemy(enemy); });
  if (_tickTimer <= 0) {
    // Adding the interval instead of resetting the timer keeps the overshoot: with 0.5 s and a
    // timer at -0.02, the next strike is due in 0.48 s. A long frame still gives one strike, and
    // the remaining debt is worked off in the following frames.
    _tickTimer += tickInterval;
    for (EnemyControllerBase* enemy : _affectedEnemies.Alive()) StrikeWithDelivery(*this, *enemy);
  }
  return lifeTime > 0;
}

bool IcePathDelivery::Touches(const EnemyControllerBase& enemy) const {
  return CollisionGeometry::CircleVsRect(enemy.CenterPosition(), enemy.Size(), WorldPosition(), areaActive);
}

void IcePathDelivery::ImpactEffectWithEnemy(EnemyControllerBase& enemy) {
  if (EnemyStatModifier* stats = enemy.StatModifier()) {
    stats->AddModifyStat(_modifyMoveSpeed);
    stats->ReCalculateFinalStats(EStatType::MoveSpeed);
  }
  if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->AddStatus(EEnemyStatus::Slowed);
}

void IcePathDelivery::RemoveImpactFromEnemy(EnemyControllerBase& enemy) {
  // The modifier is missing if Setup never ran, and then there is nothing to undo.
  if (enemy.IsDead() || !_modifyMoveSpeed) return;
  if (EnemyStatModifier* stats = enemy.StatModifier()) {
    stats->RemoveModifyStatData(_modifyMoveSpeed->id);
    stats->ReCalculateFinalStats(EStatType::MoveSpeed);
  }
  if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->RemoveStatus(EEnemyStatus::Slowed);
}

void IcePathDelivery::ReturnToPool() {
  // Enemies still standing on the path get their speed back here, since no later frame would
  // notice them leaving. It has to come before the base class retires the delivery.
  _affectedEnemies.ReleaseAll([this](EnemyControllerBase& enemy) { RemoveImpactFromEnemy(enemy); });
  HeroLoopingAreaDelivery::ReturnToPool();
}

// ---- Frozen stream

void HeroAbilityFrozenStream::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroAbilityFrozenStream::muzzle1>("muzzle1", true));
  info.fields.push_back(ember::detail::MakeField<&HeroAbilityFrozenStream::muzzle2>("muzzle2", true));
}

void HeroAbilityFrozenStream::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  SetChannelingKind(true);
}

void HeroAbilityFrozenStream::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  // The callbacks hold a reference that they test before use, so a clip ending after the ability
  // is gone does nothing.
  ember::Ref<HeroAbilityFrozenStream> self(this);
  animation->RegisterAnimation(STR_ANIM_ULT_START, nullptr, [self] {
    if (self) self->OnStartComplete();
  });
  animation->RegisterAnimation(STR_ANIM_ULT_LOOP, nullptr, nullptr);
  animation->RegisterAnimation(STR_ANIM_ULT_END, nullptr, [self] {
    if (self) self->OnEndComplete();
  });
}

bool HeroAbilityFrozenStream::PlaysAnimation(const std::string& animName) const {
  return animName == STR_ANIM_ULT_START || animName == STR_ANIM_ULT_LOOP || animName == STR_ANIM_ULT_END;
}

ember::Vec2 HeroAbilityFrozenStream::MuzzlePosition() const {
  if (tfAtkMuzzle) return tfAtkMuzzle->WorldPosition();
  const HeroBase* hero = owner.Get();
  return hero ? hero->WorldPosition() : WorldPosition();
}

bool HeroAbilityFrozenStream::CanActivate() { return HeroUltAbility::CanActivate() && HasEnemyInBoxCheck(); }

bool HeroAbilityFrozenStream::HasEnemyInBoxCheck() {
  const ember::Vec2 area = frozenStreamData.area;
  // The rectangle is centred half its length above the muzzle: with the muzzle at y = 1 and a
  // length of 6, the centre is y = 4 and the check covers 1 to 7.
  return AnyEnemyInRect(MuzzlePosition() + ember::Vec2{0, area.y / 2}, area);
}

void HeroAbilityFrozenStream::Activate() {
  isCasting = true;
  HeroBase* hero = owner.Get();
  if (!hero) return;
  if (HeroBasicStatModifier* stats = hero->StatModifier()) {
    // Mana is spent before the artifact's share is added, so the refund is not consumed with the
    // cost of this cast.
    stats->ConsumeMp();
    if (_restoreMpByArtifact > 0) stats->AddPercentageMp(_restoreMpByArtifact);
  }
  if (_restoreHpByArtifact > 0) {
    if (PlayerWallAbilityController* wall = CurrentWallAbilities())
      wall->RestoreHpPercent(_restoreHpByArtifact);
  }
  if (HeroAnimationController* animation = hero->AnimationController()) {
    animation->PlayAnimation(STR_ANIM_ULT_START, false, 1);
    animation->PlayAnimCastUltimate();
  }
}

void HeroAbilityFrozenStream::OnStartComplete() {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  if (HeroAnimationController* animation = hero->AnimationController())
    animation->PlayAnimation(STR_ANIM_ULT_LOOP, true, 1);
  if (frozenStreamData.isUpgrade) SubFrozenStreams();
  PourStream(tfAtkMuzzle.Get(), /*isSide=*/false, /*mirrored=*/false);
  // From here Update counts the channel down. Until this is set the timer stays at zero and Update
  // returns at once, so the start clip does not use up channel time.
  _cooldownLifeTimer = frozenStreamData.lifeTime;
}

void HeroAbilityFrozenStream::SubFrozenStreams() {
  PourStream(muzzle1.Get(), /*isSide=*/true, /*mirrored=*/false);
  PourStream(muzzle2.Get(), /*isSide=*/true, /*mirrored=*/true);
}

void HeroAbilityFrozenStream::PourStream(ember::Node* muzzle, bool isSide, bool mirrored) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  // A side muzzle that is not set falls back to the main one, and that in turn to the hero's own
  // position.
  const ember::Vec2 at = muzzle ? muzzle->WorldPosition() : MuzzlePosition();
  auto* stream = pools->Spawn<FrozenStreamDelivery>(poolEntry, at);
  if (!stream) return;
  stream->Init(hero, frozenStreamData.effectDataList);
  stream->Setup(frozenStreamData, isSide, mirrored);
  stream->Activate();
}

void HeroAbilityFrozenStream::Update() {
  if (_cooldownLifeTimer <= 0) return;
  _cooldownLifeTimer -= DeltaTime();
  // Only the frame in which the timer runs out gets past this line, so the channel is ended once.
  if (_cooldownLifeTimer > 0) return;
  HeroBase* hero = owner.Get();
  const HeroAbilityCaster* caster = hero ? hero->AbilityCaster() : nullptr;
  // A stun in mid-channel hands the hero to other abilities: the end pose would cut their clip short.
  if (!caster || caster->ActiveAbility() != this) {
    // The end clip is not played on this path, so OnEndComplete will not clear the flag and it
    // must be cleared here.
    isCasting = false;
    return;
  }
  if (HeroAnimationController* animation = hero->AnimationController())
    animation->PlayAnimation(STR_ANIM_ULT_END, false, 1);
}

void HeroAbilityFrozenStream::OnEndComplete() {
  isCasting = false;
  if (HeroBase* hero = owner.Get()) {
    if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimIdle();
  }
}

void HeroAbilityFrozenStream::ListRecords(KeptRecords& records) { records.push_back({&frozenStreamData}); }

void FrozenStreamDelivery::Setup(const FrozenStreamData& data, bool isSide, bool mirrored) {
  lifeTime = data.lifeTime;
  tickInterval = data.tickInterval;
  areaActive = data.area;
  _tickTimer = 0;
  _isSide = isSide;
  _mirrored = mirrored;
  _sweepTime = 0;
  _sweepDuration = data.lifeTime;
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Ultimate);
  const ember::Vec2 scale = isSide ? subScale : defaultScale;
  // A negative x scale flips the figure, so a side stream at 0.7 is drawn at -0.7 when mirrored.
  SetLocalScale({mirrored ? -scale.x : scale.x, scale.y});
  skeletonController.SetOrderLayer(isSide ? 99 : 100);
  // The starting angle is applied now, so a side stream does not show its previous rotation before
  // its first frame.
  SetRotation(CurrentAngle());
}

float FrozenStreamDelivery::CurrentAngle() const {
  if (!_isSide) return 0;
  // A zero duration counts as a finished sweep, which avoids dividing by zero. With the defaults
  // of 30 and -20, the angle is 30 at the start, 20 halfway and 10 at the end; the mirrored stream
  // has the same values negated.
  const float progress = _sweepDuration > 0 ? std::clamp(_sweepTime / _sweepDuration, 0.f, 1.f) : 1.f;
  const float angle = sideStartAngle + sideSweepAngle * progress;
  return _mirrored ? -angle : angle;
}

bool FrozenStreamDelivery::ActFrame(float dt) {
  lifeTime -= dt;
  _tickTimer -= dt;
  if (_isSide) {
    _sweepTime += dt;
    SetRotation(CurrentAngle());
  }
  if (_tickTimer <= 0) {
    _tickTimer += tickInterval;
    CheckHit();
  }
  return lifeTime > 0;
}

// Works in two stages: an upright box around the turned rectangle gathers candidates, then an
// exact test against the turned rectangle decides who is struck.
void FrozenStreamDelivery::CheckHit() {
  const float w = areaActive.x;
  const float l = areaActive.y;
  const float angle = Rotation();
  const float radians = angle * ember::kDegToRad;
  // Up turned by the angle: at 30 degrees it is about (-0.5, 0.87), so positive angles lean left.
  // The stream starts at its origin, which puts its centre half a length along this direction.
  const ember::Vec2 up{-std::sin(radians), std::cos(radians)};
  const ember::Vec2 centre = WorldPosition() + up * (l / 2);
  const float c = std::abs(std::cos(radians));
  const float s = std::abs(std::sin(radians));
  // Size of the upright box that just encloses the turned rectangle. A stream 2 wide and 6 long at
  // 30 degrees needs about 4.73 by 6.20; at 0 degrees it is simply 2 by 6.
  const ember::Vec2 bounds{w * c + l * s, l * c + w * s};
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(ember::Box::Around(centre, bounds))) {
    EnemyControllerBase* enemy = found.Get();
    // The list was gathered before the strikes began, so each entry is checked again in case an
    // earlier strike killed or removed it.
    if (!enemy || enemy->IsDead()) continue;
    if (CollisionGeometry::CircleVsOrientedRect(enemy->CenterPosition(), enemy->Size(), centre, {w, l},
                                                angle))
      StrikeWithDelivery(*this, *enemy);
  }
}

}  // namespace emberwall
