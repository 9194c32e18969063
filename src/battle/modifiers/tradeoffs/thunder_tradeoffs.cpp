// The thunder trade-offs: stuns that spread further, repel or disarm the enemies they catch, paid for with
// shorter stuns, faster enemies or coins.
#include <algorithm>

#include "battle/combat/damage_events.h"
#include "battle/combat/enemy_in_game_slain_context.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/projectiles/lightning_chain_projectile.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "foundation/event_dispatcher.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

// An enemy without a status applier counts as not stunned, so callers need no null test of their
// own.
bool IsStunned(const EnemyControllerBase& enemy) {
  const EnemyStatusApplier* statuses = enemy.StatusApplier();
  return statuses && statuses->HasStatus(EEnemyStatus::Stunned);
}

// The value is handed on unchanged as a percent that lasts the given seconds; an enemy without a
// stat modifier is passed over silently.
void AddTimed(EnemyControllerBase& enemy, EStatType stat, float value, float seconds) {
  if (EnemyStatModifier* stats = enemy.StatModifier())
    stats->AddTimedModifyStatData(stat, EValueModifyType::Percent, value, seconds);
}

// 200: stuns reach more enemies, each of them shortening the stun.
class ThunderExtendedChainTradeoff final : public InfinityTowerTradeoffBase {
 public:
  // Either parameter may be null, so the handler tests each one before use and one half can work
  // without the other. The pointers are borrowed: nothing in this class frees them.
  ThunderExtendedChainTradeoff()
      : InfinityTowerTradeoffBase(Type::ThunderExtendedChain),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  // The bus is handed this object itself as the receiver, so Unregister has to run before the
  // object is destroyed, and with the same handler, or the subscription stays behind.
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&ThunderExtendedChainTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&ThunderExtendedChainTradeoff::OnEffect>(this);
  }

 private:
  // Edits the effect data in place, so whoever reads the same object afterwards sees the new count
  // and duration. With a buff of 2 and a debuff of 0.5, a stun of 2 seconds and 1 extra target
  // becomes 3 extra targets and 2 - 0.5 x 3 = 0.5 seconds.
  void OnEffect(EnemyControllerBase&, const std::shared_ptr<EffectData>& data) {
    auto* stun = dynamic_cast<StunEffectData*>(data.get());
    if (!stun) return;
    // The cast drops the fraction: a value of 2.9 adds 2 targets.
    if (_buffParam) stun->extraTargetCount += static_cast<int>(_buffParam->value);
    // This must follow the increase above, because the cost is counted on the raised total. Extra
    // targets the stun brought with it are charged as well, even when there is no buff.
    if (_debuffParam && stun->extraTargetCount >= 1)
      stun->duration -= _debuffParam->value * static_cast<float>(stun->extraTargetCount);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 202: the stunning hero gains mana per stunned enemy, and loses some when the stun catches few.
class ThunderResonantFlowTradeoff final : public InfinityTowerTradeoffBase {
 public:
  ThunderResonantFlowTradeoff()
      : InfinityTowerTradeoffBase(Type::ThunderResonantFlow),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<ThunderResonantFlowDebuffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&ThunderResonantFlowTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&ThunderResonantFlowTradeoff::OnEffect>(this);
  }

 private:
  // The hero is the enemy's last attacker, since the effect data is not asked who cast it. Each
  // lookup passes a null on to the next, so the single test of stats covers a non-stun effect, a
  // missing hero and a hero without a stat modifier; past it, stun is known to be set.
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* stun = dynamic_cast<StunEffectData*>(data.get());
    HeroBase* hero = stun ? enemy.LastAttackerHero() : nullptr;
    HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
    if (!stats) return;
    // Counts at least one enemy: extra target counts of 0 and 1 both give 1, while 3 gives 3.
    const int stunned = stun->extraTargetCount > 1 ? stun->extraTargetCount : 1;
    auto gain = [stats](int amount) {
      if (amount != 0) stats->AddMp(amount);
    };
    // The value loses its fraction before it is multiplied, so 2.9 with 3 targets gives 6 mana,
    // not 8.
    if (_buffParam) gain(stunned * static_cast<int>(_buffParam->value));
    // The penalty comes on top of the gain instead of replacing it. With a value of 5, a minimum
    // of 3 and a penalty of 8, two targets give +10 and then -8, while three give +15 alone.
    if (_debuffParam && stunned < _debuffParam->minChainTarget) gain(-_debuffParam->mpPenalty);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const ThunderResonantFlowDebuffParam* _debuffParam;
};

