// The effects of enemies' blows: the impact where an attack lands (one look for each family of enemy), the
// elite's buff glow and the sea boss's impact, and the rocket blasts of the bosses. Each plays once where it
// is put and goes back to its pool by itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/data/enum.h"
#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class InGameFxEnemyAttack final : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* ID_ENEMY_G21 = "G21";
  static constexpr const char* ID_ENEMY_G25 = "G25";
  static constexpr const char* ID_ENEMY_G31 = "G31";
  static constexpr const char* ID_ENEMY_G35 = "G35";
  static constexpr const char* ID_ENEMY_G41 = "G41";
  static constexpr const char* ID_ENEMY_G45 = "G45";

  float activeTime = 1;                              // seconds of game time
  std::vector<ember::Ref<ember::Node>> fxHitPrefab;  // one look each; 0 is everyone's

  // Goes back to its pool after `activeTime`.
  void Setup();
  // Shows only the look of this enemy's family.
  void ShowFx(std::string_view enemyId);
  // 1 for "G21" to "G25", 2 for "G31" to "G35", 3 for "G41" to "G45", 0 for any other id.
  static int LookIndex(std::string_view enemyId);

  void ReturnToPool() override;

  FxPlays plays;

  DESCRIBE(InGameFxEnemyAttack, CachedBehaviour, activeTime, fxHitPrefab)
};

class AnimatedBs5 final : public CachedBehaviour, public IPooledObject {
 public:
  float lifeTime = 0.633f;  // seconds of game time
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;
  std::string animName = "passive";

  // Without a skeleton it goes back at once.
  void Play(ember::Vec2 target);
  void ReturnToPool() override;

  FxPlays plays;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(AnimatedBs5, CachedBehaviour, lifeTime, animName)
};

EMBER_ENUM(ERocketFxType, RocketSkill1 = 0, RocketSkill2 = 1, RocketR4Fx = 2, EffectBR2 = 3);

struct RocketFxData {
  ERocketFxType type = ERocketFxType::RocketSkill1;
  std::string skeletonAnimation;  // the path of the variant's rig from the effect's node
  std::string animName = "passive";
  float lifeTime = 0.6f;                       // seconds of game time
  ember::Ref<ember::anim::Skeleton> skeleton;  // found from the path

  DESCRIBE(RocketFxData, void, type, skeletonAnimation, animName, lifeTime)
};

class AnimatedRocketFx final : public CachedBehaviour, public IPooledObject {
 public:
  std::vector<RocketFxData> rocketFxDatas;

  // Shows the variant of `type` alone (the last that matches); without one it goes back at once.
  void Play(ember::Vec2 target, ERocketFxType type);
  void ReturnToPool() override;
  const RocketFxData* Current() const;

  FxPlays plays;

 protected:
  void Awake() override;

 private:
  void HideVariants();
  int _currentFx = -1;

  DESCRIBE(AnimatedRocketFx, CachedBehaviour, rocketFxDatas)
};

// On a bare effect template of a simple pool: plays one of its animations, picked at random, each time it is
// switched on, and switches itself off when it has run, which gives it back to its pool.
class FxRigController final : public CachedBehaviour {
 public:
  std::vector<std::string> animSingles;
  bool disableOnEndAnim = true;

 protected:
  void OnEnable() override;

 private:
  ember::Task<void> SwitchOffAfter(double seconds, std::uint64_t play);
  FxPlays plays_;

  DESCRIBE(FxRigController, CachedBehaviour, animSingles, disableOnEndAnim)
};

}  // namespace emberwall
