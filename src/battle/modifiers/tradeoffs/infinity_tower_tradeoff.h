// The infinity tower's trade-offs: a rule taken between floors that gives the run a benefit and a drawback
// for the rest of it. Each rule reads its parameters from the tower table's row of its own kind (the first
// record of each class it needs; a missing record switches off only the half that needs it), hooks the
// combat bus, the modifier pipelines or the run's events in Register, and unhooks exactly that in
// Unregister. Buffs already handed to heroes and stats already changed stay.
//
// The rules of each element live in a file of their own; the factory builds the one of a kind, or none for
// a kind that has no rule (it is still counted as taken).
#pragma once

#include <memory>
#include <vector>

#include "config/infinity_tower_global_data_config.h"

namespace emberwall {

class EnemyControllerBase;
class HeroBase;
class ITakeDamageAble;
class PlayerWallController;
struct PreDamageEvent;
struct PostDamageEvent;

using TradeoffParamList = std::vector<std::shared_ptr<InfinityTowerTradeoffParams>>;

// The first record of the list that is a T, or null.
template <typename T>
const T* GetParam(const TradeoffParamList& list) {
  for (const auto& record : list)
    if (const T* found = dynamic_cast<const T*>(record.get())) return found;
  return nullptr;
}

class InfinityTowerTradeoffBase {
 public:
  explicit InfinityTowerTradeoffBase(EInfinityTowerTradeoffType type);
  virtual ~InfinityTowerTradeoffBase() = default;
  InfinityTowerTradeoffBase(const InfinityTowerTradeoffBase&) = delete;
  InfinityTowerTradeoffBase& operator=(const InfinityTowerTradeoffBase&) = delete;

  virtual void Register() {}
  virtual void Unregister() {}

  EInfinityTowerTradeoffType Type() const { return tradeoffType; }
  const InfinityTowerTradeoffDataConfig* Config() const { return config; }

 protected:
  template <typename T>
  const T* Buff() const {
    return config ? GetParam<T>(config->buffParams) : nullptr;
  }
  template <typename T>
  const T* Debuff() const {
    return config ? GetParam<T>(config->debuffParams) : nullptr;
  }

  EInfinityTowerTradeoffType tradeoffType;
  const InfinityTowerTradeoffDataConfig* config = nullptr;
};

class InfinityTowerTradeoffFactory {
 public:
  static std::unique_ptr<InfinityTowerTradeoffBase> Create(EInfinityTowerTradeoffType type);
};

// What the rules share.
namespace tradeoff {

// The run's wall, when the level has one.
PlayerWallController* CurrentWall();
// The hit's hero attacker, or null.
HeroBase* HeroAttacker(const PreDamageEvent& e);
// A hit of that element by a hero.
bool IsHeroHit(const PreDamageEvent& e, ElementType element);
EnemyControllerBase* EnemyOf(ITakeDamageAble* target);
EnemyType TypeOf(const EnemyControllerBase& enemy);
// The wall hurts itself by `amount`: no attacker, so no pre-wall-damage or wall-damaged event.
void HurtWall(PlayerWallController& wall, float amount);
// finalDmg x factor.
void Scale(PreDamageEvent& e, double factor);
// A rule that is its own provider hands the pipeline a handle that owns nothing: the rule lives in the tower
// service and leaves the pipeline in its Unregister.
template <typename I>
std::shared_ptr<I> Unowned(I* rule) {
  return std::shared_ptr<I>(std::shared_ptr<void>(), rule);
}

}  // namespace tradeoff

// The families' builders; each answers null for a kind not its own.
std::unique_ptr<InfinityTowerTradeoffBase> CreateFireTradeoff(EInfinityTowerTradeoffType type);
std::unique_ptr<InfinityTowerTradeoffBase> CreateIceTradeoff(EInfinityTowerTradeoffType type);
std::unique_ptr<InfinityTowerTradeoffBase> CreatePoisonTradeoff(EInfinityTowerTradeoffType type);
std::unique_ptr<InfinityTowerTradeoffBase> CreateThunderTradeoff(EInfinityTowerTradeoffType type);
std::unique_ptr<InfinityTowerTradeoffBase> CreateNeutralTradeoff(EInfinityTowerTradeoffType type);

}  // namespace emberwall
