// The neutral trade-offs: the wall, the board, sales, merges, coins and bosses rather than one element.
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/modifiers/boss_ability_modifier_provider.h"
#include "battle/modifiers/boss_stat_provider.h"
#include "battle/modifiers/enemy_ability_modifier_pipeline.h"
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/hero_stat_modifier_pipeline.h"
#include "battle/modifiers/legion_sold_modifier_pipeline.h"
#include "battle/modifiers/legion_sold_resource_modifier_pipeline.h"
#include "battle/modifiers/neutral_blood_money_legion_sold_resource_modifier_provider.h"
#include "battle/modifiers/neutral_reinforced_siege_enemy_stat_modifier_provider.h"
#include "battle/modifiers/neutral_reinforced_siege_player_wall_health_modifier_provider.h"
#include "battle/modifiers/neutral_salvage_protocol_legion_sold_modifier_provider.h"
#include "battle/modifiers/neutral_slot_limit_hero_stat_modifier_provider.h"
#include "battle/modifiers/player_wall_health_modifier_pipeline.h"
#include "battle/modifiers/player_wall_max_hp_modifier_pipeline.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/modifiers/wall_max_hp_debuff_provider.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "foundation/event_dispatcher.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

// Listeners on the run's event bus, removed together.
class Listeners {
 public:
  void On(EventID id, EventDispatcher::Callback callback) {
    // The id is stored beside the handle because RemoveListener takes both. Destroying this object
    // removes no listener, so a rule whose callbacks capture `this` must call Clear in its
    // Unregister before it goes away.
    handles_.emplace_back(id, EventDispatcher::Instance().RegisterListener(id, std::move(callback)));
  }
  void Clear() {
    for (auto& [id, handle] : handles_) EventDispatcher::Instance().RemoveListener(id, handle);
    // Emptying the list makes a second Clear do nothing and lets the same object take fresh
    // listeners if the rule is registered again.
    handles_.clear();
  }

 private:
  std::vector<std::pair<EventID, EventDispatcher::Handle>> handles_;
};

void AddWorldDamageBuff(float percent) {
  // Without a buff manager the raise is dropped, not kept for later. No handle to the buff is
  // returned, so a caller has nothing to take back in its Unregister.
  if (HeroBuffManager::Find())
    HeroBuffManager::Ins().AddPermaBuff(
        std::make_shared<HeroBuffAttackDamagePercent>(std::make_shared<HeroBuffNoCondition>(), percent, true),
        true);
}

// 300: each new wave heals the wall; its maximum is lower.
class NeutralDelayedRecoveryTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralDelayedRecoveryTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralDelayedRecovery),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    PlayerWallController* wall = tradeoff::CurrentWall();
    // With no wall at this moment the whole rule stays off, the healing included, because its
    // listener is only added further down.
    if (!wall) return;
    if (_debuffParam) {
      _hpDebuffProvider = std::make_shared<WallMaxHpDebuffProvider>(_debuffParam->value);
      // The provider has to be in the pipeline before the recalculation, which would otherwise
      // work out the maximum without it.
      PlayerWallMaxHpModifierPipeline::Register(_hpDebuffProvider);
      wall->RecalculateMaxHpWithModifiers(true);
    }
    _events.On(EventID::NextWave, [this](const std::any&) {
      // The wall is looked up again at each wave instead of being captured, so the callback holds
      // no pointer to a wall that may be gone by then.
      PlayerWallController* live = tradeoff::CurrentWall();
      PlayerWallAbilityController* abilities = live ? live->abilityController.Get() : nullptr;
      if (abilities && _buffParam) abilities->RestoreHpPercent(_buffParam->value);
    });
  }
  void Unregister() override {
    _events.Clear();
    // A null provider means this rule never lowered the maximum, so there is nothing to recompute.
    // Otherwise the provider leaves the pipeline first and the recalculation follows, so that the
    // new maximum is worked out without the reduction.
    if (!_hpDebuffProvider) return;
    PlayerWallMaxHpModifierPipeline::Unregister(_hpDebuffProvider.get());
    _hpDebuffProvider.reset();
    if (PlayerWallController* wall = tradeoff::CurrentWall()) wall->RecalculateMaxHpWithModifiers(true);
  }

 private:
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
  std::shared_ptr<WallMaxHpDebuffProvider> _hpDebuffProvider;
  Listeners _events;
};

// 301: no rule.
class NeutralDesperationExchangeTradeoff final : public InfinityTowerTradeoffBase {
 public:
  // The inherited Register and Unregister do nothing, but the factory still gets a real object for
  // this kind, which callers can tell from the null of an unhandled one.
  NeutralDesperationExchangeTradeoff() : InfinityTowerTradeoffBase(Type::NeutralDesperationExchange) {}
};

