/*
 * Drives a boss through tentacle strikes, column slams, a water breath, bubble summons and an
 * interruptible ultimate. The strikes, slams and breath spawn pooled deliveries whose skeleton
 * clips decide when the blow lands and when the object is released. Where such a clip cannot play,
 * the hit and the ending are run directly, so the attack does not wait for an event that will not
 * come. The ultimate is a state machine that timer and clip callbacks both push on, and
 * castVersion tells callbacks of an old cast from those of the current one.
 */
#include "battle/enemies/abilities/kraken_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_boss_raid.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "foundation/random_draw.h"
#include "presentation/camera/camera_shake_controller.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Null, absent and dead all count as not alive. Callers ask again after hooks and waits, because
// either may have ended the enemy.
bool Alive(const EnemyControllerBase* enemy) { return enemy && enemy->IsPresent() && !enemy->IsDead(); }

void PlayIdle(EnemyControllerBase* enemy) {
  if (EnemyAnimationController* anim = Alive(enemy) ? enemy->AnimationController() : nullptr)
    anim->PlayAnimIdle();
}

void ShakeCamera() {
  if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
}

}  // namespace

// An empty child name means the root itself. If the child or its skeleton is missing the
// controller is left without a figure, the case that PlaySkeleton's result covers.
void BindSkeleton(SkeletonController& controller, ember::Node& root, std::string_view child) {
  // Its own figure: a copy made from a woken template would otherwise still name the template's.
  ember::Node* node = child.empty() ? &root : root.FindDescendant(child);
  controller.skeletonAnimation = node ? node->GetComponent<ember::anim::Skeleton>() : nullptr;
  controller.Init();
}

// False means that no clip was started, so neither its hit event nor its completion will arrive. A
// caller that relies on them must run those steps itself.
bool PlaySkeleton(SkeletonController& controller, const std::string& clip, bool loop, float speed) {
  controller.Init();  // a figure whose rig loaded after the set-up is subscribed now
  if (!controller.State()) return false;
  controller.PlayAnimation(clip, loop, 0, speed);
  return true;
}

// ---- Tentacle attack

void KrakenBossNormalAttack::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&KrakenBossNormalAttack::muzzle1>("muzzle1", true));
  info.fields.push_back(ember::detail::MakeField<&KrakenBossNormalAttack::muzzle2>("muzzle2", true));
}

void KrakenBossNormalAttack::OnStartAbility() {
  // An even draw: below 0.5 strikes left from muzzle2, otherwise right from muzzle1. The choice is
  // kept for OnActivate, so the spawned tentacle matches the body's clip.
  isLeft = RandomReal(0, 1) < 0.5f;
  muzzle = isLeft ? muzzle2 : muzzle1;
  scaleTime = 0.8f;
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(isLeft ? STR_ANIM_NAME_LEFT : STR_ANIM_NAME_RIGHT, false, scaleTime, 0);
}

void KrakenBossNormalAttack::OnActivate() {
  if (!Alive(owner)) return;
  // Rolled before the base call, so the choice between slam and strike is already made when the
  // hooks run.
  isActivePassive = IsChanceActive();
  EnemyNormalAttackAbility::OnActivate();  // the sound, then the per-attack hooks
  if (!Alive(owner)) return;               // a hook may end the boss
  if (isActivePassive) {
    SlamColumn();
  } else {
    StrikeTentacle();
  }
}

void KrakenBossNormalAttack::StrikeTentacle() {
  ++activeSubSkills;
  const ember::Vec2 at = muzzle ? muzzle->WorldPosition() : owner->WorldPosition();
  auto* strike = PoolManager::Ins().Spawn<KrakenBossNormalAttackDelivery>(poolEntry, at, 0);
  if (!strike) return;
  strike->Init(owner);
  // The strike may still be playing when this ability is gone, so its callback tests the reference
  // instead of using a bare this.
  ember::Ref<KrakenBossNormalAttack> self(this);
  strike->Setup(isLeft, scaleTime, [self] {
    if (self) self->OnDeliveryComplete();
  });
}

