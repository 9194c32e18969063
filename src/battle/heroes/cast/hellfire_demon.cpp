/*
 * Runs Hellfire Demon's fireball attack and its falling meteor. A normal attack rolls once; on
 * success it throws a fireball that carries its own copy of the record, bursts on one enemy and
 * passes that record on to the burning ground it spawns. The skill spawns a meteor, which must get
 * its data before Init, because Init aims it and starts the fall. The end of the fall leads to the
 * hit clip, whose callbacks strike the oval and return the meteor to its pool.
 */
#include "battle/heroes/cast/hellfire_demon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/collision_geometry.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/extension_text.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Where a meteor starts when the field has no meteor points: high above and to the left of its target.
constexpr ember::Vec2 kSkyOffset{-4, 9};

}  // namespace

// ---- The normal attack and its fireball

void HellfireNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  hellfireNormalAttackData = AbilityMeteorData();
  // Cleared before the push, so a repeated Setup still leaves exactly one explosion in the list.
  _effectDataList.clear();
  _effectDataList.push_back(std::make_shared<ExplosionEffectData>(100));
}

void HellfireNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&hellfireNormalAttackData});
}

void HellfireNormalAttack::Activate() {
  _isActiveSkill = RandomReal(0, 100) <= hellfireNormalAttackData.chanceActive1;
  HeroNormalAttackAbility::Activate();
}

void HellfireNormalAttack::OnActivate() {
  if (!_isActiveSkill) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  auto* fireball = SpawnDirectedShot<HellfireNormalAttackDelivery>(poolEntrySkill);
  if (!fireball) return;
  // Init gets an empty effect list; the explosion reaches the fireball through SetupData below.
  fireball->Init(owner.Get(), {});
  fireball->SetupProjectile(flySpeed, lifeTime);
  fireball->SetupData(hellfireNormalAttackData, _effectDataList);
}

void HellfireNormalAttackDelivery::SetupData(const AbilityMeteorData& record, const EffectDataList& effects) {
  // Copied, so a later change to the ability's record does not alter a fireball already in flight.
  data = record;
  _effectDataList = effects;
  // The struck enemy carries the fireball's explosion; the ground it leaves burns without effects.
  SetupEffectApplier(_effectDataList);
}

// `size` serves as a radius: at 0.3 the search box is 0.6 x 0.6, and the circle test then drops
// enemies found only in its corners. The walk stops at the first live match, which need not be the
// nearest.
void HellfireNormalAttackDelivery::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 at = WorldPosition();
  EnemyControllerBase* struck = nullptr;
  ForEachEnemyInBox(at, {2 * size, 2 * size}, [&](EnemyControllerBase& enemy) {
    if (enemy.IsDead() || !CollisionGeometry::CircleVsCircle(enemy.CenterPosition(), enemy.Size(), at, size))
      return true;
    struck = &enemy;
    return false;
  });
  if (!struck) return;
  // Marked expired before the blow, so a further CheckHit on this flight returns at once and
  // cannot strike twice.
  SetExpired(true);
  if (ember::Node* look = GoRenderer()) look->SetActive(false);
  // Read before the impact, so the ground lies where the enemy stood when struck, whatever the
  // blow does to it.
  const ember::Vec2 centre = struck->CenterPosition();
  ImpactWithEnemy(struck);
  PoolManager* pools = PoolManager::Find();
  if (pools && burningGroundDeli.HasTemplate()) {
    if (auto* ground = pools->Spawn<BurningGroundDelivery>(burningGroundDeli, centre)) {
      ground->SetupData(data);
      ground->InitFrom(*this, {});
      ground->Activate();
    }
  }
  // Shown again before going back to the pool; otherwise the next shot to reuse this object would
  // start with its look hidden.
  if (ember::Node* look = GoRenderer()) look->SetActive(true);
  ReturnToPool();
}

// ---- The burning ground

void BurningGroundDelivery::SetupData(const AbilityMeteorData& record) {
  Lay(record.areaTickMulti, 1 + record.areaTickMulti / 100, record.damageTickPercent, record.duration,
      record.tick);
}

// ---- The meteor

void HeroAbilityMeteor::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  cooldown = data.cooldown;
}

bool HeroAbilityMeteor::CanActivate() { return HeroSkillAbility::CanActivate() && MainTarget() != nullptr; }

void HeroAbilityMeteor::OnActivate() {
  SpawnMeteor();
  // No roll is made until the upgrade is unlocked.
  if (data.isMeteorUnlock1 && RandomReal(0, 100) <= data.chanceActive2) SpawnSecondMeteor();
}

// The hero may have left the field during the wait, so its node is checked again. SpawnMeteor then
// asks for the target anew, so the second meteor need not land where the first did.
ember::Task<void> HeroAbilityMeteor::SpawnSecondMeteor() {
  co_await ember::Delay(delaySecondMeteor);
  if (GetNode().ActiveInHierarchy()) SpawnMeteor();
}

