/*
 * Runs the spawn, hits and death of three boss classes through shared steps in EnemyBossCommon. A
 * spawn prepares the unit, then SetupBoss fills stats, statuses, abilities and sounds in that
 * order. Each hit goes through TakeBossHit, which scales the damage, applies it and leaves the
 * outcome to ConcludeHit. Each Dead override calls BeginBossDeath first, because that call sets
 * isDeathProcessed and creates the ctsDieDelay whose token the pool return then uses. The classes
 * differ in which spawn rules they run, when they post the slain events and how much damage they
 * accept.
 */
#include "battle/enemies/enemy_boss.h"

#include <algorithm>

#include "battle/combat/alive_object.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/enemies/major_enemy_stat_modifier.h"
#include "battle/enemies/move_component.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/modifiers/enemy_ability_modifier_pipeline.h"
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "battle/wall/player_wall_controller.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/async/waits.h"
#include "presentation/audio/enemy_audio_getter.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/haptic_manager.h"
#include "presentation/fx/fx_manager.h"

namespace emberwall {

// ---- Shared

MajorEnemyStatModifier* EnemyBossCommon::MajorStats() const {
  return dynamic_cast<MajorEnemyStatModifier*>(StatModifier());
}

PlayerWallController* EnemyBossCommon::PlayerWall() const { return CurrentLevelWall(); }

void EnemyBossCommon::SetupBoss(ModifyStatDataList& modifiers, const EnemyBasicStatDataConfig* statDataConfig,
                                bool runSpawnRules) {
  if (MajorEnemyStatModifier* stats = MajorStats()) {
    stats->Setup(this, statDataConfig);
    // Has to sit between Setup and AddModifyStat: the rules read the row that Setup assigned, and
    // what they append to the list counts only if it is added before the final stats are
    // calculated.
    if (runSpawnRules) EnemyStatModifierPipeline::Modify(*this, modifiers);
    stats->AddModifyStat(modifiers);
    stats->CalculateFinalStats();
  }
  StatusApplier()->Setup(this);
  // Comes after CalculateFinalStats because abilities base their range on the enemy's final attack
  // range.
  AbilityCaster()->Setup(this);
  if (EnemyAudioGetter* audio = AudioGetter()) audio->Setup(Id(), StatModifier()->Anatomy());
}

void EnemyBossCommon::TakeBossHit(const HeroDamageInfo& damageInfo, ElementType element, bool with_element,
                                  bool clear_abilities_on_death, const std::function<void()>& on_survived) {
  // A boss whose death has begun takes no more damage, so late hits cannot start a second death.
  if (isDeathProcessed) return;
  EnemyStatModifier& stats = *StatModifier();
  // The artifact's raise comes before the armor formula. With a raise of 0.2, a hit of 100 enters
  // ApplyDamage as 120.
  const BigNumber raised = damageInfo.damage * BigNumber(1 + dmgTakenIncreaseByArtifact);
  const BigNumber damage =
      with_element ? stats.ApplyDamage(raised, element).first : stats.ApplyDamage(raised);
  if (isDeathProcessed) return;  // an observer of the hit points ended this life
  ConcludeHit(damageInfo, damage, element, clear_abilities_on_death, on_survived);
}

void EnemyBossCommon::BeginBossDeath(bool withDeathFx) {
  // Set before any effect runs, so a hit or a second Dead call arriving from here on returns at
  // its guard.
  isDeathProcessed = true;
  if (EnemyAnimationController* anim = AnimationController()) anim->PlayAnimDie();
  if (FxManager* fx = withDeathFx ? FxManager::Find() : nullptr) fx->PlayFxBossDie(WorldPosition());
  if (CameraManager* camera = CameraManager::Find()) camera->Shaker();
  if (HapticManager* haptic = HapticManager::Find()) haptic->PlayHaptic();
  if (MajorEnemyStatModifier* stats = MajorStats()) stats->EnableHpBar(false);
  // The old source is cancelled before it is replaced, so a wait still bound to an earlier token
  // ends. Callers must take the token after this call, not before.
  if (ctsDieDelay) ctsDieDelay->Cancel();
  ctsDieDelay = std::make_unique<ember::CancellationSource>();
  if (MoveComponent* move = MoveComp()) move->SetMoving(false);
}

void EnemyBossCommon::PostSlain() {
  EnemyControllerBase* self = this;
  // Both events carry the boss as an EnemyControllerBase pointer, and EnemySlain goes out before
  // BossSlain.
  EventDispatcher::Instance().PostEvent(EventID::EnemySlain, self);
  EventDispatcher::Instance().PostEvent(EventID::BossSlain, self);
}

void EnemyBossCommon::BloodPathRevenge() {
  const GameManager* game = GameManager::Find();
  PlayerWallController* wall = PlayerWall();
  if (!game || game->GamePlayMode() != EGamePlayMode::BloodPath || !wall) return;
  BloodPathManager* path = BloodPathManager::Find();
  if (!path || !path->HasDebuff(EBloodPathDebuff::Revenge)) return;
  // The base is the wall's maximum, not what it has left, so the blow does not shrink as the wall
  // is worn down.
  const int damage = path->ApplyIntStat(EStatKey::Revenge, wall->MaxHp().ToInt());
  const ember::Vec2 centre =
      wall->tfCenterPoint ? wall->tfCenterPoint->WorldPosition() : wall->WorldPosition();
  wall->TakeDamage(DamageInfo(static_cast<float>(damage), centre, false));
}

// ---- Campaign boss

void EnemyBoss::OnInit(ModifyStatDataList& modifyStatDataList,
                       const EnemyBasicStatDataConfig* statDataConfig) {
  InitCampaignBoss(modifyStatDataList, statDataConfig, true);
}

bool EnemyBoss::InitCampaignBoss(ModifyStatDataList& modifyStatDataList,
                                 const EnemyBasicStatDataConfig* statDataConfig, bool startIntro) {
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return false;
  PrepareSpawn(*wall, false, modifyStatDataList);
  // A copy: the spawner's list (which its summons share) must not gain the boss's own modifiers.
  ModifyStatDataList modifiers = modifyStatDataList;
  SetupBoss(modifiers, statDataConfig, true);
  if (startIntro) StartSpawnAnimationOrWalk();
  // Runs after SetupBoss has set up the caster, and does so whether or not the intro was started.
  EnemyAbilityModifierPipeline::Modify(*this);
  ListenRunEvents();
  return true;
}

void EnemyBoss::TakeDamage(HeroDamageInfo damageInfo) {
  // Without an element the plain damage formula is used and abilities are not cleared on death;
  // the overload with an element turns both on.
  TakeBossHit(damageInfo, ElementType::None, false, false);
}

void EnemyBoss::TakeDamage(HeroDamageInfo damageInfo, ElementType element) {
  TakeBossHit(damageInfo, element, true, true);
}

void EnemyBoss::Dead() {
  // isDead must already be set by whoever took the last hit points; isDeathProcessed makes the
  // rest run once per life.
  if (!isDead || isDeathProcessed) return;
  BeginBossDeath();
  // This call is virtual, so a derived boss runs its own ReturnToPoolAsync here.
  ReturnToPoolAsync(ctsDieDelay->Token()).WithCancellation(ctsDieDelay->Token());
  BloodPathRevenge();
}

ember::Task<> EnemyBoss::ReturnToPoolAsync(ember::CancellationToken token) {
  // Started but not awaited: the wait below runs beside the unit's return. With delayDyingTime at
  // 2, the slain events follow 2 seconds after the death, however long the return takes.
  EnemyControllerBase::ReturnToPoolAsync(token).WithCancellation(token);
  if (delayDyingTime > 0) co_await ember::Delay(delayDyingTime);
  PostSlain();
}

// ---- Boss without the spawn pipelines

void EnemyBossP2::OnInit(ModifyStatDataList& modifyStatDataList,
                         const EnemyBasicStatDataConfig* statDataConfig) {
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return;
  PrepareSpawn(*wall, false, modifyStatDataList);
  // The spawner's list goes in without a copy, since no spawn rules run here to append to it.
  SetupBoss(modifyStatDataList, statDataConfig);
  StartSpawnAnimationOrWalk();
  ListenRunEvents();
}

void EnemyBossP2::TakeDamage(HeroDamageInfo damageInfo) {
  TakeBossHit(damageInfo, ElementType::None, false, false);
}

void EnemyBossP2::TakeDamage(HeroDamageInfo damageInfo, ElementType element) {
  TakeBossHit(damageInfo, element, true, true);
}

void EnemyBossP2::Dead() {
  if (!isDead || isDeathProcessed) return;
  BeginBossDeath();
  EnemyControllerBase::ReturnToPoolAsync(ctsDieDelay->Token()).WithCancellation(ctsDieDelay->Token());
  // Posted in the same call as the death, with no wait for delayDyingTime, unlike EnemyBoss.
  PostSlain();
  BloodPathRevenge();
}

// ---- Boss that shrugs off non-mythic heroes

void EnemyBossTus::OnInit(ModifyStatDataList& modifyStatDataList,
                          const EnemyBasicStatDataConfig* statDataConfig) {
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return;
  PrepareSpawn(*wall, false, modifyStatDataList);
  SetupBoss(modifyStatDataList, statDataConfig);
  StartSpawnAnimationOrWalk();
}

// Only a hero found as Mythic is exempt. An empty hero id or a missing hero table counts as not
// Mythic, so the reduction still applies to such hits.
float EnemyBossTus::UnitDamageFactor(const HeroDamageInfo& damageInfo) const {
  if (!damageInfo.heroId.empty()) {
    const HeroBasicStatGlobalDataConfig* heroes = GlobalDataConfigLoader::Ins().HeroStatConfig();
    if (heroes && heroes->GetHeroTierById(damageInfo.heroId) == HeroTier::Mythic) return 1;
  }
  if (!unitDrExceptMythicEnabled || unitDrPercent < 0) return 1;
  // The percent is capped at 100, so the factor stays within 0 and 1: 90 keeps 0.1 of the hit, 150
  // keeps 0. A negative percent has already returned 1 above.
  return 1 - std::min(unitDrPercent, 100.0f) / 100;
}

void EnemyBossTus::TakeDamage(HeroDamageInfo damageInfo) {
  // Changes this method's own copy, before the artifact's raise. A hit of 1000 at 90 percent
  // becomes 100, and a raise of 0.2 then makes it 120.
  damageInfo.damage = damageInfo.damage * BigNumber(UnitDamageFactor(damageInfo));
  TakeBossHit(damageInfo, ElementType::None, false, false);
}

// The element is dropped, so elemental hits get the same reduction and plain formula as the rest.
void EnemyBossTus::TakeDamage(HeroDamageInfo damageInfo, ElementType) { TakeDamage(std::move(damageInfo)); }

void EnemyBossTus::Dead() {
  if (isDeathProcessed) return;
  BeginBossDeath();
  EnemyControllerBase::ReturnToPoolAsync(ctsDieDelay->Token()).WithCancellation(ctsDieDelay->Token());
  PostSlain();
}

}  // namespace emberwall