void KrakenBossNormalAttack::SlamColumn() {
  const CharacterGroupGrid* grid = BoardGrid();
  const CharacterGroupGrid::Cells cells = grid ? grid->GetRandomColumn() : CharacterGroupGrid::Cells{};
  // No board, no column or a lost first cell means no slam; the tentacle strike is not used in its
  // place.
  if (cells.empty() || !cells.front()) return;
  // The slam stands at the column's x and the front wall's y; the owner's wall position serves
  // when the map gives no front wall.
  float y = owner->WallPosition().y;
  if (const MapBoundsManager* bounds = MapBoundsManager::Find()) {
    if (const ember::Node* front = bounds->TfFrontWall()) y = front->WorldPosition().y;
  }
  const ember::Vec2 at{cells.front()->WorldPosition().x, y};
  auto* slam = PoolManager::Ins().Spawn<KrakenBossPassiveDelivery>(poolEntryPassive, at, 0);
  if (!slam) return;
  slam->Init(owner);
  ember::Ref<KrakenBossNormalAttack> self(this);
  // DamagePercent goes over as a factor, 150 becoming 1.5; the boss's damage is multiplied in when
  // the blow lands.
  slam->Setup(cells, GetStat(AbilityParam::ChannelingDuration, 0), GetStat(AbilityParam::DebuffDuration, 0),
              GetStat(AbilityParam::DamagePercent, 100) / 100, [self] {
                if (self) self->OnSubSkillComplete();
              });
  // Setup here only stores its values, unlike that of the tentacle strike, so nothing would play
  // without this call.
  slam->Activate();
}

void KrakenBossNormalAttack::OnDeliveryComplete() { PlayIdle(owner); }

void KrakenBossNormalAttack::OnSubSkillComplete() {
  --activeSubSkills;
  if (activeSubSkills < 1) PlayIdle(owner);
}

// ---- Tentacle strike

void KrakenBossNormalAttackDelivery::Awake() {
  EnemyAbilityDelivery::Awake();
  BindSkeleton(skeletonControllerTentacle, GetNode(), "tentacle");
  BindSkeleton(skeletonControllerImpact, GetNode(), "impact");
  ember::Ref<KrakenBossNormalAttackDelivery> self(this);
  // The impact figure has no callbacks: the tentacle's clip alone times the hit and the release.
  skeletonControllerImpact.RegisterAnimation(STR_ANIM_IMPACT_FX, {}, {}, {});
  // Registered for both sides because a pooled strike may serve left in one use and right in the
  // next.
  for (const char* clip :
       {KrakenBossNormalAttack::STR_ANIM_NAME_LEFT, KrakenBossNormalAttack::STR_ANIM_NAME_RIGHT}) {
    skeletonControllerTentacle.RegisterAnimation(
        clip, {},
        [self] {
          if (self) self->OnEndComplete();
        },
        [self](const std::string& name) {
          if (self) self->OnHitEvent(name);
        });
  }
}

// Also starts the strike, so Init must have set the owner before: without a figure the hit is made
// inside this call.
void KrakenBossNormalAttackDelivery::Setup(bool left, float scale, std::function<void()> complete) {
  isLeft = left;
  scaleTime = scale;
  onComplete = std::move(complete);
  chosenAnimName =
      isLeft ? KrakenBossNormalAttack::STR_ANIM_NAME_LEFT : KrakenBossNormalAttack::STR_ANIM_NAME_RIGHT;
  Activate();
}

void KrakenBossNormalAttackDelivery::Activate() {
  PlaySkeleton(skeletonControllerImpact, STR_ANIM_IMPACT_FX, false, 1);
  if (!PlaySkeleton(skeletonControllerTentacle, chosenAnimName, false, scaleTime)) {
    OnHitEvent(STR_ANIM_EVENT_HIT);  // no figure to wait for: the blow lands at once
    return OnEndComplete();
  }
}

void KrakenBossNormalAttackDelivery::OnHitEvent(const std::string& eventName) {
  if (eventName != STR_ANIM_EVENT_HIT || !Alive(owner)) return;
  // The damage is read as the blow lands, so changes made since the cast count.
  HitWall(*owner, BigNumber(FinalDamageOf(owner)), WorldPosition());
  const PlayerWallController* wall = CurrentLevelWall();
  // The effect keeps the strike's x but sits at the height of the wall node, when there is one.
  const float y = wall ? wall->GetNode().WorldPosition().y : WorldPosition().y;
  if (FxManager* fx = FxManager::Find()) fx->PlayFxImpactLeviathan({WorldPosition().x, y}, owner->Id());
}

