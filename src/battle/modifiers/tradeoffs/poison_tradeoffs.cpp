// The poison trade-offs: poisons that stack higher, spread or keep enemies from healing, paid for with
// slower ticks, faster poisoned enemies or weaker poison hits.
#include <cfloat>
#include <cmath>

#include "battle/combat/damage_events.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/enemies/status_effects.h"
#include "battle/flow/game_manager.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/waves/mob_manager.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

void AddTimed(EnemyControllerBase& enemy, EStatType stat, float value, float seconds) {
  // The value is in percent and may be negative to weaken the stat. An enemy without a stat
  // modifier is passed over.
  if (EnemyStatModifier* stats = enemy.StatModifier())
    stats->AddTimedModifyStatData(stat, EValueModifyType::Percent, value, seconds);
}

// 100: poisons stack higher but tick no faster than a set pace.
class PoisonSlowActingVenomTradeoff final : public InfinityTowerTradeoffBase {
 public:
  PoisonSlowActingVenomTradeoff()
      : InfinityTowerTradeoffBase(Type::PoisonSlowActingVenom),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&PoisonSlowActingVenomTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    // The bus calls back on this object and the base destructor does not unsubscribe, so
    // Unregister has to run before the rule is destroyed.
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&PoisonSlowActingVenomTradeoff::OnEffect>(this);
  }

 private:
  void OnEffect(EnemyControllerBase&, const std::shared_ptr<EffectData>& data) {
    auto* poison = dynamic_cast<PoisonEffectData*>(data.get());
    // The flag lives on the effect data, so data that comes through here again is left alone.
    // Without it a maxStack of 5 with a buff of 3 would go to 8, then 11, and on with each
    // application.
    if (!poison || poison->tradeoffModified) return;
    poison->tradeoffModified = true;
    if (_buffParam) poison->maxStack += static_cast<int>(_buffParam->value);
    // The record sets a floor for the interval: with a value of 1, a poison ticking every 0.5
    // slows to 1, while one ticking every 2 stays at 2.
    if (_debuffParam) poison->tickInterval = std::max(poison->tickInterval, _debuffParam->value);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 101: poisons take more often; poisoned enemies run faster for a moment.
class PoisonAdrenalineToxinTradeoff final : public InfinityTowerTradeoffBase {
 public:
  PoisonAdrenalineToxinTradeoff()
      : InfinityTowerTradeoffBase(Type::PoisonAdrenalineToxin),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<PoisonAdrenalineToxinDebuffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&PoisonAdrenalineToxinTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&PoisonAdrenalineToxinTradeoff::OnEffect>(this);
  }

 private:
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* poison = dynamic_cast<PoisonEffectData*>(data.get());
    if (!poison) return;
    if (_buffParam) poison->ModifyActiveChance(_buffParam->value);
    // The speed goes to the enemy and lasts for the record's own duration, not for that of the
    // poison.
    if (_debuffParam)
      AddTimed(enemy, EStatType::MoveSpeed, _debuffParam->moveSpeedBonusPercent, _debuffParam->duration);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const PoisonAdrenalineToxinDebuffParam* _debuffParam;
};

