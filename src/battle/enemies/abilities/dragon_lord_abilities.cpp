/*
 * Runs three boss skills, each split between an ability, which plays the body's clip and launches
 * the attack, and a pooled delivery, which carries it out. The breath strikes the wall at
 * intervals, the smash stuns two warned columns and hits the wall once, and the rain drops meteors
 * one after another on drawn cells, slowing the heroes there. Deliveries are filled after each
 * spawn and then follow their figure's clip callbacks; without a figure they call the same steps
 * directly.
 */
#include "battle/enemies/abilities/dragon_lord_abilities.h"

#include <cmath>
#include <numbers>

#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/rig_attack_utility.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_status_applier.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/audio/enemy_audio_getter.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// ceil(DamagePercent / 100 x the owner's final damage), as the dragon's hits count it.
int PercentOfFinalDamage(const EnemyActiveAbilityBase& ability) {
  const EnemyControllerBase* owner = ability.Owner();
  // An owner without stats counts as 0 damage. Damage 33 at 150 percent gives 49.5, rounded up to
  // 50.
  const float final_damage = owner && owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
  return static_cast<int>(std::ceil(ability.GetStat(AbilityParam::DamagePercent, 100) / 100 * final_damage));
}

// The wall takes `damage` from `at` with the owner as attacker, and the enemy-attack impact plays there.
void StrikeWall(EnemyControllerBase* owner, float damage, ember::Vec2 at) {
  if (owner) HitWall(*owner, BigNumber(damage), at);
  PlayEnemyAttackFx(at);
}

ember::Vec2 Heading(ember::Vec2 from, ember::Vec2 to) {
  const ember::Vec2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Points that nearly coincide have no usable direction, and a zero length would divide by zero.
  if (length <= 0.00001f) return {0, 0};
  return {d.x / length, d.y / length};
}

}  // namespace

// ---- Breath

void EnemyAbilityDragonBreath::OnStartAbility() {
  scaleTime = 0.8f;
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(STR_ANIM_NAME_START, false, 0.8f, 0);
}

void EnemyAbilityDragonBreath::OnActivate() {
  if (!owner) return;
  if (EnemyAnimationController* anim = owner->AnimationController())
    anim->PlayAnimation(STR_ANIM_NAME_LOOP, true, 0.8f, 0);
  const ember::Vec2 muzzle = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : owner->WorldPosition();
  auto* breath = PoolManager::Ins().Spawn<DragonBreathDelivery>(poolEntry, muzzle, 0);
  if (!breath) return;
  // The damage is worked out once here, so it stays fixed for the whole breath even if the owner's
  // stats change.
  breath->Init(owner);
  breath->Setup(GetStat(AbilityParam::Duration, 0), GetStat(AbilityParam::TickInterval, 0),
                PercentOfFinalDamage(*this), false);
}

void EnemyAbilityDragonBreath::OnEndChannel() {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(STR_ANIM_NAME_END, false, 0.8f, 0);
}

void DragonBreathDelivery::Awake() {
  EnemyAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
  RegisterOwnerClips(skeletonController, *this,
                     {{STR_ANIM_NAME_START, &DragonBreathDelivery::OnStartComplete},
                      {STR_ANIM_NAME_LOOP},
                      {STR_ANIM_NAME_END, &DragonBreathDelivery::OnEndComplete}});
  const PlayerWallController* wall = CurrentLevelWall();
  targetPos = {WorldPosition().x - 1.25f, wall ? wall->CenterPoint().y : WorldPosition().y};
}

void DragonBreathDelivery::OnEnable() {
  EnemyAbilityDelivery::OnEnable();
  // The bone has to be pinned after each pose, since posing would write over it. OnDisable removes
  // the handler, so a pooled breath isn't subscribed twice on its next use.
  if (ember::anim::Skeleton* figure = skeletonController.SkeletonAnimation())
    figure->on_posed.Add(*this, &DragonBreathDelivery::OnUpdateLocal);
}

void DragonBreathDelivery::OnDisable() {
  if (ember::anim::Skeleton* figure = skeletonController.SkeletonAnimation())
    figure->on_posed.Remove(*this, &DragonBreathDelivery::OnUpdateLocal);
  isActive = false;
  EnemyAbilityDelivery::OnDisable();
}

void DragonBreathDelivery::OnUpdateLocal(ember::anim::Skeleton& skeleton) {
  if (!skeleton.HasRig()) return;
  if (targetBone < 0) targetBone = skeleton.FindBone(targetBoneName);  // the figure wakes after its delivery
  if (targetBone < 0) return;
  PinBone(skeleton, targetBone, targetPos);
  // The bone moved after the pose, so the world transforms are computed again.
  skeleton.Instance().UpdateWorld();
}

