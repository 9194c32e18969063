// A mine that the Minefield talent lays before the wall. It idles until an enemy steps into its trigger
// ellipse, then plays its end, and at that clip's "hit" it blows up once: every live enemy inside the
// explosion ellipse takes its damage (fixed when it was laid, no critical and no damage events: the enemy's
// own intake still applies) and its effects. It goes back to the pools when the end completes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/hero_damage_info.h"
#include "engine/core/math.h"
#include "foundation/game_enums.h"
#include "presentation/anim/skeleton_controller.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class EffectData;
class HeroAbilityEffectApplier;

class MinefieldDelivery : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop";
  static constexpr const char* STR_ANIM_NAME_END = "end";
  static constexpr const char* STR_ANIM_EVENT_HIT = "hit";
  enum class EndCause { None = 0, Hit = 1 };
  using EffectDataList = std::vector<std::shared_ptr<EffectData>>;

  ember::Vec2 areaActive{1, 1};     // full width and height of the trigger ellipse, world units
  ember::Vec2 areaExplosion{3, 2};  // full width and height of the explosion ellipse
  SkeletonController skeletonController;
  ember::Ref<HeroAbilityEffectApplier> effectApplier;  // optional
  HeroDamageInfo damageInfo;

  // The effects; idles in "loop", not yet armed.
  void Init(const EffectDataList& effects);
  void SetupEffectApplier(const EffectDataList& effects);
  // Arms the mine with `damage` for each enemy it blows up.
  void Setup(float damage);
  void OnActive();
  void OnStartComplete();
  void OnEndComplete();
  void OnEndEvent(const std::string& name);
  void ReturnToPool() override;

  bool IsActive() const { return _isActive; }
  bool IsExpired() const { return _isExpired; }
  EndCause Cause() const { return _endCause; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void CheckTrigger();
  void Explode();

  EndCause _endCause = EndCause::None;
  bool _isActive = false;
  bool _isExpired = false;

  DESCRIBE(MinefieldDelivery, CachedBehaviour, areaActive, areaExplosion, skeletonController)
};

}  // namespace emberwall