// 102: poisons on bosses stack higher; a boss shakes each poison off and loses a share of its hit points
// for good instead.
class PoisonLatentDecayTradeoff final : public InfinityTowerTradeoffBase {
 public:
  PoisonLatentDecayTradeoff()
      : InfinityTowerTradeoffBase(Type::PoisonLatentDecay),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&PoisonLatentDecayTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&PoisonLatentDecayTradeoff::OnEffect>(this);
  }

 private:
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* poison = dynamic_cast<PoisonEffectData*>(data.get());
    // TypeOf answers None for an enemy without stats, so such an enemy is not treated as a boss.
    if (!poison || tradeoff::TypeOf(enemy) != EnemyType::Boss) return;
    if (_buffParam) poison->maxStack += static_cast<int>(_buffParam->value);
    // Without the debuff record the boss keeps the poison and its higher stack limit; shaking it
    // off belongs to the drawback. The test also guards CutMaxHp, which reads the record
    // unchecked.
    if (!_debuffParam) return;
    CutMaxHp(enemy);
    // The zero is written to the shared data object, so other holders of it see it too, while
    // ClearEffect removes the poison already on the boss. Both steps run even when CutMaxHp has
    // taken its cut back.
    poison->activeChance = 0;
    if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->ClearEffect<PoisonEffect>();
  }
  // A change of the maximum refills an enemy, so the boss gets its hit points back as they were, at most the
  // new maximum; a cut that would leave less than 1 is not made.
  void CutMaxHp(EnemyControllerBase& enemy) {
    EnemyStatModifier* stats = enemy.StatModifier();
    if (!stats) return;
    // Read before the cut, since the refill would otherwise overwrite the number that has to be
    // put back.
    const BigNumber hp = stats->GetCurrentHp();
    // FLT_MAX seconds makes the timed change last for good in practice. The returned pointer is
    // kept so that exactly this cut can be withdrawn below.
    TimedModifyStatData* cut = stats->AddTimedModifyStatData(EStatType::Hp, EValueModifyType::Percent,
                                                             -_debuffParam->value, FLT_MAX);
    if (stats->MaxHp() < BigNumber(1)) {
      stats->RemoveTimedModifyStatData(cut);
      // Withdrawing the cut changes the maximum again, so the old hit points have to be restored
      // on this path as well.
      stats->SetCurrentHp(hp);
      return;
    }
    // With a maximum of 1000 and a cut of 10 percent the new maximum is 900: a boss at 600 stays
    // at 600, and one at 950 comes down to 900.
    stats->SetCurrentHp(hp < stats->MaxHp() ? hp : stats->MaxHp());
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 105: poisoned enemies lose armor but run faster while the poison lasts.
class PoisonFrenziedToxinTradeoff final : public InfinityTowerTradeoffBase {
 public:
  PoisonFrenziedToxinTradeoff()
      : InfinityTowerTradeoffBase(Type::PoisonFrenziedToxin),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&PoisonFrenziedToxinTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&PoisonFrenziedToxinTradeoff::OnEffect>(this);
  }

 private:
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* poison = dynamic_cast<PoisonEffectData*>(data.get());
    // An enemy that is already dead gets no stat changes.
    if (!poison || enemy.IsDead()) return;
    // The record holds a positive percentage and the sign is turned here: 20 lowers armor by 20
    // percent. Both changes take the poison's duration as it stands at this application.
    if (_buffParam) AddTimed(enemy, EStatType::Armor, -_buffParam->value, poison->duration);
    // Here the record holds a multiplier, which is turned into a percentage: 1.3 gives (1.3 - 1) x
    // 100 = 30 percent faster, 1 gives no change, and less than 1 would slow the enemy.
    if (_debuffParam)
      AddTimed(enemy, EStatType::MoveSpeed, (_debuffParam->value - 1) * 100, poison->duration);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 106: a poisoned enemy that dies passes poison to its nearest neighbour; poison hits are weaker.
class PoisonContagionTransferTradeoff final : public InfinityTowerTradeoffBase {
 public:
  PoisonContagionTransferTradeoff()
      : InfinityTowerTradeoffBase(Type::PoisonContagionTransfer),
        _buffParam(Buff<PoisonContagionTransferBuffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    // One handle is kept, so Register must not run twice without an Unregister between; the first
    // listener could then no longer be removed.
    _slain = EventDispatcher::Instance().RegisterListener(
        EventID::EnemySlain, [this](const std::any& payload) { OnSlain(payload); });
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&PoisonContagionTransferTradeoff::OnPreDamage>(this);
  }
  void Unregister() override {
    EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, _slain);
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&PoisonContagionTransferTradeoff::OnPreDamage>(this);
  }

 private:
  void OnSlain(const std::any& payload) {
    // The payload has to be exactly an EnemyControllerBase pointer; for another type any_cast
    // gives null and the event is ignored.
    const auto* slain = std::any_cast<EnemyControllerBase*>(&payload);
    if (!_buffParam || !slain || !*slain) return;
    const EnemyStatusApplier* statuses = (*slain)->StatusApplier();
    // The poison is looked for after the death, so this works only while the slain enemy still
    // carries its statuses when the event is sent.
    if (!statuses || !statuses->HasStatus(EEnemyStatus::Poisoned)) return;
    MobManager* mobs = GameManager::Ins().GetMobManager();
    if (!mobs) return;
    const ember::Vec2 from = (*slain)->WorldPosition();
    EnemyControllerBase* nearest = nullptr;
    float best = FLT_MAX;
    for (EnemyControllerBase* enemy : mobs->GetAllEnemiesAlive()) {
      // The slain enemy may still be in the list; at distance 0 it would win the search and be
      // given its own poison.
      if (enemy == *slain || enemy->IsDead()) continue;
      const ember::Vec2 d = enemy->WorldPosition() - from;
      const float distance = std::sqrt(d.x * d.x + d.y * d.y);
      // The radius itself counts as in reach, and the strict comparison keeps the earlier enemy on
      // a tie. With a radius of 3 and neighbours at 2.5, 2 and 4, the one at 2 is chosen.
      if (distance <= _buffParam->transferRadius && distance < best) {
        best = distance;
        nearest = enemy;
      }
    }
    EnemyStatusApplier* target = nearest ? nearest->StatusApplier() : nullptr;
    // The loop does not run when no neighbour is in reach or the nearest has no status applier;
    // the next nearest is not tried. Each stack is a separate application with data of its own, so
    // nothing is shared with the poison of the slain enemy.
    for (int i = 0; target && i < _buffParam->transferStacks; ++i)
      target->ApplyEffect({std::make_shared<PoisonEffectData>(100.0f, 1.0f)});
  }
  void OnPreDamage(PreDamageEvent& e) {
    // The value is the percentage taken away: 25 gives a factor of 0.75, so a hit of 200 becomes
    // 150. Above 100 the factor would turn negative. Poison damage without a hero as attacker is
    // left as it is.
    if (_debuffParam && tradeoff::IsHeroHit(e, ElementType::Poison))
      tradeoff::Scale(e, 1 - _debuffParam->value / 100);
  }
  const PoisonContagionTransferBuffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
  EventDispatcher::Handle _slain;
};