// 302: sales refund more; each sale costs the wall hit points.
class NeutralBloodMoneyTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralBloodMoneyTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralBloodMoney),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {
    // The refund needs both records, while the wall's loss on a sale needs just the debuff. The
    // cast drops the fraction: a buff of 25.9 reaches the provider as 25.
    if (_buffParam && _debuffParam)
      _provider = std::make_shared<NeutralBloodMoneyLegionSoldResourceModifierProvider>(
          static_cast<int>(_buffParam->value));
  }
  void Register() override {
    if (_provider) LegionSoldResourceModifierPipeline::Register(_provider);
    _events.On(EventID::SellHero, [this](const std::any&) {
      // The value is a flat amount, not a share of the maximum: 30 sends 30 damage for each sale,
      // whatever the size of the wall.
      if (PlayerWallController* wall = tradeoff::CurrentWall(); wall && _debuffParam)
        tradeoff::HurtWall(*wall, _debuffParam->value);
    });
  }
  void Unregister() override {
    if (_provider) LegionSoldResourceModifierPipeline::Unregister(_provider.get());
    _events.Clear();
  }

 private:
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
  std::shared_ptr<ILegionSoldResourceModifierProvider> _provider;
  Listeners _events;
};

// 303: the first enemy to reach the wall on a floor has its first blow taken off, and pays coins for every
// blow of that floor.
class NeutralFortressTributeTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralFortressTributeTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralFortressTribute),
        _debuffParam(Buff<InGameResourceInfinityTowerTradeoffParams>()) {}
  void Register() override {
    _events.On(EventID::NextFloor, [this](const std::any&) {
      // Both fields are reset together, so that the new floor picks its own enemy and can have one
      // blow taken off again. With only the ref cleared, no blow would be removed after the first
      // floor that used the flag.
      _cachedEnemy = {};
      _isDealNoDam = false;
    });
    GamePlayEventBus::OnPreWallDamageDealt.Subscribe<&NeutralFortressTributeTradeoff::OnPreWallDamage>(this);
    GamePlayEventBus::OnWallDamagedDealt.Subscribe<&NeutralFortressTributeTradeoff::OnWallDamaged>(this);
  }
  void Unregister() override {
    _events.Clear();
    GamePlayEventBus::OnPreWallDamageDealt.Unsubscribe<&NeutralFortressTributeTradeoff::OnPreWallDamage>(
        this);
    GamePlayEventBus::OnWallDamagedDealt.Unsubscribe<&NeutralFortressTributeTradeoff::OnWallDamaged>(this);
  }

 private:
  void OnPreWallDamage(PreWallDamageEvent& e) {
    auto* enemy = dynamic_cast<EnemyControllerBase*>(e.attacker.Get());
    // Whoever strikes while the ref is empty is remembered. Blows by others, and later ones by the
    // same enemy, leave here with their damage unchanged.
    if (!enemy || _cachedEnemy) return;
    _cachedEnemy = enemy;
    // The flag is kept apart from the ref: should the ref become empty during a floor, another
    // attacker can take the place and be the one matched in OnWallDamaged, but its blow keeps its
    // damage, as one was already taken off.
    if (_isDealNoDam) return;
    _isDealNoDam = true;
    e.damage = BigNumber(0);
  }
  void OnWallDamaged(const WallDamagedEvent& e) {
    auto* enemy = dynamic_cast<EnemyControllerBase*>(e.attacker.Get());
    // Relies on OnPreWallDamage having chosen the floor's enemy beforehand. If A strikes first,
    // then B, then A again, the events of A pass this test and those of B stop here.
    if (!_debuffParam || !enemy || enemy != _cachedEnemy.Get()) return;
    UserResource::ConsumeInGameResource(_debuffParam->resource.GetResourceType(),
                                        BigNumber(_debuffParam->resource.GetAmount().ToInt()));
  }
  // Filled from the buff list, so a record placed among the debuffs is not found.
  const InGameResourceInfinityTowerTradeoffParams* _debuffParam;
  ember::Ref<EnemyControllerBase> _cachedEnemy;
  bool _isDealNoDam = false;
  Listeners _events;
};

