// A delivery is the pooled object a hero ability spawns to carry a hit: a projectile, an area, a beam, an
// explosion or an animated strike. The base binds it to its hero, builds the damage every later hit of it
// deals, holds the status effects it applies, and offers the expiry flag and the target position.
//
// The damage and the critical outcome are fixed when the delivery is set up. A delivery outlives a hero that
// is sold, merged or used in a recipe while it flies, so it keeps what a hit needs of its hero (id, element,
// final damage, critical chance and multiplier) and skips the calls into a hero that is gone. A delivery
// that another spawns (the ground a fireball leaves, the splash of a wave) is set up with InitFrom and takes
// those figures from it, so it hits as the hero would even once the hero is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/hero_ability_effect_applier.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class DamageInput;
class EnemyControllerBase;
class HeroBase;
class HeroBasicStatModifier;
class IDamageDealer;

// How a normal attack sends a delivery off: from S towards T at a speed for a lifetime. A flying kind reads
// its own move type and builds its flight from this.
struct HeroProjectileLaunch {
  ember::Vec2 start{0, 0};
  ember::Vec2 target{0, 0};
  float flySpeed = 0;
  float lifeTime = 0;
  bool regenMana = false;     // each impact adds the hero's mana regeneration
  bool coneAsDirect = false;  // a cone-scattering flight goes straight at the target (the second shot)

  static HeroProjectileLaunch Toward(ember::Vec2 from, ember::Vec2 to, float speed, float life, bool regen) {
    HeroProjectileLaunch launch;
    launch.start = from;
    launch.target = to;
    launch.flySpeed = speed;
    launch.lifeTime = life;
    launch.regenMana = regen;
    return launch;
  }
};

// What a hit needs of its hero, as the delivery last saw the hero.
struct KeptHero {
  std::string id;
  ElementType element = ElementType::None;
  BigNumber finalDamage;
  float criticalChance = 0;     // percent
  float criticalDamageMul = 0;  // 0: none kept

  static KeptHero Of(const HeroBase& hero);
  // The figures that change with the hero's stats.
  void KeepFigures(const HeroBasicStatModifier& stats);
};

class HeroAbilityDelivery : public CachedBehaviour, public IPooledObject {
 public:
  ember::Ref<HeroAbilityEffectApplier> effectApplier;  // optional

  virtual bool IsExpired() const { return isExpired_; }
  virtual void SetExpired(bool expired) { isExpired_ = expired; }
  // owner = hero; not expired. Kinds set up their damage and effects themselves.
  virtual void Init(HeroBase* hero, const EffectDataList& effectDataList);
  // Init for a delivery that `parent` spawns: the parent's hero, and the parent's kept figures while that
  // hero is gone.
  void InitFrom(const HeroAbilityDelivery& parent, const EffectDataList& effectDataList);
  // The hero's final damage x damagePercent / 100 + damageBonus, the critical rolled now, the hero's element;
  // every hit carries the ability kind. Once the hero is gone, from the figures kept of it.
  virtual void SetupDamageDealer(float damagePercent, float damageBonus, bool canCritical,
                                 EAbilityKind abilityKind);
  virtual void Activate() {}
  virtual void SetupEffectApplier(const EffectDataList& effectDataList);
  // A normal attack's send-off. This base, with no flight of its own, stands at the target and activates.
  virtual void Launch(const HeroProjectileLaunch& launch);

  ember::Vec2 TargetPosition() const { return targetPosition; }
  void SetTargetPosition(ember::Vec2 position) { targetPosition = position; }
  float lifeTimeCounter = 0;  // seconds left, for kinds that expire by time

  // ---- The hero as the delivery saw it at set-up
  HeroBase* Owner() const;
  // The hero still exists (not sold, merged or destroyed).
  bool HasOwner() const;
  const std::string& OwnerId() const { return kept_.id; }
  ElementType OwnerElement() const { return kept_.element; }
  // The hero's stats when it still exists, else null.
  HeroBasicStatModifier* OwnerStats() const;
  // ResetDamage and RegenMp on the hero, skipped when it is gone.
  void ResetOwnerDamage() const;
  void RegenOwnerMp() const;

  // The first live enemy, in the spatial index's order, that is not in `hits` and whose hit circle meets the
  // circle of `radius` around `centre`: the one a piercing shot hits next. Null when there is none.
  static EnemyControllerBase* FirstNewEnemyTouching(ember::Vec2 centre, float radius,
                                                    const KeptEnemies& hits);
  // An area's strike: the prepared damage, then the effects, then the hero's one-hit damage reset; nothing
  // for an enemy that is gone or dead. No mana.
  void StrikeInArea(EnemyControllerBase* enemy);

  IDamageDealer* DamageDealer() const { return damageDealer; }
  const std::shared_ptr<DamageInput>& Input() const { return damageInput_; }
  // Gives the delivery back to its pool (destroyed when it came from none).
  void ReturnToPool() override;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  // Takes the effect applier of its own node when the template left it unset.
  void Awake() override;

  ember::Ref<HeroBase> owner;
  IDamageDealer* damageDealer = nullptr;
  ember::Vec2 targetPosition{0, 0};
  std::shared_ptr<DamageInput> damageInput_;
  KeptHero kept_;
  std::optional<KeptHero> handedOn_;  // from the spawning delivery, for the next Init
  bool isExpired_ = false;

  DESCRIBE(HeroAbilityDelivery, CachedBehaviour)
};

}  // namespace emberwall