// 203: enemies whose spreading stun ends are slowed.
class ThunderConductionPriorityTradeoff final : public InfinityTowerTradeoffBase {
 public:
  ThunderConductionPriorityTradeoff()
      : InfinityTowerTradeoffBase(Type::ThunderConductionPriority),
        _debuffParam(Debuff<ThunderConductionPriorityDebuffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&ThunderConductionPriorityTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&ThunderConductionPriorityTradeoff::OnEffect>(this);
  }

 private:
  // Only a stun marked as a spread source starts the timer. The wait uses the duration as it
  // stands during this call, so a change made to the stun afterwards does not move the moment of
  // the slow.
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* stun = dynamic_cast<StunEffectData*>(data.get());
    if (!stun || !stun->isSpreadSource || enemy.IsDead() || !_debuffParam) return;
    SlowAfter(ember::Ref<EnemyControllerBase>(&enemy), stun->duration, *_debuffParam);
  }
  // Static, with all parameters taken by value, so the waiting coroutine keeps its own copies and
  // touches neither the trade-off nor the effect data after the delay. Reference parameters could
  // dangle by then.
  static ember::Task<> SlowAfter(ember::Ref<EnemyControllerBase> enemy, float seconds,
                                 ThunderConductionPriorityDebuffParam slow) {
    co_await ember::Delay(seconds);
    // The enemy may have been removed or killed during the wait, so the reference is resolved
    // again here and not carried over as a raw pointer.
    EnemyControllerBase* live = enemy.Get();
    if (!live || live->IsDead()) co_return;
    if (EnemyStatusApplier* statuses = live->StatusApplier())
      statuses->ApplyEffect(
          {std::make_shared<SlowMovementEffectData>(100.0f, slow.slowDuration, slow.slowPercent)});
  }
  const ThunderConductionPriorityDebuffParam* _debuffParam;
};

// 204: stunned enemies cannot hurt the wall; enemies that get stunned attack faster for a while.
class ThunderSiegeDischargeTradeoff final : public InfinityTowerTradeoffBase {
 public:
  ThunderSiegeDischargeTradeoff()
      : InfinityTowerTradeoffBase(Type::ThunderSiegeDischarge),
        _debuffParam(Debuff<ThunderSiegeDischargeDebuffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnPreWallDamageDealt.Subscribe<&ThunderSiegeDischargeTradeoff::OnPreWallDamage>(this);
    GamePlayEventBus::OnEffectApplied.Subscribe<&ThunderSiegeDischargeTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnPreWallDamageDealt.Unsubscribe<&ThunderSiegeDischargeTradeoff::OnPreWallDamage>(this);
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&ThunderSiegeDischargeTradeoff::OnEffect>(this);
  }

 private:
  // Works without the debuff parameter. The hit is not cancelled: its event goes on with a damage
  // of zero. The stun is read at the moment of the hit, so an enemy whose stun has already ended
  // does full damage. An attacker that is gone or is no enemy fails the cast and is left alone.
  void OnPreWallDamage(PreWallDamageEvent& e) {
    const auto* enemy = dynamic_cast<const EnemyControllerBase*>(e.attacker.Get());
    if (enemy && IsStunned(*enemy)) e.damage = BigNumber(0);
  }
  // The attack speed change starts as the stun is applied, not when it ends, so its duration runs
  // alongside the stun.
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    if (_debuffParam && dynamic_cast<StunEffectData*>(data.get()))
      AddTimed(enemy, EStatType::AttackSpeed, _debuffParam->atkSpeedPercent, _debuffParam->duration);
  }
  const ThunderSiegeDischargeDebuffParam* _debuffParam;
};