void KrakenBossNormalAttackDelivery::OnEndComplete() {
  // Taken out before it is called, so a repeated completion finds nothing to call and the pooled
  // object keeps no callback from this use.
  std::function<void()> done = std::move(onComplete);
  onComplete = {};
  if (done) done();
  ReturnToPool();
}

void KrakenBossNormalAttackDelivery::ReturnToPool() { PoolManager::Ins().Release(this); }

// ---- Column slam

void KrakenBossPassiveDelivery::Awake() {
  EnemyAbilityDelivery::Awake();
  BindSkeleton(skeletonControllerBack, GetNode(), "back");
  BindSkeleton(skeletonControllerFront, GetNode(), "front");
  // The back figure runs start, loop and end, and only its start reports back; the blow and the
  // release both hang on the front figure's end clip.
  RegisterOwnerClips(skeletonControllerBack, *this,
                     {{"start", &KrakenBossPassiveDelivery::OnStartComplete}, {"loop"}, {"end"}});
  RegisterOwnerClips(
      skeletonControllerFront, *this,
      {{"end", &KrakenBossPassiveDelivery::OnEndComplete, &KrakenBossPassiveDelivery::OnHitEvent}});
}

void KrakenBossPassiveDelivery::Setup(const CharacterGroupGrid::Cells& cells, float castTime, float stun,
                                      float dmg, std::function<void()> complete) {
  collumn = cells;
  warningDuration = castTime;
  stunDuration = stun;
  dmgPercent = dmg;
  onComplete = std::move(complete);
}

void KrakenBossPassiveDelivery::Activate() {
  // Gives this use its own number, which a wait left over from an earlier use will not match.
  ++play_;
  ShowWarnings(true);
  if (!PlaySkeleton(skeletonControllerBack, "start", false, 1)) OnStartComplete();
}

void KrakenBossPassiveDelivery::OnStartComplete() {
  PlaySkeleton(skeletonControllerBack, "loop", true, 1);
  // The wait begins when the start clip is over: with a 0.5-second clip and a warning of 2, the
  // end clips begin 2.5 seconds after Activate, and the cells are marked from the first moment. A
  // negative duration counts as 0.
  EndAfterWarning(std::max(warningDuration, 0.0f), play_);
}

ember::Task<> KrakenBossPassiveDelivery::EndAfterWarning(float seconds, std::uint32_t play) {
  ember::Ref<KrakenBossPassiveDelivery> self(this);
  if (seconds > 0) co_await ember::Delay(seconds);
  // The delivery may have gone or been reused during the wait. If it began as play 4, its return
  // makes that 5 and the next Activate 6, so the old wait stops here. self is tested first because
  // play_ belongs to the object.
  if (!self || play_ != play) co_return;
  PlaySkeleton(skeletonControllerBack, "end", false, 1);
  // The front figure carries the hit; if it cannot play, the blow and the release come at once,
  // whatever the back figure does.
  if (!PlaySkeleton(skeletonControllerFront, "end", false, 1)) {
    OnHitEvent("hit");
    OnEndComplete();
  }
}

void KrakenBossPassiveDelivery::ShowWarnings(bool show) const {
  for (const auto& cell : collumn) {
    if (CharacterGroupAnimationController* overlays = cell ? cell->AnimationController() : nullptr)
      overlays->EnableAnimationWarning(show);
  }
}

void KrakenBossPassiveDelivery::OnHitEvent(const std::string& eventName) {
  if (eventName != KrakenBossNormalAttackDelivery::STR_ANIM_EVENT_HIT) return;
  // Taken off before the owner check, so cells do not stay marked when the boss died during the
  // warning.
  ShowWarnings(false);
  if (!Alive(owner)) return;
  for (const auto& cell : collumn) {
    if (cell) ApplyStatusToHeroesOf(*cell, EHeroStatus::Stunned, stunDuration);
  }
  // The wall takes one hit for the whole column, however many cells it has.
  HitWall(*owner, BigNumber(dmgPercent * FinalDamageOf(owner)), WorldPosition());
  PlayEnemyAttackFx(WorldPosition());
}

