/*
 * Runs a normal attack, an ultimate and a skill that leave the damage to blossoms' shots, a garden
 * and thrown mines. The normal attack gathers the blossoms under the hero's node at Setup and
 * gives them one shared target on each Activate; a blossom then shoots on the "hit" event of its
 * own clip. The ultimate places one delivery at a fixed field point, where it strikes a rectangle
 * once after a delay. The skill throws its mines one after another from a coroutine. Setup resets
 * the three ability records, which are read again at each cast.
 */
#include "battle/heroes/cast/poison_ivy.h"

#include <algorithm>

#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_movements.h"
#include "config/modify_stat_data.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Where the field's anchors stand when the battlefield has no bounds of its own (the tests' bare scenes):
// the ultimate's field point and the field itself, as the shipped battlefield places them.
constexpr ember::Vec2 kDefaultFieldPoint{0, 2};
constexpr ember::Box kDefaultField{{-5.6f, -3}, {5.6f, 11}};

}  // namespace

// ---- Deadly Blossom

void HeroAbilityDeadlyBlossom::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&HeroAbilityDeadlyBlossom::tfAtkMuzzle>("tfAtkMuzzle", true));
}

void HeroAbilityDeadlyBlossom::Awake() { BindFigure(skeletonController, GetNode()); }

void HeroAbilityDeadlyBlossom::Init(HeroBase* hero) {
  _owner = hero;
  skeletonController.Init();
  ember::Ref<HeroAbilityDeadlyBlossom> self(this);
  skeletonController.RegisterAnimation(STR_ANIM_NAME_IDLE, {}, {}, {});
  skeletonController.RegisterAnimation(
      STR_ANIM_NAME_ATTACK, {},
      [self] {
        if (self) self->OnAnimationComplete();
      },
      [self](const std::string& name) {
        if (self && name == STR_ANIM_EVENT_HIT) self->OnActivate();
      });
  skeletonController.PlayAnimation(STR_ANIM_NAME_IDLE, true, 0, 1);
}

void HeroAbilityDeadlyBlossom::Update() {
  if (const HeroBase* hero = _owner.Get()) skeletonController.SetOrderLayer(hero->OrderLayer());
}

void HeroAbilityDeadlyBlossom::Setup(float damageRatio, const EffectDataList& effects) {
  _damageRatio = damageRatio;
  _effects = effects;
}

void HeroAbilityDeadlyBlossom::SetProjectile(ember::Vec2 targetPos, float scaleTime) {
  // The aim is fixed here, as the attack starts; a directed shot that leaves on "hit" goes towards
  // this point even if the target has moved by then.
  _targetPos = targetPos;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_ATTACK, false, 0, scaleTime);
  } else {
    OnActivate();  // no figure to snap with: it shoots at once
  }
}

void HeroAbilityDeadlyBlossom::OnActivate() {
  HeroBase* hero = _owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : WorldPosition();
  auto* shot = pools->Spawn<DeadlyBlossomProjectile>(poolEntry, start);
  if (!shot) return;
  switch (shot->MoveType()) {
    case EProjectileMoveType::Direction:
      shot->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, _targetPos), start);
      break;
    case EProjectileMoveType::TowardY:
      shot->SetMovement(std::make_unique<ProjectileTowardYMovement>(), start);
      break;
    default: break;  // its template flies no other way
  }
  // Must come before Init, which passes damageRatio to the damage dealer.
  shot->SetDamageRatio(_damageRatio);
  shot->Init(hero, _effects);
  shot->SetRegenMana(true);
  shot->SetupProjectile(flySpeed, lifeTime);
}

void HeroAbilityDeadlyBlossom::OnAnimationComplete() {
  skeletonController.PlayAnimation(STR_ANIM_NAME_IDLE, true, 0, 1);
}

void DeadlyBlossomProjectile::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroProjectile::Init(hero, effectDataList);
  // Comes after the base Init, so that the blossom's own ratio and the Passive kind are what the
  // shot ends up with.
  SetupDamageDealer(damageRatio, 0, /*canCritical=*/true, EAbilityKind::Passive);
}