void HeroAbilityMeteor::SpawnMeteor() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 target = FinalPosTarget();
  MapBoundsManager* bounds = MapBoundsManager::Find();
  ember::Node* sky = bounds ? bounds->TfMeteor() : nullptr;
  // With no sky point and a target at (1, 2), the meteor starts at (-3, 11).
  const ember::Vec2 start = sky ? sky->WorldPosition() : target + kSkyOffset;
  auto* meteor = pools->Spawn<MeteorDelivery>(poolEntry, start);
  if (!meteor) return;
  meteor->SetupData(data, target);
  meteor->Init(hero, {});
  // The meteor holds only a weak reference, so an impact after the skill is gone does nothing
  // here.
  ember::Ref<HeroAbilityMeteor> self(this);
  meteor->OnMeteorImpact = [self] {
    if (HeroAbilityMeteor* skill = self.Get()) skill->OnActionStar();
  };
}

void HeroAbilityMeteor::ListRecords(KeptRecords& records) { records.push_back({&data, &data.cooldown}); }

void MeteorDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&MeteorDelivery::tfRenderer>("tfRenderer", true));
}

// Resets the look to half size, since a reused meteor still has the scale of its last fall. Growth
// is taken from `areaDefault`, so it does not build up over reuses: an areaMulti of 25 gives 1.25,
// an oval of 4 x 2 and an end scale of 1.25.
void MeteorDelivery::SetupData(const AbilityMeteorData& record, ember::Vec2 targetPos) {
  if (ember::Node* look = tfRenderer.Get()) look->SetScale({0.5f, 0.5f});
  const float growth = 1 + record.areaMulti / 100;
  area = areaDefault * growth;
  endSize = {growth, growth};
  _target = targetPos;
  damage = record.damagePercent;
}

void MeteorDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  // The start is scattered before SetRotation and Falling, as both read the current position;
  // scattering later would leave the look off its path.
  SetWorldPosition(GetRandomAroundPoint(WorldPosition(), 1));
  AssignAnimationsOnce();
  SetRotation();
  SetupDamageDealer(damage, 0, /*canCritical=*/false, EAbilityKind::Skill);
  PlayAnimation(STR_ANIM_NAME_LOOP, true, 1);
  Falling();
}

void MeteorDelivery::AssignAnimation() {
  RegisterAnimation(STR_ANIM_NAME_LOOP, nullptr, nullptr);
  ember::Ref<MeteorDelivery> self(this);
  RegisterAnimation(
      "hit",
      [self] {
        if (MeteorDelivery* meteor = self.Get()) meteor->CheckHit();
      },
      [self] {
        if (MeteorDelivery* meteor = self.Get()) meteor->ReturnToPool();
      });
}

void MeteorDelivery::SetRotation() {
  ember::Node* look = tfRenderer.Get();
  if (!look) return;
  const ember::Vec2 d = flight::Normalize(_target - WorldPosition());
  // With x passed first, atan2 measures from straight up, and the added 180 makes straight down
  // zero. A fall along (0, -1) gives 0 degrees; one along (4, -9) gives about 24.
  look->SetRotation(-std::atan2(d.x, d.y) * 180 / std::numbers::pi_v<float> + 180);
}

void MeteorDelivery::Falling() {
  // Stops tweens left on this object, so two falls cannot pull it to different places.
  ember::KillTweensOf(*this);
  ember::Ease ease = ember::Ease::InQuad;
  ember::ParseEase(easeFall, ease);
  ember::Ref<MeteorDelivery> self(this);
  ember::TweenVec2(*this, WorldPosition(), _target, timeToImpact,
                   [self](ember::Vec2 at) {
                     if (MeteorDelivery* meteor = self.Get()) meteor->SetWorldPosition(at);
                   })
      .SetEase(ease)
      .OnComplete([self] {
        if (MeteorDelivery* meteor = self.Get()) meteor->InflictDamage();
      });
  if (ember::Node* look = tfRenderer.Get()) {
    ember::Ref<ember::Node> weak(look);
    ember::TweenVec2(*this, {0.5f, 0.5f}, endSize, timeToImpact, [weak](ember::Vec2 scale) {
      if (ember::Node* node = weak.Get()) node->SetScale(scale);
    }).SetEase(ease);
  }
  if (!skeletonAnimation && timeToImpact <= 0) InflictDamage();
}

void MeteorDelivery::InflictDamage() {
  if (ember::Node* look = tfRenderer.Get()) look->SetRotation(0);
  if (OnMeteorImpact) {
    // Called through a copy, because a callback that led to ReturnToPool would clear
    // `OnMeteorImpact` while it was still running.
    const auto impact = OnMeteorImpact;
    impact();
  }
  PlayAnimation("hit", false, 1);
  if (!skeletonAnimation) {  // no figure: strike and go at once
    CheckHit();
    ReturnToPool();
  }
}

void MeteorDelivery::CheckHit() {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesInEllipse(WorldPosition(), area))
    ImpactWithEnemy(found.Get());
}

void MeteorDelivery::ReturnToPool() {
  // Tweens are killed first, so none can move the meteor or set off its impact once it is pooled.
  // The callback is dropped too, so the next user does not inherit it.
  ember::KillTweensOf(*this);
  OnMeteorImpact = nullptr;
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