void KrakenBossPassiveDelivery::OnEndComplete() {
  std::function<void()> done = std::move(onComplete);
  onComplete = {};
  if (done) done();
  ReturnToPool();
}

void KrakenBossPassiveDelivery::ReturnToPool() {
  ++play_;
  // Must come before collumn is cleared, because the cells to unmark are found there. It also
  // covers a return that comes before the hit.
  ShowWarnings(false);
  collumn.clear();
  PoolManager::Ins().Release(this);
}

// ---- Water breath

void KrakenBossWaterBreathAbility::OnStartAbility() {
  // WaterBreathDelivery::Setup plays the same clip at its own literal 0.8; change both together or
  // the breath and the body drift apart.
  scaleTime = 0.8f;
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(STR_ANIM_NAME, false, scaleTime, 0);
}

void KrakenBossWaterBreathAbility::OnActivate() {
  if (!Alive(owner)) return;
  // Fixed at the cast, unlike the tentacle's damage: 150 percent of 33 is 49.5, rounded up to 50.
  // Later changes to the owner's damage do not touch a breath already out.
  const int damage =
      static_cast<int>(std::ceil(GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner)));
  const ember::Vec2 at = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : owner->WorldPosition();
  auto* breath = PoolManager::Ins().Spawn<WaterBreathDelivery>(poolEntry, at, 0);
  if (!breath) return;
  breath->Init(owner);
  breath->Setup(damage, owner->StatModifier() && owner->StatModifier()->GetFinalDamage().second);
}

void WaterBreathDelivery::Awake() {
  EnemyAbilityDelivery::Awake();
  BindSkeleton(skeletonController, GetNode(), "figure");
  ember::Ref<WaterBreathDelivery> self(this);
  // The clip's hit event deals the damage and its completion releases the delivery, so the ability
  // that spawned it takes no further part.
  skeletonController.RegisterAnimation(
      KrakenBossWaterBreathAbility::STR_ANIM_NAME, {},
      [self] {
        if (self) self->ReturnToPool();
      },
      [self](const std::string& name) {
        if (self) self->OnHit(name);
      });
}

void WaterBreathDelivery::Setup(int damage, bool critical) {
  dmg = damage;
  isCrit = critical;
  // With no figure the hit comes first and the release after it, so the blow is not struck from an
  // object already back in its pool.
  if (!PlaySkeleton(skeletonController, KrakenBossWaterBreathAbility::STR_ANIM_NAME, false, 0.8f)) {
    OnHit(KrakenBossNormalAttackDelivery::STR_ANIM_EVENT_HIT);
    ReturnToPool();
  }
}

void WaterBreathDelivery::OnHit(const std::string& eventName) {
  if (eventName != KrakenBossNormalAttackDelivery::STR_ANIM_EVENT_HIT || !Alive(owner)) return;
  HitWall(*owner, BigNumber(dmg), WorldPosition());
  PlayEnemyAttackFx(WorldPosition());
}

void WaterBreathDelivery::ReturnToPool() { PoolManager::Ins().Release(this); }

// ---- Bubbles

void KrakenBossBubbleAbility::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&KrakenBossBubbleAbility::tfSummonMuzzle>("tfSummonMuzzle", true));
}

void KrakenBossBubbleAbility::OnStartAbility() {
  PlayOwnerAnimation(owner, STR_ANIM_RIG);
  const CharacterGroupGrid* grid = BoardGrid();
  // The pair is drawn at the start of the cast and kept, so the bubble's goal and the cells it
  // stuns agree. With no board both are empty.
  const auto pair = grid ? grid->GetRandomPairInFirstRow() : std::pair<CharacterGroup*, CharacterGroup*>{};
  target = {ember::Ref<CharacterGroup>(pair.first), ember::Ref<CharacterGroup>(pair.second)};
}