// Overwrites what the last use of the pooled object left. isActive stays false until the start
// clip completes, so neither the lifetime nor the ticks run during that clip.
void DragonBreathDelivery::Setup(float duration, float interval, int damage, bool crit) {
  lifeTime = duration;
  tickInterval = interval;
  // Makes the first strike fall in the first active frame instead of one interval later.
  tickTimer = 0;
  dmg = damage;
  isCrit = crit;
  isActive = false;
  skeletonController.Init();  // the figure has woken by now
  skeletonController.SetOrderLayer(100);
  Activate();
}

void DragonBreathDelivery::Activate() {
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_START, false, 0, 1);
  } else {
    OnStartComplete();  // no figure to wait for
  }
}

void DragonBreathDelivery::OnStartComplete() {
  isActive = true;
  skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, true, 0, 1);
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(EAudioType::DragonBreath);
}

void DragonBreathDelivery::Update() {
  if (!isActive) return;
  const float dt = DeltaTime();
  lifeTime -= dt;
  tickTimer -= dt;
  if (tickTimer <= 0) {
    // Adding the interval instead of resetting keeps the overshoot, so the rhythm doesn't drift:
    // with 0.5 s and a first frame of 0.1 s, 0.4 s remain. A long frame gives one strike, and the
    // next frames catch up while the timer is at or below zero.
    tickTimer += tickInterval;
    Tick();
  }
  // Tested again because the strike runs code outside this class, and OnDisable clears the flag if
  // the delivery is switched off meanwhile. A tick due in the last frame still lands, as it comes
  // before this test.
  if (!isActive || lifeTime > 0) return;
  isActive = false;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_END, false, 0, 1);
  } else {
    OnEndComplete();
  }
}

void DragonBreathDelivery::Tick() { StrikeWall(owner, static_cast<float>(dmg), WorldPosition()); }

void DragonBreathDelivery::OnEndComplete() { ReturnToPool(); }

void DragonBreathDelivery::ReturnToPool() {
  isActive = false;
  PoolManager::Ins().Release(this);
}

// ---- Column smash

void EnemyAbilityDragonSmash::OnUpdate() {
  EnemySkillAbility::OnUpdate();
  // Warns once the cooldown has run down to WarningDuration: with 1.5 s, in the first frame where
  // the timer is at 1.5 or less. isWarning then blocks another draw until OnComplete, so the
  // columns shown are the ones struck.
  if (isWarning || cooldownTimer > GetStat(AbilityParam::WarningDuration, 0)) return;
  CharacterGroupGrid* grid = BoardGrid();
  if (!grid) return;
  // Set only once a board is found, so without one the draw is tried again next frame.
  isWarning = true;
  const auto pair = grid->GetRandomColumnPair();
  columnPairs = {Columns(pair.first.begin(), pair.first.end()),
                 Columns(pair.second.begin(), pair.second.end())};
  ShowWarning(true);
}

void EnemyAbilityDragonSmash::ShowWarning(bool show) {
  for (const Columns* cells : {&columnPairs.first, &columnPairs.second}) {
    for (const auto& cell : *cells) {
      if (CharacterGroupAnimationController* overlays = cell ? cell->AnimationController() : nullptr)
        overlays->EnableAnimationWarning(show);
    }
  }
}

void EnemyAbilityDragonSmash::OnStartAbility() {
  scaleTime = 1;
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(STR_ANIM_NAME, false, 1, 0);
}

void EnemyAbilityDragonSmash::OnActivate() {
  if (!owner) return;
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) {
    if (const EnemyAudioGetter* audio = owner->AudioGetter())
      mixer->PlayAudioOneShot(audio->GetAudioClip(ECharacterAudioType::Skill));
  }
  const Columns& left = columnPairs.first;
  const Columns& right = columnPairs.second;
  if (left.size() < 2 || right.size() < 2 || !left[1] || !right[1]) return;  // the board has 3 rows
  // Midway between the columns, at the middle row (index 1 of 3): columns at x 1 and 3 put the
  // smash at x 2.
  const ember::Vec2 at{(left[1]->WorldPosition().x + right[1]->WorldPosition().x) / 2,
                       left[1]->WorldPosition().y};
  auto* smash = PoolManager::Ins().Spawn<DragonSmashDelivery>(poolEntry, at, 0);
  if (!smash) return;
  smash->Init(owner);
  // The delivery gets its own list of both columns, so ClearAbility can empty columnPairs while
  // the smash is still playing.
  Columns cells = left;
  cells.insert(cells.end(), right.begin(), right.end());
  smash->column = std::move(cells);
  smash->dmg = static_cast<float>(PercentOfFinalDamage(*this));
  smash->stunDuration = GetStat(AbilityParam::DebuffDuration, 0);
  smash->Activate();
}

