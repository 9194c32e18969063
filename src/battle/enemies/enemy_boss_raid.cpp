/*
 * Spawns a raid boss that stays still until its intro clip ends, then lets the fight begin. Each
 * elemental hit it survives goes one of two ways: while it is interruptible the hit fills a gauge,
 * otherwise it regenerates rage. A full gauge ends the rage and calls the registered handlers,
 * which may start a timed stun through PlayRageStunFor. Only one such stun is pending at a time,
 * held by rageStunCts, and a rage end or destruction cancels it. Death passes through EnemyBoss
 * first, then ends any rage, closes the raid screens and later completes the level.
 */
#include "battle/enemies/enemy_boss_raid.h"

#include <algorithm>

#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/enemies/move_component.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/ui/canvas_boss_raid_heath_bar.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/boss_raid_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "presentation/audio/enemy_audio_getter.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

const BossRaidEnemyBasicStatDataConfig* BossRaidStatTable() {
  const BossRaidGlobalDataConfig* table = GlobalDataConfigLoader::Ins().BossRaidConfig();
  return table ? &table->enemyBasicStat : nullptr;
}

const BossRaidEnemyAbilityUnlockDataConfig* BossRaidUnlockTable() {
  const BossRaidGlobalDataConfig* table = GlobalDataConfigLoader::Ins().BossRaidConfig();
  return table ? &table->enemyAbilityUnlock : nullptr;
}

// ---- Stats and caster

const EnemyBasicStatDataConfig* BossRaidStatModifier::ResolveDataConfig() {
  const BossRaidEnemyBasicStatDataConfig* table = BossRaidStatTable();
  // Null when the table or the owner is missing, so the owner must be set before the row is
  // resolved.
  return table && owner ? table->GetEnemyBasicStatDataConfig(owner->Id()) : nullptr;
}

void BossRaidAbilityCaster::Setup(EnemyControllerBase* enemy) {
  const BossRaidEnemyAbilityUnlockDataConfig* table = BossRaidUnlockTable();
  SetupWithUnlocks(enemy, table && enemy ? table->GetEnemyUnlockDataConfig(enemy->Id()) : nullptr);
}

ActiveAbilityBase* BossRaidAbilityCaster::AcquireAbility(const std::string& abilityName) {
  const BossRaidEnemyAbilityUnlockDataConfig* table = BossRaidUnlockTable();
  // Without the table an empty template name is passed on, so AcquireTemplate decides the result.
  return AcquireTemplate(table ? table->GetEnemyActiveAbility(abilityName) : std::string());
}

// ---- Spawn

EnemyBossRaid::EnemyBossRaid() = default;
EnemyBossRaid::~EnemyBossRaid() = default;

bool EnemyBossRaid::SetupRaidBoss(ModifyStatDataList& modifyStatDataList,
                                  const EnemyBasicStatDataConfig* statDataConfig) {
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return false;
  PrepareSpawn(*wall, false, modifyStatDataList);
  InitInteruption();
  if (auto* stats = dynamic_cast<BossRaidStatModifier*>(StatModifier())) {
    stats->Setup(this, statDataConfig);
    // The spawner's list is added as it stands; the spawn rules that EnemyBoss runs are not
    // applied here.
    stats->AddModifyStat(modifyStatDataList);
    stats->CalculateFinalStats();
  }
  StatusApplier()->Setup(this);
  // Follows the stats, because abilities take their range from the final attack range.
  if (auto* caster = dynamic_cast<BossRaidAbilityCaster*>(AbilityCaster())) caster->Setup(this);
  if (EnemyAudioGetter* audio = AudioGetter()) audio->Setup(Id(), StatModifier()->Anatomy());
  EnableMove(false);
  // Holds the boss in its intro until OnSpawnIntroComplete clears it, so each subclass's intro has
  // to end in that call.
  isSpawningIntro = true;
  if (MoveComponent* move = MoveComp()) move->SetMoving(false);
  // A pooled boss may still carry the status its last life ended with, such as Stunned.
  status.Set(EBossRaidStatus::Normal);
  return true;
}

void EnemyBossRaid::OnInit(ModifyStatDataList& modifyStatDataList,
                           const EnemyBasicStatDataConfig* statDataConfig) {
  if (SetupRaidBoss(modifyStatDataList, statDataConfig)) PlayAnimSpawm({});
}