void KrakenBossBubbleAbility::OnActivate() {
  if (!Alive(owner)) return;
  // BuffPercent sets the bubble's hit points as a share of the boss's maximum: 2 percent of 50000
  // is 1000.
  const BigNumber hp = owner->GetMaxHp() * BigNumber(GetStat(AbilityParam::BuffPercent, 2) / 100);
  // IndexCount holds the bubble's move speed here, and ChanceActive below is a damage percentage,
  // not a roll: 50 with a boss damage of 80 gives 40.
  const float speed = GetStat(AbilityParam::IndexCount, 1);
  const float damage = FinalDamageOf(owner) * GetStat(AbilityParam::ChanceActive, 100) / 100;
  const EnemyBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  const EnemyBasicStatDataConfig* row = table ? table->GetEnemyBasicStatDataConfig(summoningId) : nullptr;
  if (!row) {
    ember::LogWarning("[KrakenBossBubbleAbility] Missing enemy stat data for summoningId '" + summoningId +
                      "'.");
    return;
  }
  MobManager* mob = MobManager::Find();
  const ember::Vec2 at = tfSummonMuzzle ? tfSummonMuzzle->WorldPosition() : owner->WorldPosition();
  EnemyControllerBase* bubble =
      mob ? mob->SpawnAndReturnSummoningEnemy(*owner, row->id, at, nullptr) : nullptr;
  if (!bubble) return;
  // Read again because a cell may have gone since the start of the cast.
  CharacterGroup* first = target.first.Get();
  CharacterGroup* second = target.second.Get();
  // With two cells the bubble aims at their midpoint, (2, 4) and (4, 4) giving (3, 4). With one
  // left it aims at that cell, and with none no target position is set here.
  if (first && second) {
    bubble->SetTargetPosition((first->WorldPosition() + second->WorldPosition()) * 0.5f);
  } else if (first || second) {
    bubble->SetTargetPosition((first ? first : second)->WorldPosition());
  }
  bubble->SetMoveTarget();
  if (EnemyAbilityCaster* caster = bubble->AbilityCaster()) {
    // The bubble's own ability gets the cells and the stun length now, since it bursts later
    // without asking this one.
    if (auto* burst = dynamic_cast<KrakenBossBubbleExplodeAttack*>(caster->GetAbility(STR_ABILITY_ID)))
      burst->SetupCharacterGroup(first, second, GetStat(AbilityParam::DebuffDuration, 2));
  }
  EnemyStatModifier* stats = bubble->StatModifier();
  if (!stats) return;
  // Stats not listed in mofidiStats keep their spawned values, and listed ones other than speed,
  // hit points and damage are passed over.
  for (EStatType stat : mofidiStats) {
    switch (stat) {
      case EStatType::MoveSpeed: stats->SetStat(stat, BigNumber(speed)); break;
      case EStatType::Hp: stats->SetStat(stat, hp); break;
      case EStatType::Damage: stats->SetStat(stat, BigNumber(damage)); break;
      default: break;
    }
  }
}

void KrakenBossBubbleExplodeAttack::SetupCharacterGroup(CharacterGroup* first, CharacterGroup* second,
                                                        float stun) {
  // Replaces cells from an earlier use and leaves out missing ones, so the list may hold none, one
  // or two.
  target.clear();
  for (CharacterGroup* cell : {first, second}) {
    if (cell) target.emplace_back(cell);
  }
  duration = stun;
}

void KrakenBossBubbleExplodeAttack::OnEnable() {
  EnemyNormalAttackAbility::OnEnable();
  // Each enabling gets a fresh source; one left over is cancelled so that its delayed kill cannot
  // reach the new life.
  if (cts) cts->Cancel();
  cts = std::make_unique<ember::CancellationSource>();
}

void KrakenBossBubbleExplodeAttack::OnDisable() {
  if (cts) {
    // Moved out first, so cts is already empty while the cancelling runs and OnActivate can start
    // no new kill from it.
    std::unique_ptr<ember::CancellationSource> ending = std::move(cts);
    ending->Cancel();
  }
  EnemyNormalAttackAbility::OnDisable();
}

void KrakenBossBubbleExplodeAttack::OnActivate() {
  if (!Alive(owner)) return;
  EnemyNormalAttackAbility::OnActivate();
  if (!Alive(owner)) return;
  HitWall(*owner, BigNumber(std::ceil(FinalDamageOf(owner))), owner->WorldPosition());
  PlayEnemyAttackFx(owner->WorldPosition());
  for (const auto& cell : target) {
    if (cell) ApplyStatusToHeroesOf(*cell, EHeroStatus::Stunned, duration);
  }
  // A further activation still hits the wall but stuns nobody until new cells are set.
  target.clear();
  EnemyAnimationController* anim = owner->AnimationController();
  const float delay = anim ? anim->GetClipLength("spawn") : 0;
  if (cts) KillAfter(delay).WithCancellation(cts->Token());
}

