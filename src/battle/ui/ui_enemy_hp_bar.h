// The hit-point bar over a major enemy (bosses, mini-bosses, elites and golems): a fill that slides to the
// share of hit points left, with a boss mark for bosses and mini-bosses. The enemy's stat component sets it
// up at every full calculation; it follows the enemy's current hit points until it is hidden or set up again.
#pragma once

#include <memory>

#include "foundation/big_number.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class EnemyStatModifier;

class UIEnemyHpBar final : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> iconBoss;     // optional
  ember::Ref<ember::Node> animatedBar;  // the fill, drawn centred on its node at full width
  float barWidth = 1.5f;                // the fill's full width in world units
  float slideSpeed = 2.5f;              // share of the bar per second while sliding

  // Drops the earlier subscription, keeps the component and follows its current hit points; full at once.
  void Setup(EnemyStatModifier* statModifier);
  void UpdateHpBar(const BigNumber& hp);
  // Full at once.
  void SetBarHp();
  // current / max held to [0, 1]; 0 for a maximum of 0 or less.
  static float GetHpRatio01(const BigNumber& current, const BigNumber& max);

  float TargetRatio() const { return target_; }
  float ShownRatio() const { return shown_; }
  bool IsFollowing() const { return _hpSub != nullptr; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void SetBarInstant(float ratio);
  void MoveBar(float ratio);
  void ShowFill(float ratio);
  void Dispose();

  // The subscription lives as long as this token.
  std::shared_ptr<int> _hpSub;
  EnemyStatModifier* _statModifier = nullptr;
  float target_ = 1;
  float shown_ = 1;

  DESCRIBE(UIEnemyHpBar, CachedBehaviour, barWidth, slideSpeed)
};

}  // namespace emberwall