// 205: each later jump of a lightning chain hits weaker.
class ThunderRicochetStrikeTradeoff final : public InfinityTowerTradeoffBase {
 public:
  ThunderRicochetStrikeTradeoff()
      : InfinityTowerTradeoffBase(Type::ThunderRicochetStrike),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&ThunderRicochetStrikeTradeoff::OnPreDamage>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&ThunderRicochetStrikeTradeoff::OnPreDamage>(this);
  }

 private:
  void OnPreDamage(PreDamageEvent& e) {
    // Casting a null attacker gives null, so damage whose attacker is already gone leaves here
    // too.
    if (!_debuffParam || !dynamic_cast<LightningChainProjectile*>(e.attacker.Get())) return;
    // Index 0 is the chain's first hit and keeps its full damage; the reduction begins at index 1.
    if (!e.dmgInfo.isLightningChain || e.dmgInfo.chainIndex < 1) return;
    // The loss grows linearly with the index. At a value of 20, index 2 scales by 1 - 40 / 100 =
    // 0.6; index 6 would give -0.2, which the clamp turns into 0 so that damage never becomes
    // negative.
    tradeoff::Scale(e, std::max(0.0, 1 - double(_debuffParam->value) * e.dmgInfo.chainIndex / 100));
  }
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 206: stunned enemies are knocked back, then run faster for a while.
class ThunderRepulsiveSurgeTradeoff final : public InfinityTowerTradeoffBase {
 public:
  ThunderRepulsiveSurgeTradeoff()
      : InfinityTowerTradeoffBase(Type::ThunderRepulsiveSurge),
        _buffParam(Buff<ThunderRepulsiveSurgeBuffParam>()),
        _debuffParam(Debuff<ThunderRepulsiveSurgeDebuffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&ThunderRepulsiveSurgeTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&ThunderRepulsiveSurgeTradeoff::OnEffect>(this);
  }

 private:
  // The buff parameter gates both halves: without it the enemy is neither knocked back nor sped
  // up. The debuff parameter is optional.
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    if (!_buffParam || enemy.IsDead() || !dynamic_cast<StunEffectData*>(data.get())) return;
    if (EnemyStatusApplier* statuses = enemy.StatusApplier())
      statuses->ApplyEffect({std::make_shared<KnockBackEffectData>(100.0f, _buffParam->knockBackDuration,
                                                                   _buffParam->knockBackDistance)});
    // Not tied to the knock-back: an enemy without a status applier still gets the speed. Its time
    // starts now, so part of it passes while the knock-back lasts.
    if (_debuffParam)
      AddTimed(enemy, EStatType::MoveSpeed, _debuffParam->moveSpeedBonusPercent,
               _debuffParam->moveSpeedDuration);
  }
  const ThunderRepulsiveSurgeBuffParam* _buffParam;
  const ThunderRepulsiveSurgeDebuffParam* _debuffParam;
};

