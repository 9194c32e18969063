// The base of every pooled object an enemy ability spawns (projectiles, areas, one-shot effects): its
// owner and its damage dealer, which it finds once and keeps for the object's whole life.
#pragma once

#include "engine/core/math.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace ember {
class Collider;
}

namespace emberwall {

class EnemyControllerBase;
class IDamageDealer;
enum class EAbilityKind : int;

class EnemyAbilityDelivery : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> goFxImpact;  // optional impact look for subclasses

  virtual void Init(EnemyControllerBase* enemy) { owner = enemy; }
  virtual void SetupDamageDealer() {}
  virtual void SetupDamageDealer(int damage) {}
  // Hands the dealer an input of damagePercent / 100 x the owner's final damage + damageBonus.
  virtual void SetupDamageDealer(float damagePercent, float damageBonus, bool canCritical,
                                 EAbilityKind abilityKind);
  virtual void Activate() {}
  void EnableCollider(bool enable);

  EnemyControllerBase* Owner() const { return owner; }
  IDamageDealer* DamageDealer() const { return damageDealer; }
  ember::Vec2 TargetPosition() const { return targetPosition; }
  void SetTargetPosition(ember::Vec2 value) { targetPosition = value; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;

  EnemyControllerBase* owner = nullptr;
  ember::Collider* col2D = nullptr;       // found on the node when it wakes; may be absent
  IDamageDealer* damageDealer = nullptr;  // found once, then kept
  bool dealer_looked_up_ = false;
  ember::Vec2 targetPosition{0, 0};

  DESCRIBE(EnemyAbilityDelivery, CachedBehaviour)
};

}  // namespace emberwall