// 304: summoning a mythic hero of a tier pays; every merge costs.
class NeutralMythicInflationTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralMythicInflationTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralMythicInflation),
        _buffParam(Buff<NeutralMythicInflationInfinityTowerTradeoffParams>()),
        _debuffParam(Debuff<InGameResourceInfinityTowerTradeoffParams>()) {}
  void Register() override {
    _events.On(EventID::SummonMythicHero, [this](const std::any& payload) {
      // The pointer form of any_cast gives null for a payload of another type instead of throwing,
      // so an event that carries anything but a Ref<HeroBase> is ignored. The ref can itself be
      // empty, hence the second test before the tier is asked for.
      const auto* hero = std::any_cast<ember::Ref<HeroBase>>(&payload);
      if (_buffParam && hero && hero->Get() && (*hero)->IsTier(_buffParam->heroTier))
        UserResource::AddInGameResource(_buffParam->resource);
    });
    _events.On(EventID::MergeHero, [this](const std::any&) {
      // The payload is not read, so the price is the same whichever heroes were merged. The amount
      // passes through an int on its way to BigNumber, which makes it a whole number.
      if (_debuffParam)
        UserResource::ConsumeInGameResource(_debuffParam->resource.GetResourceType(),
                                            BigNumber(_debuffParam->resource.GetAmount().ToInt()));
    });
  }
  void Unregister() override { _events.Clear(); }

 private:
  const NeutralMythicInflationInfinityTowerTradeoffParams* _buffParam;
  const InGameResourceInfinityTowerTradeoffParams* _debuffParam;
  Listeners _events;
};

// 305: every few floors all heroes hit harder, for good; one offered card a floor is locked (the trade-off
// screen asks whether this one was taken).
class NeutralVolatileGrowthTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralVolatileGrowthTradeoff() : InfinityTowerTradeoffBase(Type::NeutralVolatileGrowth) {}
  void Register() override {
    // Read here and not in the constructor, so the pointer is null until Register has run.
    _buffParam = Buff<NeutralVolatileGrowthTradeoffBuffParam>();
    _events.On(EventID::NextFloor, [this](const std::any&) {
      // The count goes up inside the condition, and without a record the short circuit leaves it
      // alone. With a floorCapping of 3, two floors bring the count to 1 and 2 and return; the
      // next brings it to 3, resets it and adds the buff. A capping of 1 or less acts on each
      // floor.
      if (!_buffParam || ++_passedFloorCount < _buffParam->floorCapping) return;
      _passedFloorCount = 0;
      AddWorldDamageBuff(_buffParam->statData.value);
    });
  }
  // _passedFloorCount keeps its value, so a rule registered again carries on from where the count
  // stopped.
  void Unregister() override { _events.Clear(); }

 private:
  const NeutralVolatileGrowthTradeoffBuffParam* _buffParam = nullptr;
  int _passedFloorCount = 0;
  Listeners _events;
};

// 306: the board holds more heroes; heroes with mana need more of it.
class NeutralSlotLimitTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralSlotLimitTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralSlotLimit),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {
    // This rule acts in its constructor, ahead of Register: the slots and the mana costs change as
    // soon as the object exists, so build it once, when the trade-off is taken. Unregister takes
    // out the provider and leaves these changes in place.
    if (!_buffParam || !_debuffParam) return;
    // Both casts drop the fraction: 2.7 slots count as 2, and a factor of 1.5 counts as 1.
    const int more = static_cast<int>(_buffParam->value);
    const int factor = static_cast<int>(_debuffParam->value);
    HeroManager* heroes = HeroManager::Find();
    if (heroes) heroes->AddMaxHeroCanSummon(more);
    // Built even when there is no HeroManager, so that Register still has a provider to hand over.
    _heroStatProvider = std::make_shared<NeutralSlotLimitHeroStatModifierProvider>(factor);
    if (!heroes) return;
    for (const auto& ref : heroes->heroesSummoned) {
      HeroBasicStatModifier* stats = ref ? ref->StatModifier() : nullptr;
      // Heroes already on the board have the factor written into their final cost here: a cost of
      // 40 with a factor of 2 becomes 80. Running this again would multiply the raised cost once
      // more.
      if (stats && stats->HasMp()) stats->SetFinalMpCost(stats->FinalMpCost() * factor);
    }
  }
  void Register() override {
    if (_heroStatProvider) HeroStatModifierPipeline::Register(_heroStatProvider);
  }
  void Unregister() override {
    if (_heroStatProvider) HeroStatModifierPipeline::Unregister(_heroStatProvider.get());
  }

 private:
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
  std::shared_ptr<IHeroStatModifierProvider> _heroStatProvider;
};

