// The fire trade-offs: fire heroes hit harder and explosions grow, paid for with the wall's hit points,
// coins or stronger enemies.
#include <algorithm>

#include "battle/combat/damage_events.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/flow/game_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "battle/modifiers/fire_greedy_flame_modifier.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "foundation/event_dispatcher.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

// An enemy without a last attacking hero answers false: the pointer is tested before the element
// is read. Only the latest hero counts, so an enemy struck by a fire hero and then by one of
// another element no longer qualifies.
bool LastHitByFire(const EnemyControllerBase& enemy) {
  const HeroBase* hero = enemy.LastAttackerHero();
  return hero && hero->IsElementType(ElementType::Fire);
}

// 1: heroes of an element crit more often; each of their critical hits costs the wall a share of its maximum.
class FireSacrificialCritTradeoff final : public InfinityTowerTradeoffBase {
 public:
  // Both records are looked up once, here, and either may be null. Each half of the trade-off
  // therefore tests its own pointer: without the debuff record the crit bonus costs nothing, and
  // without the buff record critical hits still hurt the wall.
  FireSacrificialCritTradeoff()
      : InfinityTowerTradeoffBase(Type::FireSacrificialCrit),
        _buffParam(Buff<ElementHeroStatInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FireSacrificialCritTradeoffDebuffParam>()) {}
  void Register() override {
    // Ins is reached only after Find has returned a manager. With no manager the crit buff is
    // skipped, while the subscription below still takes place.
    if (_buffParam && HeroBuffManager::Find())
      HeroBuffManager::Ins().AddPermaBuff(
          std::make_shared<HeroBuffCritChancePercent>(
              std::make_shared<HeroBuffConditionHeroElement>(_buffParam->elementType),
              _buffParam->statData.value),
          true);
    GamePlayEventBus::OnPostDamageDealt.Subscribe<&FireSacrificialCritTradeoff::OnPostDamage>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnPostDamageDealt.Unsubscribe<&FireSacrificialCritTradeoff::OnPostDamage>(this);
  }

 private:
  void OnPostDamage(const PostDamageEvent& e) {
    // The debuff record names its own element, apart from the one the buff raises, so the element
    // that pays can differ from the element that gains.
    if (!_debuffParam || !e.isCritical || e.element != _debuffParam->elementType) return;
    // The cast also yields null for an empty attacker, so a critical hit without a hero behind it
    // costs nothing.
    if (!dynamic_cast<HeroBase*>(e.attacker.Get())) return;
    // The cost is a share of maximum, not current, hit points: each critical hit asks the same
    // amount however damaged the wall already is.
    if (PlayerWallController* wall = tradeoff::CurrentWall())
      tradeoff::HurtWall(*wall, (wall->MaxHp() * BigNumber(_debuffParam->hpPercentLosePerCrit)).ToFloat());
  }
  const ElementHeroStatInfinityTowerTradeoffParam* _buffParam;
  const FireSacrificialCritTradeoffDebuffParam* _debuffParam;
};

// 2: explosions on enemies a fire hero hit last deal more; every effect started on them loses chance.
class FireMercilessExecutionTradeoff final : public InfinityTowerTradeoffBase {
 public:
  FireMercilessExecutionTradeoff()
      : InfinityTowerTradeoffBase(Type::FireMercilessExecution),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&FireMercilessExecutionTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&FireMercilessExecutionTradeoff::OnEffect>(this);
  }

 private:
  // Changes the effect's own record through the shared pointer. An explosion can pass both steps,
  // first gaining damage and then losing chance, while other effects go straight to the second.
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    if (!data) return;
    if (_buffParam) {
      if (auto* explosion = dynamic_cast<ExplosionEffectData*>(data.get())) {
        // Leaving here also skips the chance cut below, which depends on the same answer.
        if (!LastHitByFire(enemy)) return;
        // The value is a percentage: with 50, a ratio of 80 becomes 80 * 1.5 = 120.
        explosion->damageRatio *= 1 + _buffParam->value / 100;
      }
    }
    // A subtraction, not a scaling, with a floor of 0: a value of 10 turns a chance of 30 into 20
    // and a chance of 5 into 0.
    if (_debuffParam && LastHitByFire(enemy))
      data->activeChance = std::max(0.0f, data->activeChance - _debuffParam->value);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 3: fire hits harder; every few waves golems come.