void EnemyBossRaid::PlaySpawnClip(const std::string& clip, std::function<void(const std::string&)> onEvent,
                                  const std::string& eventName) {
  EnemyAnimationController* anim = AnimationController();
  ember::Ref<EnemyBossRaid> self(this);
  // The reference alone is not enough: a pooled boss stays alive as an object between lives. If
  // the count was 3 when the clip started and is 4 when it ends, the callback does nothing.
  const std::uint32_t life = LifeCount();
  auto done = [self, life] {
    if (self && self->LifeCount() == life) self->OnSpawnIntroComplete();
  };
  // With no controller there is no clip to wait for, so the intro completes within this call and
  // the heroes are not left blocked.
  if (!anim) return done();
  anim->PlayAnimation(clip, false, 1, 0, done, {}, std::move(onEvent), eventName);
}

void EnemyBossRaid::PlayAnimSpawm(const std::string&) { PlaySpawnClip("spawn"); }

void EnemyBossRaid::OnSpawnIntroComplete() {
  // The clip can end after the boss has died or while its node is being destroyed; the fight must
  // not be opened then.
  if (GetNode().IsDestroying() || IsDead()) return;
  // Cleared before the change to idle, so the boss is already out of its intro when it enters that
  // state.
  isSpawningIntro = false;
  ChangeIdleState();
  HeroManager::Ins().ChangeAllHeroBlockState(false);
  GrantRangeBonusAndOpenBar();
  if (MobManager* mob = MobManager::Find()) mob->EnableAllEnemies();
}

void EnemyBossRaid::GrantRangeBonusAndOpenBar() {
  HeroBuffManager::Ins().AddPermaBuff(
      std::make_shared<HeroBuffAttackRange>(std::make_shared<HeroBuffNoCondition>(), kHeroRangeBonus), true);
  if (UIManager* screens = UIManager::Find()) {
    if (auto* bar = screens->OpenUI<CanvasBossRaidHeathBar>()) bar->SetupBossRaid(*this);
  }
}

// ---- Hits

float EnemyBossRaid::InterruptionValueOf(EAbilityKind kind) const {
  switch (kind) {
    case EAbilityKind::NormalAttack: return normalAttackInterruptionValue;
    case EAbilityKind::Skill: return skillInterruptionValue;
    case EAbilityKind::Ultimate: return ultInterruptionValue;
    case EAbilityKind::Passive: return passiveInterruptionValue;
  }
  // Reached only by a kind outside the four cases, which adds nothing to the gauge.
  return 0;
}

void EnemyBossRaid::TakeDamage(HeroDamageInfo damageInfo, ElementType element) {
  // The kind is copied into the callback, which TakeBossHit runs only if the boss survives, so a
  // killing blow moves neither gauge nor rage.
  TakeBossHit(damageInfo, element, true, true, [this, kind = damageInfo.abilityKind] {
    if (isInteruptable) {
      IncreaseInteruptionValue(InterruptionValueOf(kind));
    } else {
      StatModifier()->RegenRage();
    }
  });
}

// ---- Gauge and rage

void EnemyBossRaid::InitInteruption() {
  isInteruptable = false;
  currentInteruptionValue.Set(0);
  const BossRaidEnemyBasicStatDataConfig* table = BossRaidStatTable();
  // Without the table each kind is worth 0.
  auto value = [table](EAbilityKind kind) { return table ? table->GetInteruptionValue(kind) : 0.0f; };
  normalAttackInterruptionValue = value(EAbilityKind::NormalAttack);
  passiveInterruptionValue = value(EAbilityKind::Passive);
  skillInterruptionValue = value(EAbilityKind::Skill);
  ultInterruptionValue = value(EAbilityKind::Ultimate);
  // The capacity has to be above 0: the gauge is compared with >=, so at 0 even an increase of 0
  // would end the rage.
  maxStun = table ? table->maxInterruptionValue : 0;
}

void EnemyBossRaid::RegisterInterruptionHandler(ember::Object& owner, Handler handler) {
  // The old entry goes first, so an owner holds at most one handler, and passing an empty handler
  // simply unregisters it.
  UnregisterInterruptionHandler(owner);
  if (handler) OnInteruption.push_back({ember::Ref<ember::Object>(owner), std::move(handler)});
}

void EnemyBossRaid::UnregisterInterruptionHandler(const ember::Object& owner) {
  // Entries whose owner has been destroyed are swept out here too, whichever owner was asked for.
  std::erase_if(OnInteruption,
                [&](const Registration& entry) { return !entry.owner || entry.owner.Get() == &owner; });
}

