// Thror, a raid boss of the mountain halls: a dwarf king in a walking iron throne. In his first phase the
// great throne fights at the far end of the field (abilities/thror_abilities.h): its hammer, a barrier that
// hardens its armour, and a volley of burning bombs on the wall when its rage is full. Hurt below his rage
// ability's threshold, the throne falls apart ("die_normal" on the big figure), and Thror himself climbs out
// (the small figure's "spawn"): faster with every blow, softer to hit, tougher in armour, he walks to the
// wall and fights with his hammer alone. His real death plays on the small figure.
#pragma once

#include <memory>
#include <string>

#include "battle/enemies/animation_controller_rig.h"
#include "battle/enemies/enemy_boss_raid.h"

namespace emberwall {

class BossRaidThror : public EnemyBossRaid {
 public:
  static constexpr const char* STR_ANIM_NAME_SPAWN = "spawn";

  ember::Ref<ember::Node> goBig;    // the throne
  ember::Ref<ember::Node> goSmall;  // Thror on foot, shown from the phase change on

  bool IsPhased() const { return isPhased; }

  void OnInit(ModifyStatDataList& modifyStatDataList,
              const EnemyBasicStatDataConfig* statDataConfig) override;
  // The throne's "spawn", with a camera shake on each of its "hit" events.
  void PlayAnimSpawm(const std::string& param) override;
  // The second phase: Thror on foot shows (the throne plays out its fall and stays where it lies).
  void ChangePhase();
  void OnSpawnEvent();
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  bool isPhased = false;

  DESCRIBE(BossRaidThror, EnemyBossRaid)
};

// Thror's two figures: the inherited skeleton is the throne's, `skeletonAnimationSmall` Thror's on foot. Once
// phased, idle, move, flinch and attack clips go to the small figure; the death always does.
class ThrorAnimationController : public AnimationControllerRig {
 public:
  ember::Ref<ember::anim::Skeleton> skeletonAnimationSmall;

  ember::anim::Skeleton* SkeletonAnimationSmall() const;
  // The play contract of PlayAnimation, on the small figure; nothing without it.
  void PlayAnimationSmall(const std::string& animName, bool loop, float timeScale, int layerOrTrackIndex,
                          Callback onComplete = {}, Callback onStart = {}, EventCallback onEvent = {},
                          const std::string& eventName = {});
  void PlayAnimIdle() override;
  void PlayAnimMove() override;
  void PlayAnimTakeHit() override;
  // Thror on foot falls; a throne that never broke falls with him.
  void PlayAnimDie() override;
  static void DescribeMore(ember::TypeInfo& info);

 private:
  bool Phased() const;

  DESCRIBE(ThrorAnimationController, AnimationControllerRig)
};

}  // namespace emberwall