class FireHordeProvocationTradeoff final : public InfinityTowerTradeoffBase {
 public:
  FireHordeProvocationTradeoff()
      : InfinityTowerTradeoffBase(Type::FireHordeProvocation),
        _buffParam(Buff<ElementValueInfinityTowerTradeoffParams>()),
        _summonParam(Debuff<FireHordeProvocationTradeoffDebuffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&FireHordeProvocationTradeoff::OnPreDamage>(this);
    // The handle has to be kept, since it is what RemoveListener takes. The lambda captures this,
    // so the listener must be removed before the object is destroyed.
    _nextWave = EventDispatcher::Instance().RegisterListener(EventID::NextWave,
                                                             [this](const std::any&) { OnNextWave(); });
  }
  void Unregister() override {
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&FireHordeProvocationTradeoff::OnPreDamage>(this);
    EventDispatcher::Instance().RemoveListener(EventID::NextWave, _nextWave);
  }

 private:
  void OnPreDamage(PreDamageEvent& e) {
    // With a value of 25 the factor is 1.25, so a fire hero's hit of 200 becomes 250.
    if (_buffParam && tradeoff::IsHeroHit(e, ElementType::Fire))
      tradeoff::Scale(e, 1 + _buffParam->value / 100);
  }
  void OnNextWave() {
    // Counts the NextWave events heard by this object, whether or not there is a summon record.
    ++_waveCounter;
    // The interval is tested before the remainder is taken, because a remainder by zero is
    // undefined. With an interval of 3, golems come on the third, sixth and ninth event.
    if (!_summonParam || _summonParam->waveInterval <= 0 || _waveCounter % _summonParam->waveInterval != 0)
      return;
    // A summon count of 0 or less spawns nothing, and a missing mob manager makes the loop pass
    // without effect.
    for (int i = 0; i < _summonParam->summonCount; ++i)
      if (MobManager* mobs = GameManager::Ins().GetMobManager()) mobs->SpawnGolem(_summonParam->golemId);
  }
  const ElementValueInfinityTowerTradeoffParams* _buffParam;
  const FireHordeProvocationTradeoffDebuffParam* _summonParam;
  int _waveCounter = 0;
  EventDispatcher::Handle _nextWave;
};

// 4: kills by the element pay a bonus, but only a small amount for an enemy that hit the wall.
class FireGreedyFlameTradeoff final : public InfinityTowerTradeoffBase {
 public:
  FireGreedyFlameTradeoff() : InfinityTowerTradeoffBase(Type::FireGreedyFlame) {}
  void Register() override {
    const auto* bonus = Buff<FireGreedyFlameTradeoffDebuffParam>();
    const auto* penalty = Debuff<FloatValueInfinityTowerTradeoffParam>();
    // Both records are required here, unlike in the trade-offs that run on one half alone. If
    // either is missing, nothing is registered and the modifier pointer stays empty.
    if (!bonus || !penalty) return;
    _inGameRewardModifier = std::make_shared<FireGreedyFlameModifier>(
        bonus->elementType, static_cast<float>(bonus->coinBonus), penalty->value);
    InGameRewardModifierPipeline::Register(_inGameRewardModifier);
  }
  void Unregister() override {
    // Removal goes by address, so the object that Register created is kept until now. Resetting
    // the pointer afterwards makes a second Unregister do nothing.
    if (_inGameRewardModifier) InGameRewardModifierPipeline::Unregister(_inGameRewardModifier.get());
    _inGameRewardModifier.reset();
  }

