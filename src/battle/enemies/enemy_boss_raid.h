// The great bosses: the raid boss of the boss raid, and the big bosses that close a chapter and are spawned
// the same way. Each is a campaign boss (EnemyBoss) with five changes:
//
// - its stat row and its ability unlocks come from the boss-raid table (BossRaidStatModifier,
//   BossRaidAbilityCaster) whenever its spawner gives it no row of the common table;
// - an interruption gauge and a rage state: while raged (an ability called BeginRageState, usually while it
//   channels its ultimate), each hero hit fills the gauge by the value of the hit's ability kind, and a full
//   gauge ends the rage as Stunned and calls the interruption handlers; outside the rage each hit it
//   survives regenerates its rage instead;
// - it waits, immobile and untouched by its state machine, for its own spawn animation (PlayAnimSpawm),
//   then frees the heroes, gives each a permanent +10 attack range, opens the raid hit-point bar and wakes
//   every enemy;
// - its death closes the bar and stops the boss clock and, after its dying delay, completes the level;
// - its damage intake applies the element multiplier and drives the gauge or the rage.
//
// Its death wins the level: use one only in a level's last wave. Its row must make it immune to Stunned,
// Frozen, KnockedBack and DeathPending (the disable state would drop its self-timed casts), give it an
// attackRange that reaches the wall from the raid spawn point (it never walks), and the gauge table needs a
// capacity above 0 and one value per ability kind.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_boss.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "config/table_enums.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/property.h"

namespace emberwall {

struct BossRaidEnemyBasicStatDataConfig;
struct BossRaidEnemyAbilityUnlockDataConfig;

// The boss-raid table's stat and unlock assets; null without the table.
const BossRaidEnemyBasicStatDataConfig* BossRaidStatTable();
const BossRaidEnemyAbilityUnlockDataConfig* BossRaidUnlockTable();

// The stats of a raid boss: without a row from its spawner, the boss-raid table's row of its id.
class BossRaidStatModifier : public EnemyStatModifier {
 public:
  const EnemyBasicStatDataConfig* ResolveDataConfig() override;
  DESCRIBE(BossRaidStatModifier, EnemyStatModifier)
};

// The caster of a raid boss: its unlock row and the templates it acquires come from the boss-raid table.
class BossRaidAbilityCaster : public EnemyAbilityCaster {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  ActiveAbilityBase* AcquireAbility(const std::string& abilityName) override;
  DESCRIBE(BossRaidAbilityCaster, EnemyAbilityCaster)
};

class EnemyBossRaid : public EnemyBoss {
 public:
  using EnemyBoss::TakeDamage;
  using Handler = std::function<void()>;

  static constexpr float kHeroRangeBonus = 10;  // added to every hero's attack range when the intro ends

  EnemyBossRaid();
  ~EnemyBossRaid() override;

  // The raid frame's spawn; a subclass repeats it (SetupRaidBoss) and starts or awaits its intro.
  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  // The spawn animation, then OnSpawnIntroComplete. The argument (an animation event's name) is not used.
  virtual void PlayAnimSpawm(const std::string& param);
  // Idle, heroes freed and buffed, the raid bar opened and bound, every enemy woken. Nothing on a boss that
  // is gone or dead.
  void OnSpawnIntroComplete() override;
  void TakeDamage(HeroDamageInfo damageInfo, ElementType element) override;
  void Dead() override;
  // The campaign boss's return, not awaited, and beside it the wait of delayDyingTime that completes the
  // level.
  ember::Task<> ReturnToPoolAsync(ember::CancellationToken token) override;

  // ---- Gauge and rage
  // Not interruptible, gauge 0, the gauge values and capacity loaded from the boss-raid table.
  void InitInteruption();
  // `owner` names the registration: registering again replaces it, so a handler is never held twice. A
  // handler whose owner is gone is dropped.
  void RegisterInterruptionHandler(ember::Object& owner, Handler handler);
  void UnregisterInterruptionHandler(const ember::Object& owner);
  void BeginRageState();
  void EndRageState(EBossRaidStatus newStatus);
  void ResetInterruptionValue() { currentInteruptionValue.Set(0); }
  // Loops "stun" and calls onComplete after `duration` s of game time, unless a rage end, the death or the
  // destruction cancels it first.
  void PlayRageStunFor(float duration, Handler onComplete);
  void CancelRageStun();
  // Adds to the gauge (uncapped); a gauge at or above the capacity interrupts the rage.
  void IncreaseInteruptionValue(float value);
  // Ends the rage as Stunned, then calls every interruption handler.
  void InterruptRage();
  // What a hit of that kind adds to the gauge.
  float InterruptionValueOf(EAbilityKind kind) const;

  bool IsInteruptable() const { return isInteruptable; }
  void SetInteruptable(bool value) { isInteruptable = value; }
  EBossRaidStatus Status() const { return status.Value(); }
  void SetStatus(EBossRaidStatus value) { status.Set(value); }
  float MaxStun() const { return maxStun; }
  float CurrentInteruptionValue() const { return currentInteruptionValue.Value(); }
  bool IsRageStunning() const { return rageStunCts != nullptr; }

  ember::Property<float> currentInteruptionValue{0};
  ember::Property<EBossRaidStatus> status{EBossRaidStatus::Normal};

 protected:
  void OnDestroy() override;
  // Steps 1 to 9 of the raid spawn; false when the level has no wall (the boss stays inert).
  bool SetupRaidBoss(ModifyStatDataList& modifyStatDataList, const EnemyBasicStatDataConfig* statDataConfig);
  // The spawn clip once at speed 1, OnSpawnIntroComplete at its end (in this life only) and `onEvent` on
  // each of its events named `eventName`.
  void PlaySpawnClip(const std::string& clip, std::function<void(const std::string&)> onEvent = {},
                     const std::string& eventName = {});
  void InvokeInterruptionHandlers();
  // Every hero's permanent +10 attack range, and the raid hit-point bar opened on this boss.
  void GrantRangeBonusAndOpenBar();

  bool isInteruptable = false;
  float maxStun = 0;
  float normalAttackInterruptionValue = 0;
  float passiveInterruptionValue = 0;
  float skillInterruptionValue = 0;
  float ultInterruptionValue = 0;
  std::unique_ptr<ember::CancellationSource> rageStunCts;

 private:
  ember::Task<> RageStunAsync(float duration, Handler onComplete);

  struct Registration {
    ember::Ref<ember::Object> owner;
    Handler handler;
  };
  std::vector<Registration> OnInteruption;  // the interruption handlers, one per owner

  DESCRIBE(EnemyBossRaid, EnemyBoss)
};

}  // namespace emberwall
