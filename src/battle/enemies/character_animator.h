// A figure's own animator over its skeleton, for bodies that play named clips rather than the enemy
// controller's vocabulary: it walks or idles, attacks and announces the attack's "hit" events, flinches, and
// dies, either on its own skeleton or, for a death by element (a burnt or poisoned end), on a second skeleton
// beside it that the die animator plays while the body is hidden. With `notPlayAnimIfDying` a dying figure
// ignores every later request, so a late walk or hit never cuts its death short.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "presentation/anim/rig_skeleton_animation_controller.h"

namespace emberwall {

enum class ElementType : int;
class RigAnimatorEventInvoker;

// The second skeleton of a figure, shown only to play a death.
class CharacterDieAnimator : public RigSkeletonAnimationController {
 public:
  std::string normalDeathAnim;
  std::string dieByFireAnim;
  std::string dieByPoisonAnim;

  // Shows the skeleton and plays the element's death once; answers its length in seconds. Wind, Water,
  // Lightning and Earth have no death of their own: nothing plays, onEnd does not run, and the answer is 1.
  // A figure killed by poison plays `dieByPoisonAnim`; one killed without an element, the normal death.
  float PlayAnimDieByElement(ElementType element, std::function<void()> onEnd);
  // Shows the skeleton and plays the normal death once; answers its length in seconds.
  float PlayDefaultDieAnimation(std::function<void()> onEnd);
  // Shows or hides the death's skeleton.
  void EnableAnim(bool enable) { EnableAnimation(enable); }

 protected:
  float PlayDeath(const std::string& animation, std::function<void()> onEnd);

  DESCRIBE(CharacterDieAnimator, RigSkeletonAnimationController, normalDeathAnim, dieByFireAnim,
           dieByPoisonAnim)
};

class CharacterAnimator : public RigSkeletonAnimationController {
 public:
  static constexpr const char* STR_ANIM_HIT = "hit";

  bool notPlayAnimIfDying = false;
  // Optional: a clip event relayed from an animator also counts as an attack's hit.
  ember::Ref<RigAnimatorEventInvoker> animatorEvent;
  std::string atkAnim;
  std::string walkAnim;
  std::string idleAnim;
  std::string takeHitAnim;
  std::vector<std::string> dieAnims;
  std::string defaultDieAnim;
  ember::Ref<CharacterDieAnimator> dieAnimator;  // optional

  std::function<void()> onAttackHitEventAction;
  std::function<void()> onStartAnimAttack;
  std::function<void()> onEndAnimAttack;

  void SetAnimation(const std::string& animationRef, bool loop, bool forcePlay, float timeScale,
                    std::function<void()> onAnimComplete) override;
  void OnEvent(ember::anim::TrackEntry& entry, const ember::anim::EventData& event) override;

  // The attack once; on its completion the figure idles again.
  void PlayAnimAttack();
  void SetMoving(bool move);
  void PlayAnimIdle() { SetMoving(false); }
  // The flinch once; on its completion the figure walks on.
  void PlayAnimTakeHit();
  void OnAttackHitEvent();

  // Either the body's own death or, by an even draw, the die animator's normal death with the body hidden;
  // answers the death's length in seconds.
  float PlayDefaultDieAnimation(std::function<void()> onEnd);
  // Without an element the default death; with one, the die animator's death by that element.
  float PlayAnimationDie(ElementType element, std::function<void()> onEnd);
  float PlayAnimationDieByElement(ElementType element, std::function<void()> onEnd);
  // As PlayAnimationDie, but answers the length of the body's own death.
  float PlayAnimDie(ElementType element, std::function<void()> onEnd);
  void ResetCurrentAnimName() { CurrentAnimName.clear(); }
  // Which death the last default death drew: 1 the die animator's, 0 the body's own.
  int RandomDieAnim() const { return _randomDieAnim; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  bool IsDying() const;
  float ClipLength(const std::string& animation) const;

  int _randomDieAnim = 0;

  DESCRIBE(CharacterAnimator, RigSkeletonAnimationController, notPlayAnimIfDying, atkAnim, walkAnim, idleAnim,
           takeHitAnim, dieAnims, defaultDieAnim)
};

// An enemy's figure animator: the character animator as it stands.
class EnemyAnimator final : public CharacterAnimator {
  DESCRIBE(EnemyAnimator, CharacterAnimator)
};

}  // namespace emberwall