// ---- Normal attack

void HeroAbilityPoisonIvyNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  ivyNormalAttackData = {};
  // Cleared before the search, so a repeated Setup does not list a blossom twice and make it shoot
  // twice per attack.
  deadlyBlossoms.clear();
  if (!hero) return;
  std::vector<HeroAbilityDeadlyBlossom*> found;
  hero->GetNode().GetComponentsInChildren(found);
  for (HeroAbilityDeadlyBlossom* blossom : found) {
    blossom->Init(hero);
    deadlyBlossoms.emplace_back(blossom);
  }
}

// Does without the base Activate: the cast flag and the countdown are set here, before the owner
// check, so they change even without a hero.
void HeroAbilityPoisonIvyNormalAttack::Activate() {
  isCasting = true;
  ResetCountdownNormalAttack();
  HeroBase* hero = owner.Get();
  if (!hero) return;
  const float scale = ScaleTime();
  if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimAttack(scale);
  const ember::Vec2 target = FinalPosTarget();
  for (const ember::Ref<HeroAbilityDeadlyBlossom>& entry : deadlyBlossoms) {
    if (HeroAbilityDeadlyBlossom* blossom = entry.Get()) {
      // Setup goes first, because a blossom without a figure shoots inside SetProjectile and would
      // otherwise use the previous attack's damage and effects.
      blossom->Setup(ivyNormalAttackData.damagePercentDb, ivyNormalAttackData.effectDataList);
      blossom->SetProjectile(target, scale);
    }
  }
  // Once per attack, however many blossoms shoot.
  if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->ModifyOnHitStats();
}

// The hero's own attack event only makes the sound; the shots come from the blossoms.
void HeroAbilityPoisonIvyNormalAttack::OnActivate() { PlayAttackSound(); }

void HeroAbilityPoisonIvyNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&ivyNormalAttackData});
}

// ---- Garden of Thorns

void HeroAbilityGardenOfThorns::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  data = {};
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  const ember::Node* anchor = bounds ? bounds->TfUltPoisonIvy() : nullptr;
  // Fixed at Setup: both the enemy check in CanActivate and the garden use this point, so the cast
  // needs an enemy where the strike would fall.
  _pos = anchor ? anchor->WorldPosition() : kDefaultFieldPoint;
}

bool HeroAbilityGardenOfThorns::CanActivate() {
  return HeroUltAbility::CanActivate() && HasEnemyInBoxCheck();
}

bool HeroAbilityGardenOfThorns::HasEnemyInBoxCheck() const { return AnyEnemyInRect(_pos, data.area); }

void HeroAbilityGardenOfThorns::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* garden = pools->Spawn<GardenOfThornsDelivery>(poolEntry, _pos);
  if (!garden) return;
  // Must precede Init, which reads the damage percent from the copied record.
  garden->Setup(data, _increasedDamageByArtifact);
  garden->Init(hero, data.effectDataList);
}

void HeroAbilityGardenOfThorns::ListRecords(KeptRecords& records) { records.push_back({&data}); }

void GardenOfThornsDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void GardenOfThornsDelivery::Setup(const GardenOfThornsData& data, float artifactIncreaseDamage) {
  _data = data;
  _artifactIncreaseDamage = artifactIncreaseDamage;
  area = data.area;
}

void GardenOfThornsDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  // The artifact's bonus is a fraction: 200 percent with 0.25 gives 250. The dealer is told that
  // this strike cannot be critical.
  SetupDamageDealer(_data.damagePercent * (1 + _artifactIncreaseDamage), 0, /*canCritical=*/false,
                    EAbilityKind::Ultimate);
  skeletonController.Init();
  ember::Ref<GardenOfThornsDelivery> self(this);
  skeletonController.RegisterAnimation(STR_ANIM_NAME_ULT, {},
                                       [self] {
                                         if (self) self->ReturnToPool();
                                       },
                                       {});
  _durationRemaining = kStrikeDelay;
  OnActive();
}