// 107: poisoned enemies run faster by the poison's stack limit; the damage step waits for a stack count that
// no rule advances, so it acts only with a required count of 0 or less.
class PoisonCriticalThresholdTradeoff final : public InfinityTowerTradeoffBase {
 public:
  PoisonCriticalThresholdTradeoff()
      : InfinityTowerTradeoffBase(Type::PoisonCriticalThreshold),
        _buffParam(Buff<PoisonCriticalThresholdTradeoffBuffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&PoisonCriticalThresholdTradeoff::OnPreDamage>(this);
    GamePlayEventBus::OnEffectApplied.Subscribe<&PoisonCriticalThresholdTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&PoisonCriticalThresholdTradeoff::OnPreDamage>(this);
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&PoisonCriticalThresholdTradeoff::OnEffect>(this);
  }

 private:
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* poison = dynamic_cast<PoisonEffectData*>(data.get());
    // A stack limit of 0 or less would give no bonus or a slowdown, so such poisons are skipped.
    if (!poison || poison->maxStack <= 0 || enemy.IsDead() || !_debuffParam) return;
    // The bonus follows the limit, not the stacks the enemy carries: a value of 2 with a maxStack
    // of 5 gives 10 percent from the first application on.
    AddTimed(enemy, EStatType::MoveSpeed, _debuffParam->value * static_cast<float>(poison->maxStack),
             poison->duration);
  }
  void OnPreDamage(PreDamageEvent& e) {
    // damageMultiplier is the whole factor in percent and not a bonus on top: 200 doubles the hit,
    // and 100 leaves it unchanged.
    if (_buffParam && stack >= _buffParam->requiredStack && tradeoff::IsHeroHit(e, ElementType::Poison))
      tradeoff::Scale(e, _buffParam->damageMultiplier / 100);
  }
  const PoisonCriticalThresholdTradeoffBuffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
  int stack = 0;
};