ember::Task<> KrakenBossBubbleExplodeAttack::KillAfter(float seconds) {
  ember::Ref<KrakenBossBubbleExplodeAttack> self(this);
  // Being alive after the wait is not enough, since the enemy may have been reused: if life 3 was
  // noted and the owner is now on life 4, the kill is dropped.
  const std::uint32_t life = owner ? owner->LifeCount() : 0;
  if (seconds > 0) co_await ember::Delay(seconds);
  if (self && Alive(owner) && owner->LifeCount() == life) owner->Kill();
}

// ---- The orb

void KrakenUltDelivery::Awake() {
  EnemyProjectile::Awake();
  BindSkeleton(skeletonController, GetNode(), "figure");
  // The loops complete at the end of every pass: only "end" and "fail" release the orb.
  RegisterOwnerClips(skeletonController, *this,
                     {{STR_ANIM_START, &KrakenUltDelivery::OnStartComplete},
                      {STR_ANIM_LOOP},
                      {STR_ANIM_LOOP2},
                      {STR_ANIM_END, &KrakenUltDelivery::OnReturnToPool},
                      {STR_ANIM_FAIL, &KrakenUltDelivery::OnReturnToPool}});
}

void KrakenUltDelivery::OnStartComplete() {
  // An orb ended during its start clip must keep its closing clip, so the loop is not started over
  // it.
  if (!ending_) Play(STR_ANIM_LOOP, true);
}

void KrakenUltDelivery::OnEnable() {
  EnemyProjectile::OnEnable();
  ending_ = false;
}

void KrakenUltDelivery::Play(const char* clip, bool loop) {
  // Nothing to watch: an ending orb goes at once.
  if (!PlaySkeleton(skeletonController, clip, loop, 1) && ending_) OnReturnToPool();
}

void KrakenUltDelivery::End(const char* clip) {
  // The first ending wins: an orb already breaking does not switch to the other closing clip.
  if (ending_) return;
  // Set before Play, which releases an ending orb at once when there is no figure to show.
  ending_ = true;
  _isExpired = true;
  _isMoving = false;
  Play(clip);
}

// Does not release the orb: it starts the closing clip, and OnReturnToPool does the release when
// that clip completes.
void KrakenUltDelivery::ReturnToPool() { End(STR_ANIM_END); }

void KrakenUltDelivery::OnReturnToPool() {
  _isExpired = false;
  _isMoving = false;
  ending_ = false;
  PoolManager::Ins().Release(this);
}

// ---- The ultimate

bool KrakenBossUltAbility::OwnerAlive() const { return Alive(owner); }

void KrakenBossUltAbility::Setup(EnemyControllerBase* enemy) {
  // Must run before bossRaid is overwritten below, while it still names the enemy that holds the
  // old handler.
  UnsubscribeInterruption();
  EnemyUltAbility::Setup(enemy);
  ultState = UltState::None;
  stateTimer = 0;
  proj = nullptr;
  // Null for an enemy that is not a raid boss; the cast then runs without rage states and no
  // interruption handler is registered.
  bossRaid = dynamic_cast<EnemyBossRaid*>(enemy);
  if (bossRaid) {
    ember::Ref<KrakenBossUltAbility> self(this);
    bossRaid->RegisterInterruptionHandler(*this, [self] {
      if (self) self->OnChannelingInterrupted();
    });
  }
  const PlayerWallController* wall = CurrentLevelWall();
  const double max_hp = wall ? wall->MaxHp().ToDouble() : 0;
  // Worked out once per Setup from the wall's maximum, so later growth of the wall does not alter
  // it: 20 percent of 1001 is 200.2, rounded up to 201. With no wall it is 0.
  damage = static_cast<int>(std::ceil(max_hp * GetStat(AbilityParam::DamagePercent, 20) / 100));
}

void KrakenBossUltAbility::UnsubscribeInterruption() {
  if (bossRaid) bossRaid->UnregisterInterruptionHandler(*this);
  bossRaid = nullptr;
}

void KrakenBossUltAbility::OnDestroy() {
  UnsubscribeInterruption();
  EnemyUltAbility::OnDestroy();
}

