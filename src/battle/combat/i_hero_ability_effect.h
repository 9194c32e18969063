// IHeroAbilityEffect is a status effect on an enemy as the enemy's status applier sees it: it runs from its
// start until it is removed, is updated every frame with the frame's game time, may be applied again while
// it runs (stacking), and is removed once, after which it does nothing.
#pragma once

#include <memory>
#include <optional>

namespace emberwall {

class EffectData;
enum class EEnemyStatus : int;

class IHeroAbilityEffect {
 public:
  virtual ~IHeroAbilityEffect() = default;

  virtual bool IsActive() const = 0;
  virtual bool IsExpired() const = 0;
  // An effect of the same kind applied again to the same enemy while this one runs.
  virtual void Stack(const std::shared_ptr<EffectData>& effect_data) = 0;
  virtual void Update(float delta_time) = 0;
  // Ends the effect; a second call does nothing.
  virtual void Remove() = 0;
  // The status flag the effect holds on its enemy while it runs, if any.
  virtual std::optional<EEnemyStatus> PrimaryStatus() const = 0;
};

}  // namespace emberwall