 private:
  std::shared_ptr<IInGameRewardModifier> _inGameRewardModifier;
};

// 5: each cleared wave pays; a wave not cleared in time burns the wall every second until it is.
class FireDoomsdayBargainTradeoff final : public InfinityTowerTradeoffBase {
 public:
  FireDoomsdayBargainTradeoff()
      : InfinityTowerTradeoffBase(Type::FireDoomsdayBargain),
        _buffParam(Buff<FireDoomsdayBargainTradeoffBuffParam>()),
        _debuffParam(Debuff<FireDoomsdayBargainTradeoffDebuffParam>()) {}
  // Stops a running timer even when the object is destroyed without a call to Unregister.
  ~FireDoomsdayBargainTradeoff() override { CancelWaveTask(); }
  void Register() override {
    EventDispatcher& events = EventDispatcher::Instance();
    _nextWave = events.RegisterListener(EventID::NextWave, [this](const std::any&) { OnNextWave(); });
    _waveCleared =
        events.RegisterListener(EventID::WaveCleared, [this](const std::any&) { OnWaveCleared(); });
  }
  void Unregister() override {
    EventDispatcher& events = EventDispatcher::Instance();
    events.RemoveListener(EventID::NextWave, _nextWave);
    events.RemoveListener(EventID::WaveCleared, _waveCleared);
    CancelWaveTask();
  }

 private:
  // What a wave's timer shares with its trade-off: the task may outlive the trade-off's switch.
  struct WaveState {
    // Set by OnWaveCleared and read by the timer once its time limit has passed. Each wave has its
    // own state, so clearing a new wave cannot mark an old one.
    bool clearedInTime = false;
  };
  // May be called at any time and repeatedly: after the first call the source is gone and the test
  // fails.
  void CancelWaveTask() {
    if (_cts) _cts->Cancel();
    _cts.reset();
  }
  // The old timer is cancelled before the new one starts. Otherwise a wave that was still burning
  // the wall would go on doing so beside its successor's timer.
  void OnNextWave() {
    CancelWaveTask();
    _wave = std::make_shared<WaveState>();
    _cts = std::make_shared<ember::CancellationSource>();
    // Without a buff record the limit is 0, so a wave with a debuff record starts to burn without
    // any time of grace.
    const float limit = _buffParam ? _buffParam->timeLimit : 0;
    const float burn = _debuffParam ? _debuffParam->healthLosePercent : 0;
    // The task receives copies of all it needs and is static, so it does not touch this object
    // after a suspension.
    WaveTask(_wave, limit, _debuffParam != nullptr, burn, _cts->Token()).WithCancellation(_cts->Token());
  }
  void OnWaveCleared() {
    // The flag goes up before the cancel, so a timer that still resumes from its first delay finds
    // the wave cleared and ends.
    if (_wave) _wave->clearedInTime = true;
    // The reward does not depend on the flag or the limit: a wave cleared late pays the same as
    // one cleared early.
    if (_buffParam) UserResource::AddInGameResource(_buffParam->resourceReward);
    CancelWaveTask();
  }
  // After the time limit, a wave still standing burns the wall every second of game time.
  static ember::Task<> WaveTask(std::shared_ptr<WaveState> wave, float limit, bool burns, float percent,
                                ember::CancellationToken token) {
    // The state is held by a shared_ptr parameter, which lives in the coroutine's frame. A
    // reference to the trade-off's own pointer could dangle by the time the delay ends.
    co_await ember::Delay(limit);
    if (wave->clearedInTime || !burns) co_return;
    // The first burn falls at the limit itself and the next ones a second apart: with a limit of
    // 30, at 30, 31, 32 and so on. The token is checked again before each.
    while (!token.IsCancelled()) {
      // Looked up anew on each round, since the wall may have gone during the delay; without one
      // the task ends.
      PlayerWallController* wall = tradeoff::CurrentWall();
      if (!wall) co_return;
      // Here the value is a percentage of maximum hit points: 5 on a wall of 2000 takes 100 each
      // time.
      tradeoff::HurtWall(*wall, (wall->MaxHp() * BigNumber(percent / 100)).ToFloat());
      co_await ember::Delay(1);
    }
  }
  const FireDoomsdayBargainTradeoffBuffParam* _buffParam;
  const FireDoomsdayBargainTradeoffDebuffParam* _debuffParam;
  std::shared_ptr<ember::CancellationSource> _cts;
  std::shared_ptr<WaveState> _wave;
  EventDispatcher::Handle _nextWave;
  EventDispatcher::Handle _waveCleared;
};