void KrakenBossUltAbility::OnStartAbility() {
  proj = nullptr;
  // The clip and stun callbacks of this cast carry this number. One that arrives after a newer
  // cast or ClearAbility meets a different castVersion and does nothing.
  const int version = ++castVersion;
  ultState = UltState::Starting;
  stateTimer = ClipLength(STR_ANIM_ULT_START);
  hasCompleted = false;
  if (bossRaid) bossRaid->BeginRageState();
  SetAbilityState(AbilityPlayState::Windup);
  ember::Ref<KrakenBossUltAbility> self(this);
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr) {
    anim->PlayAnimation(STR_ANIM_ULT_START, false, 1, 0, [self, version] {
      if (self) self->OnUltStartEnd(version);
    });
  } else {
    OnUltStartEnd(version);
  }
}

void KrakenBossUltAbility::OnUltStartEnd(int version) {
  // The clip's completion and the timer in UpdateCasting both lead here; the first moves the state
  // on and the second is turned away.
  if (version != castVersion || ultState != UltState::Starting) return;
  if (!OwnerAlive() || !SpawnChargingDelivery()) return OnComplete();
  ultState = UltState::Channeling;
  stateTimer = std::max(0.0f, GetStat(AbilityParam::ChannelingDuration, 0));
  PlayOwnerAnimation(owner, STR_ANIM_ULT_LOOP, true);
  SetAbilityState(AbilityPlayState::Channel);
}

bool KrakenBossUltAbility::SpawnChargingDelivery() {
  const PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return false;
  const ember::Vec2 at = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : owner->WorldPosition();
  auto* orb = PoolManager::Ins().Spawn<KrakenUltDelivery>(poolEntry, at, 0);
  if (!orb) return false;
  orb->SetAxisFlight(at, true);
  orb->Init(owner);
  orb->lifeTime = GetStat(AbilityParam::ProjectileLifeTime, 2);
  orb->SetFlySpeed(GetStat(AbilityParam::ProjectileSpeed, 24));
  // The orb itself carries no damage; OnProjectileArrived deals it, using the amount stored at
  // Setup.
  orb->SetupDamageDealer(0);
  orb->SetTarget(wall->GetNode().WorldPosition(), true, false, this, 0, kArriveDistance);
  // Target and speed are set now, but the orb is held back until ActivateUltimate lets it go.
  orb->EnableMovement(false);
  orb->Play(KrakenUltDelivery::STR_ANIM_START);
  proj = orb;
  return true;
}

float KrakenBossUltAbility::ClipLength(const char* clip) const {
  EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr;
  return anim ? anim->GetClipLength(clip) : 0;
}

void KrakenBossUltAbility::UpdateCasting() {
  // "ult_start" and "ult_end" also end by their length: another play on the body (an idle after a tentacle,
  // a flinch) silences their completion, and the cast must not hang there.
  if (ultState != UltState::Starting && ultState != UltState::Channeling && ultState != UltState::Firing)
    return;
  // One timer serves three states, each step setting it anew. The looping channel has no
  // completion callback, so this is what ends it when nothing interrupts.
  stateTimer -= DeltaTime();
  if (stateTimer > 0) return;
  switch (ultState) {
    case UltState::Starting: return OnUltStartEnd(castVersion);
    case UltState::Channeling: return FinishChanneling(castVersion);
    default: return ActivateUltimate(castVersion);
  }
}

void KrakenBossUltAbility::FinishChanneling(int version) {
  if (version != castVersion || ultState != UltState::Channeling) return;
  if (!OwnerAlive()) return OnComplete();
  // From here an interruption has no effect: OnChannelingInterrupted accepts only Starting and
  // Channeling.
  ultState = UltState::Firing;
  stateTimer = ClipLength(STR_ANIM_ULT_END);
  if (bossRaid) bossRaid->EndRageState(EBossRaidStatus::Normal);
  SetAbilityState(AbilityPlayState::Windup);
  ember::Ref<KrakenBossUltAbility> self(this);
  if (EnemyAnimationController* anim = owner->AnimationController()) {
    anim->PlayAnimation(STR_ANIM_ULT_END, false, 1, 0, [self, version] {
      if (self) self->ActivateUltimate(version);
    });
  } else {
    ActivateUltimate(version);
  }
}

