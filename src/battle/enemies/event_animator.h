// Methods that an enemy body's clip events call by name (a clip animator's events, see
// AnimationControllerAnimator): the end of a wind-up that starts a channelled skill, which loops for
// `_skillDuration` seconds and then ends; the wisp's wind-up that loops its glow until something else plays;
// and the end of a burrow, after which heroes may aim at the enemy again.
#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class EnemyControllerBase;

class EventAnimator : public CachedBehaviour {
 public:
  static constexpr const char* STR_ANIM_SKILL_LOOP = "skill_loop";
  static constexpr const char* STR_ANIM_SKILL_END = "skill_end";

  ember::Ref<EnemyControllerBase> owner;  // unset: the enemy this node belongs to

  // "skill_loop" looping, then "skill_end" once after `_skillDuration` seconds of game time, in the same
  // life of the enemy.
  void OnStartComplete();
  void OnStartCompleteW16();
  void OnEndCompleteW12();

  float SkillDuration() const { return _skillDuration; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  ember::Task<void> EndSkillAfter(float seconds, std::uint32_t life);

  float _skillDuration = 3;  // seconds

  DESCRIBE(EventAnimator, CachedBehaviour, _skillDuration)
};

}  // namespace emberwall