// 6: explosions are weaker.
class FireRecklessFuryTradeoff final : public InfinityTowerTradeoffBase {
 public:
  FireRecklessFuryTradeoff()
      : InfinityTowerTradeoffBase(Type::FireRecklessFury),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnEffectApplied.Subscribe<&FireRecklessFuryTradeoff::OnEffect>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnEffectApplied.Unsubscribe<&FireRecklessFuryTradeoff::OnEffect>(this);
  }

 private:
  void OnEffect(EnemyControllerBase& enemy, const std::shared_ptr<EffectData>& data) {
    // The cast gives null for an empty record as well as for other kinds of effect, so data needs
    // no test of its own.
    auto* explosion = dynamic_cast<ExplosionEffectData*>(data.get());
    if (!explosion || !_debuffParam || enemy.IsDead()) return;
    // Taken off the ratio as an amount, not as a percentage of it: a value of 30 turns 100 into 70
    // and 20 into 0.
    explosion->damageRatio = std::max(0.0f, explosion->damageRatio - _debuffParam->value);
  }
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 7: heroes of one element hit harder by the count of another element's heroes; so do enemies of a kind.
class FireEscalatingWarTradeoff final : public InfinityTowerTradeoffBase, public IEnemyStatModifierProvider {
 public:
  // The values are copied out of the records, and _active is set last, once both have been found.
  // An object lacking either keeps the neutral defaults.
  FireEscalatingWarTradeoff() : InfinityTowerTradeoffBase(Type::FireEscalatingWar) {
    const auto* buff = Buff<ElementValueInfinityTowerTradeoffParams>();
    const auto* debuff = Buff<FireEscalatingWarTradeoffDebuffParam>();
    if (!buff || !debuff) return;
    _elementBonus = buff->elementType;
    _buffValue = buff->value;
    _enemyType = debuff->enemyType;
    _elementType = debuff->elementType;
    _enemyStatData = debuff->statData;
    _dmgBonusPercentPerUnit = debuff->dmgBonusPercentPerUnit;
    _active = true;
  }
  void Register() override {
    // The heroes are counted once, at registration, and the result is fixed in the buff: a value
    // of 5 with 3 such heroes gives 15. The enemy side below counts again whenever its modifiers
    // are requested.
    if (HeroBuffManager::Find())
      HeroBuffManager::Ins().AddPermaBuff(std::make_shared<HeroBuffAttackDamagePercent>(
                                              std::make_shared<HeroBuffConditionHeroElement>(_elementBonus),
                                              _buffValue * static_cast<float>(Count()), true),
                                          true);
    // The factory returns this object in a unique_ptr, so the pipeline's entry must not outlive
    // it; Unregister takes it out by the same address.
    EnemyStatModifierPipeline::Register(tradeoff::Unowned<IEnemyStatModifierProvider>(this));
  }
  void Unregister() override { EnemyStatModifierPipeline::Unregister(this); }