void KrakenBossUltAbility::ActivateUltimate(int version) {
  if (version != castVersion || ultState != UltState::Firing) return;
  if (KrakenUltDelivery* orb = proj.Get(); orb && OwnerAlive()) {
    orb->EnableMovement(true);
    orb->Play(KrakenUltDelivery::STR_ANIM_LOOP2, true);
  }
  // The cast is over while the orb is still in the air. proj is kept, because OnProjectileArrived
  // recognises the orb by it.
  OnComplete();
}

void KrakenBossUltAbility::OnProjectileArrived(EnemyProjectile& projectile, int) {
  KrakenUltDelivery* orb = proj.Get();
  // Only the orb that proj names counts. Clearing proj next keeps a second arrival from hitting
  // again.
  if (!orb || &projectile != orb) return;
  proj = nullptr;
  const ember::Vec2 at = orb->WorldPosition();
  orb->ReturnToPool();  // plays "end", whose end releases it
  const float stun = GetStat(AbilityParam::Duration, 0);
  // The stun goes to each summoned hero that has a status applier, wherever it stands.
  for (const HeroManager::Hero& hero : HeroManager::Ins().heroesSummoned) {
    if (HeroStatusApplier* applier = hero ? hero->StatusApplier() : nullptr)
      applier->ApplyStatusFor(EHeroStatus::Stunned, stun);
  }
  ShakeCamera();
  if (PlayerWallController* wall = CurrentLevelWall()) {
    DamageInfo hit(static_cast<float>(damage), at, false);
    hit.attacker = owner;
    wall->TakeDamage(hit);
  }
}

void KrakenBossUltAbility::BreakOrb() {
  KrakenUltDelivery* orb = proj.Get();
  // Let go before the orb is ended, so an arrival reported later is not taken for a hit.
  proj = nullptr;
  if (orb) orb->End(KrakenUltDelivery::STR_ANIM_FAIL);
}

void KrakenBossUltAbility::OnChannelingInterrupted() {
  if (ultState != UltState::Starting && ultState != UltState::Channeling) return;
  // Changed first, so a clip callback or timer step that comes afterwards does not carry the
  // broken cast on.
  ultState = UltState::Interrupted;
  if (bossRaid) bossRaid->EndRageState(EBossRaidStatus::Stunned);
  SetAbilityState(AbilityPlayState::Recover);
  BreakOrb();
  StartStun(castVersion);
}

void KrakenBossUltAbility::StartStun(int version) {
  if (version != castVersion || ultState != UltState::Interrupted) return;
  if (!OwnerAlive() || !bossRaid) return OnComplete();
  ultState = UltState::Stunned;
  ember::Ref<KrakenBossUltAbility> self(this);
  // The cast stays open through the stun, 5 seconds unless DebuffDuration says otherwise, and
  // completes when the stun ends.
  bossRaid->PlayRageStunFor(GetStat(AbilityParam::DebuffDuration, 5), [self, version] {
    if (self) self->CompleteUlt(version);
  });
}

void KrakenBossUltAbility::CompleteUlt(int version) {
  if (IsCurrentCast(version)) OnComplete();
}

void KrakenBossUltAbility::OnComplete() {
  // Several paths can end one cast, so this flag lets the base completion run once; OnStartAbility
  // resets it.
  if (hasCompleted) return;
  hasCompleted = true;
  ultState = UltState::None;
  stateTimer = 0;
  if (bossRaid) bossRaid->EndRageState(EBossRaidStatus::Normal);
  EnemyUltAbility::OnComplete();
  SetAbilityState(AbilityPlayState::None);
}

void KrakenBossUltAbility::ClearAbility() {
  EnemyUltAbility::ClearAbility();
  // An orb not yet thrown breaks with the cast; a thrown one flies on and lands.
  if (ultState == UltState::Starting || ultState == UltState::Channeling || ultState == UltState::Firing)
    BreakOrb();
  // Callbacks holding 4 now meet 5 and return. A thrown orb still hits, since proj is left alone
  // for it.
  ++castVersion;
  ultState = UltState::None;
  stateTimer = 0;
  SetAbilityState(AbilityPlayState::None);
}

}  // namespace emberwall