// 207: thunder kills of stunned enemies pay a coin; every wall hit costs one.
class ThunderPlunderStormTradeoff final : public InfinityTowerTradeoffBase {
 public:
  static constexpr int COIN_PER_KILL = 1;
  static constexpr int COIN_LOSE_PER_WALL_HIT = 1;
  ThunderPlunderStormTradeoff() : InfinityTowerTradeoffBase(Type::ThunderPlunderStorm) {}
  // The listener is a lambda that captures this object, so the returned handle is kept as the
  // means to remove it. Unregister must run before the object is destroyed, or a later kill would
  // call into freed memory.
  void Register() override {
    _slain = EventDispatcher::Instance().RegisterListener(
        EventID::EnemySlain, [this](const std::any& payload) { OnSlain(payload); });
    GamePlayEventBus::OnPreWallDamageDealt.Subscribe<&ThunderPlunderStormTradeoff::OnPreWallDamage>(this);
  }
  void Unregister() override {
    EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, _slain);
    GamePlayEventBus::OnPreWallDamageDealt.Unsubscribe<&ThunderPlunderStormTradeoff::OnPreWallDamage>(this);
  }

 private:
  // The price is one coin per hit, whatever the damage in the event, even zero. Attackers that are
  // not enemies cost nothing.
  void OnPreWallDamage(PreWallDamageEvent& e) {
    if (!dynamic_cast<const EnemyControllerBase*>(e.attacker.Get())) return;
    const InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin);
    // The balance is tested first so that an empty purse is not charged: with 1 coin, the first
    // hit takes it to 0 and the second costs nothing.
    if (coins && coins->GetAmount() > BigNumber(0))
      UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(-COIN_LOSE_PER_WALL_HIT));
  }
  // The kill event carries the slain enemy; its last hero attacker is the slayer, as for the kill's reward.
  void OnSlain(const std::any& payload) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The
    // payload must hold exactly an EnemyControllerBase pointer; one stored as a derived type is
    // ignored. The pointer inside may itself be null, hence the second test.
    const auto* slain = std::any_cast<EnemyControllerBase*>(&payload);
    if (!slain || !*slain) return;
    const EnemyInGameSlainContext context{*slain, (*slain)->LastAttackerHero()};
    // The stun is looked up when the kill event arrives, so the status must still be on the slain
    // enemy at that time.
    if (context.IsSlainByHero() && context.IsKilledByElement(ElementType::Thunder) && IsStunned(**slain))
      UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(COIN_PER_KILL));
  }
  EventDispatcher::Handle _slain;
};

// 209: stuns spread over a larger area; the enemy is handed a stun ward that no effect carries out.
class ThunderOverloadCapacitorTradeoff final : public InfinityTowerTradeoffBase {
 public:
  ThunderOverloadCapacitorTradeoff()
      : InfinityTowerTradeoffBase(Type::ThunderOverloadCapacitor),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&ThunderOverloadCapacitorTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&ThunderOverloadCapacitorTradeoff::OnEffect>(this);
  }

 private:
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* stun = dynamic_cast<StunEffectData*>(data.get());
    if (!stun) return;
    // The value is a factor, not a percent: 1.5 turns an area size of 2 into 3. The shared effect
    // data is changed in place.
    if (_buffParam) stun->aoeSize = stun->aoeSize * _buffParam->value;
    // Without a debuff the wider area stays and no ward is given.
    if (!_debuffParam) return;
    // A new ward is made for each stun, so enemies do not share one object.
    auto ward = std::make_shared<StunImmunityEffectData>();
    ward->activeChance = 100;
    ward->duration = _debuffParam->value;
    if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->ApplyEffect({ward});
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

}  // namespace

// Returns null for a type not listed here, which the caller has to test. The caller owns the new
// object, which reacts to nothing until its Register is called.
std::unique_ptr<InfinityTowerTradeoffBase> CreateThunderTradeoff(EInfinityTowerTradeoffType type) {
  switch (type) {
    case Type::ThunderExtendedChain: return std::make_unique<ThunderExtendedChainTradeoff>();
    case Type::ThunderResonantFlow: return std::make_unique<ThunderResonantFlowTradeoff>();
    case Type::ThunderConductionPriority: return std::make_unique<ThunderConductionPriorityTradeoff>();
    case Type::ThunderSiegeDischarge: return std::make_unique<ThunderSiegeDischargeTradeoff>();
    case Type::ThunderRicochetStrike: return std::make_unique<ThunderRicochetStrikeTradeoff>();
    case Type::ThunderRepulsiveSurge: return std::make_unique<ThunderRepulsiveSurgeTradeoff>();
    case Type::ThunderPlunderStorm: return std::make_unique<ThunderPlunderStormTradeoff>();
    case Type::ThunderOverloadCapacitor: return std::make_unique<ThunderOverloadCapacitorTradeoff>();
    default: return nullptr;
  }
}

}  // namespace emberwall
