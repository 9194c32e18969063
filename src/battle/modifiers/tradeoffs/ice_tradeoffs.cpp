// The ice trade-offs: longer and wider freezes, knock-backs and softer blows, paid for with weaker ice hits
// or limits on bosses.
#include "battle/combat/damage_events.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/enemies/status_effects.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

// Accepts a null enemy and an enemy without a status applier, answering false for both. Callers
// can therefore pass the result of a cast or of EnemyOf without testing it.
bool HasStatus(const EnemyControllerBase* enemy, EEnemyStatus status) {
  const EnemyStatusApplier* statuses = enemy ? enemy->StatusApplier() : nullptr;
  return statuses && statuses->HasStatus(status);
}

bool IsBoss(const EnemyControllerBase& enemy) { return tradeoff::TypeOf(enemy) == EnemyType::Boss; }

// A freeze has already taken its time from its data when a rule hears of it: lengthening the data alone
// would reach only a later re-application, so the running freeze gets the seconds too.
void LengthenFreeze(EnemyControllerBase& enemy, FrozenEffectData& data, float seconds) {
  // Both the record and the running effect get the seconds. With 1.5 extra, a record of 2 becomes
  // 3.5, and a freeze with 2 left to run has 3.5 left.
  data.duration += seconds;
  const EnemyStatusApplier* statuses = enemy.StatusApplier();
  if (!statuses) return;
  for (const auto& effect : statuses->Effects()) {
    auto* freeze = dynamic_cast<FrozenEffect*>(effect.get());
    // Compares the address of the record, not its contents, so another freeze on the same enemy
    // that runs on a different record keeps its time.
    if (freeze && freeze->Data().get() == &data) freeze->DurationRemaining += seconds;
  }
}

// 50: slowed enemies hit softer; ice heroes hit softer too.
class IceNumbingColdTradeoff final : public InfinityTowerTradeoffBase {
 public:
  IceNumbingColdTradeoff()
      : InfinityTowerTradeoffBase(Type::IceNumbingCold),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&IceNumbingColdTradeoff::OnPreDamage>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&IceNumbingColdTradeoff::OnPreDamage>(this);
  }

 private:
  void OnPreDamage(PreDamageEvent& e) {
    // Null when the attacker is a hero or is missing; HasStatus then answers false and the first
    // scaling is skipped.
    auto* attacker = dynamic_cast<EnemyControllerBase*>(e.attacker.Get());
    // The attacker's status counts here, not the target's: a slowed enemy deals less. With a value
    // of 30 the factor is 0.7, so its hit of 100 becomes 70.
    if (_buffParam && HasStatus(attacker, EEnemyStatus::Slowed))
      tradeoff::Scale(e, 1 - _buffParam->value / 100);
    // An independent test, not an else: each half works from its own record and is skipped alone
    // when that record is null.
    if (_debuffParam && tradeoff::IsHeroHit(e, ElementType::Ice))
      tradeoff::Scale(e, 1 - _debuffParam->value / 100);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 51: freezes last longer; ice hits on frozen enemies are weaker.
class IceDeepFreezeShellTradeoff final : public InfinityTowerTradeoffBase {
 public:
  IceDeepFreezeShellTradeoff()
      : InfinityTowerTradeoffBase(Type::IceDeepFreezeShell),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  // The two halves hang on different events: the freeze is lengthened when an effect is applied,
  // and the ice hit is weakened before its damage lands. Unregister must drop both subscriptions.
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&IceDeepFreezeShellTradeoff::OnEffect>(this);
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&IceDeepFreezeShellTradeoff::OnPreDamage>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&IceDeepFreezeShellTradeoff::OnEffect>(this);
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&IceDeepFreezeShellTradeoff::OnPreDamage>(this);
  }

 private:
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* freeze = dynamic_cast<FrozenEffectData*>(data.get());
    // The value is in seconds and is added as it stands, unlike the percentage that the damage
    // half uses.
    if (freeze && _buffParam) LengthenFreeze(enemy, *freeze, _buffParam->value);
  }
  void OnPreDamage(PreDamageEvent& e) {
    // The frozen status is read before the hit lands, so an ice hit that itself causes the freeze
    // is not weakened by it.
    if (_debuffParam && tradeoff::IsHeroHit(e, ElementType::Ice) &&
        HasStatus(tradeoff::EnemyOf(e.target), EEnemyStatus::Frozen))
      tradeoff::Scale(e, 1 - _debuffParam->value / 100);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 53: ice hits knock the enemy back, which then cannot be knocked back for a while.
class IceRepellingGlacierTradeoff final : public InfinityTowerTradeoffBase {
 public:
  IceRepellingGlacierTradeoff()
      : InfinityTowerTradeoffBase(Type::IceRepellingGlacier), _param(Buff<IceRepellingGlacierParam>()) {}
  void Register() override {
    GamePlayEventBus::OnPostDamageDealt.Subscribe<&IceRepellingGlacierTradeoff::OnPostDamage>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnPostDamageDealt.Unsubscribe<&IceRepellingGlacierTradeoff::OnPostDamage>(this);
  }

 private:
  void OnPostDamage(const PostDamageEvent& e) {
    EnemyControllerBase* enemy = tradeoff::EnemyOf(e.target);
    // The hit's element is what counts, with no test for a hero behind it. An enemy that the hit
    // killed is not pushed.
    if (!_param || e.element != ElementType::Ice || !enemy || enemy->IsDead()) return;
    EnemyStatusApplier* statuses = enemy->StatusApplier();
    // This test enforces the pause between pushes. With an immunity of 3 seconds, ice hits at 0, 1
    // and 4 seconds push at 0 and at 4.
    if (!statuses || statuses->HasStatus(EEnemyStatus::KnockedBackImmune)) return;
    statuses->ApplyKnockBack(_param->knockBackDistance, _param->knockBackDuration);
    // The immunity is given only after a push, so a hit turned away by the test above does not
    // prolong it.
    auto immune = std::make_shared<KnockBackImmuneEffectData>();
    immune->duration = _param->immuneDuration;
    statuses->ApplyEffect({immune});
  }
  const IceRepellingGlacierParam* _param;
};

// 54: a boss can be frozen once a wave.
class IceFlashFreezeTradeoff final : public InfinityTowerTradeoffBase {
 public:
  IceFlashFreezeTradeoff() : InfinityTowerTradeoffBase(Type::IceFlashFreeze) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&IceFlashFreezeTradeoff::OnEffect>(this);
    // A new wave restores the allowance. The lambda writes to this object, so its handle is kept
    // for Unregister to remove it before the object goes.
    _nextWave = EventDispatcher::Instance().RegisterListener(
        EventID::NextWave, [this](const std::any&) { _bossFrozenThisWave = false; });
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&IceFlashFreezeTradeoff::OnEffect>(this);
    EventDispatcher::Instance().RemoveListener(EventID::NextWave, _nextWave);
  }

 private:
  // Needs no parameter record. The event arrives once the freeze is on the enemy, so a surplus
  // freeze is taken off again here, not prevented.
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    if (!IsBoss(enemy) || !dynamic_cast<FrozenEffectData*>(data.get())) return;
    // One flag serves all bosses: if two appear in the same wave, freezing the first uses up the
    // allowance of the second as well.
    if (!_bossFrozenThisWave) {
      _bossFrozenThisWave = true;
      return;
    }
    if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->ClearEffect<FrozenEffect>();
  }
  bool _bossFrozenThisWave = false;
  EventDispatcher::Handle _nextWave;
};