// 307: bosses come with less hit points, but heal themselves.
class NeutralCompromisedOverlordTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralCompromisedOverlordTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralCompromisedOverlord),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<NeutralCompromisedOverlordDebuffParam>()) {}
  void Register() override {
    if (_buffParam) {
      // Each half depends on its own record only. The providers are made anew by Register and
      // dropped by Unregister; two calls of Register in a row would overwrite the pointers, and
      // Unregister would then remove just the later providers.
      _statProvider = std::make_shared<BossStatProvider>(_buffParam->value);
      EnemyStatModifierPipeline::Register(_statProvider);
    }
    if (_debuffParam) {
      // The two numbers are copied into an object of the provider's own, so it does not refer to
      // the table's record.
      auto regen = std::make_shared<BossHpRegenParam>();
      regen->regenPercent = _debuffParam->regenPercent;
      regen->cooldown = _debuffParam->cooldown;
      _abilityProvider = std::make_shared<BossAbilityModifierProvider>(regen);
      EnemyAbilityModifierPipeline::Register(_abilityProvider);
    }
  }
  void Unregister() override {
    // The null tests cover a half whose record was missing. The resets come last because the
    // pipelines are given the raw pointers held here.
    if (_statProvider) EnemyStatModifierPipeline::Unregister(_statProvider.get());
    if (_abilityProvider) EnemyAbilityModifierPipeline::Unregister(_abilityProvider.get());
    _statProvider.reset();
    _abilityProvider.reset();
  }

 private:
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const NeutralCompromisedOverlordDebuffParam* _debuffParam;
  std::shared_ptr<BossStatProvider> _statProvider;
  std::shared_ptr<BossAbilityModifierProvider> _abilityProvider;
};

// 308: no blow takes more than a share of the wall; enemies of a kind come stronger.
class NeutralReinforcedSiegeTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralReinforcedSiegeTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralReinforcedSiege),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<EnemyStatInfinityTowerTradeoffParam>()) {}
  void Register() override {
    // The two halves stand or fall together: without either record neither the limit on blows nor
    // the stronger enemies come into force, and Unregister then finds both pointers null.
    if (!_buffParam || !_debuffParam) return;
    _playerWallHealthProvider =
        std::make_shared<NeutralReinforcedSiegePlayerWallHealthModifierProvider>(_buffParam->value);
    PlayerWallHealthModifierPipeline::Register(_playerWallHealthProvider);
    auto stat = std::make_shared<SiegeEnemyStatParam>();
    stat->enemyType = _debuffParam->enemyType;
    // The stat is copied, so the provider gets its own ModifyStatData and not the one held by the
    // shared config.
    stat->statData = std::make_shared<ModifyStatData>(_debuffParam->statData);
    _enemyStatProvider = std::make_shared<NeutralReinforcedSiegeEnemyStatModifierProvider>(stat);
    EnemyStatModifierPipeline::Register(_enemyStatProvider);
  }
  void Unregister() override {
    if (_playerWallHealthProvider)
      PlayerWallHealthModifierPipeline::Unregister(_playerWallHealthProvider.get());
    if (_enemyStatProvider) EnemyStatModifierPipeline::Unregister(_enemyStatProvider.get());
    _playerWallHealthProvider.reset();
    _enemyStatProvider.reset();
  }

 private:
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const EnemyStatInfinityTowerTradeoffParam* _debuffParam;
  std::shared_ptr<IPlayerWallHealthModifierProvider> _playerWallHealthProvider;
  std::shared_ptr<IEnemyStatModifierProvider> _enemyStatProvider;
};

// 309: each sale heals the wall; only so many sales a floor.
class NeutralSalvageProtocolTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralSalvageProtocolTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralSalvageProtocol),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {
    // The limit needs both records, while the healing in Register needs just the buff. The cast
    // drops the fraction, so 3.8 is passed on as 3 sales.
    if (_buffParam && _debuffParam)
      _provider = std::make_shared<NeutralSalvageProtocolLegionSoldModifierProvider>(
          static_cast<int>(_debuffParam->value));
  }
  void Register() override {
    _events.On(EventID::SellHero, [this](const std::any&) {
      // The pipeline holds this same provider, so raising its counter is how the limit learns of
      // the sale. The sale is counted even when there is no wall to heal.
      if (_provider) _provider->currentHeroSold += 1;
      PlayerWallController* wall = tradeoff::CurrentWall();
      PlayerWallAbilityController* abilities = wall ? wall->abilityController.Get() : nullptr;
      // Here the value is a fraction of the maximum, not a percentage: 0.05 on a wall of 2000
      // restores 100.
      if (abilities && _buffParam) abilities->RestoreHpFlat(wall->MaxHp() * BigNumber(_buffParam->value));
    });
    _events.On(EventID::NextFloor, [this](const std::any&) {
      // Opens a fresh allowance; without this the count would run on over the floors, and the
      // limit would hold for the run instead of the floor.
      if (_provider) _provider->currentHeroSold = 0;
    });
    if (_provider) LegionSoldModifierPipeline::Register(_provider);
  }
  void Unregister() override {
    _events.Clear();
    if (_provider) LegionSoldModifierPipeline::Unregister(_provider.get());
  }

 private:
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
  std::shared_ptr<NeutralSalvageProtocolLegionSoldModifierProvider> _provider;
  Listeners _events;
};