  int Priority() const override { return 100; }
  bool CanApply(EnemyControllerBase& enemy) override {
    // Without the flag, an object that found no records would match enemies of type None, its
    // default.
    return _active && tradeoff::TypeOf(enemy) == _enemyType;
  }
  ModifyStatDataList GetStatModifiers() override {
    // Only the stat's type comes from the record; the amount is worked out here as a percentage.
    // With 4 per hero and 2 heroes present it is 8.
    return {std::make_shared<ModifyStatData>(_enemyStatData.statType, EValueModifyType::Percent,
                                             _dmgBonusPercentPerUnit * static_cast<float>(Count()))};
  }

 private:
  // Without a hero manager the count is 0, which makes both the hero bonus and the enemy bonus 0.
  int Count() const {
    HeroManager* heroes = HeroManager::Find();
    return heroes ? heroes->GetHeroWithElementPresent(_elementType) : 0;
  }
  bool _active = false;
  ElementType _elementBonus = ElementType::None;
  float _buffValue = 0;
  EnemyType _enemyType = EnemyType::None;
  ElementType _elementType = ElementType::None;
  ModifyStatData _enemyStatData;
  float _dmgBonusPercentPerUnit = 0;
};

// 8: every hit on a live enemy sets off an explosion of a scaled area; fire hits are weaker.
class FireDilutedExplosionTradeoff final : public InfinityTowerTradeoffBase {
 public:
  FireDilutedExplosionTradeoff()
      : InfinityTowerTradeoffBase(Type::FireDilutedExplosion),
        _buffParam(Buff<FloatValueInfinityTowerTradeoffParam>()),
        _debuffParam(Debuff<FloatValueInfinityTowerTradeoffParam>()) {}
  void Register() override {
    GamePlayEventBus::OnPostDamageDealt.Subscribe<&FireDilutedExplosionTradeoff::OnPostDamage>(this);
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&FireDilutedExplosionTradeoff::OnPreDamage>(this);
  }
  void Unregister() override {
    GamePlayEventBus::OnPostDamageDealt.Unsubscribe<&FireDilutedExplosionTradeoff::OnPostDamage>(this);
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&FireDilutedExplosionTradeoff::OnPreDamage>(this);
  }

 private:
  void OnPostDamage(const PostDamageEvent& e) {
    EnemyControllerBase* enemy = tradeoff::EnemyOf(e.target);
    // An enemy killed by the hit gets no explosion, nor does a target that is not an enemy, such
    // as the wall.
    if (!_buffParam || !enemy || enemy->IsDead()) return;
    auto explosion = std::make_shared<ExplosionEffectData>(100.0f);
    // Here the value is a plain factor, not a percentage: 1.5 makes the area half as large again
    // as the default.
    explosion->areaSize = ExplosionEffectData::DEFAULT_AREA * _buffParam->value;
    if (EnemyStatusApplier* statuses = enemy->StatusApplier()) statuses->ApplyEffect({explosion});
  }
  void OnPreDamage(PreDamageEvent& e) {
    // A percentage again: with 20 the factor is 0.8, so a fire hero's hit of 50 becomes 40.
    if (_debuffParam && tradeoff::IsHeroHit(e, ElementType::Fire))
      tradeoff::Scale(e, 1 - _debuffParam->value / 100);
  }
  const FloatValueInfinityTowerTradeoffParam* _buffParam;
  const FloatValueInfinityTowerTradeoffParam* _debuffParam;
};