// 56: no rule.
class IceFrozenShieldTheftTradeoff final : public InfinityTowerTradeoffBase {
 public:
  // Exists so that the factory has an object to return for this type; it adds no handlers of its
  // own.
  IceFrozenShieldTheftTradeoff() : InfinityTowerTradeoffBase(Type::IceFrozenShieldTheft) {}
};

// 57: freezes on bosses last longer; ice hits on bosses are weaker.
class IceBossLockdownTradeoff final : public InfinityTowerTradeoffBase {
 public:
  IceBossLockdownTradeoff()
      : InfinityTowerTradeoffBase(Type::IceBossLockdown),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&IceBossLockdownTradeoff::OnEffect>(this);
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&IceBossLockdownTradeoff::OnPreDamage>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&IceBossLockdownTradeoff::OnEffect>(this);
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&IceBossLockdownTradeoff::OnPreDamage>(this);
  }

 private:
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    auto* freeze = dynamic_cast<FrozenEffectData*>(data.get());
    // The boss test comes on top of the record test, so freezes on other enemies keep their normal
    // time.
    if (freeze && _buffParam && IsBoss(enemy)) LengthenFreeze(enemy, *freeze, _buffParam->value);
  }
  void OnPreDamage(PreDamageEvent& e) {
    EnemyControllerBase* enemy = tradeoff::EnemyOf(e.target);
    // The enemy pointer is tested before IsBoss, which takes a reference and reads the type
    // through it. With a value of 40 an ice hero's hit of 100 on a boss becomes 60.
    if (_debuffParam && tradeoff::IsHeroHit(e, ElementType::Ice) && enemy && IsBoss(*enemy))
      tradeoff::Scale(e, 1 - _debuffParam->value / 100);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 58: freezes spread over a set area with a set slow.
class IceThinIceSpreadTradeoff final : public InfinityTowerTradeoffBase {
 public:
  IceThinIceSpreadTradeoff()
      : InfinityTowerTradeoffBase(Type::IceThinIceSpread), _param(Buff<IceThinIceSpreadParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&IceThinIceSpreadTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&IceThinIceSpreadTradeoff::OnEffect>(this);
  }

 private:
  // The enemy is left unnamed because the rule works on the freeze's record alone, whichever enemy
  // it was applied to.
  void OnEffect(EnemyControllerBase&, const std::shared_ptr<EffectData>& data) {
    auto* freeze = dynamic_cast<FrozenEffectData*>(data.get());
    if (!freeze || !_param) return;
    // These are assignments, not additions: they replace the freeze's own area and slow, and
    // hearing of the same record twice leaves the same values.
    freeze->aoeSize = _param->frozenAoeSize;
    freeze->slowPercent = _param->slowPercent;
  }
  const IceThinIceSpreadParam* _param;
};

}  // namespace

// Returns a new object owned by the caller, with its handlers not yet subscribed. Types that are
// not listed, the fire ones among them, give nullptr.
std::unique_ptr<InfinityTowerTradeoffBase> CreateIceTradeoff(EInfinityTowerTradeoffType type) {
  switch (type) {
    case Type::IceNumbingCold: return std::make_unique<IceNumbingColdTradeoff>();
    case Type::IceDeepFreezeShell: return std::make_unique<IceDeepFreezeShellTradeoff>();
    case Type::IceRepellingGlacier: return std::make_unique<IceRepellingGlacierTradeoff>();
    case Type::IceFlashFreeze: return std::make_unique<IceFlashFreezeTradeoff>();
    case Type::IceFrozenShieldTheft: return std::make_unique<IceFrozenShieldTheftTradeoff>();
    case Type::IceBossLockdown: return std::make_unique<IceBossLockdownTradeoff>();
    case Type::IceThinIceSpread: return std::make_unique<IceThinIceSpreadTradeoff>();
    default: return nullptr;
  }
}

}  // namespace emberwall