void EnemyAbilityDragonSmash::OnComplete() {
  EnemySkillAbility::OnComplete();
  // Allows the next warning. The overlays are put out by the delivery's hit, and the old pair
  // stays until the next draw replaces it.
  isWarning = false;
}

void EnemyAbilityDragonSmash::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  // Must precede the emptying of columnPairs, through which ShowWarning finds the cells.
  ShowWarning(false);
  isWarning = false;
  columnPairs = {};
}

void EnemyAbilityDragonSmash::OnDisable() {
  ShowWarning(false);
  isWarning = false;
  columnPairs = {};
  EnemySkillAbility::OnDisable();
}

void DragonSmashDelivery::Awake() {
  EnemyAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
  // The callbacks test this Ref when they run, so one that fires after the delivery is destroyed
  // does nothing.
  ember::Ref<DragonSmashDelivery> self(this);
  skeletonController.RegisterAnimation(
      STR_ANIM_NAME, {},
      [self] {
        if (self) self->OnComplete();
      },
      [self](const std::string&) {
        if (self) self->OnHitEvent();
      });
}

void DragonSmashDelivery::Setup(const std::vector<ember::Ref<CharacterGroup>>& cells, float stun,
                                float damage) {
  column = cells;
  stunDuration = stun;
  dmg = damage;
}

void DragonSmashDelivery::Activate() {
  skeletonController.Init();  // the figure has woken by now
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME, false, 0, 1);
  } else {  // no figure: strike and go at once
    // The hit has to come first, as OnComplete clears the list of cells it walks.
    OnHitEvent();
    OnComplete();
  }
}

void DragonSmashDelivery::OnHitEvent() {
  for (const auto& cell : column) {
    if (!cell) continue;
    const CharacterGroup::HeroQueue heroes = cell->HeroInGroupQueue();  // a status may move heroes
    for (const auto& hero : heroes) {
      if (HeroStatusApplier* applier = hero ? hero->StatusApplier() : nullptr)
        applier->ApplyStatusFor(EHeroStatus::Stunned, stunDuration);
    }
    if (CharacterGroupAnimationController* overlays = cell->AnimationController())
      overlays->EnableAnimationWarning(false);
  }
  // Once per smash, however many cells were struck; the heroes are stunned and the wall takes the
  // damage.
  StrikeWall(owner, dmg, WorldPosition());
}

void DragonSmashDelivery::OnComplete() { ReturnToPool(); }

void DragonSmashDelivery::ReturnToPool() {
  column.clear();
  PoolManager::Ins().Release(this);
}

// ---- Meteor rain

void EnemyAbilityMeteorRain::OnStartAbility() {
  scaleTime = 0.8f;
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(STR_ANIM_NAME, false, 0.8f, 0);
}

void EnemyAbilityMeteorRain::OnActivate() {
  // A new rain stops the one before it. Each has its own source, so cancelling the old leaves the
  // new alone.
  if (cts) cts->Cancel();
  cts = std::make_unique<ember::CancellationSource>();
  RainAsync(cts->Token()).WithCancellation(cts->Token());
}

ember::Task<> EnemyAbilityMeteorRain::RainAsync(ember::CancellationToken token) {
  // Lets the loop notice a boss destroyed during a wait, which a raw pointer couldn't show.
  ember::Ref<EnemyControllerBase> boss(owner);
  CharacterGroupGrid* grid = BoardGrid();
  if (!boss || !grid) co_return;
  // Read before the first wait, so all meteors of one rain share these values. The percent becomes
  // a factor, 150 to 1.5; the owner's damage is read only at impact.
  const float dmg_percent = GetStat(AbilityParam::DamagePercent, 100) / 100;
  const float slow = GetStat(AbilityParam::BuffPercent, 0);
  const float slow_seconds = GetStat(AbilityParam::BuffDuration, 0);
  const CharacterGroupGrid::Cells cells =
      grid->GetRandomGroups(static_cast<int>(GetStat(AbilityParam::SummonCount, 0)));
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  for (const auto& cell : cells) {
    if (token.IsCancelled() || !boss) co_return;
    if (!cell) continue;
    const ember::Node* sky = bounds ? bounds->TfMeteor() : nullptr;
    // Without a sky marker the meteor starts 12 units above its own cell and falls straight down.
    const ember::Vec2 start = sky ? sky->WorldPosition() : cell->WorldPosition() + ember::Vec2{0, 12};
    if (auto* meteor = PoolManager::Ins().Spawn<MeteorRainDelivery>(poolEntry, start, 0)) {
      meteor->Init(boss.Get());
      meteor->Setup(*cell, slow, slow_seconds, dmg_percent);
    }
    // Spaces the drops: 5 cells put the last meteor four intervals after the first. A cell that no
    // longer exists is skipped without a wait.
    co_await ember::Delay(kDropInterval);
  }
}