// 311: each sale raises a stat of every hero by the sales so far; each costs the wall a share.
class NeutralSacrificialCommerceTradeoff final : public InfinityTowerTradeoffBase {
 public:
  NeutralSacrificialCommerceTradeoff()
      : InfinityTowerTradeoffBase(Type::NeutralSacrificialCommerce),
        _buffParam(Buff<HeroStatInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    _events.On(EventID::SellHero, [this](const std::any&) { OnSell(); });
    // This event hands over a single hero, and OnUnit gives that hero the bonus for the present
    // stack, which is 0 before the first sale.
    GamePlayEventBus::OnUnitSold.Subscribe<&NeutralSacrificialCommerceTradeoff::OnUnit>(this);
  }
  void Unregister() override {
    _events.Clear();
    GamePlayEventBus::OnUnitSold.Unsubscribe<&NeutralSacrificialCommerceTradeoff::OnUnit>(this);
    // Registering the rule again starts the bonus from nothing, though heroes keep the last value
    // they were given.
    stack = 0;
  }

 private:
  void OnSell() {
    // Raised before the heroes are visited, so that the present sale already counts in the bonus
    // they get.
    ++stack;
    if (HeroManager* heroes = HeroManager::Find())
      for (const auto& ref : heroes->heroesSummoned)
        if (HeroBase* hero = ref.Get()) OnUnit(*hero);
    // Here the value is a percentage: 5 on a wall of 2000 gives 2000 x 0.05 = 100 damage. It is
    // taken from the maximum and not from the current hit points, so the price does not shrink as
    // the wall weakens.
    if (PlayerWallController* wall = tradeoff::CurrentWall(); wall && _debuffParam)
      tradeoff::HurtWall(*wall, (wall->MaxHp() * BigNumber(_debuffParam->value / 100)).ToFloat());
  }
  void OnUnit(HeroBase& hero) {
    HeroBasicStatModifier* stats = hero.StatModifier();
    if (!_buffParam || !stats) return;
    const ModifyStatData& stat = _buffParam->statData;
    // The running total is sent, not the step: with a value of 2, three sales send 2, 4 and 6
    // under the same id. The call therefore has to replace what it stored for that id; adding up
    // would give 12.
    stats->AddOrUpdateModifyStatData(stat.id, stat.statType, stat.modifyType,
                                     stat.value * static_cast<float>(stack));
  }
  const HeroStatInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
  int stack = 0;
  Listeners _events;
};

}  // namespace

// The rule is constructed at once, which for NeutralSlotLimit already changes the run, so do not
// call this just to inspect a kind.
std::unique_ptr<InfinityTowerTradeoffBase> CreateNeutralTradeoff(EInfinityTowerTradeoffType type) {
  switch (type) {
    case Type::NeutralDelayedRecovery: return std::make_unique<NeutralDelayedRecoveryTradeoff>();
    case Type::NeutralDesperationExchange: return std::make_unique<NeutralDesperationExchangeTradeoff>();
    case Type::NeutralBloodMoney: return std::make_unique<NeutralBloodMoneyTradeoff>();
    case Type::NeutralFortressTribute: return std::make_unique<NeutralFortressTributeTradeoff>();
    case Type::NeutralMythicInflation: return std::make_unique<NeutralMythicInflationTradeoff>();
    case Type::NeutralVolatileGrowth: return std::make_unique<NeutralVolatileGrowthTradeoff>();
    case Type::NeutralSlotLimit: return std::make_unique<NeutralSlotLimitTradeoff>();
    case Type::NeutralCompromisedOverlord: return std::make_unique<NeutralCompromisedOverlordTradeoff>();
    case Type::NeutralReinforcedSiege: return std::make_unique<NeutralReinforcedSiegeTradeoff>();
    case Type::NeutralSalvageProtocol: return std::make_unique<NeutralSalvageProtocolTradeoff>();
    case Type::NeutralSacrificialCommerce: return std::make_unique<NeutralSacrificialCommerceTradeoff>();
    // The factory asks this family last, so a null from here becomes its final answer.
    default: return nullptr;
  }
}

}  // namespace emberwall