void EnemyBossRaid::InvokeInterruptionHandlers() {
  const std::vector<Registration> handlers = OnInteruption;  // a handler may register again
  for (const Registration& entry : handlers) {
    // Tested for each entry because an earlier handler in this round may have destroyed a later
    // owner. An owner that merely unregistered during the round is still called, since the loop
    // walks the copy.
    if (entry.owner) entry.handler();
  }
}

void EnemyBossRaid::BeginRageState() {
  currentInteruptionValue.Set(0);
  isInteruptable = true;
  // Set last, so code that reacts to Raged finds the gauge at 0 and hits already counting.
  status.Set(EBossRaidStatus::Raged);
}

void EnemyBossRaid::EndRageState(EBossRaidStatus newStatus) {
  // Ends a stun still pending from before, so its completion cannot fire into the new status.
  CancelRageStun();
  currentInteruptionValue.Set(0);
  isInteruptable = false;
  status.Set(newStatus);
}

void EnemyBossRaid::IncreaseInteruptionValue(float value) {
  currentInteruptionValue.Set(currentInteruptionValue.Value() + value);
  // With a capacity of 100, a gauge of 95 and a hit worth 10 give 105, which interrupts.
  // EndRageState then sets the gauge to 0, so the extra 5 is not carried over.
  if (currentInteruptionValue.Value() >= maxStun) InterruptRage();
}

void EnemyBossRaid::InterruptRage() {
  // The rage is ended before the handlers run, because ending it cancels any stun; in the other
  // order, a stun started by a handler would be lost at once.
  EndRageState(EBossRaidStatus::Stunned);
  InvokeInterruptionHandlers();
}

void EnemyBossRaid::PlayRageStunFor(float duration, Handler onComplete) {
  if (EnemyAnimationController* anim = AnimationController()) anim->PlayAnimation("stun", true, 1, 0);
  // A second call replaces the first: the earlier stun's onComplete is dropped and only the new
  // one can run.
  CancelRageStun();
  rageStunCts = std::make_unique<ember::CancellationSource>();
  // A negative duration counts as 0.
  RageStunAsync(std::max(0.0f, duration), std::move(onComplete)).WithCancellation(rageStunCts->Token());
}

ember::Task<> EnemyBossRaid::RageStunAsync(float duration, Handler onComplete) {
  co_await ember::Delay(duration);
  // Released before the callback, so IsRageStunning is already false inside it. A callback may
  // start another stun; a reset after it would destroy that new source.
  rageStunCts.reset();
  if (onComplete) onComplete();
}

void EnemyBossRaid::CancelRageStun() {
  if (!rageStunCts) return;
  // The member is emptied before Cancel, so if cancelling leads back here, the first test returns.
  std::unique_ptr<ember::CancellationSource> ending = std::move(rageStunCts);
  ending->Cancel();
}

// ---- Death

void EnemyBossRaid::Dead() {
  // Repeats the guard of EnemyBoss::Dead, which returns nothing to tell whether it acted; without
  // it a second call would run the steps below again.
  if (!isDead || isDeathProcessed) return;
  EnemyBoss::Dead();
  if (status.Value() == EBossRaidStatus::Raged) {
    // A death in mid-rage ends as Normal, not Stunned, yet the handlers are still called, so an
    // ability relying on them learns that the rage is over.
    EndRageState(EBossRaidStatus::Normal);
    InvokeInterruptionHandlers();
  }
  if (UIManager* screens = UIManager::Find()) {
    if (screens->IsOpened<CanvasNotificationInGame>())
      screens->GetUI<CanvasNotificationInGame>()->StopBossCountDown();
    screens->CloseUI<CanvasBossRaidHeathBar>();
  }
}

ember::Task<> EnemyBossRaid::ReturnToPoolAsync(ember::CancellationToken token) {
  // Not awaited, so both waits of delayDyingTime run side by side: at 3 seconds the level
  // completes about 3 seconds after the death, not 6.
  EnemyBoss::ReturnToPoolAsync(token).WithCancellation(token);
  if (delayDyingTime > 0) co_await ember::Delay(delayDyingTime);
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
}

void EnemyBossRaid::OnDestroy() {
  // Comes before the base teardown, so a pending stun cannot call back into a boss that is being
  // destroyed.
  CancelRageStun();
  EnemyBoss::OnDestroy();
}

}  // namespace emberwall