// 9: an element's hits on one enemy kind are multiplied; another kind spawns stronger.
class FireBossHunterTradeoff final : public InfinityTowerTradeoffBase, public IEnemyStatModifierProvider {
 public:
  // Two enemy kinds are kept apart: _enemyTypePenalty takes the multiplied hits, and
  // _enemyTypeBonus receives the stat change. Both records must be present for either half to
  // work.
  FireBossHunterTradeoff() : InfinityTowerTradeoffBase(Type::FireBossHunter) {
    const auto* buff = Buff<ElementValueEffectOnEnemyInfinityTowerTradeoffParams>();
    const auto* debuff = Buff<FireEscalatingWarTradeoffDebuffParam>();
    if (!buff || !debuff) return;
    _elementBonus = buff->elementType;
    _buffValue = buff->value;
    _enemyTypePenalty = buff->enemyType;
    _enemyTypeBonus = debuff->enemyType;
    _enemyStatData = debuff->statData;
    _active = true;
  }
  void Register() override {
    GamePlayEventBus::OnPreDamageDealt.Subscribe<&FireBossHunterTradeoff::OnPreDamage>(this);
    EnemyStatModifierPipeline::Register(tradeoff::Unowned<IEnemyStatModifierProvider>(this));
  }
  // Undoes both registrations made by Register. Each refers to this object by address, so both
  // must be gone before it is destroyed.
  void Unregister() override {
    GamePlayEventBus::OnPreDamageDealt.Unsubscribe<&FireBossHunterTradeoff::OnPreDamage>(this);
    EnemyStatModifierPipeline::Unregister(this);
  }
  int Priority() const override { return 100; }
  bool CanApply(EnemyControllerBase& enemy) override {
    return _active && tradeoff::TypeOf(enemy) == _enemyTypeBonus;
  }
  ModifyStatDataList GetStatModifiers() override {
    // Each call hands out a new copy of the record, so changes made to a returned modifier do not
    // reach the stored one.
    return {std::make_shared<ModifyStatData>(_enemyStatData)};
  }

 private:
  void OnPreDamage(PreDamageEvent& e) {
    // The element of the hit decides, without a look at who dealt it.
    if (!_active || e.element != _elementBonus) return;
    EnemyControllerBase* enemy = tradeoff::EnemyOf(e.target);
    // The value multiplies directly: 2 doubles the damage, and the default of 1 would leave it as
    // it is.
    if (enemy && tradeoff::TypeOf(*enemy) == _enemyTypePenalty) tradeoff::Scale(e, _buffValue);
  }
  bool _active = false;
  ElementType _elementBonus = ElementType::None;
  float _buffValue = 1;
  EnemyType _enemyTypePenalty = EnemyType::None;
  EnemyType _enemyTypeBonus = EnemyType::None;
  ModifyStatData _enemyStatData;
};

// 10: no rule.
class FireMutualFrenzyTradeoff final : public InfinityTowerTradeoffBase {
 public:
  // The type still has a class, so the factory answers it with an object and not with nullptr.
  FireMutualFrenzyTradeoff() : InfinityTowerTradeoffBase(Type::FireMutualFrenzy) {}
};

}  // namespace

// Each call builds a new, unregistered object that the caller owns. A type outside this group
// gives nullptr, which the caller must be ready for; a new fire trade-off needs its own case here
// to be created at all.
std::unique_ptr<InfinityTowerTradeoffBase> CreateFireTradeoff(EInfinityTowerTradeoffType type) {
  switch (type) {
    case Type::FireSacrificialCrit: return std::make_unique<FireSacrificialCritTradeoff>();
    case Type::FireMercilessExecution: return std::make_unique<FireMercilessExecutionTradeoff>();
    case Type::FireHordeProvocation: return std::make_unique<FireHordeProvocationTradeoff>();
    case Type::FireGreedyFlame: return std::make_unique<FireGreedyFlameTradeoff>();
    case Type::FireDoomsdayBargain: return std::make_unique<FireDoomsdayBargainTradeoff>();
    case Type::FireRecklessFury: return std::make_unique<FireRecklessFuryTradeoff>();
    case Type::FireEscalatingWar: return std::make_unique<FireEscalatingWarTradeoff>();
    case Type::FireDilutedExplosion: return std::make_unique<FireDilutedExplosionTradeoff>();
    case Type::FireBossHunter: return std::make_unique<FireBossHunterTradeoff>();
    case Type::FireMutualFrenzy: return std::make_unique<FireMutualFrenzyTradeoff>();
    default: return nullptr;
  }
}

}  // namespace emberwall