void EnemyAbilityMeteorRain::OnDestroy() {
  if (cts) {
    // Moved out first, so whatever the cancellation runs finds cts already empty.
    std::unique_ptr<ember::CancellationSource> ending = std::move(cts);
    ending->Cancel();
  }
  EnemySkillAbility::OnDestroy();
}

void MeteorRainDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&MeteorRainDelivery::tfRenderer>("tfRenderer", true));
}

void MeteorRainDelivery::Awake() {
  EnemyAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
  ember::Ref<MeteorRainDelivery> self(this);
  skeletonController.RegisterAnimation("loop", {}, {}, {});
  skeletonController.RegisterAnimation(
      "hit",
      [self] {
        if (self) self->DealDamage();
      },
      [self] {
        if (self) self->ReturnToPool();
      },
      {});
}

void MeteorRainDelivery::Setup(CharacterGroup& cell, float value, float duration, float percent) {
  characterGroup = &cell;
  debuffValue = value;
  debuffDuration = duration;
  dmgPercent = percent;
  targetPosition = cell.WorldPosition();
  skeletonController.Init();  // the figure has woken by now
  SetRotation();
  skeletonController.PlayAnimation("loop", true, 0, 1);
  Falling();
}

void MeteorRainDelivery::SetRotation() {
  ember::Node* look = tfRenderer.Get();
  if (!look) return;
  const ember::Vec2 d = Heading(WorldPosition(), targetPosition);
  // Rotation 0 stands for a fall straight down: heading (0, -1) gives an atan2 of 180 degrees, and
  // -180 + 180 is 0. A fall from (4, 12) to (0, 0) gives about 341.6, a tilt of 18.4 degrees.
  look->SetRotation(-std::atan2(d.x, d.y) * 180 / std::numbers::pi_v<float> + 180);
}

void MeteorRainDelivery::Falling() {
  // Both tweens below belong to this object, so this ends whatever an earlier fall left running.
  ember::KillTweensOf(*this);
  ember::Ease ease = ember::Ease::InQuad;
  ember::ParseEase(easeFall, ease);
  ember::Ref<MeteorRainDelivery> self(this);
  ember::TweenVec2(*this, WorldPosition(), targetPosition, timeToImpact,
                   [self](ember::Vec2 at) {
                     if (self) self->SetWorldPosition(at);
                   })
      .SetEase(ease)
      .OnComplete([self] {
        if (self) self->OnLanded();
      });
  if (ember::Node* look = tfRenderer.Get()) {
    ember::Ref<ember::Node> weak(look);
    // Shares the fall's time and ease, so the look reaches endSize as it lands. Only the motion
    // tween reports the landing.
    ember::TweenVec2(*this, {0.5f, 0.5f}, endSize, timeToImpact, [weak](ember::Vec2 scale) {
      if (weak) weak->SetScale(scale);
    }).SetEase(ease);
  }
}

void MeteorRainDelivery::OnLanded() {
  // Undoes the tilt of the fall, so the hit clip plays upright.
  if (ember::Node* look = tfRenderer.Get()) look->SetRotation(0);
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayAudioOneShot(EAudioType::DragonMeteor);
  if (skeletonController.State()) {
    skeletonController.PlayAnimation("hit", false, 0, 1);
  } else {  // no figure: strike and go at once
    DealDamage();
    ReturnToPool();
  }
}

void MeteorRainDelivery::DealDamage() {
  if (CharacterGroup* cell = characterGroup.Get()) {
    const CharacterGroup::HeroQueue heroes = cell->HeroInGroupQueue();
    for (const auto& hero : heroes) {
      if (HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr)
        stats->AddTimedModifyStatData(EStatType::AttackSpeed, EValueModifyType::More, -debuffValue,
                                      debuffDuration);
    }
  }
  // Unlike the breath and the smash, this takes the damage at impact and doesn't round it: 33
  // times 1.5 stays 49.5. The wall is struck even if the cell no longer exists.
  const float final_damage = owner && owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
  StrikeWall(owner, dmgPercent * final_damage, WorldPosition());
}

void MeteorRainDelivery::OnDisable() {
  // Covers a meteor switched off in mid-fall, whose tween could otherwise still call OnLanded.
  ember::KillTweensOf(*this);
  EnemyAbilityDelivery::OnDisable();
}

void MeteorRainDelivery::ReturnToPool() {
  ember::KillTweensOf(*this);
  // DealDamage needs the cell, so it has to run before this.
  characterGroup = nullptr;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