// 108: poisoned enemies cannot heal; poison ticks cannot kill.
class PoisonMortalAfflictionTradeoff final : public InfinityTowerTradeoffBase {
 public:
  // Compared with the damage's heroId in OnPreDamage, to tell poison ticks from other poison
  // damage.
  static constexpr const char* HERO_ID = "POISON_DOT";
  PoisonMortalAfflictionTradeoff() : InfinityTowerTradeoffBase(Type::PoisonMortalAffliction) {}
  void Register() override {
    GamePlayEventBus::OnPreHealing.Subscribe<&PoisonMortalAfflictionTradeoff::OnPreHealing>(this);
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&PoisonMortalAfflictionTradeoff::OnPreDamage>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnPreHealing.Unsubscribe<&PoisonMortalAfflictionTradeoff::OnPreHealing>(this);
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&PoisonMortalAfflictionTradeoff::OnPreDamage>(this);
  }

 private:
  void OnPreHealing(PreHealingEvent& e) {
    const EnemyControllerBase* enemy = tradeoff::EnemyOf(e.target);
    const EnemyStatusApplier* statuses = enemy ? enemy->StatusApplier() : nullptr;
    // The healing event still goes on, with an amount of zero. A target that is not an enemy gives
    // null above and heals as usual.
    if (statuses && statuses->HasStatus(EEnemyStatus::Poisoned)) e.healAmount = BigNumber(0);
  }
  void OnPreDamage(PreDamageEvent& e) {
    EnemyControllerBase* enemy = tradeoff::EnemyOf(e.target);
    // Both tests are needed: a poison hit that carries another heroId may still kill.
    if (!enemy || e.element != ElementType::Poison || e.dmgInfo.heroId != HERO_ID) return;
    const EnemyStatModifier* stats = enemy->StatModifier();
    // Equality counts as deadly too, hence the <=. At 40 hit points a tick of 60, or of exactly
    // 40, is cut to 39 and leaves the enemy with 1; at 1 hit point the tick becomes 0.
    if (stats && stats->GetCurrentHp() <= e.finalDmg) e.finalDmg = stats->GetCurrentHp() - BigNumber(1);
  }
};

}  // namespace

std::unique_ptr<InfinityTowerTradeoffBase> CreatePoisonTradeoff(EInfinityTowerTradeoffType type) {
  switch (type) {
    case Type::PoisonSlowActingVenom: return std::make_unique<PoisonSlowActingVenomTradeoff>();
    case Type::PoisonAdrenalineToxin: return std::make_unique<PoisonAdrenalineToxinTradeoff>();
    case Type::PoisonLatentDecay: return std::make_unique<PoisonLatentDecayTradeoff>();
    case Type::PoisonFrenziedToxin: return std::make_unique<PoisonFrenziedToxinTradeoff>();
    case Type::PoisonContagionTransfer: return std::make_unique<PoisonContagionTransferTradeoff>();
    case Type::PoisonCriticalThreshold: return std::make_unique<PoisonCriticalThresholdTradeoff>();
    case Type::PoisonMortalAffliction: return std::make_unique<PoisonMortalAfflictionTradeoff>();
    // Null tells the factory to go on with the next family.
    default: return nullptr;
  }
}

}  // namespace emberwall