void GardenOfThornsDelivery::OnActive() {
  _isActive = true;
  skeletonController.PlayAnimation(STR_ANIM_NAME_ULT, false, 0, 1);
}

void GardenOfThornsDelivery::Update() {
  if (IsExpired() || !_isActive) return;
  _durationRemaining -= DeltaTime();
  // A delay of 0.5 with frames of 0.2 would leave 0.3, 0.1 and -0.1, so the strike would fall on
  // the third frame. Expiring afterwards keeps it to one strike while the clip plays on. A clip
  // that ends before the delay returns the garden first, and no strike falls.
  if (_durationRemaining > 0) return;
  ImpactWithEnemy();
  SetExpired(true);
  // Without a figure no clip ends it: it leaves once it has struck.
  if (!skeletonController.State()) ReturnToPool();
}

void GardenOfThornsDelivery::ImpactWithEnemy() {
  ForEachEnemyInRect(WorldPosition(), area, [this](EnemyControllerBase& enemy) {
    if (_data.hasDebuff) {
      // An enemy without stats skips the debuff but is still struck. The armor change is added
      // before the strike, not after it.
      if (EnemyStatModifier* stats = enemy.StatModifier()) {
        stats->AddTimedModifyStatData(EStatType::Armor, EValueModifyType::Percent, _data.armorReducePercent,
                                      _data.duration);
      }
    }
    StrikeWithDelivery(*this, enemy);
  });
}

void GardenOfThornsDelivery::ReturnToPool() {
  _isActive = false;
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

// ---- Sprout Mine

void HeroAbilitySproutMine::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  data = {};
  cooldown = 0;
  // The mines' poison. It must be able to take: a poison left at chance 0 would never poison anyone.
  auto poison = std::make_shared<PoisonEffectData>();
  poison->activeChance = 100;
  // Replacing the list, not adding to it, keeps one poison after repeated setups.
  _effectDataList = {poison};
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  if (bounds) {
    const MapRect& field = bounds->BoundsMap();
    // Turns corner and size into two corners: x -5 with width 10 gives -5 to 5. GetTargetPosition
    // needs min not above max, as std::clamp requires, so width and height must not be negative.
    area = {{field.x, field.y}, {field.x + field.width, field.y + field.height}};
  } else {
    area = kDefaultField;
  }
}

void HeroAbilitySproutMine::ListRecords(KeptRecords& records) { records.push_back({&data, &data.cooldown}); }

void HeroAbilitySproutMine::OnActivate() {
  // The task is not kept; Throw ends by itself once the owner or the muzzle is gone.
  if (owner) Throw();
}

ember::Task<void> HeroAbilitySproutMine::Throw() {
  // The count, the record and the target point are read anew each round, so a change during the
  // throw counts for the mines still to come.
  for (int i = 0; i < data.sproutCount; ++i) {
    HeroBase* hero = owner.Get();
    if (!hero || !tfAtkMuzzle) co_return;
    PoolManager* pools = PoolManager::Find();
    if (pools && poolEntry.HasTemplate()) {
      if (auto* mine = pools->Spawn<SproutMineDelivery>(poolEntry, tfAtkMuzzle->WorldPosition())) {
        mine->Init(hero, data.isEffectActive ? _effectDataList : EffectDataList{});
        mine->Setup(data, GetTargetPosition());
      }
    }
    co_await ember::Delay(kThrowInterval);
  }
}

ember::Vec2 HeroAbilitySproutMine::GetTargetPosition() {
  const EnemyControllerBase* target = MainTarget();
  if (!target || target->IsDead())
    return {RandomReal(area.min.x, area.max.x), RandomReal(area.min.y, area.max.y)};
  const ember::Vec2 at = target->WorldPosition() + OFFSET_MINE;
  // Keeps the mine on the field: in the default field a point at (7, 12), offset included, becomes
  // (5.6, 11).
  return {std::clamp(at.x, area.min.x, area.max.x), std::clamp(at.y, area.min.y, area.max.y)};
}

}  // namespace emberwall
